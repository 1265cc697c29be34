"""The real tool renaming files whose paths are longer than MAX_PATH (260),
as a camera's import tree with long Chinese folder names makes them: dropped
as Explorer drops them (Unicode), renamed in their folder, notice "OK"."""

import unittest

from harness import NOTICE_CAPTION, RENAME_BUTTON, ToolTestCase, windows_path

# Four folders of 71 characters, 70 of them Chinese: 284 UTF-16 units, 211
# bytes each on Linux (under its 255-byte limit for one name).
FOLDERS = [f"{i}" + "二〇二四年春节全家福旅行照片" * 5 for i in range(4)]


class LongPaths(ToolTestCase):
    def test_files_in_a_folder_past_max_path_are_renamed_there(self):
        folder = self.make_files(["IMG_0001.JPG", "IMG_0002.JPG"], self.tmp.joinpath(*FOLDERS))
        sources = [folder / "IMG_0001.JPG", folder / "IMG_0002.JPG"]
        self.assertGreater(len(windows_path(sources[0])), 300)
        tool = self.start_tool()
        tool.wait_for_window()

        self.drop_and_name(tool, sources, "t", unicode=True)
        tool.click(RENAME_BUTTON)
        box = tool.dismiss_message_box()
        self.assertEqual((box.unicode_caption, box.unicode_text), (NOTICE_CAPTION, "OK"))
        self.assertEqual(self.listing(folder), ["t1.JPG", "t2.JPG"])
        self.assertEqual((folder / "t2.JPG").read_bytes(), b"content of IMG_0002.JPG")


if __name__ == "__main__":
    unittest.main()
