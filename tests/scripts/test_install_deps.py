"""scripts/install-deps and the scripts that call it: each installs what its
purpose needs and nothing of what only the tests need.

Runs a copy of the scripts with dpkg, apt-get and sudo replaced: every
package counts as missing, and what apt-get is asked to install is written
down. cmake fails, so a script stops right after its installation."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

FAKES = {
    "dpkg-query": "exit 1",  # nothing is installed
    "dpkg": 'echo "$*" >>"$FAKE_LOG/dpkg"',
    "apt-get": 'echo "$*" >>"$FAKE_LOG/apt-get"',
    "sudo": 'exec "$@"',
    "cmake": "exit 1",
}

RELEASE_BUILD = {"cmake", "make", "g++-mingw-w64-x86-64", "g++-mingw-w64-i686", "python3", "git"}
RUNNING = {"g++-mingw-w64-x86-64", "cmake", "make", "wine", "wine64", "xvfb", "xdotool", "imagemagick",
           "fonts-wine", "fonts-wqy-microhei", "locales"}
TESTS_ONLY = {"wine32:i386", "clang", "clang-tidy", "libgtest-dev", "ninja-build", "python3-gi", "fuse3",
              "python3-fusepy"}

# (command, packages it must install, packages it must not, whether it adds the i386 architecture)
CASES = [
    (["scripts/install-deps", "package"], RELEASE_BUILD, TESTS_ONLY | {"wine", "xvfb"}, False),
    (["scripts/package"], RELEASE_BUILD, TESTS_ONLY | {"wine", "xvfb"}, False),
    (["scripts/install-deps", "start"], RUNNING, TESTS_ONLY, False),
    (["scripts/start"], RUNNING, TESTS_ONLY, False),
    (["scripts/install-deps", "all"], RELEASE_BUILD | RUNNING | TESTS_ONLY | {"x11-utils", "unzip"}, set(), True),
]


class InstallDepsTest(unittest.TestCase):
    def run_with_fakes(self, command):
        """(packages apt-get was asked to install, whether dpkg added i386)."""
        work = Path(tempfile.mkdtemp(prefix="install-deps-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        root = work / "root"
        shutil.copytree(ROOT / "scripts", root / "scripts")
        shutil.copy(ROOT / "CMakeLists.txt", root)
        fakes = work / "bin"
        fakes.mkdir()
        for name, body in FAKES.items():
            (fakes / name).write_text(f"#!/bin/sh\n{body}\n")
            (fakes / name).chmod(0o755)
        log = work / "log"
        log.mkdir()
        env = dict(os.environ, PATH=f"{fakes}:{os.environ['PATH']}", FAKE_LOG=str(log), SOURCE_DATE_EPOCH="0")
        env.pop("DISPLAY", None)
        subprocess.run([root / command[0], *command[1:]], env=env, stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120)
        requests = (log / "apt-get").read_text().splitlines() if (log / "apt-get").exists() else []
        installed = {word for line in requests if line.startswith("install") for word in line.split()[1:]}
        dpkg = (log / "dpkg").read_text() if (log / "dpkg").exists() else ""
        return installed - {"-y", "-qq"}, "--add-architecture i386" in dpkg

    def test_each_purpose_installs_what_it_needs(self):
        for command, needed, not_needed, adds_i386 in CASES:
            with self.subTest(" ".join(command)):
                installed, added_i386 = self.run_with_fakes(command)
                self.assertLessEqual(needed, installed)
                self.assertEqual(not_needed & installed, set())
                self.assertEqual(added_i386, adds_i386)


if __name__ == "__main__":
    unittest.main()
