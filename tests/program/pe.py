"""A small reader of the PE headers and import table of a Windows image."""

import struct
from dataclasses import dataclass, field

MACHINE_X86 = 0x014C
MACHINE_X64 = 0x8664
IMPORT_DIRECTORY = 1
BASE_RELOCATION_DIRECTORY = 5


@dataclass
class Image:
    machine: int
    time_stamp: int
    characteristics: int
    os_version: tuple
    subsystem_version: tuple
    subsystem: int
    dll_characteristics: int
    directories: list  # (rva, size) per data directory
    imports: dict = field(default_factory=dict)  # DLL name -> imported function names


def read_image(path):
    data = open(path, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError(f"{path} is no PE image")
    machine, sections, time_stamp, _, _, optional_size, characteristics = struct.unpack_from(
        "<HHIIIHH", data, pe + 4)
    opt = pe + 24
    wide = struct.unpack_from("<H", data, opt)[0] == 0x20B  # PE32+
    os_version = struct.unpack_from("<HH", data, opt + 40)
    subsystem_version = struct.unpack_from("<HH", data, opt + 48)
    subsystem, dll_characteristics = struct.unpack_from("<HH", data, opt + 68)
    count_at = opt + (108 if wide else 92)
    count = struct.unpack_from("<I", data, count_at)[0]
    directories = [struct.unpack_from("<II", data, count_at + 4 + 8 * i) for i in range(count)]
    table = opt + optional_size
    section_list = [struct.unpack_from("<8sIIII", data, table + 40 * i) for i in range(sections)]

    def offset(rva):
        for _, virtual_size, address, raw_size, raw_at in section_list:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw_at + rva - address
        raise ValueError(f"RVA {rva:#x} is in no section")

    def text(rva):
        at = offset(rva)
        return data[at:data.index(b"\0", at)].decode("ascii")

    image = Image(machine, time_stamp, characteristics, os_version, subsystem_version, subsystem,
                  dll_characteristics, directories)
    image.imports = read_imports(data, directories[IMPORT_DIRECTORY][0], wide, offset, text)
    return image


def read_imports(data, rva, wide, offset, text):
    imports = {}
    if rva == 0:
        return imports
    entry = offset(rva)
    thunk_format, ordinal_flag = ("<Q", 1 << 63) if wide else ("<I", 1 << 31)
    thunk_size = 8 if wide else 4
    while True:
        lookup, _, _, name, first_thunk = struct.unpack_from("<IIIII", data, entry)
        if name == 0:
            return imports
        names = imports.setdefault(text(name).lower(), [])
        at = offset(lookup or first_thunk)
        while True:
            thunk = struct.unpack_from(thunk_format, data, at)[0]
            if thunk == 0:
                break
            # An import by ordinal has no name; it is listed as "#<ordinal>".
            names.append(f"#{thunk & 0xFFFF}" if thunk & ordinal_flag else text(thunk + 2))
            at += thunk_size
        entry += 20
