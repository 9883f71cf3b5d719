import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from tools.content import localization

TOOL = os.path.join(os.path.dirname(os.path.abspath(localization.__file__)), "localization.py")


def parse_localization(blob):
    """Independent reader of the layout, for checking the writer: a list of
    (id, name, code, texts) and the number of bytes used."""
    at = 0

    def take(fmt):
        nonlocal at
        values = struct.unpack_from(fmt, blob, at)
        at += struct.calcsize(fmt)
        return values

    (count,) = take("<i")
    languages = []
    for _ in range(max(count, 0)):
        ident, name_length = take("<iI")
        name = blob[at:at + name_length]
        at += name_length
        code, text_count = take("<iI")
        offsets = list(take("<%dI" % text_count))
        (blob_size,) = take("<I")
        block = blob[at:at + blob_size]
        at += blob_size
        ends = offsets[1:] + [blob_size]
        texts = [block[start:end - 1] for start, end in zip(offsets, ends)]
        for end in ends:
            assert block[end - 1] == 0, "every text ends with a zero byte"
        languages.append((ident, name, code, texts))
    return languages, at


class LayoutTest(unittest.TestCase):
    def test_one_language_exact_bytes(self):
        blob = localization.build_localization([(7, "En", 2, ["ab", ""])])
        expected = (struct.pack("<i", 1)
                    + struct.pack("<iI", 7, 2) + b"En" + struct.pack("<i", 2)
                    + struct.pack("<I", 2) + struct.pack("<II", 0, 3)
                    + struct.pack("<I", 4) + b"ab\0\0")
        self.assertEqual(blob, expected)

    def test_no_language_is_a_zero_count(self):
        self.assertEqual(localization.build_localization([]), b"\0\0\0\0")

    def test_languages_round_trip_in_order_with_utf8_and_raw_bytes(self):
        languages = [
            localization.Language(0, "English", 2, ["KEY_A", "Hello", "same", "same"]),
            {"id": 1, "name": "Français", "code": 3, "texts": ["Clé", "Bonjour", "", b"\xff\x00x"]},
            (-5, b"raw", -1, ["a", "b", "c", "d"]),
        ]
        blob = localization.build_localization(languages)
        parsed, used = parse_localization(blob)
        self.assertEqual(used, len(blob))
        self.assertEqual(parsed, [
            (0, b"English", 2, [b"KEY_A", b"Hello", b"same", b"same"]),
            (1, "Français".encode(), 3, ["Clé".encode(), b"Bonjour", b"", b"\xff\x00x"]),
            (-5, b"raw", -1, [b"a", b"b", b"c", b"d"]),
        ])


class RefusalTest(unittest.TestCase):
    CASES = [
        ("text counts differ", [(0, "a", 2, ["x", "y"]), (1, "b", 3, ["x"])]),
        ("zero byte in a name", [(0, "a\0b", 2, [])]),
        ("id beyond 32 bits", [(1 << 31, "a", 2, [])]),
        ("code beyond 32 bits", [(0, "a", -(1 << 31) - 1, [])]),
        ("id not an integer", [("0", "a", 2, [])]),
    ]

    def test_inconsistent_languages_are_refused(self):
        for label, languages in self.CASES:
            with self.subTest(label):
                with self.assertRaises(ValueError):
                    localization.build_localization(languages)


class CommandLineTest(unittest.TestCase):
    def run_tool(self, source):
        with tempfile.TemporaryDirectory() as folder:
            src = os.path.join(folder, "languages.json")
            with open(src, "w", encoding="utf-8") as handle:
                handle.write(source)
            out = os.path.join(folder, "deep", "_localization.bin")
            result = subprocess.run([sys.executable, TOOL, "--out", out, src], capture_output=True)
            data = None
            if os.path.exists(out):
                with open(out, "rb") as handle:
                    data = handle.read()
            return result, data

    def test_json_source_is_written(self):
        languages = [{"id": 0, "name": "English", "code": 2, "texts": ["K1", "K2"]},
                     {"id": 1, "name": "Deutsch", "code": 5, "texts": ["Eins", "Zwei"]}]
        result, data = self.run_tool(json.dumps(languages))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(data, localization.build_localization(languages))

    def test_bad_sources_fail_without_writing(self):
        for label, source in [("not a list", "{}"),
                              ("missing key", '[{"id": 0, "name": "a", "texts": []}]'),
                              ("counts differ", '[{"id":0,"name":"a","code":2,"texts":["x"]},'
                                                '{"id":1,"name":"b","code":3,"texts":[]}]'),
                              ("not json", "[")]:
            with self.subTest(label):
                result, data = self.run_tool(source)
                self.assertEqual(result.returncode, 1)
                self.assertIsNone(data)
                self.assertIn(b"localization.py:", result.stderr)


class DescriptionPlaceholderTest(unittest.TestCase):
    LANGUAGES = [{"id": 0, "name": "English", "code": 2, "texts": "en"},
                 {"id": 1, "name": "Deutsch", "code": 5, "texts": "de"}]

    def texts(self, placeholders, records=()):
        description = {"localisation": {"languages": self.LANGUAGES, "texts": list(records),
                                        "placeholders": placeholders}}
        return [language.texts for language in localization.description_languages(description)]

    def test_every_id_of_the_ranges_shows_its_number_unless_a_record_words_it(self):
        english, german = self.texts({"ids": "1-2, 5", "en": "LINE {id}", "de": "ZEILE {id}"},
                                     [{"id": 2, "en": "DALE?", "de": "DALE?"}, {"id": 3, "en": "", "de": ""}])
        self.assertEqual(english, ["", "LINE 1", "DALE?", "", "", "LINE 5"])
        self.assertEqual(german, ["", "ZEILE 1", "DALE?", "", "", "ZEILE 5"])

    def test_bad_placeholders_are_refused(self):
        for label, placeholders in [("no ids", {"en": "L {id}", "de": "Z {id}"}),
                                    ("a column missing", {"ids": "1", "en": "L {id}"}),
                                    ("no number shown", {"ids": "1", "en": "L", "de": "Z {id}"}),
                                    ("a range backwards", {"ids": "5-1", "en": "L {id}", "de": "Z {id}"}),
                                    ("not a number", {"ids": "1-x", "en": "L {id}", "de": "Z {id}"})]:
            with self.subTest(label):
                with self.assertRaises(ValueError):
                    self.texts(placeholders)


if __name__ == "__main__":
    unittest.main()
