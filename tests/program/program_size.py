"""Checks that a built program stays small: under 160 KiB, and without the
parts of the C++ runtime that runtime/runtime_throws.cpp keeps out: the verbose
terminate handler (with the demangler behind it, about 70 KiB) and the
runtime's own throw helpers with the <stdexcept> classes they bring (about
56 KiB). A helper that file misses, or a program linked without it, brings
them back.

    python3 program_size.py EXE
"""

import sys
from pathlib import Path

LIMIT = 160 * 1024
VERBOSE_TERMINATE_TEXT = b"terminate called after throwing"
# The type name of std::length_error, which only the runtime's helpers throw.
STDEXCEPT_TYPE_NAME = b"St12length_error"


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
    if STDEXCEPT_TYPE_NAME in data:
        print("FAIL holds the runtime's own throw helpers and the <stdexcept> classes")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
