"""The real tool at a display scale of 150 % (144 dpi), as the test command
runs this module: every member at its scaled place, inside the client area,
the window centred at its scaled size."""

import os
import unittest

from harness import BASE_NAME_BOX, FILE_LIST_BOX, NAME_LABEL, RENAME_BUTTON, ToolTestCase

# The 96-dpi table with each value times 1.5, rounded to the nearest.
AT_144_DPI = {
    NAME_LABEL: [24, 264, 24 + 72, 264 + 48],
    BASE_NAME_BOX: [108, 269, 108 + 192, 269 + 36],
    RENAME_BUTTON: [327, 266, 327 + 204, 266 + 36],
    FILE_LIST_BOX: [2, 8, 2 + 564, 8 + 240],
}


class DisplayScale(ToolTestCase):
    def test_the_window_opens_laid_out_at_150_percent(self):
        self.assertEqual(os.environ.get("BATCH_RENAME_EXPECTED_DPI"), "144", "run me through at-display-scale.sh")
        state = self.start_tool().wait_for_window()
        for control_id, place in AT_144_DPI.items():
            self.assertEqual(state.member(control_id)["client"], place, f"member {control_id}")
        # What the 386 x 244 outer size leaves inside Wine's frame at 96 dpi,
        # 380 x 219, times 1.5, rounded to the nearest.
        width, height = state.raw["window"]["client_size"]
        self.assertEqual(width, 570)
        self.assertEqual(height, 329)
        left, top, right, bottom = state.raw["window"]["screen"]
        self.assertEqual((left, top), ((1024 - (right - left)) // 2, (768 - (bottom - top)) // 2))


if __name__ == "__main__":
    unittest.main()
