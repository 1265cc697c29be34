"""The real tool renaming files whose paths are longer than MAX_PATH (260),
as a camera's import tree with long Chinese folder names makes them: dropped
as Explorer drops them (Unicode), renamed in their folder, notice "OK"."""

import unittest

from harness import (BASE_NAME_BOX, FILE_LIST_BOX, NOTICE_CAPTION, RENAME_BUTTON, ToolTestCase, probe,
                     wait_until, windows_path)
from test_drop import DragSource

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

        listed = self.tmp / "unicode-paths.txt"
        listed.write_text("".join(windows_path(p) + "\n" for p in sources), encoding="utf-8")
        source = DragSource([], self.tmp / "drag.out", unicode_paths_in=listed)
        self.addCleanup(source.stop)
        source.wait_until_shown()
        source.drag_to(*probe().centre(FILE_LIST_BOX))
        dropped = "".join(windows_path(p) + "\r\n" for p in sources)
        wait_until(lambda: probe().unicode_text(FILE_LIST_BOX) == dropped, 30, "the dropped paths")

        tool.click(BASE_NAME_BOX)
        tool.type_text("t")
        wait_until(lambda: probe().unicode_text(BASE_NAME_BOX) == "t", 10, "the typed base name")
        tool.click(RENAME_BUTTON)
        box = tool.dismiss_message_box()
        self.assertEqual((box.unicode_caption, box.unicode_text), (NOTICE_CAPTION, "OK"))
        self.assertEqual(self.listing(folder), ["t1.JPG", "t2.JPG"])
        self.assertEqual((folder / "t2.JPG").read_bytes(), b"content of IMG_0002.JPG")


if __name__ == "__main__":
    unittest.main()
