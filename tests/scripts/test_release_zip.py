"""scripts/release_zip.py: the release zip reads back as written, with the
Chinese name in GBK and in the Unicode path field, MS-DOS attributes, the
given time and a fixed order, and the same inputs give the same bytes."""

import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "release_zip.py"
USAGE_NAME = "使用说明.txt"
PROGRAMS = {"x64/BatchRename.exe": b"MZ" + bytes(range(256)) * 40, "x86/BatchRename.exe": b"MZ" + os.urandom(3000)}
NAMES = ["SHA256SUMS", "x64/BatchRename.exe", "x86/BatchRename.exe", USAGE_NAME]
EPOCH = 1700000000  # 2023-11-14 22:13:20 UTC


def unicode_path(info):
    """(version, CRC-32, name) of an entry's Info-ZIP Unicode path field, or None."""
    extra = info.extra
    while len(extra) >= 4:
        kind, size = struct.unpack("<HH", extra[:4])
        if kind == 0x7075:
            version, crc = struct.unpack("<BI", extra[4:9])
            return version, crc, extra[9:4 + size].decode("utf-8")
        extra = extra[4 + size:]
    return None


class ReleaseZipTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="release-zip-"))
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        for name, data in PROGRAMS.items():
            (self.work / "stage" / name).parent.mkdir(parents=True, exist_ok=True)
            (self.work / "stage" / name).write_bytes(data)

    def write(self, name="release.zip", epoch=EPOCH):
        path = self.work / name
        subprocess.run([sys.executable, SCRIPT, self.work / "stage", ROOT / "docs" / "usage-zh.txt", "9.8.7", path],
                       env=dict(os.environ, SOURCE_DATE_EPOCH=str(epoch)), check=True, capture_output=True,
                       timeout=60)
        return path

    def test_reads_back_with_the_gbk_name_and_the_unicode_path_field(self):
        with zipfile.ZipFile(self.write(), metadata_encoding="gbk") as archive:
            self.assertIsNone(archive.testzip())
            self.assertEqual(archive.namelist(), NAMES)
            for info in archive.infolist():
                with self.subTest(info.filename):
                    self.assertEqual(info.flag_bits & 0x800, 0, "UTF-8 flag set")
                    self.assertEqual((info.create_system, info.external_attr), (0, 0), "not MS-DOS attributes")
                    self.assertEqual(info.compress_type, zipfile.ZIP_DEFLATED)
            expected_field = (1, zlib.crc32(USAGE_NAME.encode("gbk")), USAGE_NAME)
            self.assertEqual(unicode_path(archive.getinfo(USAGE_NAME)), expected_field)
            sums = archive.read("SHA256SUMS").decode("ascii")
            for name, data in PROGRAMS.items():
                self.assertEqual(archive.read(name), data)
                self.assertIn(f"{hashlib.sha256(data).hexdigest()}  {name}\r\n", sums)
            self.assertIn("9.8.7", archive.read(USAGE_NAME).decode("utf-8-sig"))

    def test_every_entry_has_the_given_time(self):
        cases = [(EPOCH, time.gmtime(EPOCH)[:6]), (0, (1980, 1, 1, 0, 0, 0))]  # zip times start in 1980
        for epoch, expected in cases:
            with self.subTest(epoch=epoch), zipfile.ZipFile(self.write(f"{epoch}.zip", epoch)) as archive:
                self.assertEqual({info.date_time for info in archive.infolist()}, {expected})

    def test_two_writes_give_the_same_bytes(self):
        self.assertEqual(self.write("first.zip").read_bytes(), self.write("second.zip").read_bytes())

    def test_info_zip_lists_the_chinese_name(self):
        listing = subprocess.run(["unzip", "-l", self.write()], env=dict(os.environ, LC_ALL="C.UTF-8"),
                                 capture_output=True, check=True, timeout=60).stdout
        self.assertIn(USAGE_NAME.encode("utf-8"), listing)


if __name__ == "__main__":
    unittest.main()
