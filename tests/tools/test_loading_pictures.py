import struct
import unittest

from tools.content import fonts, loading_pictures, pictures, prepare
from tests.tools.test_atlases import parse_meta


def trimmed(rows):
    """Rows of "#" and "." cut to the box of their "#"s."""
    rows = [row for row in rows if "#" in row]
    if not rows:
        return []
    left = min(row.index("#") for row in rows)
    right = max(row.rindex("#") for row in rows)
    return [row[left:right + 1] for row in rows]


def font_text(glyphs, text):
    """The text in the font's glyphs, one "#" per font pixel, trimmed."""
    rows = [""] * 16
    for letter in text:
        cell_width, bits = glyphs[ord(letter)]
        for r in range(16):
            rows[r] += "".join("#" if bits[r] >> (cell_width - 1 - c) & 1 else "." for c in range(cell_width))
    return trimmed(rows)


def ink_in_squares(rgba, width, height, ink, side):
    """The picture's ink, looked at in the middle of each square of the
    side from the ink's top left corner on, trimmed."""
    def inked(y):
        row = rgba[y * width * 4:(y + 1) * width * 4]
        at = row.find(ink)
        while at != -1:
            if at % 4 == 0:
                yield at // 4
            at = row.find(ink, at + 1)

    columns = {y: list(inked(y)) for y in range(height)}
    rows = [y for y in range(height) if columns[y]]
    top, bottom = rows[0], rows[-1]
    left = min(min(columns[y]) for y in rows)
    right = max(max(columns[y]) for y in rows)
    return trimmed(["".join("#" if x in columns[y] else "." for x in range(left + side // 2, right + 1, side))
                    for y in range(top + side // 2, bottom + 1, side)])


class LoadingPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entries = loading_pictures.build_entries()
        cls.files = dict(cls.entries)
        cls.splashes = {code: pictures.decode_png(cls.files["GL/splash_%s.png" % code])
                        for code in loading_pictures.SPLASH_CODES}

    def test_every_language_the_game_names_has_its_splash(self):
        # The names the game's splash lookup gives, byte for byte.
        expected = ["GL/splash_en.png", "GL/splash_fr.png", "GL/splash_de.png", "GL/splash_es.png",
                    "GL/splash_br.png", "GL/splash_pl.png", "GL/splash_ru.png"]
        self.assertEqual([name for name, _ in self.entries if name.startswith("GL/")], expected)

    def test_each_splash_is_a_full_picture_showing_its_own_code(self):
        seen = set()
        for code in loading_pictures.SPLASH_CODES:
            with self.subTest(code=code):
                width, height, rgba = self.splashes[code]
                self.assertEqual((width, height), (1920, 1080))
                self.assertEqual(len(rgba), 1920 * 1080 * 4)
                self.assertTrue(all(rgba[i] == 255 for i in range(3, len(rgba), 4 * 997)), "opaque")
                # The band below the centre where the icon turns is plain.
                row = 1080 // 2 + 328
                line = rgba[row * 1920 * 4:(row + 1) * 1920 * 4]
                self.assertEqual(len(set(line[i:i + 4] for i in range(0, len(line), 4))), 1)
                seen.add(rgba)
        self.assertEqual(len(seen), len(loading_pictures.SPLASH_CODES), "every language's splash differs")

    def test_each_splash_shows_the_games_title_and_spells_its_languages_loading_word(self):
        # A loading screen, not a placeholder: the title in large letters,
        # its number and the subtitle, and the language's word for loading.
        # The letters read as the ones a font draws (a Latin "N" is no
        # Cyrillic "П", a Polish "Ł" no "L"): each ink, seen in squares of
        # its scale, is exactly Unifont's letters side by side.
        glyphs = fonts.load_unifont()
        lp = loading_pictures
        for code in lp.SPLASH_CODES:
            width, height, rgba = self.splashes[code]
            cases = [("title", lp.INK, lp.TITLE_SCALE, lp.TITLE),
                     ("number", lp.NUMBER_INK, lp.TITLE_SCALE, lp.TITLE_NUMBER),
                     ("subtitle", lp.SUBTITLE_INK, lp.SUBTITLE_SCALE, lp.SUBTITLE),
                     ("loading", lp.LOADING_INK, lp.LOADING_SCALE, lp.LOADING_WORDS[code])]
            for what, ink, scale, text in cases:
                with self.subTest(code=code, text=what):
                    seen = ink_in_squares(rgba, width, height, bytes(ink) + b"\xff", scale)
                    self.assertEqual(seen, font_text(glyphs, text))
            with self.subTest(code=code):
                title = ink_in_squares(rgba, width, height, bytes(lp.INK) + b"\xff", lp.TITLE_SCALE)
                self.assertGreaterEqual(len(title) * lp.TITLE_SCALE, 100, "large letters")
        self.assertEqual(sorted(lp.LOADING_WORDS), sorted(lp.SPLASH_CODES))

    def test_the_icon_page_holds_one_sprite_of_several_distinct_frames(self):
        png = self.files["Atlases/Sprites/sprSavingIcon.png"]
        meta = self.files["Atlases/Sprites/sprSavingIcon.meta"]
        page_width, page_height, rgba = pictures.decode_png(png)
        header, unread, width, height, entries = parse_meta(meta)
        self.assertEqual((width, height), (page_width, page_height))
        self.assertEqual([name for name, _ in entries], ["sprSavingIcon"])
        frames = entries[0][1]
        self.assertGreater(len(frames), 1)
        pixels = []
        for w, h, x, y, left, top, right, bottom in frames:
            self.assertEqual((w, h), (32, 32))
            self.assertLessEqual(x + w, width)
            self.assertLessEqual(y + h, height)
            self.assertAlmostEqual(left, x / width)
            self.assertAlmostEqual(bottom, (y + h) / height)
            pixels.append(b"".join(rgba[((y + r) * width + x) * 4:((y + r) * width + x + w) * 4] for r in range(h)))
        self.assertEqual(len(set(pixels)), len(frames), "each frame shows the next step")
        self.assertTrue(any(p != 0 for p in pixels[0]), "the frames are not empty")

    def test_the_content_archive_carries_them(self):
        names = [name for name, _ in prepare.demo_entries()]
        for name, _ in self.entries:
            self.assertEqual(names.count(name), 1, name)


if __name__ == "__main__":
    unittest.main()
