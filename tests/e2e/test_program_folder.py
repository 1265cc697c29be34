"""The real tool works in its own folder also when the system's code page
cannot hold that folder's name (Windows before 10 1903): the test build that
keeps the system's code page, copied into a folder named in Korean on code
page 936 and started from another folder, resolves a relative line in its
own folder."""

import shutil
import unittest

from harness import BUILD, NOTICE_CAPTION, Session, ToolTestCase
from test_failure_notice import paste, rename_with_base_name

SYSTEM_CODE_PAGE_EXE = BUILD / "tests" / "BatchRenameSystemCodePage.exe"


class ProgramFolderOutsideTheCodePage(ToolTestCase):
    def test_a_relative_line_is_resolved_in_a_program_folder_named_outside_the_code_page(self):
        folder = self.make_files(["a.jpg"], self.tmp / "사진")
        shutil.copy(SYSTEM_CODE_PAGE_EXE, folder / "BatchRename.exe")
        self.make_files(["a.jpg"], self.tmp / "elsewhere")
        tool = self.start_tool(exe=folder / "BatchRename.exe", cwd=self.tmp / "elsewhere",
                               env=Session.env_with_locale("zh_CN.UTF-8"))
        tool.wait_for_window()
        paste("a.jpg")
        self.assertEqual(rename_with_base_name(tool, "t"), (NOTICE_CAPTION, "OK"))
        self.assertEqual(self.listing(folder), ["BatchRename.exe", "t1.jpg"])
        self.assertEqual(self.listing(self.tmp / "elsewhere"), ["a.jpg"])


if __name__ == "__main__":
    unittest.main()
