import os
import struct
import subprocess
import sys
import tempfile
import unittest

from tools.content import wad

TOOL = os.path.join(os.path.dirname(os.path.abspath(wad.__file__)), "wad.py")


def parse_wad(blob):
    """Independent reader of the archive layout, for checking the writer."""
    (count,) = struct.unpack_from("<i", blob, 0)
    at = 4
    directory = []
    for _ in range(max(count, 0)):
        (length,) = struct.unpack_from("<I", blob, at)
        at += 4
        name = blob[at:at + length]
        at += length
        size, offset = struct.unpack_from("<QQ", blob, at)
        at += 16
        directory.append((name, offset, size))
    return [(name, blob[at + offset:at + offset + size]) for name, offset, size in directory], at


class WadLayoutTest(unittest.TestCase):
    def test_two_entries_exact_bytes(self):
        blob = wad.build_wad([("a", b"xyz"), ("b", b"uv")])
        expected = (struct.pack("<i", 2)
                    + struct.pack("<I", 1) + b"a" + struct.pack("<QQ", 3, 0)
                    + struct.pack("<I", 1) + b"b" + struct.pack("<QQ", 2, 3)
                    + b"xyzuv")
        self.assertEqual(blob, expected)

    def test_empty_archive_is_four_zero_bytes(self):
        self.assertEqual(wad.build_wad([]), b"\0\0\0\0")

    def test_round_trip_cases(self):
        cases = [
            ("duplicates keep order and own data", [("x", b"1"), ("x", b"22"), ("y", b"")]),
            ("empty entry between others", [("a", b"A"), ("e", b""), ("z", b"ZZ")]),
            ("nul inside name written unchanged", [(b"ab\0cd", b"q")]),
            ("utf-8 and long name", [("d\u00e9j\u00e0/" + "n" * 600, b"\xff" * 70000)]),
        ]
        for label, entries in cases:
            with self.subTest(label):
                parsed, data_start = parse_wad(wad.build_wad(entries))
                expected = [(wad._name_bytes(n), d) for n, d in entries]
                self.assertEqual(parsed, expected)
                blob = wad.build_wad(entries)
                self.assertEqual(len(blob), data_start + sum(len(d) for _, d in entries))

    def test_the_reader_gives_back_what_was_written(self):
        # entries written, entries read back (names that are not UTF-8 stay
        # bytes)
        cases = [
            ("empty archive", [], []),
            ("duplicates keep order and own data", [("x", b"1"), ("x", b"22"), ("y", b"")],
             [("x", b"1"), ("x", b"22"), ("y", b"")]),
            ("utf-8 and long name", [("d\u00e9j\u00e0/" + "n" * 600, b"\xff" * 70000)],
             [("d\u00e9j\u00e0/" + "n" * 600, b"\xff" * 70000)]),
            ("a name that is not utf-8", [(b"a\xffb", b"q"), ("GL/t.bin", b"tt")],
             [(b"a\xffb", b"q"), ("GL/t.bin", b"tt")]),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for label, entries, expected in cases:
                with self.subTest(label):
                    self.assertEqual(wad.parse_wad(wad.build_wad(entries)), expected)
                    path = os.path.join(folder, "a.wad")
                    wad.write_wad(path, entries)
                    self.assertEqual(wad.read_wad(path), expected)

    def test_the_reader_refuses_a_cut_directory(self):
        blob = wad.build_wad([("GL/rooms.bin", b"x" * 40)])
        for cut in (2, 10):
            with self.subTest(cut=cut):
                with self.assertRaises(struct.error):
                    wad.parse_wad(blob[:cut])


class StoreLayoutTest(unittest.TestCase):
    def test_sorted_records_and_terminator(self):
        blob = wad.build_store([("b", b"\x01\x02"), ("a", b"")])
        self.assertEqual(blob, bytes.fromhex("01000000") + b"a" + bytes.fromhex("00000000")
                         + bytes.fromhex("01000000") + b"b" + bytes.fromhex("02000000")
                         + b"\x01\x02" + bytes.fromhex("EFBEADDE"))

    def test_empty_store_is_terminator_alone(self):
        self.assertEqual(wad.build_store([]), bytes.fromhex("EFBEADDE"))

    def test_byte_order_puts_slash_and_upper_case_first(self):
        blob = wad.build_store([("b", b""), ("/volume.dat", b"v"), ("B", b""), ("ab", b"")])
        names = []
        at = 0
        while True:
            (length,) = struct.unpack_from("<I", blob, at)
            if length == wad.STORE_TERMINATOR:
                break
            names.append(blob[at + 4:at + 4 + length])
            at += 4 + length
            (size,) = struct.unpack_from("<I", blob, at)
            at += 4 + size
        self.assertEqual(names, [b"/volume.dat", b"B", b"ab", b"b"])

    def test_refused_names(self):
        cases = [
            ("empty name", [("", b"x")]),
            ("name of 257 bytes", [("n" * 257, b"x")]),
            ("duplicate name", [("a", b"1"), ("a", b"2")]),
        ]
        for label, files in cases:
            with self.subTest(label):
                with self.assertRaises(ValueError):
                    wad.build_store(files)

    def test_name_of_256_bytes_is_accepted(self):
        blob = wad.build_store([("n" * 256, b"")])
        self.assertEqual(struct.unpack_from("<I", blob, 0)[0], 256)


class FolderAndPathTest(unittest.TestCase):
    def test_folder_entries_are_relative_sorted_regular_files(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "Assets", "sub"))
            os.makedirs(os.path.join(root, "empty"))
            for rel, data in [("Assets/sub/z.bin", b"z"), ("Assets/a.png", b"png"), ("B.txt", b"")]:
                with open(os.path.join(root, rel), "wb") as handle:
                    handle.write(data)
            self.assertEqual(wad.entries_from_folder(root),
                             [(b"Assets/a.png", b"png"), (b"Assets/sub/z.bin", b"z"), (b"B.txt", b"")])

    def test_patch_archive_path(self):
        self.assertEqual(wad.patch_archive_path("content:qwv2_data_desktop.wad"),
                         "content:qwv2_patch_desktop.wad")
        self.assertEqual(wad.patch_archive_path("a_data_/b_data_.wad"), "a_patch_/b_data_.wad")
        with self.assertRaises(ValueError):
            wad.patch_archive_path("content:other.wad")


class CommandLineTest(unittest.TestCase):
    def run_tool(self, *args):
        return subprocess.run([sys.executable, TOOL] + list(args), capture_output=True)

    def test_wad_from_folder_and_files(self):
        with tempfile.TemporaryDirectory() as root:
            folder = os.path.join(root, "in")
            os.makedirs(folder)
            with open(os.path.join(folder, "k.bin"), "wb") as handle:
                handle.write(b"KK")
            extra = os.path.join(root, "extra")
            with open(extra, "wb") as handle:
                handle.write(b"E")
            out = os.path.join(root, "out", "g_data_desktop.wad")
            result = self.run_tool("wad", "--out", out, "--dir", folder, "--file", "x/y=" + extra)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(out, "rb") as handle:
                parsed, _ = parse_wad(handle.read())
            self.assertEqual(parsed, [(b"k.bin", b"KK"), (b"x/y", b"E")])
            self.assertFalse(os.path.exists(out + ".tmp"))

    def test_vfs_refuses_bad_name_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as root:
            data = os.path.join(root, "d")
            with open(data, "wb") as handle:
                handle.write(b"1")
            out = os.path.join(root, "savedata.vfs")
            result = self.run_tool("vfs", "--out", out, "--file", "n" * 257 + "=" + data)
            self.assertNotEqual(result.returncode, 0)
            self.assertFalse(os.path.exists(out))
            result = self.run_tool("vfs", "--out", out, "--file", "/volume.dat=" + data)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(out, "rb") as handle:
                self.assertEqual(handle.read(), struct.pack("<I", 11) + b"/volume.dat"
                                 + struct.pack("<I", 1) + b"1" + struct.pack("<I", 0xDEADBEEF))


if __name__ == "__main__":
    unittest.main()
