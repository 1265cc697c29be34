"""Checks that a built program stays small: under 128 KiB, and without the C++
runtime's verbose terminate handler, which the link replaces by abort (its
code and the demangler behind it are about 70 KiB; a link option that misses
the symbol's name on one target brings them back).

    python3 program_size.py EXE
"""

import sys
from pathlib import Path

LIMIT = 128 * 1024
VERBOSE_TERMINATE_TEXT = b"terminate called after throwing"


def main(exe):
    data = Path(exe).read_bytes()
    failed = False
    print(f"{exe}: {len(data)} bytes ({len(data) / 1024:.1f} KiB), limit {LIMIT // 1024} KiB")
    if len(data) > LIMIT:
        print("FAIL larger than the limit")
        failed = True
    if VERBOSE_TERMINATE_TEXT in data:
        print("FAIL holds the verbose terminate handler")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
