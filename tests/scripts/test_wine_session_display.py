"""scripts/wine-session: a session started again on another display names the
display of its latest start."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "wine-session"


def prefix_kind():
    """The Wine a prefix is recorded as made by, as the session records it."""
    return "wine64+wine32" if os.access("/usr/lib/wine/wine", os.X_OK) else "wine64"


class RestartedSessionTest(unittest.TestCase):
    def setUp(self):
        self.build = Path(tempfile.mkdtemp(prefix="wine-session-"))
        self.addCleanup(shutil.rmtree, self.build, ignore_errors=True)
        self.addCleanup(self.session, "stop")
        # A session that runs on display :70 and a prefix of this Wine: start
        # takes its short way and starts no Wine.
        state = self.build / "wine"
        state.mkdir()
        (state / "display").write_text(":70\n")
        (state / "running").touch()
        (state / "booted").write_text(prefix_kind() + "\n")

    def session(self, command, **env):
        result = subprocess.run([SCRIPT, self.build, command], env=dict(os.environ, **env),
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def test_env_names_the_display_of_the_latest_start(self):
        for display in (":71", ":72"):
            self.session("start", WINE_SESSION_DISPLAY=display)
            self.assertIn(f"export DISPLAY={display}\n", self.session("env"))
        self.assertFalse((self.build / "wine" / "prefix").exists(), "start made a prefix")


if __name__ == "__main__":
    unittest.main()
