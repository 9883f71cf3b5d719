import os
import struct
import tempfile
import unittest

from tools.content import config_table


class ConfigTableTest(unittest.TestCase):
    def test_layout_positions_and_round_trip(self):
        data = config_table.build_config(list(range(100, 120)), sprites=7, globals=0, variables=48)
        self.assertEqual(len(data), 80)
        counts = config_table.parse_config(data)
        self.assertEqual(counts[16], 7)
        self.assertEqual(counts[18:], [0, 48])
        self.assertEqual(counts[0], 100)
        self.assertEqual(struct.unpack_from("<I", data, 64)[0], 7)

    def test_rejects_bad_counts(self):
        for bad in ([-1], [1 << 32], [0] * 21):
            with self.subTest(bad=bad), self.assertRaises(ValueError):
                config_table.build_config(bad)
        with self.assertRaises(ValueError):
            config_table.build_config(nope=1)
        with self.assertRaises(ValueError):
            config_table.parse_config(b"\0" * 79)

    def test_command_line(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "qwv2_config.bin")
            config_table.main(["--out", path, "--set", "objects=2334", "--set", "0=0x10"])
            with open(path, "rb") as f:
                counts = config_table.parse_config(f.read())
        self.assertEqual(counts[8], 2334)
        self.assertEqual(counts[0], 16)


if __name__ == "__main__":
    unittest.main()
