"""A run of the real tool on a file system whose first look-up of one file
takes several seconds, as on a share that stopped answering or a disk waking
up. Watched from another process as the system watches for a hung window,
the window answers within a second throughout; every file is renamed and the
notice says "OK"."""

import os
import subprocess
import time
import unittest
from pathlib import Path

from harness import NOTICE_CAPTION, RENAME_BUTTON, ToolTestCase, wait_until
from test_long_run import Watcher

SLOW_LOOKUP_FS = Path(__file__).with_name("slow_lookup_fs.py")
# Debian's python3-fusepy serves Debian's own Python, whatever runs the tests.
DEBIAN_PYTHON = "/usr/bin/python3"
SLOW_SECONDS = 7
NAMES = ["IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"]


class SlowLookupFileSystem:
    """slow_lookup_fs.py mounted on `mount_point`, started and unmounted by
    the test, by its own process id, however the test ends."""

    def __init__(self, folder, mount_point, name, control):
        self.mount_point = mount_point
        self.arm_file = control / "arm"
        self.log = control / "log"
        mount_point.mkdir()
        self.process = subprocess.Popen(
            [DEBIAN_PYTHON, str(SLOW_LOOKUP_FS), str(folder), str(mount_point), name, str(SLOW_SECONDS),
             str(self.arm_file), str(self.log)],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            wait_until(lambda: os.path.ismount(mount_point) or self.process.poll() is not None, 30,
                       "the file system to be mounted")
        except AssertionError:
            self.unmount()
            raise
        if self.process.poll() is not None:
            raise AssertionError(f"the file system could not be mounted: {self.process.stderr.read().decode()}")

    def arm(self):
        self.arm_file.touch()

    def slept(self):
        return self.log.exists() and "slept" in self.log.read_text()

    def unmount(self):
        if os.path.ismount(self.mount_point):
            # Lazily, should a process still hold something in it; fuse3's
            # tool unmounts for root and for the user who mounted alike.
            subprocess.run(["fusermount3", "-u", "-z", str(self.mount_point)], stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=30)
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=30)
        self.process.stderr.close()


class BlockedRename(ToolTestCase):
    def test_a_look_up_that_blocks_for_seconds_never_keeps_the_window_from_answering(self):
        folder = self.make_files(NAMES, self.tmp / "backing")
        control = self.tmp / "control"
        control.mkdir()
        mount_point = self.tmp / "share"
        fs = SlowLookupFileSystem(folder, mount_point, NAMES[1], control)
        # After the tool has gone, which may still hold the share's folder.
        self.addCleanup(fs.unmount)
        self.addCleanup(self._stop_tools)

        tool = self.start_tool()
        tool.wait_for_window()
        self.drop_and_name(tool, [mount_point / name for name in NAMES], "t")

        fs.arm()
        watcher = Watcher(self.tmp / "watch.out")
        self.addCleanup(watcher.stop)
        started = time.monotonic()
        tool.click(RENAME_BUTTON)
        box = tool.wait_for_message_box(timeout=SLOW_SECONDS + 60)
        lasted = time.monotonic() - started
        looks = watcher.looks()
        watcher.stop()

        self.assertTrue(fs.slept(), "no look-up of the slow file was made")
        self.assertGreaterEqual(lasted, SLOW_SECONDS, "the run did not wait for the slow look-up")
        late = [(look.answered, look.ms) for look in looks if not look.answered or look.ms >= 1000]
        self.assertEqual(late, [], "looks the window did not answer within a second")
        self.assertGreaterEqual(len(looks), SLOW_SECONDS * 2, "the watcher looked too seldom")
        self.assertEqual((box.unicode_caption, box.unicode_text), (NOTICE_CAPTION, "OK"))
        tool.dismiss_message_box()
        self.assertEqual(self.listing(folder), ["t1.jpg", "t2.jpg", "t3.jpg"])
        for number, name in enumerate(NAMES, 1):
            self.assertEqual((folder / f"t{number}.jpg").read_bytes(), f"content of {name}".encode())
        tool.key("Escape")
        self.assertEqual(tool.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
