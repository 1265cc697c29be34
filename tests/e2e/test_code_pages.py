"""The real tool on other system code pages: 1252 (English and Western
European Windows) and 932 (Japanese), each the code page of the locale the
program is started in. Its own texts read right, and files dropped from a
folder named with é or with half-width katakana are renamed in that folder."""

import unittest

import subprocess

from harness import (BASE_NAME_BOX, BUILD, FILE_LIST_BOX, HINT, NAME_LABEL, NOTICE_CAPTION, RENAME_BUTTON, WINDOW_TITLE,
                     Session, ToolTestCase, probe, wait_until, windows_path)
from test_drop import DragSource

PASTE_TEXT_EXE = BUILD / "tests" / "paste_text.exe"
ONE_FAILED_OF_ONE = "OK\r\n1 个文件未能重命名（共 1 个）"


class OtherCodePages(ToolTestCase):
    def start_on(self, locale):
        tool = self.start_tool(env=Session.env_with_locale(locale))
        return tool, tool.wait_for_window()

    def check_own_texts(self, locale):
        tool, state = self.start_on(locale)
        self.assertEqual(bytes.fromhex(state.raw["window"]["wtext"]).decode(), WINDOW_TITLE)
        self.assertEqual(state.unicode_text(NAME_LABEL), "文件名：")
        self.assertEqual(state.unicode_text(RENAME_BUTTON), "批量重命名")
        self.assertEqual(state.unicode_text(FILE_LIST_BOX), HINT)

        tool.click(FILE_LIST_BOX)
        tool.key("ctrl+a", "BackSpace")
        wait_until(lambda: probe().unicode_text(FILE_LIST_BOX) == "", 10, "an empty list")
        tool.click(RENAME_BUTTON)
        box = tool.dismiss_message_box()
        self.assertEqual((box.unicode_caption, box.unicode_text), (NOTICE_CAPTION, "文件列表为空"))
        tool.key("Escape")
        self.assertEqual(tool.wait_for_exit(), 0)

    def check_drop_and_rename(self, locale, folder_name):
        folder = self.make_files(["x.jpg", "y.jpg"], self.tmp / "parent" / folder_name)
        tool, _ = self.start_on(locale)
        source = DragSource([folder / "x.jpg", folder / "y.jpg"], self.tmp / "drag.out",
                            env=Session.env_with_locale(locale))
        self.addCleanup(source.stop)
        source.wait_until_shown()
        source.drag_to(*probe().centre(FILE_LIST_BOX))
        dropped = "".join(windows_path(folder / name) + "\r\n" for name in ("x.jpg", "y.jpg"))
        wait_until(lambda: probe().unicode_text(FILE_LIST_BOX) == dropped, 30, "the dropped paths")

        tool.click(BASE_NAME_BOX)
        tool.type_text("t")
        wait_until(lambda: probe().unicode_text(BASE_NAME_BOX) == "t", 10, "the typed base name")
        tool.click(RENAME_BUTTON)
        box = tool.dismiss_message_box()
        self.assertEqual((box.unicode_caption, box.unicode_text), (NOTICE_CAPTION, "OK"))
        self.assertEqual(self.listing(folder), ["t1.jpg", "t2.jpg"])
        self.assertEqual(self.listing(self.tmp / "parent"), [folder_name])
        self.assertEqual((folder / "t2.jpg").read_bytes(), b"content of y.jpg")

    def check_no_look_alike(self, put_into_list):
        """ł and ą are not in code page 1252; the platform's own conversion
        writes l and a for them, which would name the other file here."""
        folder = self.make_files(["łąka.jpg", "laka.jpg"], self.tmp / "meadow")
        tool, _ = self.start_on("en_US.UTF-8")
        put_into_list(folder / "łąka.jpg")
        tool.click(BASE_NAME_BOX)
        tool.type_text("t")
        wait_until(lambda: probe().unicode_text(BASE_NAME_BOX) == "t", 10, "the typed base name")
        tool.click(RENAME_BUTTON)
        box = tool.dismiss_message_box()
        self.assertEqual(box.unicode_text, ONE_FAILED_OF_ONE)
        self.assertEqual(self.listing(folder), ["laka.jpg", "łąka.jpg"])
        self.assertEqual((folder / "laka.jpg").read_bytes(), b"content of laka.jpg")

    def test_on_1252_a_dropped_name_the_code_page_cannot_hold_fails_and_renames_no_other_file(self):
        def drop(path):
            listed = self.tmp / "unicode-paths.txt"
            listed.write_text(windows_path(path) + "\n", encoding="utf-8")
            source = DragSource([], self.tmp / "drag.out", env=Session.env_with_locale("en_US.UTF-8"),
                                unicode_paths_in=listed)
            self.addCleanup(source.stop)
            source.wait_until_shown()
            source.drag_to(*probe().centre(FILE_LIST_BOX))
            listed_now = wait_until(lambda: (text := probe().unicode_text(FILE_LIST_BOX)) != HINT and text, 30,
                                    "the dropped path")
            # The list shows what the code page holds of the name.
            self.assertEqual(listed_now, windows_path(path.parent / "??ka.jpg"))
        self.check_no_look_alike(drop)

    def test_on_1252_a_pasted_name_the_code_page_cannot_hold_fails_and_renames_no_other_file(self):
        def paste(path):
            text = windows_path(path)
            subprocess.run([Session.loader(), PASTE_TEXT_EXE, str(FILE_LIST_BOX), text.encode().hex()],
                           env=Session.env(), check=True, timeout=60, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_until(lambda: probe().unicode_text(FILE_LIST_BOX) == text, 10, "the pasted path")
        self.check_no_look_alike(paste)

    # 1252, English and Western European Windows: é is 0xE9.
    def test_on_1252_the_programs_own_texts_read_right(self):
        self.check_own_texts("en_US.UTF-8")

    def test_on_1252_files_from_a_folder_named_with_e_acute_stay_there(self):
        self.check_drop_and_rename("en_US.UTF-8", "Café")

    # 932, Japanese Windows: the half-width katakana ｶﾒﾗ are 0xB6 0xD2 0xD7.
    def test_on_932_the_programs_own_texts_read_right(self):
        self.check_own_texts("ja_JP.UTF-8")

    def test_on_932_files_from_a_folder_named_in_half_width_katakana_stay_there(self):
        self.check_drop_and_rename("ja_JP.UTF-8", "ｶﾒﾗ")


if __name__ == "__main__":
    unittest.main()
