"""What a screen reader hears of the real tool: each box has a name of its
own, read from another process through the platform's accessibility
interface, and the list's value is still its text."""

import unittest

from harness import (BASE_NAME_BOX, FILE_LIST_BOX, GBK, HINT, RENAME_BUTTON, ToolTestCase, accessible_members, probe,
                     wait_until)

ROLE_SYSTEM_TEXT = 42


class ScreenReader(ToolTestCase):
    def test_each_box_has_its_own_name_and_the_list_its_text_as_value(self):
        tool = self.start_tool()
        tool.wait_for_window()
        members = accessible_members()
        self.assertEqual(members[FILE_LIST_BOX][0], "文件列表")
        self.assertEqual(members[BASE_NAME_BOX][0], "文件名：")
        self.assertEqual(members[RENAME_BUTTON][0], "批量重命名")
        self.assertEqual(members[FILE_LIST_BOX][1:], (HINT, ROLE_SYSTEM_TEXT))
        self.assertEqual(members[BASE_NAME_BOX][2], ROLE_SYSTEM_TEXT)

        # The value is the platform's own reading of the box: it follows typing.
        tool.click(FILE_LIST_BOX)
        tool.key("ctrl+a", "BackSpace")
        tool.type_text("D:\\photo\\a.jpg")
        wait_until(lambda: probe().text(FILE_LIST_BOX) == "D:\\photo\\a.jpg".encode(GBK), 10, "the typed list")
        self.assertEqual(accessible_members()[FILE_LIST_BOX][:2], ("文件列表", "D:\\photo\\a.jpg"))


if __name__ == "__main__":
    unittest.main()
