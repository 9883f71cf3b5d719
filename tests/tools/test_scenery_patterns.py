"""The drawn pictures of bodies, blood, glass, doors, furniture, cards,
portraits and legs: what each shows, frame by frame, and the recipes they
refuse."""
import unittest

from tools.content import patterns, pictures


def pixel(pixels, width, x, y):
    i = (y * width + x) * 4
    return bytes(pixels[i:i + 4])


def opaque(pixels):
    return [bytes(pixels[i:i + 4]) for i in range(0, len(pixels), 4) if pixels[i + 3]]


def reddish(p):
    return p[0] > 2 * max(p[1], p[2])


class SceneryPatternTest(unittest.TestCase):
    def draw(self, width, height, recipe, frame=0, frames=1):
        w, h, pixels = patterns.draw(width, height, dict(recipe, frame_count=frames), frame)
        self.assertEqual((w, h, len(pixels)), (width, height, width * height * 4))
        return pixels

    def test_every_pattern_leaves_its_corners_clear_or_fills_its_card(self):
        # (recipe, size, whether the picture is a filled card)
        cases = [
            ({"pattern": "body"}, (24, 12), False),
            ({"pattern": "blood"}, (12, 12), False),
            ({"pattern": "door"}, (32, 8), True),
            ({"pattern": "legs"}, (12, 20), False),
            ({"pattern": "prop", "shape": "plant"}, (20, 20), False),
            ({"pattern": "prop", "shape": "barrel"}, (20, 20), False),
            ({"pattern": "card", "motif": "star", "texts": ["AB"]}, (96, 64), True),
            ({"pattern": "portrait"}, (48, 48), True),
        ]
        for recipe, (width, height), filled in cases:
            with self.subTest(recipe=recipe):
                pixels = self.draw(width, height, recipe)
                corners = [pixel(pixels, width, 0, 0)[3], pixel(pixels, width, width - 1, height - 1)[3]]
                self.assertEqual(corners, [255, 255] if filled else [0, 0])
                self.assertGreater(len(opaque(pixels)), width * height // 8)

    def test_a_body_lies_in_a_pool_that_spreads_and_stays_when_it_rises(self):
        frames = [self.draw(24, 12, {"pattern": "body", "colour": 0x4060C0}, f, 4) for f in range(4)]
        red = [sum(1 for p in opaque(f) if reddish(p)) for f in frames]
        self.assertLess(red[0], red[-1], "the pool spreads")
        self.assertTrue(all(r > 24 * 12 // 5 for r in red), red)
        self.assertIn(bytes((0x40, 0x60, 0xC0, 255)), set(opaque(frames[0])), "the clothes show")
        rising = [self.draw(24, 12, {"pattern": "body", "rise": True}, f, 4) for f in range(4)]
        self.assertEqual(len(set(rising)), 4, "each frame of getting up differs")
        # The head lies at the right: skin near the right end, none at the left.
        skin = bytes((0xE0, 0xB0, 0x90, 255))
        self.assertIn(skin, {pixel(frames[0], 24, x, y) for x in range(16, 24) for y in range(12)})
        self.assertNotIn(skin, {pixel(frames[0], 24, x, y) for x in range(0, 8) for y in range(12)})

    def test_blood_is_red_all_over_and_differs_by_frame(self):
        frames = [self.draw(10, 6, {"pattern": "blood", "seed": 3}, f) for f in range(4)]
        for f in frames:
            self.assertTrue(opaque(f))
            self.assertEqual([p for p in opaque(f) if not reddish(p)], [])
        self.assertEqual(len(set(frames)), 4)
        self.assertEqual(self.draw(10, 6, {"pattern": "blood", "seed": 3}, 1), frames[1], "the same pixels each time")

    def test_a_pane_is_whole_then_cracked_then_broken(self):
        whole, cracked, broken = (self.draw(8, 32, {"pattern": "pane", "seed": 1}, f) for f in range(3))
        inside = [(x, y) for x in range(1, 7) for y in range(1, 31)]

        def seen(pixels):
            return sum(1 for x, y in inside if pixel(pixels, 8, x, y)[3])
        self.assertEqual(seen(whole), len(inside), "a whole pane covers its frame")
        self.assertTrue(all(pixel(whole, 8, x, y)[3] < 255 for x, y in inside if pixel(whole, 8, x, y)[:3] !=
                            b"\xff\xff\xff"), "glass is half clear")
        cracks = sum(1 for x, y in inside if pixel(cracked, 8, x, y) == b"\xff\xff\xff\xff")
        self.assertGreater(cracks, sum(1 for x, y in inside if pixel(whole, 8, x, y) == b"\xff\xff\xff\xff"))
        self.assertLess(seen(broken), len(inside) // 3, "a broken pane is mostly gone")
        self.assertEqual(pixel(broken, 8, 0, 0)[3], 255, "its frame stays")

    def test_a_door_has_its_hinge_at_the_start_and_the_handle_near_its_end(self):
        for width, height in ((32, 8), (8, 32)):
            with self.subTest(size=(width, height)):
                pixels = self.draw(width, height, {"pattern": "door", "colour": 0xA8743A, "handle": 0xE0C050})
                handle = bytes((0xE0, 0xC0, 0x50, 255))
                along = [(u, v) for u in range(max(width, height)) for v in range(min(width, height))]
                spots = [u for u, v in along if pixel(pixels, width, *((u, v) if width > height else (v, u))) == handle]
                self.assertTrue(spots)
                self.assertGreater(min(spots), max(width, height) * 2 // 3)

    def test_cards_show_their_motif_and_their_name(self):
        plain = self.draw(96, 64, {"pattern": "card", "motif": "skull"})
        named = self.draw(96, 64, {"pattern": "card", "motif": "skull", "texts": ["BELOW DECK"]})
        white = b"\xff\xff\xff\xff"
        name_rows = range(64 - 18, 64 - 2)
        self.assertGreater(sum(1 for x in range(8, 88) for y in name_rows if pixel(named, 96, x, y) == white), 40)
        self.assertEqual(sum(1 for x in range(8, 88) for y in name_rows if pixel(plain, 96, x, y) == white), 0)
        ink = bytes((0xF0, 0xD0, 0x60, 255))
        motifs = {}
        for motif in ("sun", "star", "skull", "wave", "mask", "box", "tape"):
            pixels = self.draw(96, 64, {"pattern": "card", "motif": motif})
            self.assertIn(ink, set(opaque(pixels)), motif)
            motifs[pixels] = motif
        self.assertEqual(len(motifs), 7, "every motif is drawn its own way")

    def test_portraits_wear_a_mask_of_their_own_per_frame(self):
        masks = [0xE89AA8, 0x4080D0, 0x60C060]
        frames = [self.draw(48, 48, {"pattern": "portrait", "masks": masks}, f) for f in range(3)]
        for f, colour in zip(frames, masks):
            self.assertIn(bytes(((colour >> 16) & 255, (colour >> 8) & 255, colour & 255, 255)), set(opaque(f)))
        self.assertEqual(len(set(frames)), 3)
        # Named, a portrait writes the frame's name under the face.
        named = self.draw(48, 64, {"pattern": "portrait", "texts": ["AB", "CD"]}, 1)
        self.assertNotEqual(named, self.draw(48, 64, {"pattern": "portrait", "texts": ["AB", "CD"]}, 0))

    def test_legs_step_over_a_stride(self):
        frames = [self.draw(12, 20, {"pattern": "legs"}, f, 16) for f in range(16)]
        self.assertGreater(len(set(frames)), 4)
        self.assertEqual(frames[0], frames[8], "both feet together at the start and the middle of a stride")
        self.assertNotEqual(frames[4], frames[12], "the other foot leads in the second half")

    def test_a_figure_swings_and_fires_over_its_frames(self):
        swing = [self.draw(24, 14, {"pattern": "figure", "held": "club", "swing": True}, f, 6) for f in range(6)]
        self.assertEqual(len(set(swing)), 6)
        flash = bytes((0xFF, 0xE0, 0x40, 255))
        fire = [self.draw(32, 14, {"pattern": "figure", "held": "long", "flash": True}, f, 4) for f in range(4)]
        self.assertEqual([flash in set(opaque(f)) for f in fire], [True, True, False, False])
        masked = self.draw(16, 16, {"pattern": "figure", "held": "none", "mask": 0xE89AA8})
        self.assertIn(bytes((0xE8, 0x9A, 0xA8, 255)), set(opaque(masked)))
        self.assertNotIn(bytes((0xE8, 0x9A, 0xA8, 255)), set(opaque(self.draw(16, 16, {"pattern": "figure"}))))

    def test_bad_recipes_are_refused(self):
        for recipe in ({"pattern": "prop", "shape": "spoon"}, {"pattern": "prop"}, {"pattern": "card", "motif": "x"},
                       {"pattern": "device", "shape": "toaster"}, {"pattern": "device", "shape": "monitor", "state": "x"}):
            with self.subTest(recipe=recipe), self.assertRaises(patterns.PatternError):
                patterns.draw(16, 16, recipe, 0)

    def test_a_device_lights_up_intact_and_goes_dark_when_broken(self):
        # (shape, size): a lit device animates; broken it is another picture
        # with fewer lit pixels; a knockable prop shows four states.
        def lit(pixels):
            return sum(1 for p in opaque(pixels) if max(p[:3]) > 0xC0)
        for shape, (width, height) in (("monitor", (16, 16)), ("vending", (24, 32)), ("server", (16, 20)),
                                       ("console", (20, 16)), ("fusebox", (16, 20)), ("fixture", (24, 24))):
            with self.subTest(shape=shape):
                intact = [self.draw(width, height, {"pattern": "device", "shape": shape}, f, 4) for f in range(4)]
                broken = self.draw(width, height, {"pattern": "device", "shape": shape, "state": "broken"}, 0, 2)
                self.assertGreater(len(set(intact)), 1, "its lights or picture move")
                self.assertNotIn(broken, intact)
                self.assertGreater(lit(intact[0]), lit(broken))
        states = [self.draw(16, 16, {"pattern": "device", "shape": "chair"}, f, 4) for f in range(4)]
        self.assertEqual(len(set(states)), 4)

    def test_a_record_paces_its_pattern_over_its_own_frames(self):
        record = {"name": "x", "width": 24, "height": 12, "frames": 4, "picture": {"pattern": "body"}}
        frames = pictures.record_frames(record, art="/nonexistent")
        self.assertEqual(len(frames), 4)
        self.assertEqual(frames[-1][2], self.draw(24, 12, {"pattern": "body"}, 3, 4))
        self.assertNotIn("frame_count", record["picture"], "the record is left as it was")


if __name__ == "__main__":
    unittest.main()
