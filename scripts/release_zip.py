"""Writes the release zip from the staged programs (see scripts/package).

    python3 release_zip.py STAGE USAGE_TEXT VERSION ZIP

Every entry gets the time SOURCE_DATE_EPOCH (UTC), MS-DOS attributes (none
set, no Unix permissions) and entries are written in sorted order, so the
same inputs give the same bytes. The archive is written here field by field
(zip 2.0, deflate), so every byte of it is set by this script.

The Chinese file name is stored in code page 936 (GBK) without the zip
format's UTF-8 flag, as Chinese Windows' own zip tools write it: Explorer's
zip folders on Windows 7 and 8 read names in the system's OEM code page (936
on Chinese Windows) and take no notice of the flag. The UTF-8 name goes
along in the Info-ZIP Unicode path field (0x7075) for tools that read it
(Info-ZIP unzip, 7-Zip).
"""

import hashlib
import os
import struct
import sys
import time
import zlib
from pathlib import Path

USAGE_NAME = "使用说明.txt"
ZIP_VERSION = 20  # zip 2.0: deflate
MS_DOS = 0  # made on MS-DOS: no Unix permissions or owner
DEFLATE = 8


def windows_text(text):
    """UTF-8 with a BOM and CR LF line ends: what Notepad on Windows 7 reads."""
    return b"\xef\xbb\xbf" + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def release_files(stage, usage, version):
    """{name in the zip: bytes}. SHA256SUMS covers the programs, the files a
    user runs; it stays ASCII, so every editor shows it alike, with CR LF for
    Notepad (GNU sha256sum -c reads it too)."""
    files = {p.relative_to(stage).as_posix(): p.read_bytes() for p in sorted(stage.rglob("*.exe"))}
    sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\r\n" for name, data in sorted(files.items()))
    files["SHA256SUMS"] = sums.encode("ascii")
    files[USAGE_NAME] = windows_text(usage.read_text(encoding="utf-8").replace("@VERSION@", version))
    return files


def unicode_path_field(name):
    """Info-ZIP Unicode path extra field: version 1, CRC-32 of the stored
    (GBK) name, the UTF-8 name."""
    data = struct.pack("<BI", 1, zlib.crc32(name.encode("gbk"))) + name.encode("utf-8")
    return struct.pack("<HH", 0x7075, len(data)) + data


def dos_time_and_date(epoch):
    """An MS-DOS time and date (UTC, two-second steps); zip times start in 1980."""
    t = time.gmtime(max(epoch, 315532800))
    return (t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec // 2,
            (t.tm_year - 1980) << 9 | t.tm_mon << 5 | t.tm_mday)


def deflate(data):
    """Raw deflate (no zlib header), at the highest level."""
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    return compressor.compress(data) + compressor.flush()


def write_zip(path, files, epoch):
    """Each entry is a local header, its name, its extra field and its data;
    the central directory repeats the headers with their offsets, and the end
    record closes the archive. Every entry is made by and needs zip 2.0
    (deflate) on MS-DOS, with no flags: no UTF-8 flag, no data descriptor."""
    dos_time, dos_date = dos_time_and_date(epoch)
    entries, directory = bytearray(), bytearray()
    for name in sorted(files):
        data = files[name]
        stored_name = name.encode("gbk")
        extra = b"" if name.isascii() else unicode_path_field(name)
        packed = deflate(data)
        # Version needed, flags, method, time, date, CRC-32, sizes, name and extra lengths.
        header = struct.pack("<HHHHHIIIHH", ZIP_VERSION, 0, DEFLATE, dos_time, dos_date, zlib.crc32(data),
                             len(packed), len(data), len(stored_name), len(extra))
        # Made by, the header, comment length, disk, internal and external attributes, offset.
        directory += (b"PK\x01\x02" + struct.pack("<BB", ZIP_VERSION, MS_DOS) + header
                      + struct.pack("<HHHII", 0, 0, 0, 0, len(entries)) + stored_name + extra)
        entries += b"PK\x03\x04" + header + stored_name + extra + packed
    end = b"PK\x05\x06" + struct.pack("<HHHHIIH", 0, 0, len(files), len(files), len(directory), len(entries), 0)
    Path(path).write_bytes(entries + directory + end)


def main(stage, usage, version, zip_path):
    files = release_files(Path(stage), Path(usage), version)
    if not any(name.startswith("x64/") for name in files) or not any(name.startswith("x86/") for name in files):
        sys.exit("both x64/ and x86/ programs must be staged")
    write_zip(zip_path, files, int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")))
    print(f"{zip_path}: {Path(zip_path).stat().st_size} bytes")
    for name in sorted(files):
        print(f"  {name}: {len(files[name])} bytes")


if __name__ == "__main__":
    main(*sys.argv[1:])
