"""scripts/bench_page.py: the page of figures is written whole from one run,
with its table gathered from every benchmark, and what was measured before
is kept below as history, never lost."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "bench_page.py"

ABOUT = "date: 2026-01-02 03:04 UTC\ncommit: abc1234 (a subject)\nmachine: 2 cores\n"
RUN_OUTPUT = {
    "01 the rename run.txt": "rename run: 10 files\nsummary | run (files/s) | 99 | 98 bare | 1.01 | >= 0.99 | met |\n",
    "02 long list.txt": "long list\nsummary | long list (files/s) | 50 | 49 bare | 1.02 | all renamed | met |\n",
}
OLD_FIGURES = "| stripped .exe (KiB) | 88.5 | 64 KiB goal |"
OLD_PAGE_WITHOUT_HISTORY = (f"# Benchmark results\n\n## Table\n\n{OLD_FIGURES}\n\n```\n# a shell comment\n```\n")


class BenchPageTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="bench-page-"))
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.run_dir = self.work / "run"
        self.run_dir.mkdir()
        (self.run_dir / "about").write_text(ABOUT)
        for name, text in RUN_OUTPUT.items():
            (self.run_dir / name).write_text(text)
        self.notes = self.work / "notes.md"
        self.notes.write_text("## What each baseline does\n\nThe notes.\n")
        self.page = self.work / "RESULTS.md"

    def write_page(self):
        subprocess.run([sys.executable, SCRIPT, self.run_dir, self.notes, self.page], check=True,
                       capture_output=True, timeout=60)
        return self.page.read_text()

    def test_a_run_writes_its_figures_with_their_date_commit_and_machine(self):
        page = self.write_page()
        for expected in ("- date: 2026-01-02 03:04 UTC", "- commit: abc1234 (a subject)", "- machine: 2 cores",
                         "| run (files/s) | 99 | 98 bare | 1.01 | >= 0.99 | met |",
                         "### the rename run", "rename run: 10 files", "The notes."):
            with self.subTest(expected=expected):
                self.assertIn(expected, page)
        # The table keeps the order the benchmarks ran in.
        self.assertLess(page.index("| run (files/s)"), page.index("| long list (files/s)"))

    def test_an_old_page_without_history_is_kept_whole_as_history(self):
        self.page.write_text(OLD_PAGE_WITHOUT_HISTORY)
        page = self.write_page()
        history = page[page.index("## History"):]
        self.assertIn(OLD_FIGURES, history)
        # Its headings sit under the history's; a line in a code block is left as it was.
        self.assertIn("\n### Benchmark results\n", history)
        self.assertIn("\n#### Table\n", history)
        self.assertIn("```\n# a shell comment\n```", history)
        self.assertEqual(page.count(OLD_FIGURES), 1)

    def test_the_history_survives_every_later_run_and_old_figures_leave_the_top(self):
        self.page.write_text(OLD_PAGE_WITHOUT_HISTORY)
        first = self.write_page()
        (self.run_dir / "01 the rename run.txt").write_text(
            "rename run: 20 files\nsummary | run (files/s) | 77 | 76 bare | 1.01 | >= 0.99 | met |\n")
        second = self.write_page()
        self.assertEqual(first[first.index("## History"):], second[second.index("## History"):])
        top = second[:second.index("## History")]
        self.assertIn("| run (files/s) | 77 |", top)
        self.assertNotIn("| run (files/s) | 99 |", second)
        self.assertNotIn(OLD_FIGURES, top)


if __name__ == "__main__":
    unittest.main()
