import io
import os
import struct
import tempfile
import unittest
import wave

from tests.tools.test_wad import parse_wad
from tools.content import prepare, sounds


def read_wav(blob):
    with wave.open(io.BytesIO(blob), "rb") as reader:
        frames = reader.readframes(reader.getnframes())
        return (reader.getframerate(), reader.getnchannels(), reader.getsampwidth(),
                struct.unpack("<%dh" % (len(frames) // 2), frames))


class WavTest(unittest.TestCase):
    def test_samples_rate_and_channels_are_written_exactly(self):
        blob = sounds.wav_bytes([0, 1, -1, 32767, -32768, 5], 22050, 2)
        self.assertEqual(blob[:4], b"RIFF")
        self.assertEqual(read_wav(blob), (22050, 2, 2, (0, 1, -1, 32767, -32768, 5)))

    def test_tone_has_its_length_and_stays_in_range(self):
        samples = sounds.tone(44100, 2, 0.25, (440.0, 660.0), 0.5)
        self.assertEqual(len(samples), 2 * 11025)
        self.assertLessEqual(max(abs(s) for s in samples), 16384)
        self.assertEqual(samples[0], 0)
        # Rising zero crossings of the left channel give its frequency.
        left = samples[0::2]
        rises = sum(1 for a, b in zip(left, left[1:]) if a < 0 <= b)
        self.assertAlmostEqual(rises / 0.25, 440.0, delta=8.0)


class ContentEntriesTest(unittest.TestCase):
    def test_demo_sounds_cover_both_formats_and_music_is_vorbis(self):
        entries = dict(sounds.build_entries())
        formats = set()
        for name, blob in entries.items():
            if name.startswith("Sounds/"):
                self.assertTrue(name.endswith(".wav"))
                rate, channels, width, _ = read_wav(blob)
                self.assertEqual(width, 2)
                formats.add((rate, channels))
            else:
                self.assertTrue(name.startswith("Music/") and name.endswith(".ogg"))
                self.assertEqual(blob[:4], b"OggS")
                self.assertIn(b"vorbis", blob[:64])
        self.assertIn((22050, 1), formats)
        self.assertIn((44100, 2), formats)

    def test_encoding_is_reproducible(self):
        wav_blob = sounds.wav_bytes(sounds.tone(44100, 1, 0.2, (300.0,), 0.3), 44100, 1)
        self.assertEqual(sounds.encode_ogg(wav_blob), sounds.encode_ogg(wav_blob))

    def test_missing_encoder_is_reported(self):
        with self.assertRaises(RuntimeError):
            sounds.encode_ogg(b"RIFF", oggenc="no-such-oggenc-program")

    def test_prepared_archive_holds_the_sounds(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(prepare.main(["--out", folder]), 0)
            with open(os.path.join(folder, prepare.ARCHIVE), "rb") as f:
                entries, _ = parse_wad(f.read())
            names = [name.decode("utf-8") for name, _ in entries]
            for name, _ in sounds.build_entries():
                self.assertIn(name, names)
            # The runtime loads each sound of the table from its own file.
            demo = prepare.content_set.load(prepare.DEMO)
            table = sounds.table_sound_names(demo)
            self.assertGreaterEqual(len(table), 2)
            # Catalogued sounds the description names get their files too.
            catalogued = [r["name"] for r in prepare.content_set.described_records(demo, "sounds")]
            self.assertIn("sndPauseOpen", catalogued)
            table += catalogued
            for sound in table:
                self.assertIn("Sounds/" + sound + ".wav", names)

    def test_sound_files_follow_the_table_given(self):
        entries = sounds.build_entries(["a", "b", "c"])
        wavs = [(name, read_wav(blob)[:2]) for name, blob in entries if name.startswith("Sounds/")]
        self.assertEqual(wavs, [("Sounds/a.wav", (22050, 1)), ("Sounds/b.wav", (44100, 2)),
                                ("Sounds/c.wav", (22050, 1))])
        self.assertEqual([name for name, _ in sounds.build_entries([]) if name.startswith("Sounds/")], [])


if __name__ == "__main__":
    unittest.main()
