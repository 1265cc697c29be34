"""tests/program/copy_tracked.sh: the program built again for the
reproducibility check is built from what git tracks, as the working tree
holds it, also in a repository that another user owns."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tests" / "program" / "copy_tracked.sh"

WORKING_TREE = {
    ".gitignore": "*.log\n",
    "tracked.txt": "tracked\n",
    "dir/with space.txt": "tracked, in a folder\n",
    "modified.txt": "as committed\n",
    "deleted.txt": "tracked, then deleted\n",
}
# What the copy holds: the tracked files as they are now.
COPIED = {**WORKING_TREE, "modified.txt": "changed, not committed\n"}
del COPIED["deleted.txt"]


def git(repo, *args):
    subprocess.run(["git", "-C", repo, "-c", "user.name=Test", "-c", "user.email=test@example.invalid", *args],
                   check=True, capture_output=True, timeout=60)


def files_in(folder):
    return {p.relative_to(folder).as_posix(): p.read_text() for p in folder.rglob("*") if p.is_file()}


class CopyTrackedTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="copy-tracked-"))
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.repo = self.work / "repo"
        for name, text in WORKING_TREE.items():
            (self.repo / name).parent.mkdir(parents=True, exist_ok=True)
            (self.repo / name).write_text(text)
        git(self.repo, "init", "-q")
        git(self.repo, "add", ".")
        git(self.repo, "commit", "-q", "-m", "sources")
        (self.repo / "modified.txt").write_text(COPIED["modified.txt"])
        (self.repo / "deleted.txt").unlink()
        (self.repo / "untracked.txt").write_text("untracked\n")
        (self.repo / "build.log").write_text("ignored\n")

    def test_copies_the_tracked_files_as_the_working_tree_holds_them(self):
        for owner, env in [("the owner", {}), ("another user", {"GIT_TEST_ASSUME_DIFFERENT_OWNER": "1"})]:
            with self.subTest(owner):
                copy = self.work / owner
                result = subprocess.run([SCRIPT, self.repo, copy], env=dict(os.environ, **env),
                                        stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(files_in(copy), COPIED)


if __name__ == "__main__":
    unittest.main()
