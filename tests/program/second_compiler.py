"""A second compiler reads the program: clang, for the same Windows target as
the build tree, parses every source of rename/, ui/, app/ and runtime/ with
the very options the build compiles it with (its compile commands), warnings
as errors, against the cross compiler's own C++ and Windows headers.

    python3 second_compiler.py BUILD_DIR SOURCE_DIR CLANG
"""

import json
import shlex
import subprocess
import sys
from pathlib import Path

PRODUCT_FOLDERS = ("rename", "ui", "app", "runtime")


def clang_command(entry, clang, source_dir):
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    gcc = words[0]
    target = subprocess.run([gcc, "-dumpmachine"], capture_output=True, text=True, check=True).stdout.strip()
    headers = Path(subprocess.run([gcc, "-print-libgcc-file-name"], capture_output=True, text=True,
                                  check=True).stdout.strip()).parent / "include" / "c++"
    kept = []
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c" and word != entry["file"]:
            kept.append(word)
    # GCC-only options among the build's warnings and optimizations mean
    # nothing to clang.
    return [clang, f"--target={target}", "-fsyntax-only", "-Wno-unknown-warning-option",
            "-Wno-ignored-optimization-argument",
            f"-isystem{headers}", f"-isystem{headers / target}", f"-isystem{headers / 'backward'}", *kept,
            entry["file"]]


def product_folder(file, source_dir):
    """Whether the file lies in one of the program's folders (ui/ has subfolders)."""
    parts = file.resolve().relative_to(source_dir).parts if file.resolve().is_relative_to(source_dir) else ()
    return len(parts) > 1 and parts[0] in PRODUCT_FOLDERS


def main(build_dir, source_dir, clang):
    source_dir = Path(source_dir).resolve()
    entries = json.loads((Path(build_dir) / "compile_commands.json").read_text())
    product = sorted({e["file"]: e for e in entries if product_folder(Path(e["file"]), source_dir)}.items())
    failed = 0
    for file, entry in product:
        result = subprocess.run(clang_command(entry, clang, source_dir), cwd=entry["directory"],
                                capture_output=True, text=True)
        if result.returncode != 0:
            failed += 1
            print(f"FAIL {file}\n{result.stdout}{result.stderr}")
    print(f"{clang}: {len(product) - failed} of {len(product)} sources of rename/, ui/, app/ and runtime/ read cleanly")
    return 1 if failed or not product else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
