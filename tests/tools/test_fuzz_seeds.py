import glob
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from tools.content import fuzz_seeds

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FUZZ = os.path.join(ROOT, "fuzz")
TOOL = os.path.join(ROOT, "tools", "content", "fuzz_seeds.py")


class FuzzSeedsTest(unittest.TestCase):
    def test_every_target_has_seeds_and_every_seed_a_target(self):
        targets = {os.path.basename(p)[:-len("_fuzz.cpp")] for p in glob.glob(os.path.join(FUZZ, "*_fuzz.cpp"))}
        self.assertEqual(targets, set(fuzz_seeds.TARGETS))
        for target, (seeds, _) in fuzz_seeds.TARGETS.items():
            with self.subTest(target=target):
                self.assertGreaterEqual(len(seeds()), 5)

    def test_the_committed_corpora_are_what_the_tool_writes(self):
        # The regression runs replay fuzz/corpus and fuzz/crashes: they must
        # not drift from the tool (run it with --out fuzz after a change).
        for relative, data in fuzz_seeds.all_files().items():
            with self.subTest(file=relative):
                with open(os.path.join(FUZZ, relative), "rb") as f:
                    self.assertEqual(f.read(), data)

    def test_regression_inputs_of_the_faults(self):
        archive = fuzz_seeds.archive_regressions()["empty_first_name"]
        self.assertEqual(archive, struct.pack("<i", 1) + bytes(20))
        for name, data in fuzz_seeds.config_regressions().items():
            with self.subTest(name=name):
                self.assertGreater(struct.unpack_from("<I", data, 76)[0], 65485)
        name = fuzz_seeds.text_file_regressions()["nul_in_system_name"]
        self.assertEqual(name[1:1 + name[0]], b"system:..\0/x")
        store = fuzz_seeds.store_regressions()["many_records"]
        self.assertGreater(len(store), 4000 * 14)

    def test_regression_inputs_are_the_smallest_of_their_faults(self):
        wav = fuzz_seeds.wav_regressions()["data_chunk_of_4_gb"]
        self.assertEqual(len(wav), 48)
        self.assertEqual(struct.unpack_from("<I", wav, 40)[0], 0xFFFFFFF0)
        image = fuzz_seeds.image_regressions()["bmp_header_of_a_huge_image"]
        self.assertEqual(len(image), 55)
        self.assertEqual(struct.unpack_from("<ii", image, 18), (14100, 14100))
        nested = fuzz_seeds.font_layout_regressions()["nested_two_thousand"]
        self.assertEqual(nested[1:].count(b"<a>"), 2000)
        state = fuzz_seeds.game_state_regressions()["instances_beyond_the_pools_in_load_order"]
        self.assertGreater(len(state), 2049 * 200)
        controls = fuzz_seeds.controls_regressions()["keys_swapped_through_a_spare"]
        self.assertEqual(len(controls), 9)

    def test_command_line_writes_both_folders(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([sys.executable, TOOL, "--out", folder], check=True)
            for target in fuzz_seeds.TARGETS:
                self.assertTrue(os.listdir(os.path.join(folder, "corpus", target)))
            self.assertTrue(os.path.isfile(os.path.join(folder, "crashes", "archive_file", "empty_first_name")))


if __name__ == "__main__":
    unittest.main()
