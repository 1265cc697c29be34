"""A file system that passes everything through to a folder, except that
the first look-up (getattr) of one file name after it is armed takes
SECONDS: what a share that stopped answering or a disk waking up looks like
to a program. Only the thread that looks the name up waits; a slow rename
instead would stall Wine's server and every Wine program with it.

    python3 slow_lookup_fs.py FOLDER MOUNT_POINT NAME SECONDS ARM_FILE LOG

It is armed once ARM_FILE exists, writes "slept" to LOG when its slow
look-up has ended, and runs in the foreground until it is unmounted. The
kernel is told to keep no look-up, so each one reaches it."""

import errno
import os
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations


class SlowLookup(Operations):
    def __init__(self, folder, name, seconds, arm_file, log):
        self.folder = folder
        self.slow_path = "/" + name
        self.seconds = seconds
        self.arm_file = arm_file
        self.log = log
        self.slept = False
        self.lock = threading.Lock()

    def _real(self, path):
        return os.path.join(self.folder, path.lstrip("/"))

    def _sleep_once(self, path):
        if path != self.slow_path or not os.path.exists(self.arm_file):
            return
        with self.lock:
            if self.slept:
                return
            self.slept = True
        time.sleep(self.seconds)
        with open(self.log, "a") as log:
            log.write("slept\n")

    def getattr(self, path, fh=None):
        self._sleep_once(path)
        try:
            st = os.lstat(self._real(path))
        except OSError as error:
            raise FuseOSError(error.errno) from None
        return {key: getattr(st, key) for key in ("st_atime", "st_ctime", "st_gid", "st_mode", "st_mtime",
                                                  "st_nlink", "st_size", "st_uid")}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._real(path))

    def access(self, path, mode):
        if not os.access(self._real(path), mode):
            raise FuseOSError(errno.EACCES)

    def statfs(self, path):
        st = os.statvfs(self._real(path))
        return {key: getattr(st, key) for key in ("f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail",
                                                  "f_ffree", "f_files", "f_flag", "f_frsize", "f_namemax")}

    def rename(self, old, new):
        try:
            os.rename(self._real(old), self._real(new))
        except OSError as error:
            raise FuseOSError(error.errno) from None

    def open(self, path, flags):
        try:
            return os.open(self._real(path), flags)
        except OSError as error:
            raise FuseOSError(error.errno) from None

    def read(self, path, size, offset, fh):
        os.lseek(fh, offset, os.SEEK_SET)
        return os.read(fh, size)

    def release(self, path, fh):
        os.close(fh)

    def utimens(self, path, times=None):
        os.utime(self._real(path), times)


def main(folder, mount_point, name, seconds, arm_file, log):
    FUSE(SlowLookup(folder, name, float(seconds), arm_file, log), mount_point, foreground=True,
         nothreads=False, entry_timeout=0, attr_timeout=0, negative_timeout=0)


if __name__ == "__main__":
    main(*sys.argv[1:])
