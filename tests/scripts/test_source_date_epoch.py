"""scripts/source-date-epoch: the time a release's entries carry is the
commit's, whoever runs it, unless SOURCE_DATE_EPOCH names one; with no
commit to read it fails rather than guess."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "source-date-epoch"
COMMIT_TIME = "1700000000"


def git(repo, *args):
    subprocess.run(["git", "-C", repo, "-c", "user.name=Test", "-c", "user.email=test@example.invalid", *args],
                   check=True, capture_output=True, timeout=60,
                   env=dict(os.environ, GIT_COMMITTER_DATE=f"@{COMMIT_TIME} +0800"))


class SourceDateEpochTest(unittest.TestCase):
    def setUp(self):
        work = Path(tempfile.mkdtemp(prefix="source-date-epoch-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        self.repo = work / "repo"
        self.repo.mkdir()
        git(self.repo, "init", "-q")
        (self.repo / "file.txt").write_text("text\n")
        git(self.repo, "add", "file.txt")
        git(self.repo, "commit", "-q", "-m", "first")
        self.no_repo = work / "no-repo"
        self.no_repo.mkdir()

    def epoch(self, directory, **env):
        base = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        return subprocess.run([SCRIPT, directory], env=dict(base, **env), stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=60)

    def test_the_time_of_each_source(self):
        cases = [
            ("the owner", self.repo, {}, COMMIT_TIME),
            ("another user (git's dubious ownership)", self.repo, {"GIT_TEST_ASSUME_DIFFERENT_OWNER": "1"},
             COMMIT_TIME),
            ("SOURCE_DATE_EPOCH set", self.repo, {"SOURCE_DATE_EPOCH": "1600000000"}, "1600000000"),
            ("SOURCE_DATE_EPOCH set, no history", self.no_repo, {"SOURCE_DATE_EPOCH": "1600000000"},
             "1600000000"),
        ]
        for case, directory, env, expected in cases:
            with self.subTest(case):
                result = self.epoch(directory, **env)
                self.assertEqual((result.returncode, result.stdout.strip()), (0, expected), result.stderr)

    def test_no_history_fails_and_says_what_to_set(self):
        result = self.epoch(self.no_repo, GIT_CEILING_DIRECTORIES=str(self.no_repo.parent))
        self.assertNotEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout, "")
        self.assertIn("SOURCE_DATE_EPOCH", result.stderr)


if __name__ == "__main__":
    unittest.main()
