#!/usr/bin/env python3
"""Writes bench/RESULTS.md afresh from one run of scripts/bench.

  bench_page.py RUN_DIR NOTES PAGE

RUN_DIR holds what the run wrote: `about` (lines "key: value": date, commit,
machine, load, counts), and one file a benchmark, "NN title.txt", each
holding that benchmark's output as printed. NOTES is the page's fixed prose
(what each baseline does, how to read the figures), put in as it is. PAGE is
rewritten: the run's figures first, then the notes, then the page's history.
The history is everything from the heading "## History" of the page as it
was on; a page without one is kept whole as the history's first entry, so
nothing measured before is lost.
"""

import sys
from pathlib import Path

HISTORY_HEADING = "## History"
SUMMARY_PREFIX = "summary |"


def history_of(old_page: str) -> str:
    """The history the new page keeps: the old page's, or the old page itself."""
    lines = old_page.splitlines()
    for i, line in enumerate(lines):
        if line.strip() == HISTORY_HEADING:
            return "\n".join(lines[i:]).rstrip() + "\n"
    if not old_page.strip():
        return HISTORY_HEADING + "\n"
    demoted = []
    in_fence = False
    for line in lines:
        if line.startswith("```"):
            in_fence = not in_fence
        # Two levels down: the old page's title sits under the history's heading.
        demoted.append("##" + line if line.startswith("#") and not in_fence else line)
    return (HISTORY_HEADING + "\n\nEarlier pages, kept as they were. Their figures are not current: they were "
            "measured on earlier code, some against other baselines and goals.\n\n" +
            "\n".join(demoted).rstrip() + "\n")


def summary_rows(outputs):
    """The table rows every benchmark printed, in the order they ran."""
    rows = []
    for text in outputs:
        for line in text.splitlines():
            if line.startswith(SUMMARY_PREFIX):
                rows.append(line[len("summary "):])
    return rows


def read_about(path: Path):
    about = {}
    for line in path.read_text().splitlines():
        key, _, value = line.partition(":")
        if value:
            about[key.strip()] = value.strip()
    return about


def compose(about, sections, notes: str, history: str) -> str:
    """sections: (title, output) pairs in the order they ran."""
    out = ["# Benchmark results", "",
           "Written whole by `scripts/bench`: every figure above the history comes from the one run described "
           "here. Benchmarks print figures; they do not pass or fail.", ""]
    for key in ("date", "commit", "machine", "load", "counts"):
        if key in about:
            out.append(f"- {key}: {about[key]}")
    out += ["", "## Table", "",
            "| what | measured | baseline | ratio | goal | verdict |",
            "|---|---|---|---|---|---|"]
    out += summary_rows(output for _, output in sections)
    out += ["", "## The figures behind the table", ""]
    for title, output in sections:
        out += [f"### {title}", "", "```", output.rstrip("\n"), "```", ""]
    out += [notes.rstrip("\n"), "", history.rstrip("\n"), ""]
    return "\n".join(out)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    run_dir, notes, page = Path(argv[1]), Path(argv[2]), Path(argv[3])
    sections = [(path.stem.split(" ", 1)[1], path.read_text())
                for path in sorted(run_dir.glob("[0-9][0-9] *.txt"))]
    old_page = page.read_text() if page.exists() else ""
    text = compose(read_about(run_dir / "about"), sections, notes.read_text(), history_of(old_page))
    page.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
