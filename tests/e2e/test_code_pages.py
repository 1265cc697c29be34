"""The real tool on the system's code pages and on UTF-8.

Where Windows keeps the system's code page (before Windows 10 1903), the
program works in it: the test build BatchRenameSystemCodePage.exe, the same
sources without the manifest's UTF-8 setting, on 1252 (English and Western
European Windows), 932 (Japanese) and 936 (Chinese), each the code page of
the locale it is started in. Its own texts read right, files dropped from a
folder named with é, half-width katakana or Chinese are renamed in that
folder, and a name the code page cannot hold fails alone and is counted.

The shipped program works in UTF-8 whatever the system's code page (Wine
honours the setting as Windows 10 1903 and later do): names in Chinese,
Korean, Thai and an emoji, dropped on 1252 and on 936, are all renamed."""

import unittest

import subprocess

from harness import (BASE_NAME_BOX, BUILD, FILE_LIST_BOX, HINT, NAME_LABEL, NOTICE_CAPTION, RENAME_BUTTON, WINDOW_TITLE,
                     DragSource, Session, ToolTestCase, probe, wait_until, windows_path)

PASTE_TEXT_EXE = BUILD / "tests" / "paste_text.exe"
SYSTEM_CODE_PAGE_EXE = BUILD / "tests" / "BatchRenameSystemCodePage.exe"
# Names no single system code page holds together; each fails on 1252 or 936
# where the program works in the system's code page.
EVERY_SCRIPT = ["北京.jpg", "사진.jpg", "ภาพ.jpg", "😀.jpg"]
ONE_FAILED_OF_ONE = "OK\r\n1 个文件未能重命名（共 1 个）"
NAME_NOT_HELD = "名称含有 Windows 或本机代码页不能使用的字符"


def failed_line(number, name, reason):
    """One failed entry of the notice, after its line break."""
    return f"\r\n第 {number} 行 “{name}”：{reason}"


def drop_unicode(case, paths, locale):
    """Drops `paths` as Explorer does (Unicode) from a drag source started on
    the code page of `locale`; waits until the list shows them."""
    listed = case.tmp / "unicode-paths.txt"
    listed.write_text("".join(windows_path(p) + "\n" for p in paths), encoding="utf-8")
    source = DragSource([], case.tmp / "drag.out", env=Session.env_with_locale(locale), unicode_paths_in=listed)
    case.addCleanup(source.stop)
    source.wait_until_shown()
    source.drag_to(*probe().centre(FILE_LIST_BOX))
    return wait_until(lambda: (text := probe().unicode_text(FILE_LIST_BOX)) != HINT and text, 30, "the dropped paths")


def rename_with_base_name_t(tool):
    """Types the base name t, clicks the button; returns the notice's text."""
    tool.click(BASE_NAME_BOX)
    tool.type_text("t")
    wait_until(lambda: probe().unicode_text(BASE_NAME_BOX) == "t", 10, "the typed base name")
    tool.click(RENAME_BUTTON)
    box = tool.dismiss_message_box()
    return box.unicode_caption, box.unicode_text


class OtherCodePages(ToolTestCase):
    def start_on(self, locale):
        tool = self.start_tool(exe=SYSTEM_CODE_PAGE_EXE, env=Session.env_with_locale(locale))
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
        self.drop_and_name(tool, [folder / "x.jpg", folder / "y.jpg"], "t", locale=locale)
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
        # The name as the list holds it: what the code page holds of it.
        self.assertEqual(box.unicode_text,
                         ONE_FAILED_OF_ONE + failed_line(1, windows_path(folder / "??ka.jpg"), NAME_NOT_HELD))
        self.assertEqual(self.listing(folder), ["laka.jpg", "łąka.jpg"])
        self.assertEqual((folder / "laka.jpg").read_bytes(), b"content of laka.jpg")

    def test_on_1252_a_dropped_name_the_code_page_cannot_hold_fails_and_renames_no_other_file(self):
        def drop(path):
            # The list shows what the code page holds of the name.
            self.assertEqual(drop_unicode(self, [path], "en_US.UTF-8"), windows_path(path.parent / "??ka.jpg"))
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

    # 936, Chinese Windows: 照片 is GBK D5 D5 C6 AC.
    def test_on_936_files_from_a_folder_named_in_chinese_stay_there(self):
        self.check_drop_and_rename("zh_CN.UTF-8", "照片")

    def test_on_936_names_outside_gbk_fail_alone_and_are_counted(self):
        folder = self.make_files(EVERY_SCRIPT, self.tmp / "names")
        tool, _ = self.start_on("zh_CN.UTF-8")
        listed = drop_unicode(self, [folder / name for name in EVERY_SCRIPT], "zh_CN.UTF-8").split("\r\n")
        self.assertEqual(rename_with_base_name_t(tool), (
            NOTICE_CAPTION,
            "OK\r\n3 个文件未能重命名（共 4 个）" + "".join(failed_line(i, listed[i - 1], NAME_NOT_HELD) for i in (2, 3, 4))))
        self.assertEqual(self.listing(folder), sorted(["t1.jpg", "사진.jpg", "ภาพ.jpg", "😀.jpg"]))
        self.assertEqual((folder / "t1.jpg").read_bytes(), "content of 北京.jpg".encode())


class Utf8Program(ToolTestCase):
    """The shipped program: its manifest makes UTF-8 its code page."""

    def check_every_name_renamed(self, locale):
        folder = self.make_files(EVERY_SCRIPT, self.tmp / "names")
        tool = self.start_tool(env=Session.env_with_locale(locale))
        tool.wait_for_window()
        sources = [folder / name for name in EVERY_SCRIPT]
        dropped = drop_unicode(self, sources, locale)
        self.assertEqual(dropped, "".join(windows_path(p) + "\r\n" for p in sources))
        self.assertEqual(rename_with_base_name_t(tool), (NOTICE_CAPTION, "OK"))
        self.assertEqual(self.listing(folder), ["t1.jpg", "t2.jpg", "t3.jpg", "t4.jpg"])
        for number, name in enumerate(EVERY_SCRIPT, start=1):
            self.assertEqual((folder / f"t{number}.jpg").read_bytes(), f"content of {name}".encode())

    def test_on_1252_names_in_every_script_are_renamed(self):
        self.check_every_name_renamed("en_US.UTF-8")

    def test_on_936_names_in_every_script_are_renamed(self):
        self.check_every_name_renamed("zh_CN.UTF-8")


if __name__ == "__main__":
    unittest.main()
