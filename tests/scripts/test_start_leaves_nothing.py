"""scripts/start on a display that is already there: once the program it
started has ended, nothing that the command started runs on (the session's
persistent wine server, Wine's background services).

Runs a copy of the scripts in which cmake "builds" a small program of this
Windows tree that ends at once, on the display of the tree's own session (so
it holds the display that every Wine test locks), with a prefix of its own."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import wine_session_calls

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ["BATCH_RENAME_BUILD"])
# A program of this tree that prints a line and ends.
QUICK_PROGRAM = BUILD / "tests" / "print_program_path.exe"

# `cmake --build DIR ...` puts the quick program where the tool would be.
FAKE_CMAKE = """#!/bin/sh
if [ "$1" = --build ]; then mkdir -p "$2/app" && cp "$FAKE_PROGRAM" "$2/app/BatchRename.exe"; fi
"""


def processes_of(prefix):
    """Process ids of every process running with this WINEPREFIX."""
    wanted = f"WINEPREFIX={prefix}".encode()
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            if wanted in (entry / "environ").read_bytes().split(b"\0"):
                found.append(int(entry.name))
        except OSError:
            continue
    return found


class StartLeavesNothingTest(unittest.TestCase):
    def setUp(self):
        wine_session_calls.session(BUILD, "start")
        exports = subprocess.run([wine_session_calls.SESSION, BUILD, "env"], check=True, capture_output=True, text=True,
                                 timeout=60).stdout
        self.display = next(line.split("=", 1)[1] for line in exports.splitlines()
                            if line.startswith("export DISPLAY="))
        self.work = Path(tempfile.mkdtemp(prefix="start-copy-", dir=BUILD))
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        shutil.copytree(ROOT / "scripts", self.work / "scripts")
        fakes = self.work / "bin"
        fakes.mkdir()
        (fakes / "cmake").write_text(FAKE_CMAKE)
        (fakes / "cmake").chmod(0o755)
        self.env = dict(os.environ, PATH=f"{fakes}:{os.environ['PATH']}", FAKE_PROGRAM=str(QUICK_PROGRAM),
                        DISPLAY=self.display)
        self.prefix = self.work / "build" / "app" / "wine" / "prefix"
        # Whatever happens here, the copy's session is stopped.
        self.addCleanup(subprocess.run, [self.work / "scripts" / "wine-session", self.work / "build" / "app", "stop"],
                        env=self.env, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)

    def test_nothing_runs_on_once_the_program_has_ended(self):
        started = subprocess.run([self.work / "scripts" / "start"], env=self.env, stdin=subprocess.DEVNULL,
                                 capture_output=True, text=True, timeout=240)
        self.assertEqual(started.returncode, 0, started.stderr)
        self.assertIn("\\BatchRename.exe", started.stdout, "the program did not run")
        # Where no prefix is, no process can be found with it.
        self.assertTrue(self.prefix.is_dir(), f"the session's prefix is not at {self.prefix}")

        # The stop waits for the server itself; a little time for the kernel.
        deadline = time.monotonic() + 10
        while processes_of(self.prefix) and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertEqual(processes_of(self.prefix), [], "still running after scripts/start ended")


if __name__ == "__main__":
    unittest.main()
