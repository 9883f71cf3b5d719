"""The prepared content as the program is given it: the rooms in their play
order with the objects that run the start of the game, the sprites of the
splash, the controller and the wall runs, the fonts and texts of the
start-up screen, the music tracks, and the script variable counts."""
import collections
import copy
import re
import struct
import unittest

from tests.tools.test_localization import parse_localization
from tools.content import (atlases, catalogue_tool, collision_tables, config_table, content_set, fonts,
                           localization, patterns, pictures, prepare, resource_tables)
from tools.content.resource_tables import TableError

# The program's supported system-language codes (the game's settings).
SUPPORTED_CODES = {2, 3, 5, 6, 9, 10, 11}


def masks_of(data):
    """{sprite: (width, height, frames, solid pixel count)} of a masks table."""
    (n,) = struct.unpack_from("<i", data, 0)
    at = 4
    masks = {}
    for _ in range(n):
        sprite, stride, width, height, frames = struct.unpack_from("<5i", data, at)
        at += 20
        bits = data[at:at + stride * height * frames]
        at += stride * height * frames
        masks[sprite] = (width, height, frames, sum(bin(b).count("1") for b in bits))
    return masks


# The tutorial's prompt texts (the controller's ten prompts and their pad
# forms) and the lines it shows as they are; and the control token of each
# prompt that names one.
TUTORIAL_TEXTS = (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19)
# The dialogue lines that the dialogue controller and the flash cue compare
# with, exactly, in every language: the flash cue's line (rooms 9 and 242),
# the announcement that plays a sound, the last line that changes the music
# (room 79), and two silent pages ("..." over an empty line).
DIALOGUE_SPECIAL_LINES = {30: b"GUESS IT'LL MAKE THE PRESS HAPPY,", 86: b"GUESS IT'LL MAKE THE PRESS HAPPY,",
                          346: b"Here's Dale Corwin!", 356: b"DALE?", 360: b"...", 361: b"", 1562: b"...",
                          1563: b""}
# The talks on the first act's road, worded as lines of their scenes: the
# prologue's (room 15, dialogues 0 to 9) and the dockside lot's (room 66:
# dialogue 0 of four pages, then 1 to 8 after the demo texts).
ROAD_TALK_LINES = (("the prologue", range(40, 60)), ("the dockside lot", range(60, 68)),
                   ("the dockside lot, the talk after its first dialogue", range(2980, 2996)))
TUTORIAL_TOKENS = ((0, b"[WASD]"), (2, b"[SPACE]"), (3, b"[SHIFT]"), (4, b"[RMB]"), (5, b"[LMB]"), (6, b"[RMB]"),
                   (8, b"[LMB]"), (8, b"[RMB]"), (17, b"[SCROLL WHEEL]"), (18, b"[LMB]"))


class PreparedContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entries = dict(prepare.demo_entries())
        cls.rooms = resource_tables.dump("rooms", cls.entries["GL/qwv2_rooms.bin"])

    def room_line(self, index):
        return next(line for line in self.rooms if line.startswith("room %d " % index))

    def test_rooms_are_played_from_the_loader_to_the_demo_level(self):
        self.assertIn("order: 43 44 7 0 384 179 40 41 42 270 271 272 215 216 31 32 110 111 321 322", self.rooms)
        # room, name, size, what it holds (object@x,y of its placed instances)
        cases = [
            (43, "rmStartupLoader", "1280x720", ["2301@640,360"]),
            (44, "rmStartupChoice", "1280x720", ["2290@640,360"]),
            (7, "", "1280x720", ["166@0,0"]),
            (0, "rmMenuHome", "640x360", ["0@0,0"]),
            (384, "", "640x360", ["0@0,0"]),
        ]
        for index, name, size, placed in cases:
            with self.subTest(room=index):
                line = self.room_line(index)
                self.assertTrue(line.startswith("room %d %s: %s speed 60 persistent 0 views 1 colour 000000 "
                                                "shown 1" % (index, name, size)), line)
                self.assertEqual(re.findall(r"\d+:(\d+@\d+,\d+)", line.split(" instances ")[1]), placed)
        level = self.room_line(179)
        self.assertEqual(len(re.findall(r":38@", level)), 1, "one game controller in the level")
        self.assertGreater(len(re.findall(r":9@", level)), 100, "its walls are kept")

    def test_the_start_rooms_are_views_of_the_whole_screen(self):
        """The splash and the start-up screen draw around the middle of the
        view port, which is the middle of these rooms only when the view is
        the room at the port's size."""
        description = content_set.load(prepare.DEMO)
        rooms = {r["index"]: r for r in description["rooms"] + description["catalogue_rooms"]}
        for index in (43, 44, 7):
            with self.subTest(room=index):
                [view] = rooms[index]["views"]
                self.assertEqual((view["w_view"], view["h_view"]), (rooms[index]["width"], rooms[index]["height"]))
                self.assertEqual((view["w_port"], view["h_port"]), (view["w_view"], view["h_view"]))

    def test_the_main_menu_rooms_are_shown_at_twice_their_size(self):
        """The main menu draws for a 640 x 360 view (its gradients and
        overlays are 640 wide, its figures walk at y 256 to 276); the view is
        the whole room, shown on the whole 1280 x 720 port, in room 0 and in
        room 384, where a restart of the game leads."""
        description = content_set.load(prepare.DEMO)
        rooms = {r["index"]: r for r in description["catalogue_rooms"]}
        for index in (0, 384):
            with self.subTest(room=index):
                [view] = rooms[index]["views"]
                self.assertEqual((rooms[index]["width"], rooms[index]["height"]), (640, 360))
                self.assertEqual((view["w_view"], view["h_view"], view["w_port"], view["h_port"]),
                                 (640, 360, 1280, 720))

    def test_new_sprites_have_their_sizes_and_masks(self):
        sprites = resource_tables.dump("sprites", self.entries["GL/qwv2_sprites.bin"])
        masks = masks_of(self.entries["GL/qwv2_collision_masks.bin"])
        # sprite, size, origin, frames
        cases = [
            (4054, (960, 540), (480, 270), 1),
            (4055, (960, 540), (480, 270), 1),
            (61, (32, 32), (0, 0), 1),
            (1542, (128, 6), (0, 0), 4),
            (1543, (5, 2), (0, 0), 4),
            (578, (24, 24), (12, 12), 4),
            # Wall-run masks: n absorbed pieces make a run of n + 1 pieces 32
            # pixels apart, 8 pixels thick, the whole rectangle solid.
            (2949, (8, 64), (0, 0), 1),
            (2950, (64, 8), (0, 0), 1),
            (2957, (8, 224), (0, 0), 1),
            (2972, (8, 448), (0, 0), 1),
            (2973, (448, 8), (0, 0), 1),
            (3123, (8, 480), (0, 0), 1),
            (3097, (480, 8), (0, 0), 1),
            (3148, (8, 1280), (0, 0), 1),
            (3122, (1280, 8), (0, 0), 1),
        ]
        for sprite, (width, height), (ox, oy), frames in cases:
            with self.subTest(sprite=sprite):
                line = next(s for s in sprites if s.startswith("sprite %d " % sprite))
                self.assertTrue(line.endswith(": %dx%d origin %d,%d frames %d" % (width, height, ox, oy, frames)),
                                line)
                self.assertEqual(masks[sprite], (width, height, frames, width * height * frames))

    def test_every_run_length_has_its_mask(self):
        """Runs of 2 to 40 pieces: one vertical and one horizontal mask for
        each, none shared."""
        sprites = resource_tables.dump("sprites", self.entries["GL/qwv2_sprites.bin"])
        sizes = {}
        for line in sprites:
            found = re.match(r"sprite (\d+) .*: (\d+)x(\d+) origin 0,0 frames 1$", line)
            if found and 2944 <= int(found.group(1)) <= 3148 and "8" in found.group(2, 3):
                sizes[(int(found.group(2)), int(found.group(3)))] = int(found.group(1))
        for count in range(1, 40):
            with self.subTest(count=count):
                self.assertIn((8, 32 * (count + 1)), sizes)
                self.assertIn((32 * (count + 1), 8), sizes)
        self.assertEqual(len(sizes), 78)

    def test_masks_are_not_drawn_and_the_logos_have_pages_of_their_own(self):
        atlas = self.entries["GL/qwv2_atlases.bin"]
        (pages,) = struct.unpack_from("<i", atlas, 0)
        at = 4 + 4 * pages
        (blob,) = struct.unpack_from("<i", atlas, at)
        names = atlas[at + 4:at + 4 + blob].split(b"\0")[:pages]
        at += 4 + blob
        (count,) = struct.unpack_from("<i", atlas, at)
        refs = [struct.unpack_from("<ii", atlas, at + 4 + 8 * i) for i in range(count)]
        for sprite in (2949, 2950, 3148, 3122):
            self.assertEqual(refs[sprite], (-1, -1), sprite)
        self.assertEqual(names[refs[4054][0]], b"logo_first")
        self.assertEqual(names[refs[4055][0]], b"logo_second")
        for sprite in (61, 1542, 1543, 578):
            self.assertEqual(names[refs[sprite][0]], b"main", sprite)

    def test_the_start_up_fonts_are_written_under_their_names(self):
        # font, file name, international variant
        cases = [(13, "fntAbilityLine", False), (17, "font_17", False), (45, "font_45", False),
                 (89, "font_89", True), (90, "fntOptionsNote", True), (91, "font_91", True)]
        table = resource_tables.dump("fonts", self.entries["GL/qwv2_fonts.bin"])
        for font, name, international in cases:
            with self.subTest(font=font):
                self.assertTrue(any(line.startswith("font %d %s " % (font, name)) for line in table))
                self.assertIn("Fonts/%s.fnt" % name, self.entries)
                self.assertIn("Fonts/%s_0.png" % name, self.entries)
                self.assertEqual("Fonts/%s_INT.fnt" % name in self.entries, international)
        # The title is larger than the options, which are larger than the prompt.
        heights = {font: int(re.search(rb'lineHeight="(\d+)"', self.entries["Fonts/%s.fnt" % name]).group(1))
                   for font, name, _ in cases}
        self.assertGreater(heights[91], heights[89])
        self.assertGreater(heights[89], heights[13])
        # Every letter of every language's start-up texts has a glyph.
        languages, _ = parse_localization(self.entries["Assets/qwv2_localization.bin"])
        glyphs = {int(c) for c in re.findall(rb'<char id="(\d+)"', self.entries["Fonts/font_91_INT.fnt"])}
        for _, name, _, texts in languages:
            for text in texts[2940:]:
                missing = {c for c in text.decode("utf-8") if ord(c) not in glyphs}
                self.assertFalse(missing, name)

    def test_the_first_acts_road_talks_read_as_lines_not_as_their_text_ids(self):
        languages, _ = parse_localization(self.entries["Assets/qwv2_localization.bin"])
        for _, name, _, texts in languages:
            for scene, ids in ROAD_TALK_LINES:
                with self.subTest(language=name.decode("utf-8"), scene=scene):
                    lines = [texts[n] for n in ids]
                    self.assertTrue(all(lines), "every line worded")
                    self.assertFalse([n for n in ids if str(n).encode() in texts[n]], "no line shows its id")

    def test_the_localisation_table_holds_the_start_up_texts_in_every_language(self):
        languages, used = parse_localization(self.entries["Assets/qwv2_localization.bin"])
        self.assertEqual(used, len(self.entries["Assets/qwv2_localization.bin"]))
        self.assertEqual([ident for ident, _, _, _ in languages], list(range(len(languages))),
                         "a language's number is its place in the table")
        codes = [code for _, _, code, _ in languages]
        self.assertEqual(codes[1], 2, "the fallback language is English")
        self.assertEqual(set(codes[1:]), SUPPORTED_CODES)
        for ident, name, code, texts in languages:
            with self.subTest(language=name.decode("utf-8"), code=code):
                self.assertEqual(len(texts), 2996)
                tutorial = [texts[n] for n in TUTORIAL_TEXTS]
                self.assertTrue(all(tutorial), "the tutorial's prompts and lines")
                for n, token in TUTORIAL_TOKENS:
                    self.assertIn(token, texts[n], "the control the prompt names stays for its binding")
                dialogue = set(localization.id_ranges(
                    content_set.load(prepare.DEMO)["localisation"]["placeholders"]["ids"]))
                self.assertEqual({t for n, t in enumerate(texts[:2940]) if n not in TUTORIAL_TEXTS and n not in dialogue},
                                 {b""})
                for n, line in DIALOGUE_SPECIAL_LINES.items():
                    self.assertEqual(texts[n], line, n)
                worded = {n for _, ids in ROAD_TALK_LINES for n in ids}
                placeholders = [(n, texts[n]) for n in sorted(dialogue - set(DIALOGUE_SPECIAL_LINES) - worded)]
                self.assertTrue(all(str(n).encode() in line for n, line in placeholders), "each shows its id")
                self.assertEqual(len({line for _, line in placeholders}), len(placeholders), "distinct")
                start_up = texts[2940:2945]
                self.assertTrue(all(start_up), "title, two subtitle lines and both options")
                self.assertEqual(len(set(start_up)), 5)
                self.assertFalse(any(b"#" in t for t in start_up), "the screen joins the lines with #")
                self.assertTrue(texts[2945], "the options menu's note under CONTENT")
        english = languages[1][3]
        self.assertEqual((english[2943], english[2944]), (b"CENSORED", b"UNCENSORED"))

    def test_the_content_note_says_that_on_censors_in_every_language(self):
        # The options menu's CONTENT row shows "ON" for a censorship setting
        # of 1, the value the start-up screen's CENSORED stores; the note
        # under it tells what ON does, in the start-up screen's own word.
        languages, _ = parse_localization(self.entries["Assets/qwv2_localization.bin"])
        for _, name, code, texts in languages:
            note, censored, uncensored = (texts[n].decode("utf-8").lower() for n in (2945, 2943, 2944))
            with self.subTest(language=name.decode("utf-8"), note=note):
                self.assertTrue(note.startswith("on"), "it names the row's ON")
                self.assertIn(censored, note)
                self.assertNotIn(uncensored, note)
                self.assertNotIn("off", note, "one setting, not both")

    def test_the_music_tracks_are_in_the_archive(self):
        tracks = {}
        # The start-up's and the levels' tracks, and the room-edge exits'.
        names = ("Sensor", "Ashfall", "malice", "RoadBack", "QuillwaveTheme", "Lag")
        for name in names:
            with self.subTest(track=name):
                data = self.entries.get("Music/%s.ogg" % name)
                self.assertIsNotNone(data)
                self.assertEqual(data[:4], b"OggS")
                tracks[name] = data
        self.assertEqual(len(set(tracks.values())), len(names), "different tracks")


class VariableCountTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.catalogue = catalogue_tool.load()
        cls.needed = content_set.needed_variable_counts(cls.catalogue)

    def counts(self, config):
        description = {} if config is None else {"config": config}
        entries = dict(content_set.build_tables(description, self.catalogue))
        values = config_table.parse_config(entries["GL/qwv2_config.bin"])
        return values[config_table.FIELDS["globals"]], values[config_table.FIELDS["variables"]]

    def test_the_counts_cover_the_catalogue(self):
        globals_ = self.catalogue["globals"]["records"]
        variables = self.catalogue["instance_variables"]["records"]
        self.assertEqual(self.needed["globals"], max(r["index"] for r in globals_) + 1)
        self.assertEqual(self.needed["variables"], max(r["index"] for r in variables) + 1)

    def test_counts_left_out_follow_the_catalogue_and_lower_ones_are_refused(self):
        g, v = self.needed["globals"], self.needed["variables"]
        # config, the counts written (None: refused)
        cases = [
            (None, (g, v)),
            ({}, (g, v)),
            ({"globals": g, "variables": v}, (g, v)),
            ({"globals": g + 5}, (g + 5, v)),
            ({"variables": v + 1}, (g, v + 1)),
            ({"globals": g - 1}, None),
            ({"variables": v - 1}, None),
            ({"globals": 0, "variables": 0}, None),
            ({"variables": str(v)}, None),
            ({"globals": float(g)}, None),
            ({"globals": True}, None),
        ]
        for config, written in cases:
            with self.subTest(config=config):
                if written is None:
                    with self.assertRaises(TableError) as raised:
                        self.counts(config)
                    self.assertIn("config", str(raised.exception))
                else:
                    self.assertEqual(self.counts(config), written)

    def test_a_catalogue_that_grows_raises_the_need(self):
        catalogue = copy.deepcopy(self.catalogue)
        catalogue["instance_variables"]["records"].append({"index": self.needed["variables"] + 10, "slot": "given"})
        needed = content_set.needed_variable_counts(catalogue)
        self.assertEqual(needed["variables"], self.needed["variables"] + 11)
        with self.assertRaises(TableError):
            content_set.variable_counts({"config": {"variables": self.needed["variables"]}}, catalogue)

    def test_the_demo_leaves_its_counts_to_the_catalogue(self):
        description = content_set.load(prepare.DEMO)
        self.assertNotIn("config", description)


class CatalogueFontTest(unittest.TestCase):
    def test_catalogued_fonts_get_their_content_and_a_name(self):
        catalogue = catalogue_tool.load()
        description = {"catalogue_fonts": [{"index": 13, "scale": 2}, {"index": 17, "international": True}]}
        records = {r["index"]: r for r in content_set.described_records(description, "fonts", catalogue)}
        self.assertEqual(records[13]["name"], "fntAbilityLine")
        self.assertEqual(records[13]["scale"], 2)
        self.assertEqual(records[17]["name"], "font_17")
        table = resource_tables.dump("fonts", dict(content_set.build_tables(description, catalogue))[
            "GL/qwv2_fonts.bin"])
        self.assertTrue(any(line.startswith("font 17 font_17 ") for line in table))

    def test_fields_outside_the_list_and_unknown_fonts_are_refused(self):
        catalogue = catalogue_tool.load()
        for record in ({"index": 13, "name": "fntOther"}, {"index": 13, "width": 3}, {"index": 9999, "scale": 1}):
            with self.subTest(record=record), self.assertRaises(TableError):
                content_set.build_tables({"catalogue_fonts": [record]}, catalogue)


class CatalogueBackgroundTest(unittest.TestCase):
    def test_catalogued_backgrounds_get_a_size_and_a_picture(self):
        catalogue = catalogue_tool.load()
        picture = {"fill": 2109520, "outline": 2109520}
        description = {"catalogue_backgrounds": [{"index": 48, "width": 480, "height": 360, "picture": picture}]}
        records = {r["index"]: r for r in content_set.described_records(description, "backgrounds", catalogue)}
        self.assertEqual(set(records), {48})
        self.assertEqual(records[48]["name"], "bgSceneryA")
        self.assertEqual(records[48]["picture"], picture)
        table = resource_tables.dump("backgrounds", dict(content_set.build_tables(description, catalogue))[
            "GL/qwv2_backgrounds.bin"])
        self.assertIn("background 480x360", table)

    def test_fields_outside_the_list_and_unknown_backgrounds_are_refused(self):
        catalogue = catalogue_tool.load()
        for record in ({"index": 48, "name": "bgOther"}, {"index": 48, "frames": 3}, {"index": 99999, "width": 4}):
            with self.subTest(record=record), self.assertRaises(TableError):
                content_set.build_tables({"catalogue_backgrounds": [record]}, catalogue)


class CatalogueSoundTest(unittest.TestCase):
    def test_catalogued_sounds_get_a_name_and_the_demo_gives_the_shots_theirs(self):
        catalogue = catalogue_tool.load()
        description = {"catalogue_sounds": [{"index": 91}, {"index": 20, "kind": 0}]}
        records = {r["index"]: r for r in content_set.described_records(description, "sounds", catalogue)}
        self.assertEqual(records[91]["name"], "sound_91")
        self.assertEqual(records[20]["name"], "sound_20")
        table = resource_tables.dump("sounds", dict(content_set.build_tables(description, catalogue))[
            "GL/qwv2_sounds.bin"])
        self.assertTrue(any(line.startswith("sound 91 sound_91") for line in table), table[:5])
        demo = {r["index"] for r in content_set.described_records(content_set.load(prepare.DEMO), "sounds",
                                                                  catalogue)}
        self.assertTrue({10, 18, 19, 20, 21, 69, 91, 92, 110, 111, 113, 114} <= demo)

    def test_fields_outside_the_list_and_unknown_sounds_are_refused(self):
        catalogue = catalogue_tool.load()
        for record in ({"index": 91, "name": "sndOther"}, {"index": 91, "volume": 3}, {"index": 99999}):
            with self.subTest(record=record), self.assertRaises(TableError):
                content_set.build_tables({"catalogue_sounds": [record]}, catalogue)


class PatternTest(unittest.TestCase):
    def alpha_at(self, width, pixels, x, y):
        return pixels[(y * width + x) * 4 + 3]

    def test_blood_is_drawn_red(self):
        """Pictures take their colours as 0xRRGGBB: the blood spurt, the hit
        decal and the catalogued blood pieces are red, not blue."""
        description = content_set.load(prepare.DEMO)
        records = list(description.get("sprites", [])) + content_set.described_records(
            description, "sprites", catalogue_tool.load())
        by_index = {r["index"]: r for r in records}
        for sprite in (836, 837, 1663, 2717, 2740, 3572):
            with self.subTest(sprite=sprite):
                record = by_index[sprite]
                _, _, pixels = pictures.record_frames(record)[0]
                # The fill: the commonest colour of the frame but its outline's.
                outline = record["picture"].get("outline", 0)
                edge = bytes(((outline >> 16) & 0xFF, (outline >> 8) & 0xFF, outline & 0xFF))
                colours = collections.Counter(bytes(pixels[i:i + 3]) for i in range(0, len(pixels), 4))
                colours.pop(edge, None)
                red, green, blue = colours.most_common(1)[0][0]
                self.assertGreater(red, 2 * max(green, blue), (red, green, blue))

    def test_grain_is_opaque_black_with_light_specks(self):
        _, _, pixels = patterns.draw(32, 32, {"pattern": "grain", "density": 0.06, "seed": 61}, 0)
        grey = [pixels[i] for i in range(0, len(pixels), 4)]
        self.assertEqual({pixels[i + 3] for i in range(0, len(pixels), 4)}, {255})
        specks = [g for g in grey if g]
        self.assertTrue(0.03 * 1024 < len(specks) < 0.08 * 1024, len(specks))
        self.assertGreaterEqual(min(specks), 64)
        self.assertEqual(patterns.draw(32, 32, {"pattern": "grain", "seed": 61}, 0),
                         patterns.draw(32, 32, {"pattern": "grain", "seed": 61}, 0), "the same pixels every time")

    def test_drawn_shapes_leave_their_background_clear(self):
        cases = [
            ({"pattern": "crosshair"}, (24, 24)),
            ({"pattern": "streak"}, (128, 6)),
            ({"pattern": "scratch", "seed": 2}, (5, 64)),
            ({"pattern": "logo", "text": "AB", "emblem": "ring"}, (96, 54)),
            ({"pattern": "logo", "text": "AB", "emblem": "triangle"}, (96, 54)),
            ({"pattern": "lattice"}, (32, 32)),
            ({"pattern": "figure", "held": "gun"}, (16, 16)),
        ]
        for recipe, (width, height) in cases:
            with self.subTest(recipe=recipe):
                w, h, pixels = patterns.draw(width, height, recipe, 0)
                self.assertEqual((w, h, len(pixels)), (width, height, width * height * 4))
                self.assertEqual(self.alpha_at(width, pixels, 0, 0), 0)
                self.assertEqual(self.alpha_at(width, pixels, width - 1, height - 1), 0)
                self.assertGreater(sum(pixels[3::4]), 0)

    def test_a_figure_faces_right_with_what_it_holds_in_front(self):
        # (what it holds, its colour in front of the hands or None)
        for held, colour in (("gun", 0x303030), ("club", 0x8A5A2A), ("blade", 0xD8D8D8), ("none", None)):
            with self.subTest(held=held):
                _, _, pixels = patterns.draw(16, 16, {"pattern": "figure", "colour": 0xA03070, "held": held}, 0)
                front = {bytes(pixels[(y * 16 + x) * 4:(y * 16 + x) * 4 + 4]) for y in range(16) for x in range(13, 16)}
                back = {bytes(pixels[(y * 16 + x) * 4:(y * 16 + x) * 4 + 4]) for y in range(16) for x in range(0, 6)}
                self.assertIn(bytes((0xA0, 0x30, 0x70, 255)), back, "the shoulders in the clothes' colour")
                if colour is None:
                    self.assertEqual({p[3] for p in front}, {0})
                else:
                    self.assertIn(bytes(((colour >> 16) & 255, (colour >> 8) & 255, colour & 255, 255)), front)
                    self.assertFalse(any(p[:3] == bytes((0x30, 0x30, 0x30)) and p[3] for p in back))
        with self.assertRaises(patterns.PatternError):
            patterns.draw(16, 16, {"pattern": "figure", "held": "spoon"}, 0)

    def test_a_weapon_shows_its_shape_in_body_and_grip(self):
        # (shape, size, a pixel of the body, a pixel of the grip or None, a clear pixel)
        cases = [
            ("pistol", (14, 6), (12, 1), (2, 4), (12, 4)),
            ("long", (26, 6), (24, 2), (2, 3), (24, 5)),
            ("bat", (24, 4), (22, 0), (2, 1), (2, 0)),
            ("blade", (12, 3), (10, 1), (1, 0), (10, 2)),
            ("bottle", (12, 5), (3, 0), None, (11, 0)),
        ]
        for shape, (width, height), body, grip, clear in cases:
            with self.subTest(shape=shape):
                w, h, pixels = patterns.draw(width, height, {"pattern": "weapon", "shape": shape,
                                                             "colour": 0x102030, "grip": 0x405060}, 0)
                self.assertEqual((w, h, len(pixels)), (width, height, width * height * 4))

                def at(point):
                    i = (point[1] * width + point[0]) * 4
                    return bytes(pixels[i:i + 4])
                self.assertEqual(at(body), bytes((0x10, 0x20, 0x30, 255)))
                if grip is not None:
                    self.assertEqual(at(grip), bytes((0x40, 0x50, 0x60, 255)))
                self.assertEqual(at(clear)[3], 0)
                # Mostly opaque, as a pickup's picture must be to show.
                self.assertGreaterEqual(sum(1 for a in pixels[3::4] if a), width * height // 2)
        with self.assertRaises(patterns.PatternError):
            patterns.draw(8, 4, {"pattern": "weapon", "shape": "spoon"}, 0)

    def test_the_arrow_points_right_up_left_and_down_by_frame(self):
        # The half toward the point holds fewer drawn pixels than the half
        # with the arrow's base.
        size = 12

        def drawn(pixels, xs, ys):
            return sum(1 for y in ys for x in xs if self.alpha_at(size, pixels, x, y))

        low, high = range(size // 2), range(size // 2, size)
        full = range(size)
        halves = [((high, full), (low, full)), ((full, low), (full, high)), ((low, full), (high, full)),
                  ((full, high), (full, low))]
        for frame, (point, base) in enumerate(halves):
            with self.subTest(frame=frame):
                w, h, pixels = patterns.draw(size, size, {"pattern": "arrow", "colour": 0xFFFF00}, frame)
                self.assertEqual((w, h, len(pixels)), (size, size, size * size * 4))
                self.assertLess(drawn(pixels, *point), drawn(pixels, *base))
                self.assertGreater(drawn(pixels, *point), 0)
                self.assertEqual(self.alpha_at(size, pixels, 0, 0) + self.alpha_at(size, pixels, size - 1, size - 1),
                                 0, "clear corners")

    def test_frames_of_an_animated_pattern_differ(self):
        for recipe, (width, height) in (({"pattern": "crosshair"}, (24, 24)), ({"pattern": "streak"}, (128, 6)),
                                        ({"pattern": "scratch", "seed": 1}, (3, 64))):
            with self.subTest(recipe=recipe):
                frames = {patterns.draw(width, height, recipe, f)[2] for f in range(4)}
                self.assertEqual(len(frames), 4)

    def test_bad_recipes_are_refused(self):
        for recipe in ({"pattern": "plasma"}, {"pattern": "logo"}, {"pattern": "logo", "text": "A", "emblem": "x"},
                       {"pattern": "grain", "density": 2}):
            with self.subTest(recipe=recipe), self.assertRaises(patterns.PatternError):
                patterns.draw(16, 16, recipe, 0)


if __name__ == "__main__":
    unittest.main()
