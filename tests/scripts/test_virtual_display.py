"""scripts/virtual-display: a server that takes a while to become Xvfb still
starts, is reused while it runs, and stop leaves none of ours behind."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "virtual-display"

# Found first in PATH: notes its process id and start time, then runs as `sh`
# for 50 ms before the same process becomes the real Xvfb.
DELAYED_XVFB = """#!/bin/sh
echo "$$ $(cut -d' ' -f22 /proc/$$/stat)" >>"$STARTED_SERVERS"
exec sh -c 'sleep 0.05; exec /usr/bin/Xvfb "$@"' sh "$@"
"""


def start_time(pid):
    """The start time of a live process, or None once it has ended (a zombie has ended)."""
    try:
        fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
    except FileNotFoundError:
        return None
    return None if fields[0] in ("Z", "X") else fields[19]


class VirtualDisplayTest(unittest.TestCase):
    def setUp(self):
        work = Path(tempfile.mkdtemp(prefix="virtual-display-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        bin_dir = work / "bin"
        bin_dir.mkdir()
        (bin_dir / "Xvfb").write_text(DELAYED_XVFB)
        (bin_dir / "Xvfb").chmod(0o755)
        self.started = work / "started"
        self.state = work / "state"
        self.env = dict(os.environ, PATH=f"{bin_dir}:{os.environ['PATH']}", STARTED_SERVERS=str(self.started))
        self.addCleanup(self.end_leftover_servers)
        self.addCleanup(self.run_script, "stop")

    def run_script(self, command):
        return subprocess.run([SCRIPT, self.state, command], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=120)

    def servers(self):
        """(pid, start time) of every server this test started."""
        if not self.started.exists():
            return []
        return [tuple(line.split()) for line in self.started.read_text().splitlines()]

    def live_servers(self):
        return [pid for pid, started in self.servers() if start_time(pid) == started]

    def end_leftover_servers(self):
        for pid in self.live_servers():
            os.kill(int(pid), 15)
        deadline = time.monotonic() + 10
        while self.live_servers() and time.monotonic() < deadline:
            time.sleep(0.1)

    def test_a_slow_server_starts_and_serves_its_display(self):
        started = self.run_script("start")
        self.assertEqual(started.returncode, 0, started.stderr)
        display = started.stdout.strip()
        self.assertRegex(display, r"^:[0-9]+$")
        served = subprocess.run(["xdpyinfo", "-display", display], stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=30)
        self.assertEqual(served.returncode, 0, served.stderr)
        self.assertEqual(self.run_script("running").stdout.strip(), display)

    def test_start_again_reuses_the_running_server(self):
        first = self.run_script("start")
        again = self.run_script("start")
        self.assertEqual((first.returncode, again.returncode), (0, 0), first.stderr + again.stderr)
        self.assertEqual(again.stdout, first.stdout)
        self.assertEqual(len(self.servers()), 1)

    def test_stop_leaves_no_server_behind(self):
        self.run_script("start")  # whether or not it succeeded
        stopped = self.run_script("stop")
        self.assertEqual(stopped.returncode, 0, stopped.stderr)
        self.assertTrue(self.servers(), "no server was started")
        self.assertEqual(self.live_servers(), [])
        self.assertNotEqual(self.run_script("running").returncode, 0)


if __name__ == "__main__":
    unittest.main()
