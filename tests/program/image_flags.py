"""Checks the PE header of a built program: the processor it names, Windows 7
(6.1) as its least OS and subsystem version, the hardening flags Windows
honours (ASLR with relocations kept, high-entropy VA on x64, DEP,
terminal-server aware, large-address-aware) and no link time stamp.

    python3 image_flags.py EXE x64|x86
"""

import sys

import pe

LARGE_ADDRESS_AWARE = 0x0020
RELOCS_STRIPPED = 0x0001
HIGH_ENTROPY_VA = 0x0020
DYNAMIC_BASE = 0x0040
NX_COMPAT = 0x0100
TERMINAL_SERVER_AWARE = 0x8000
WINDOWS_GUI = 2


def checks(image, arch):
    """(what, holds) for every property the image must have."""
    dll = image.dll_characteristics
    rows = [
        ("machine is " + arch, image.machine == {"x64": pe.MACHINE_X64, "x86": pe.MACHINE_X86}[arch]),
        ("Windows GUI subsystem", image.subsystem == WINDOWS_GUI),
        ("OS version 6.1", image.os_version == (6, 1)),
        ("subsystem version 6.1", image.subsystem_version == (6, 1)),
        ("ASLR (DYNAMIC_BASE)", bool(dll & DYNAMIC_BASE)),
        ("relocations kept", not image.characteristics & RELOCS_STRIPPED
         and image.directories[pe.BASE_RELOCATION_DIRECTORY][1] > 0),
        ("DEP (NX_COMPAT)", bool(dll & NX_COMPAT)),
        ("TERMINAL_SERVER_AWARE", bool(dll & TERMINAL_SERVER_AWARE)),
        ("LARGE_ADDRESS_AWARE", bool(image.characteristics & LARGE_ADDRESS_AWARE)),
        ("no link time stamp", image.time_stamp == 0),
    ]
    if arch == "x64":
        rows.append(("HIGH_ENTROPY_VA", bool(dll & HIGH_ENTROPY_VA)))
    return rows


def main(exe, arch):
    failed = 0
    for what, holds in checks(pe.read_image(exe), arch):
        print(f"{'ok  ' if holds else 'FAIL'} {what}")
        failed += not holds
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
