"""A display scale left in the prefix is set back to 96 dpi by the Wine
session's next start: after a full start whatever the prefix says, and after
any start once the scaling script that changed it was killed before it could
set it back itself (as CTest kills a test that overran its time).

Runs in a Windows build tree, on its shared session: it holds the display that
every Wine test locks, and it leaves the session running at 96 dpi."""

import os
import re
import signal
import subprocess
import time
import unittest
from pathlib import Path

import wine_session_calls

ROOT = Path(__file__).resolve().parents[2]
AT_DISPLAY_SCALE = ROOT / "tests" / "tools" / "at-display-scale.sh"
BUILD = Path(os.environ["BATCH_RENAME_BUILD"])
KEY = r"HKCU\Control Panel\Desktop"


def session(command):
    wine_session_calls.session(BUILD, command)


def wine(*args):
    return wine_session_calls.wine(BUILD, *args)


def scale():
    """The prefix's LogPixels, or None where it has none."""
    found = re.search(r"LogPixels\s+REG_DWORD\s+0x([0-9a-fA-F]+)", wine("reg", "query", KEY, "/v", "LogPixels").stdout)
    return int(found.group(1), 16) if found else None


def set_scale(dpi):
    result = wine("reg", "add", KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
    assert result.returncode == 0, result.stderr


class DisplayScaleResetTest(unittest.TestCase):
    def setUp(self):
        session("start")
        # Whatever happens here, the other tests find the prefix at 96 dpi.
        self.addCleanup(set_scale, 96)

    def test_a_full_start_sets_a_changed_scale_back(self):
        set_scale(144)
        self.assertEqual(scale(), 144)

        session("stop")
        session("start")

        self.assertEqual(scale(), 96)

    def kill_a_scaling_run_at_144_dpi(self):
        """Runs the scaling script and kills it, with its process group, once
        the scale is 144 dpi, as CTest ends a test that overran: no trap of
        the script runs."""
        owner = BUILD / "wine" / "scale-owner"
        run = subprocess.Popen([AT_DISPLAY_SCALE, BUILD, "144", "sleep", "120"], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(run.wait, timeout=30)
        self.addCleanup(lambda: run.poll() is None and os.killpg(run.pid, signal.SIGKILL))
        deadline = time.monotonic() + 120
        while not (owner.exists() and scale() == 144):
            self.assertIsNone(run.poll(), "the scaling script ended early")
            self.assertLess(time.monotonic(), deadline, "the scale never reached 144 dpi")
            time.sleep(0.2)
        os.killpg(run.pid, signal.SIGKILL)
        run.wait(timeout=30)
        self.assertEqual(scale(), 144, "nothing was left behind to set back")
        return owner

    def test_a_start_after_a_killed_scaling_run_sets_the_scale_back(self):
        owner = self.kill_a_scaling_run_at_144_dpi()

        session("start")

        self.assertEqual(scale(), 96)
        self.assertFalse(owner.exists())

    def test_a_scaling_run_killed_with_the_display_it_started_leaves_a_session_that_starts(self):
        # Stopped, the session is started by the scaling script itself, and
        # its virtual display dies with the script's process group.
        session("stop")
        owner = self.kill_a_scaling_run_at_144_dpi()

        session("start")

        self.assertEqual(scale(), 96)
        self.assertFalse(owner.exists())


if __name__ == "__main__":
    unittest.main()
