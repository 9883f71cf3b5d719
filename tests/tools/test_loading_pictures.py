import struct
import unittest

from tools.content import loading_pictures, pictures, prepare
from tests.tools.test_atlases import parse_meta


class LoadingPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entries = loading_pictures.build_entries()
        cls.files = dict(cls.entries)

    def test_every_language_the_game_names_has_its_splash(self):
        # The names the game's splash lookup gives, byte for byte.
        expected = ["GL/splash_en.png", "GL/splash_fr.png", "GL/splash_de.png", "GL/splash_es.png",
                    "GL/splash_br.png", "GL/splash_pl.png", "GL/splash_ru.png"]
        self.assertEqual([name for name, _ in self.entries if name.startswith("GL/")], expected)

    def test_each_splash_is_a_full_picture_showing_its_own_code(self):
        seen = set()
        for code in loading_pictures.SPLASH_CODES:
            with self.subTest(code=code):
                width, height, rgba = pictures.decode_png(self.files["GL/splash_%s.png" % code])
                self.assertEqual((width, height), (1920, 1080))
                self.assertEqual(len(rgba), 1920 * 1080 * 4)
                self.assertTrue(all(rgba[i] == 255 for i in range(3, len(rgba), 4 * 997)), "opaque")
                # The band below the centre where the icon turns is plain.
                row = 1080 // 2 + 328
                line = rgba[row * 1920 * 4:(row + 1) * 1920 * 4]
                self.assertEqual(len(set(line[i:i + 4] for i in range(0, len(line), 4))), 1)
                seen.add(rgba)
        self.assertEqual(len(seen), len(loading_pictures.SPLASH_CODES), "every language's splash differs")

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
        names = [name for name, _ in prepare.build_entries()]
        for name, _ in self.entries:
            self.assertEqual(names.count(name), 1, name)


if __name__ == "__main__":
    unittest.main()
