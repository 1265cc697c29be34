"""Lists the functions a built program imports and fails on any that Windows 7
may lack: each must be in windows7_functions.txt with a first Windows no
later than 7.

    python3 windows7_imports.py EXE
"""

import sys
from pathlib import Path

import pe

ORDER = ["2000", "XP", "Vista", "7", "8", "8.1", "10"]
LIST = Path(__file__).with_name("windows7_functions.txt")


def known_functions():
    """(dll, function) -> first Windows that has it, from the list."""
    known = {}
    for line in LIST.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            dll, function, first = line.split()
            known[(dll.lower(), function)] = first
    return known


def problems(imports, known):
    for dll, functions in sorted(imports.items()):
        for function in functions:
            first = known.get((dll, function))
            if first is None:
                yield f"{dll} {function}: not in {LIST.name}; look up its first Windows"
            elif ORDER.index(first) > ORDER.index("7"):
                yield f"{dll} {function}: needs Windows {first}"


def main(exe):
    imports = pe.read_image(exe).imports
    for dll, functions in sorted(imports.items()):
        print(f"{dll}: {' '.join(sorted(functions))}")
    found = list(problems(imports, known_functions()))
    if not imports:
        found.append("no imports found")
    for problem in found:
        print("FAIL", problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
