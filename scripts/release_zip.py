"""Writes the release zip from the staged programs (see scripts/package).

    python3 release_zip.py STAGE USAGE_TEXT VERSION ZIP

Every entry gets the time SOURCE_DATE_EPOCH (UTC), MS-DOS attributes and
entries are written in sorted order, so the same inputs give the same bytes.

The Chinese file name is stored in code page 936 (GBK) without the zip
format's UTF-8 flag, as Chinese Windows' own zip tools write it: Explorer's
zip folders on Windows 7 and 8 read names in the system's OEM code page (936
on Chinese Windows) and take no notice of the flag. The UTF-8 name goes
along in the Info-ZIP Unicode path field (0x7075) for tools that read it
(Info-ZIP unzip, 7-Zip).
"""

import binascii
import hashlib
import os
import struct
import sys
import time
import zipfile
from pathlib import Path

USAGE_NAME = "使用说明.txt"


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


class OemNamedEntry(zipfile.ZipInfo):
    """An entry whose name is stored in code page 936, with no UTF-8 flag."""

    def _encodeFilenameFlags(self):
        return self.filename.encode("gbk"), self.flag_bits & ~0x800


def unicode_path_field(name):
    """Info-ZIP Unicode path extra field: version 1, CRC-32 of the stored
    (GBK) name, the UTF-8 name."""
    data = struct.pack("<BI", 1, binascii.crc32(name.encode("gbk"))) + name.encode("utf-8")
    return struct.pack("<HH", 0x7075, len(data)) + data


def write_zip(path, files, epoch):
    date_time = time.gmtime(max(epoch, 315532800))[:6]  # zip times start in 1980
    with zipfile.ZipFile(path, "w") as archive:
        for name in sorted(files):
            entry = OemNamedEntry(name, date_time)
            if not name.isascii():
                entry.extra = unicode_path_field(name)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 0  # MS-DOS: no Unix permissions or owner
            entry.external_attr = 0
            archive.writestr(entry, files[name], compresslevel=9)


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
