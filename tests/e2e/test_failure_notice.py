"""The real tool tells which files it could not rename and why, and refuses
the slips that would move files where nobody meant.

The notice names each failed line with its number, its name as the list
holds it and the reason in Chinese, the names read right although the
program's own words are GBK and the shipped program works in UTF-8. A list
pasted below the hint (line 1 empty) renames nothing and says why; paths as
the shell's "copy as path" gives them, in double quotes, are renamed."""

import subprocess
import unittest

from harness import (BASE_NAME_BOX, BUILD, FILE_LIST_BOX, HINT, NOTICE_CAPTION, RENAME_BUTTON, Session, ToolTestCase,
                     probe, wait_until, windows_path)

PASTE_TEXT_EXE = BUILD / "tests" / "paste_text.exe"
FIRST_LINE_EMPTY = ("第一行是空的，没有重命名任何文件。\r\n"
                    "第一行决定所有新文件名的文件夹和扩展名，必须是一个文件的路径。")


def paste(text):
    """Puts `text` into the list as a paste from another program does."""
    subprocess.run([Session.loader(), PASTE_TEXT_EXE, str(FILE_LIST_BOX), text.encode().hex()],
                   env=Session.env(), check=True, timeout=60, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until(lambda: probe().unicode_text(FILE_LIST_BOX) == text, 10, "the pasted list")


def rename_with_base_name(tool, base_name):
    """Types the base name, clicks the button; returns the box's caption and text."""
    tool.click(BASE_NAME_BOX)
    tool.type_text(base_name)
    wait_until(lambda: probe().unicode_text(BASE_NAME_BOX) == base_name, 10, "the typed base name")
    tool.click(RENAME_BUTTON)
    box = tool.dismiss_message_box()
    return box.unicode_caption, box.unicode_text


class FailureNotice(ToolTestCase):
    def test_two_failures_for_two_reasons_are_named_with_their_lines_and_reasons(self):
        folder = self.make_files(["a.jpg", "照片.jpg", "t2.jpg"], self.tmp / "相册")
        existing_target = folder / "照片.jpg"
        missing = folder / "不在.jpg"
        tool = self.start_tool()
        tool.wait_for_window()
        paste("".join(windows_path(p) + "\r\n" for p in (folder / "a.jpg", existing_target, missing)))
        self.assertEqual(rename_with_base_name(tool, "t"), (
            NOTICE_CAPTION,
            "OK\r\n2 个文件未能重命名（共 3 个）"
            f"\r\n第 2 行 “{windows_path(existing_target)}”：已有同名的文件或文件夹"
            f"\r\n第 3 行 “{windows_path(missing)}”：找不到该文件或文件夹"))
        self.assertEqual(self.listing(folder), sorted(["t1.jpg", "照片.jpg", "t2.jpg"]))
        self.assertEqual((folder / "t2.jpg").read_bytes(), b"content of t2.jpg")

    def test_a_paste_below_the_hint_moves_nothing_out_of_its_folder(self):
        folder = self.make_files(["x.jpg", "y.jpg"], self.tmp / "photos")
        program_folder = sorted(p.name for p in (BUILD / "app").iterdir())
        tool = self.start_tool()
        tool.wait_for_window()
        paste(HINT + "\r\n" + "".join(windows_path(folder / name) + "\r\n" for name in ("x.jpg", "y.jpg")))
        self.assertEqual(rename_with_base_name(tool, "p"), (NOTICE_CAPTION, FIRST_LINE_EMPTY))
        self.assertEqual(self.listing(folder), ["x.jpg", "y.jpg"])
        self.assertEqual(sorted(p.name for p in (BUILD / "app").iterdir()), program_folder)

    def test_paths_copied_as_paths_in_quotes_are_renamed(self):
        folder = self.make_files(["a.jpg", "b.jpg"], self.tmp / "quoted")
        tool = self.start_tool()
        tool.wait_for_window()
        paste("".join(f'"{windows_path(folder / name)}"\r\n' for name in ("a.jpg", "b.jpg")))
        self.assertEqual(rename_with_base_name(tool, "q"), (NOTICE_CAPTION, "OK"))
        self.assertEqual(self.listing(folder), ["q1.jpg", "q2.jpg"])


if __name__ == "__main__":
    unittest.main()
