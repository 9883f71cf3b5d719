import os
import unicodedata
import unittest
import xml.etree.ElementTree as ET

from tools.content import fonts, pictures, small_font, small_font_international

# "A" 8 wide with ink in columns 2 to 4; "W" 16 wide with ink in columns 0
# and 15; a blank space; a Cyrillic letter; and lines the reader skips.
HEX = "\n".join([
    "0041:" + "".join("38" if 2 <= r <= 13 else "00" for r in range(16)),
    "0057:" + "".join("8001" if 2 <= r <= 13 else "0000" for r in range(16)),
    "0020:" + "00" * 16,
    "0416:" + "".join("10" if r == 5 else "00" for r in range(16)),
    "zzzz:" + "00" * 16,
    "0042:123",
    "",
])


def chars_of(fnt):
    root = ET.fromstring(fnt)
    return root, {int(c.get("id")): {k: int(v) for k, v in c.attrib.items()} for c in root.iter("char")}


class FontTest(unittest.TestCase):
    def setUp(self):
        self.glyphs = fonts.read_hex(HEX)

    def test_the_hex_reader_takes_both_widths_and_skips_broken_lines(self):
        self.assertEqual(sorted(self.glyphs), [0x20, 0x41, 0x57, 0x416])
        self.assertEqual(self.glyphs[0x41][0], 8)
        self.assertEqual(self.glyphs[0x57][0], 16)
        self.assertEqual(len(self.glyphs[0x57][1]), 16)

    def test_glyphs_are_trimmed_to_their_ink(self):
        cases = [
            (0x41, 1, 2, 3),
            (0x41, 2, 2, 6),
            (0x57, 1, 0, 16),
            (0x20, 1, 0, 0),
        ]
        for code, scale, left, width in cases:
            with self.subTest(code=code, scale=scale):
                got_left, got_width, _ = fonts.trimmed(*self.glyphs[code], scale)
                self.assertEqual((got_left, got_width), (left, width))

    def test_the_page_holds_each_glyph_at_its_rectangle(self):
        for scale in (1, 2, 3, 4):
            with self.subTest(scale=scale):
                fnt, png = fonts.build_font("fntT", self.glyphs, [(0x20, 0x57)], scale, [(0x41, 0x57, -1)])
                root, chars = chars_of(fnt)
                self.assertEqual(root.tag, "font")
                self.assertEqual([e.tag for e in root], ["info", "common", "pages", "chars", "kernings"])
                self.assertEqual(int(root.find("chars").get("count")), 3)
                self.assertEqual(root.find("common").get("lineHeight"), str(16 * scale))
                kerning = root.find("kernings").find("kerning").attrib
                self.assertEqual((kerning["first"], kerning["second"], kerning["amount"]), ("65", "87", "-1"))
                page = pictures.decode_png(png)
                for code in (0x41, 0x57):
                    c = chars[code]
                    left, width, _ = fonts.trimmed(*self.glyphs[code], scale)
                    self.assertEqual((c["width"], c["height"], c["xoffset"]), (width, 16 * scale, left * scale))
                    self.assertEqual(c["xadvance"], width + scale, "proportional advance")
                    bits_width, rows = self.glyphs[code]
                    for y in range(c["height"]):
                        for x in range(c["width"]):
                            ink = rows[y // scale] >> (bits_width - 1 - (left + x // scale)) & 1
                            self.assertEqual(pixel(page, c["x"] + x, c["y"] + y)[3], 255 if ink else 0)
                self.assertEqual(chars[0x20]["width"], 0)
                self.assertEqual(chars[0x20]["xadvance"], 4 * scale)

    def test_international_fonts_add_latin_extended_and_cyrillic(self):
        description = {"fonts": [{"name": "fntA"}, {"name": "fntB", "international": True, "scale": 2}]}
        files = dict(fonts.build_entries(description, self.glyphs))
        self.assertEqual(sorted(files), ["Fonts/fntA.fnt", "Fonts/fntA_0.png", "Fonts/fntB.fnt",
                                         "Fonts/fntB_0.png", "Fonts/fntB_INT.fnt", "Fonts/fntB_INT_0.png"])
        self.assertNotIn(0x416, chars_of(files["Fonts/fntB.fnt"])[1])
        self.assertIn(0x416, chars_of(files["Fonts/fntB_INT.fnt"])[1])

    def test_the_international_variant_takes_its_own_scale(self):
        # The variant a game draws into a surface shown at a quarter of its
        # size is four times larger; the font itself keeps its scale.
        cases = [({"name": "fntN", "international": True, "scale": 1, "international_scale": 4}, 16, 64),
                 ({"name": "fntN", "international": True, "scale": 2}, 32, 32)]
        for record, own, wide in cases:
            with self.subTest(record=record):
                files = dict(fonts.build_entries({"fonts": [record]}, self.glyphs))
                self.assertIn('lineHeight="%d"' % own, files["Fonts/fntN.fnt"].decode())
                self.assertIn('lineHeight="%d"' % wide, files["Fonts/fntN_INT.fnt"].decode())

    def test_tracking_widens_every_advance_and_padding_lowers_every_glyph_in_a_taller_line(self):
        # The space's advance too; the glyphs' pictures stay as they were,
        # and the international variant keeps the plain metrics.
        plain = chars_of(fonts.build_font("fntT", self.glyphs, [(0x20, 0x57)], 2)[0])
        cases = [({"tracking": 3}, 3, 0), ({"padding": 5}, 0, 5), ({"tracking": 1, "padding": 2}, 1, 2), ({}, 0, 0)]
        for spacing, tracking, padding in cases:
            with self.subTest(spacing=spacing):
                record = dict({"name": "fntT", "scale": 2, "charset": [[0x20, 0x57]], "international": True}, **spacing)
                files = dict(fonts.build_entries({"fonts": [record]}, self.glyphs))
                root, chars = chars_of(files["Fonts/fntT.fnt"])
                common = root.find("common")
                self.assertEqual(int(common.get("lineHeight")), 32 + 2 * padding)
                self.assertEqual(int(common.get("base")), 28 + padding)
                for code in (0x20, 0x41, 0x57):
                    self.assertEqual(chars[code]["xadvance"], plain[1][code]["xadvance"] + tracking)
                    self.assertEqual(chars[code]["yoffset"], padding)
                    self.assertEqual((chars[code]["width"], chars[code]["height"]),
                                     (plain[1][code]["width"], plain[1][code]["height"]))
                wide = chars_of(files["Fonts/fntT_INT.fnt"])[1]
                self.assertEqual(wide[0x41]["xadvance"], plain[1][0x41]["xadvance"])
                self.assertEqual(wide[0x41]["yoffset"], 0)
        for bad in ({"tracking": -1}, {"tracking": 1.5}, {"padding": True}, {"padding": 65}):
            with self.subTest(bad=bad), self.assertRaises(fonts.FontError):
                fonts.build_font("fntBad", self.glyphs, fonts.ASCII, 1, **bad)

    def test_a_scale_outside_one_to_four_is_refused(self):
        for scale in (0, 5, 1.5):
            with self.subTest(scale=scale), self.assertRaises(fonts.FontError):
                fonts.build_font("fntBad", self.glyphs, fonts.ASCII, scale)

    def test_the_small_font_is_drawn_here_in_short_lines_narrower_than_unifont(self):
        # Every printable character drawn in the 5 x 7 cell (tails below
        # the baseline, none taller than the cell), lines ten pixels high,
        # and a help line that runs past the editor's panel in Unifont fits.
        drawn = small_font.glyphs()
        self.assertEqual(sorted(drawn), list(range(32, 127)))
        for code, (width, rows) in drawn.items():
            with self.subTest(char=chr(code)):
                self.assertEqual(len(rows), small_font.CELL_HEIGHT)
                self.assertTrue(all(0 <= row < 1 << width for row in rows))
                self.assertEqual(rows[0], 0, "the row above the capitals is blank")
                self.assertEqual(bool(any(rows[small_font.BASE:])), chr(code) in "gjpqy,;")
        files = dict(fonts.build_entries({"fonts": [{"name": "fntS", "glyphs": "small"}]}, self.glyphs))
        root, chars = chars_of(files["Fonts/fntS.fnt"])
        self.assertEqual(root.find("common").get("lineHeight"), "10")
        self.assertEqual(root.find("common").get("base"), "8")
        line = "-Hold [SHIFT] and right click to toggle Vert/Horz"
        self.assertLessEqual(sum(chars[ord(c)]["xadvance"] for c in line), 288, "the panel's width inside its margin")
        with self.assertRaises(fonts.FontError):
            fonts.build_entries({"fonts": [{"name": "fntS", "glyphs": "tiny"}]}, self.glyphs)

    def test_the_small_fonts_international_letters_fill_its_cell_for_every_international_code(self):
        # A letter the font lacks is not drawn at all; a mark over a capital
        # keeps to the cell (the capital is drawn short under it).
        drawn = small_font_international.glyphs(fonts.INTERNATIONAL)
        wanted = fonts.codes(fonts.INTERNATIONAL)
        self.assertEqual([hex(c) for c in wanted if c not in drawn], [])
        for code in wanted:
            width, rows = drawn[code]
            with self.subTest(char=chr(code)):
                self.assertEqual(len(rows), small_font.CELL_HEIGHT)
                self.assertTrue(all(0 <= row < 1 << width for row in rows))
                self.assertEqual(any(rows), code != 0xA0, "only the no-break space is blank")
        # Each of the Polish, Russian, French, German, Spanish and Portuguese
        # letters stands apart from its letter without the mark.
        for char in "ąćęłńóśźżйёçéèêëàâîïôûùüœäößñáíúãõ":
            with self.subTest(char=char):
                base = unicodedata.normalize("NFD", char)[0]
                base = {"ł": "l", "œ": "o", "ß": "s"}.get(char, base)
                self.assertNotEqual(drawn[ord(char)][1], drawn[ord(base)][1])

    def test_a_small_international_font_shares_its_page_with_its_variant(self):
        record = {"name": "fntS", "glyphs": "small", "scale": 2, "tracking": 3, "international": True}
        files = dict(fonts.build_entries({"fonts": [record]}, self.glyphs))
        self.assertEqual(files["Fonts/fntS_INT_0.png"], files["Fonts/fntS_0.png"])
        _, own = chars_of(files["Fonts/fntS.fnt"])
        root, wide = chars_of(files["Fonts/fntS_INT.fnt"])
        self.assertEqual(sorted(own), list(range(32, 127)))
        self.assertEqual({c: wide[c] for c in own}, own)
        self.assertIn(0x416, wide)
        self.assertEqual(root.find("common").get("lineHeight"), str(2 * small_font.CELL_HEIGHT))
        self.assertEqual(wide[0x416]["xadvance"], wide[0x416]["width"] + 2 + 3, "the tracking holds for it too")
        with self.assertRaises(fonts.FontError):
            fonts.build_entries({"fonts": [dict(record, international_scale=1)]}, self.glyphs)

    @unittest.skipUnless(os.path.exists(fonts.UNIFONT), "GNU Unifont is installed by scripts/setup")
    def test_unifont_covers_every_printable_ascii_character(self):
        glyphs = fonts.load_unifont()
        self.assertTrue(all(code in glyphs for code in range(32, 127)))


def pixel(picture, x, y):
    width, _, data = picture
    return tuple(data[(y * width + x) * 4:(y * width + x) * 4 + 4])


if __name__ == "__main__":
    unittest.main()
