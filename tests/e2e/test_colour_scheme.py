"""The real tool in a dark colour scheme (dark_scheme.py), set before the
tool starts (each Wine process reads the scheme's colours as it starts) and
put back however the case ends. The label's caption must stand out from its
background in the screenshot."""

import subprocess
import unittest

from dark_scheme import dark_scheme
from harness import NAME_LABEL, Session, ToolTestCase, wait_until


def screen_pixels(left, top, right, bottom):
    """The grey levels (0 to 1) of a rectangle of the screen, row by row."""
    width, height = right - left, bottom - top
    ppm = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-depth", "8", "ppm:-"],
                         env=Session.env(), capture_output=True, stdin=subprocess.DEVNULL, timeout=30,
                         check=True).stdout
    # P6, width, height, maximum value, then one byte each of red, green, blue.
    fields = ppm.split(maxsplit=4)
    assert fields[0] == b"P6" and int(fields[3]) == 255, "not an 8-bit PPM"
    data = fields[4]
    return [(0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2]) / 255
            for i in range(0, 3 * width * height, 3)]


class DarkScheme(ToolTestCase):
    def setUp(self):
        super().setUp()
        self.enterContext(dark_scheme())

    def test_the_labels_caption_stands_out_from_its_background(self):
        state = self.start_tool().wait_for_window()
        place = state.member(NAME_LABEL)["screen"]

        def painted():
            levels = screen_pixels(*place)
            # Most of the rectangle is background; the caption is what differs.
            background = max(set(levels), key=levels.count)
            return (background, max(abs(level - background) for level in levels))
        # The label may still be on its way to the screen: wait for the dark face.
        background, _ = wait_until(lambda: (p := painted())[0] < 0.1 and p, 30, "the label on a dark face")
        try:
            wait_until(lambda: painted()[1] > 0.5, 10, "the caption in a light colour")
        except AssertionError:
            levels = screen_pixels(*place)
            self.fail(f"the caption does not stand out: background {background:.2f}, "
                      f"lightest {max(levels):.2f}, darkest {min(levels):.2f}")


if __name__ == "__main__":
    unittest.main()
