"""A dark colour scheme left in the prefix by the colour test is put back by
the Wine session's next start once the test was killed before it could put
it back itself (as CTest kills a test that overran): the values as they were,
a value that was absent removed again.

Runs in a Windows build tree, on its shared session: it holds the display that
every Wine test locks, and it leaves the session running with the scheme it
found."""

import os
import re
import signal
import subprocess
import sys
import time
import unittest
from pathlib import Path

import wine_session_calls

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ["BATCH_RENAME_BUILD"])
RECORD = BUILD / "wine" / "colour-scheme-owner"
# The keys and the dark values are the colour test's own.
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from dark_scheme import COLOURS_KEYS, DARK_SCHEME as DARK  # noqa: E402

PREFIX_KEY, SESSION_KEY = COLOURS_KEYS
VALUES = [(key, name) for key in COLOURS_KEYS for name in DARK]
# A process that darkens the scheme as the colour test does, and holds it for
# the seconds it is given.
DARKEN = "import sys, time\nfrom dark_scheme import dark_scheme\nwith dark_scheme():\n    time.sleep(float(sys.argv[1]))\n"


def session(command):
    wine_session_calls.session(BUILD, command)


def wine(*args):
    return wine_session_calls.wine(BUILD, *args)


def colour(key, name):
    """The value ("R G B") of `name` under `key`, or None where it has none."""
    found = re.search(rf"^\s*{name}\s+REG_SZ\s+(.*?)\s*$", wine("reg", "query", key, "/v", name).stdout, re.M)
    return found.group(1) if found else None


def set_colour(key, name, value):
    if value is None:
        wine("reg", "delete", key, "/v", name, "/f")
    else:
        result = wine("reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/f")
        assert result.returncode == 0, result.stderr


def scheme():
    return {value: colour(*value) for value in VALUES}


class ColourSchemeResetTest(unittest.TestCase):
    def setUp(self):
        session("start")
        # Whatever happens here, the other tests find the scheme as it was.
        found = scheme()
        self.addCleanup(lambda: [set_colour(*value, was) for value, was in found.items()])
        self.addCleanup(RECORD.unlink, missing_ok=True)
        # The scheme before the dark one: a colour of its own, and a value absent.
        set_colour(PREFIX_KEY, "ButtonFace", "12 34 56")
        set_colour(PREFIX_KEY, "ButtonText", None)
        self.before = scheme()
        self.assertEqual(self.before[PREFIX_KEY, "ButtonText"], None)

    def darken(self, seconds):
        env = {**os.environ, "PYTHONPATH": str(ROOT / "tests" / "e2e")}
        return subprocess.Popen([sys.executable, "-c", DARKEN, str(seconds)], env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)

    def kill_a_darkening_run(self):
        """Darkens the scheme as the colour test does and kills that process,
        with its process group, once the scheme is dark: no `finally` runs."""
        run = self.darken(120)
        self.addCleanup(run.wait, timeout=30)
        self.addCleanup(lambda: run.poll() is None and os.killpg(run.pid, signal.SIGKILL))
        dark = {(key, name): DARK[name] for key, name in VALUES}
        deadline = time.monotonic() + 120
        while not (RECORD.exists() and scheme() == dark):
            self.assertIsNone(run.poll(), "the darkening run ended early")
            self.assertLess(time.monotonic(), deadline, "the scheme never became dark")
            time.sleep(0.2)
        # A start while the run goes on leaves its scheme alone.
        session("start")
        self.assertEqual(scheme(), dark)
        os.killpg(run.pid, signal.SIGKILL)
        run.wait(timeout=30)
        self.assertEqual(scheme(), dark, "nothing was left behind to put back")
        self.assertTrue(RECORD.exists())

    def test_a_run_that_ends_puts_the_scheme_back_itself_and_removes_its_record(self):
        run = self.darken(0)
        self.assertEqual(run.wait(timeout=120), 0)

        self.assertEqual(scheme(), self.before)
        self.assertFalse(RECORD.exists())

    def test_a_start_after_a_killed_run_puts_the_scheme_back(self):
        self.kill_a_darkening_run()

        session("start")

        self.assertEqual(scheme(), self.before)
        self.assertFalse(RECORD.exists())

    def test_a_run_killed_with_the_display_it_started_leaves_a_session_that_puts_the_scheme_back(self):
        # Stopped, the session is started by the darkening run itself, and its
        # virtual display dies with the run's process group: the next start is
        # a full one.
        session("stop")
        self.kill_a_darkening_run()

        session("start")

        self.assertEqual(scheme(), self.before)
        self.assertFalse(RECORD.exists())


if __name__ == "__main__":
    unittest.main()
