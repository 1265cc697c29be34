"""A long run of the real tool: a few thousand files in one folder, dropped
and renamed in one click. Watched from another process as the system watches
for a hung window, the window answers throughout and its caption shows how
far the run is; keys and a click made during the run through the real input
path change nothing, leave the notice up and start no second run."""

import subprocess
import unittest

from harness import (BASE_NAME_BOX, BUILD, FILE_LIST_BOX, NOTICE_CAPTION, RENAME_BUTTON, WINDOW_TITLE, Session,
                     ToolTestCase, click_at, probe, wait_until)

WATCH_WINDOW_EXE = BUILD / "tests" / "watch_window.exe"
# Under Wine each rename reads the whole folder, so these take about 15 s.
FILES = 6000
RENAMING = WINDOW_TITLE + " - 正在重命名 "


class Look:
    """One look of watch_window.exe at the window."""

    def __init__(self, line):
        fields = dict(field.split("=", 1) for field in line.split())
        self.answered = fields["answered"] == "1"
        self.ms = int(fields["ms"])
        self.enabled = fields["enabled"] == "1"
        self.caption = bytes.fromhex(fields["caption"]).decode("utf-8")

    def done(self):
        """k of a caption "… 正在重命名 k/n" with n the number of files; else None."""
        if not self.caption.startswith(RENAMING) or not self.caption.endswith(f"/{FILES}"):
            return None
        return int(self.caption[len(RENAMING):].split("/")[0])


class Watcher:
    def __init__(self, output):
        self.output = output
        with open(output, "wb") as out:
            self.process = subprocess.Popen([Session.loader(), str(WATCH_WINDOW_EXE), "600", "200"],
                                            env=Session.env(), stdin=subprocess.DEVNULL, stdout=out,
                                            stderr=subprocess.DEVNULL)

    def looks(self):
        lines = self.output.read_text(errors="replace").splitlines()
        return [Look(line) for line in lines if line.startswith("answered=") and "caption=" in line]

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=30)


class LongRun(ToolTestCase):
    def test_the_window_answers_shows_progress_and_takes_no_input_during_the_run(self):
        names = [f"IMG_{i:04d}.jpg" for i in range(1, FILES + 1)]
        folder = self.make_files(names, self.tmp / "photos")
        tool = self.start_tool()
        tool.wait_for_window()

        self.drop_and_name(tool, [folder / name for name in names], "t")
        dropped = probe().text(FILE_LIST_BOX)
        button = probe().centre(RENAME_BUTTON)

        watcher = Watcher(self.tmp / "watch.out")
        self.addCleanup(watcher.stop)
        tool.click(RENAME_BUTTON)
        wait_until(lambda: any(look.done() for look in watcher.looks()), 60, "progress in the caption")

        # Impatient input through the real input path, while the run lasts.
        tool.key("Return", "space", "a", "b", "Return")
        click_at(*button)
        tool.key("space")
        made = len(watcher.looks())
        look = wait_until(lambda: (looks := watcher.looks()) and len(looks) > made and looks[-1], 10,
                          "a look after the input")
        self.assertIsNotNone(look.done(), "the run ended before the input was made: it is too short to test")

        box = tool.wait_for_message_box(timeout=120)
        self.assertEqual((box.unicode_caption, box.unicode_text), (NOTICE_CAPTION, "OK"))
        looks = watcher.looks()
        watcher.stop()

        # Answered within a second every time; progress rising; the caption
        # back to the title once the notice is up.
        self.assertTrue(all(look.answered and look.ms < 1000 for look in looks),
                        [(look.answered, look.ms) for look in looks if not look.answered or look.ms >= 1000])
        done = [look.done() for look in looks if look.done() is not None]
        self.assertGreaterEqual(len(done), 3)
        self.assertEqual(done, sorted(done))
        self.assertLess(done[0], done[-1])
        self.assertFalse(any(look.done() is not None and look.enabled for look in looks),
                         "the window took input during the run")
        state = probe()
        self.assertEqual(bytes.fromhex(state.raw["window"]["wtext"]).decode(), WINDOW_TITLE)

        # The input changed neither box and left the notice up.
        self.assertEqual(state.text(FILE_LIST_BOX), dropped)
        self.assertEqual(state.text(BASE_NAME_BOX), b"t")
        self.assertEqual(len(state.message_boxes), 1)
        tool.dismiss_message_box()
        self.assertEqual(self.listing(folder), sorted(f"t{i}.jpg" for i in range(1, FILES + 1)))
        self.assertEqual((folder / f"t{FILES}.jpg").read_bytes(), f"content of IMG_{FILES:04d}.jpg".encode())

        # No second run: a second notice would follow at once, its renames
        # all failing.
        with self.assertRaises(AssertionError):
            tool.wait_for_message_box(timeout=3)
        tool.key("Escape")
        self.assertEqual(tool.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
