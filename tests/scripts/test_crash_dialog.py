"""scripts/wine-session: a full start reads Wine's crash dialog setting from
the prefix itself and turns the dialog off again when it is on.

Runs in a Windows build tree, on its shared session: it stops and starts that
session, so it holds the display that every Wine test locks, and it leaves
the session running with the dialog off."""

import os
import unittest
from pathlib import Path

import wine_session_calls

BUILD = Path(os.environ["BATCH_RENAME_BUILD"])
KEY = r"HKCU\Software\Wine\WineDbg"
TURNED_OFF = r"ShowCrashDialog\s+REG_DWORD\s+0x0\b"


def session(command):
    wine_session_calls.session(BUILD, command)


def wine(*args):
    return wine_session_calls.wine(BUILD, *args)


class CrashDialogTest(unittest.TestCase):
    def setUp(self):
        session("start")
        # Whatever happens here, the other tests find the dialog off.
        self.addCleanup(session, "start")
        self.addCleanup(wine, "reg", "add", KEY, "/v", "ShowCrashDialog", "/t", "REG_DWORD", "/d", "0", "/f")

    def test_a_full_start_turns_a_removed_setting_off_again(self):
        removed = wine("reg", "delete", KEY, "/v", "ShowCrashDialog", "/f")
        self.assertEqual(removed.returncode, 0, removed.stderr)
        self.assertNotRegex(wine("reg", "query", KEY, "/v", "ShowCrashDialog").stdout, TURNED_OFF)

        session("stop")
        session("start")

        self.assertRegex(wine("reg", "query", KEY, "/v", "ShowCrashDialog").stdout, TURNED_OFF)


if __name__ == "__main__":
    unittest.main()
