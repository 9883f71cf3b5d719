"""The way into the demo level: QWV2_DEMO_ROOM=N puts room N right after the
loader's room in the room order (the splash leads into it), and the demo's
room 179 with the playable character of object 35 and two standing
enemies."""
import json
import os
import struct
import tempfile
import unittest

from tools.content import catalogue_tool, content_set, creation_code_keys, pictures, resource_tables

# OPENING ROUND's floors, normal and hard, one after the other: each stair
# leads to the room after its floor.
FLOORS = [110, 111, 321, 322]
NORMAL_ORDER = [43, 44, 7, 0, 384, 179, 40, 41, 42, 270, 271, 272, 215, 216, 31, 32] + FLOORS


def order_of_rooms_table(data):
    """The play order stored in a rooms table."""
    (count,) = struct.unpack_from("<i", data, 0)
    at = 4 + 4 * count
    (length,) = struct.unpack_from("<i", data, at)
    return list(struct.unpack_from("<%di" % length, data, at + 4))


class DemoRoomOrderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.description = content_set.load(os.path.join(os.path.dirname(content_set.__file__), "demo.json"))

    def rooms_order(self, demo_room):
        tables = dict(content_set.build_tables(self.description, demo_room=demo_room))
        return order_of_rooms_table(tables[content_set.table_name("rooms")])

    def test_the_demo_room_and_the_rooms_after_it_come_right_after_the_loader(self):
        credits = [270, 271, 272, 215, 216]
        carry_over = [31, 32] + FLOORS
        cases = [
            ("none", None, NORMAL_ORDER),
            ("the demo level", 179, [43, 179, 40, 41, 42] + credits + carry_over + [44, 7, 0, 384]),
            ("the first credit room", 270, [43] + credits + carry_over + [44, 7, 0, 384, 179, 40, 41, 42]),
            ("a credit room in the chain", 272,
             [43, 272, 215, 216] + carry_over + [44, 7, 0, 384, 179, 40, 41, 42, 270, 271]),
            ("the last credit room", 216, [43, 216] + carry_over + [44, 7, 0, 384, 179, 40, 41, 42, 270, 271, 272, 215]),
            ("the carry-over intro's first room, its second next", 31, [43] + carry_over + NORMAL_ORDER[1:-6]),
            ("a level's first floor, its second next", 110,
             [43] + FLOORS + [44, 7, 0, 384, 179, 40, 41, 42] + credits + [31, 32]),
            ("already next", 44, NORMAL_ORDER),
        ]
        for name, room, order in cases:
            with self.subTest(name):
                self.assertEqual(self.rooms_order(room), order)

    def test_a_catalogued_room_without_an_order_joins_the_order(self):
        rooms = [{"index": 43, "order": 0}, {"index": 44, "order": 1}, {"index": 8}]
        self.assertEqual(content_set.room_order_with_demo_room(rooms, 8), [43, 8, 44])

    def test_rooms_that_cannot_be_the_demo_room_are_refused(self):
        cases = [("no record", 9999, "names a room without a record"), ("the loader", 43, "names the loader's room")]
        for name, room, message in cases:
            with self.subTest(name):
                with self.assertRaises(resource_tables.TableError) as raised:
                    self.rooms_order(room)
                self.assertIn("QWV2_DEMO_ROOM=%d %s" % (room, message), str(raised.exception))

    def test_the_variable_is_read_as_a_room_index(self):
        cases = [("unset", {}, None), ("empty", {"QWV2_DEMO_ROOM": ""}, None), ("a room", {"QWV2_DEMO_ROOM": "179"}, 179),
                 ("with spaces", {"QWV2_DEMO_ROOM": " 7 "}, 7)]
        for name, environment, room in cases:
            with self.subTest(name):
                self.assertEqual(content_set.demo_room_from(environment), room)
        with self.assertRaises(resource_tables.TableError):
            content_set.demo_room_from({"QWV2_DEMO_ROOM": "179x"})

    def test_the_command_line_follows_the_variable(self):
        with tempfile.TemporaryDirectory() as folder:
            demo = os.path.join(os.path.dirname(content_set.__file__), "demo.json")
            saved = os.environ.get("QWV2_DEMO_ROOM")
            os.environ["QWV2_DEMO_ROOM"] = "179"
            try:
                self.assertEqual(content_set.main(["build", "--json", demo, "--out", folder]), 0)
            finally:
                if saved is None:
                    del os.environ["QWV2_DEMO_ROOM"]
                else:
                    os.environ["QWV2_DEMO_ROOM"] = saved
            with open(os.path.join(folder, content_set.table_name("rooms")), "rb") as f:
                self.assertEqual(order_of_rooms_table(f.read())[:2], [43, 179])


class FirstFloorLevelNumberTest(unittest.TestCase):
    """A level's first floor that the switch enters straight after the
    loader, with the game start's level number, is played as its level: its
    level controller has the key of the body that gives it its level's
    number."""

    # Each furnished level's first floor, normal and hard, as the chapter
    # tables name them.
    FIRST_FLOORS = (11, 311, 58, 313, 69, 315, 76, 318, 110, 321)

    def test_each_first_floor_s_level_controller_takes_its_level_s_number(self):
        description = content_set.load(os.path.join(os.path.dirname(content_set.__file__), "demo.json"))
        rooms = {r["index"]: r for r in description["map_rooms"]}
        bodies = catalogue_tool.load()["creation_code"]["bodies"]
        keys = {tuple(k) for b in bodies if b["name"] == "icc_11_111038" for k in creation_code_keys.every_key(b)}
        self.assertEqual({room for room, _ in keys}, set(self.FIRST_FLOORS), "on the first floors alone")
        for room in self.FIRST_FLOORS:
            with self.subTest(room=room):
                controllers = [i["id"] for i in rooms[room]["instances"] if i["object"] == 38]
                self.assertEqual(len(controllers), 1)
                self.assertIn((room, controllers[0]), keys)


class DemoLevelContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(os.path.dirname(content_set.__file__), "demo.json"), encoding="utf-8") as f:
            cls.description = json.load(f)
        cls.level = next(r for r in cls.description["catalogue_rooms"] if r["index"] == 179)

    def test_object_35_stands_where_object_1805_stood_and_two_enemies_wait_upstairs(self):
        placed = {i["id"]: i for i in self.level["instances"]}
        self.assertEqual(placed[101007], {"id": 101007, "object": 35, "x": 264, "y": 104})
        self.assertNotIn(1805, [i["object"] for i in self.level["instances"]])
        standing = [i for i in self.level["instances"] if i["object"] in (170, 877)]
        self.assertEqual(len(standing), 2)
        self.assertTrue(all(i["y"] < 14 * 16 for i in standing), "in the upper room, above its bottom wall")
        objects = {o["index"]: o for o in self.description["catalogue_objects"]}
        self.assertEqual(objects[35]["sprite"], 12)

    def test_the_level_keeps_its_size_view_and_port(self):
        self.assertEqual((self.level["width"], self.level["height"]), (640, 360))
        view = self.level["views"][0]
        self.assertEqual((view["w_view"], view["h_view"], view["w_port"], view["h_port"]), (640, 360, 1280, 720))

    def test_the_placeholder_sprites_have_one_frame_past_the_highest_used(self):
        sprites = {s["index"]: s for s in self.description["catalogue_sprites"]}
        # legs frames 0 to 15; the charge pose starts at frame 1
        for sprite, frames in ((12, 1), (101, 16), (126, 2), (249, 1), (219, 1), (388, 1)):
            with self.subTest(sprite=sprite):
                self.assertEqual(sprites[sprite].get("frames", 1), frames)


class DemoCharacterTest(unittest.TestCase):
    """QWV2_DEMO_CHARACTER=N: object N in the place of object 35 in room 179,
    in its starting sprite."""

    @classmethod
    def setUpClass(cls):
        cls.description = content_set.load(os.path.join(os.path.dirname(content_set.__file__), "demo.json"))

    def placed(self, description):
        level = next(r for r in description["catalogue_rooms"] if r["index"] == 179)
        return next(i for i in level["instances"] if i["id"] == 101007)

    def test_the_character_takes_the_place_and_its_starting_sprite(self):
        cases = [("the rolling character", 185, 326), ("the turn animation", 763, 1243),
                 ("the rush character", 866, 1401), ("the gun-discarding character", 1048, 2022),
                 ("the lying start", 1067, 1786), ("the wake-up opening", 169, 293)]
        for name, character, sprite in cases:
            with self.subTest(name):
                changed = content_set.with_demo_character(self.description, character)
                self.assertEqual(self.placed(changed)["object"], character)
                self.assertEqual((self.placed(changed)["x"], self.placed(changed)["y"]), (264, 104))
                record = next(o for o in changed["catalogue_objects"] if o["index"] == character)
                self.assertEqual(record, {"index": character, "sprite": sprite, "depth": -1, "collision": 1})
                sprites = {s["index"] for s in changed["catalogue_sprites"]}
                self.assertIn(sprite, sprites, "the starting sprite has a picture")
                # the tables build with it
                content_set.build_tables(changed)
        self.assertEqual(self.placed(self.description)["object"], 35, "the description itself is left alone")
        self.assertIs(content_set.with_demo_character(self.description, None), self.description)

    def test_the_gun_discarding_character_finds_a_knocked_down_body_beside_it(self):
        changed = content_set.with_demo_character(self.description, 1048)
        level = next(r for r in changed["catalogue_rooms"] if r["index"] == 179)
        bodies = [i for i in level["instances"] if i["object"] == 80]
        self.assertIn((294, 104), [(i["x"], i["y"]) for i in bodies], "30 pixels right of the start")
        self.assertEqual(len({i["id"] for i in level["instances"]}), len(level["instances"]), "ids stay unique")
        objects = {o["index"]: o for o in changed["catalogue_objects"]}
        self.assertEqual(objects[80]["sprite"], 1455)
        sprites = {s["index"]: s for s in changed["catalogue_sprites"]}
        # the body, the pummel's swings and interlude, and the victim's 40
        # frames (the swing frame plus 0, 10, 20 or 30)
        for sprite, frames in {1455: 1, 2098: 10, 3787: 9, 2105: 40}.items():
            with self.subTest(sprite=sprite):
                self.assertGreaterEqual(sprites[sprite].get("frames", 1), frames)
        for character in (185, 35):
            with self.subTest(character=character):
                other = content_set.with_demo_character(self.description, character)
                level = next(r for r in other["catalogue_rooms"] if r["index"] == 179)
                self.assertEqual([i for i in level["instances"] if i["object"] == 80 and i["y"] == 104], [])
        content_set.build_tables(changed)

    def test_the_variable_names_a_playable_character(self):
        cases = [("unset", {}, None), ("empty", {"QWV2_DEMO_CHARACTER": " "}, None),
                 ("the roller", {"QWV2_DEMO_CHARACTER": "185"}, 185)]
        for name, environment, character in cases:
            with self.subTest(name):
                self.assertEqual(content_set.demo_character_from(environment), character)
        for text in ("185x", "50", "266"):
            with self.subTest(text):
                with self.assertRaises(resource_tables.TableError):
                    content_set.demo_character_from({"QWV2_DEMO_CHARACTER": text})

    def test_the_special_states_have_the_frames_they_step_through(self):
        sprites = {s["index"]: s for s in self.description["catalogue_sprites"]}
        # the roll to frame 16, the wake-ups to 12, the lying start to 25, the
        # turn from 11.75, the scripted poses to 4 and 15, the rush's sounds
        # to frame 131 (136 frames), the throw past 3, the discards past 6,
        # the finale past 7
        least = {1808: 17, 2885: 13, 2886: 13, 1806: 26, 1340: 12, 3349: 5, 3350: 16, 3871: 136, 3858: 4,
                 2028: 7, 2029: 7, 2030: 7, 2031: 7, 2032: 7, 2033: 7, 2326: 7, 2327: 7, 2567: 8}
        for sprite, frames in least.items():
            with self.subTest(sprite=sprite):
                self.assertGreaterEqual(sprites[sprite].get("frames", 1), frames)

    def test_a_thrown_object_lies_in_the_level(self):
        level = next(r for r in self.description["catalogue_rooms"] if r["index"] == 179)
        self.assertIn(2261, [i["object"] for i in level["instances"]])
        objects = {o["index"]: o for o in self.description["catalogue_objects"]}
        self.assertIn("sprite", objects[2261])


class DemoPicturesTest(unittest.TestCase):
    """What the eye needs to see the keyed rooms and the characters' poses:
    every placed object a picture, the walls their tiles, and the poses an
    acceptance tells apart pictures of their own."""

    @classmethod
    def setUpClass(cls):
        cls.description = content_set.load(os.path.join(os.path.dirname(content_set.__file__), "demo.json"))
        cls.catalogue = catalogue_tool.load()
        cls.sprites = {r["index"]: r for r in cls.description["sprites"]}
        cls.sprites.update({r["index"]: r for r in content_set.described_records(cls.description, "sprites",
                                                                                   cls.catalogue)})
        cls.objects = {r["index"]: r for r in cls.catalogue["objects"]["records"]}
        for record in cls.description["catalogue_objects"]:
            cls.objects[record["index"]] = dict(cls.objects[record["index"]], **record)

    def picture(self, sprite):
        frames = pictures.record_frames(self.sprites.get(sprite, {}))
        return frames[0] if frames else None

    def test_every_object_the_catalogued_rooms_place_has_a_picture(self):
        # Left without one: the walls (drawn by their tiles, or as 32-pixel
        # runs of their own sprite), the floor decals (they draw the floor
        # layer), the doors and door blockers (shown by their own drawing),
        # the room-edge controllers (they draw the level backdrop), the
        # overlays and the scenery that draw in code (320, 989 and 1568), the
        # level editor (5: its screen is drawn in code) and the objects the
        # description keeps invisible.
        left = {9, 45, 950, 951, 952, 2102, 1345, 2103, 2139, 2140, 328, 329, 662, 320, 989, 1568, 5}
        placed = {i["object"] for r in self.catalogue["rooms"]["records"] for i in r.get("instances", [])}
        for obj in sorted(placed - left):
            if self.objects[obj].get("visible", 1) == 0:
                continue
            with self.subTest(object=obj):
                self.assertIsNotNone(self.picture(self.objects[obj].get("sprite")))
        for sprite in (99, 3246):
            with self.subTest(sprite=sprite, what="given by creation code or the catalogue"):
                self.assertIsNotNone(self.picture(sprite))

    def test_the_walls_of_room_95_have_their_tiles(self):
        room = next(r for r in self.catalogue["rooms"]["records"] if r["index"] == 95)
        walls = {(i["x"], i["y"]) for i in room["instances"] if i["object"] == 9}
        given = next(r for r in self.description["catalogue_rooms"] if r["index"] == 95)
        tiles = {(t["x"], t["y"]) for t in given["tiles"]}
        self.assertTrue(walls)
        self.assertEqual(walls, tiles)

    def test_the_poses_an_acceptance_tells_apart_have_pictures_of_their_own(self):
        # character: the poses seen in turn (start, attacks, holster, reload)
        cases = {
            169: (293, 291, 298), 1067: (1786, 1807), 1347: (2358, 2370), 1051: (1735, 1736), 1199: (2059, 2046, 2056),
            1225: (2394, 2417), 2104: (3606, 3612), 2157: (3699, 3706), 324: (1092, 1093, 1106, 1099, 1264, 537),
        }
        for character, poses in cases.items():
            with self.subTest(character=character):
                drawn = [self.picture(sprite) for sprite in poses]
                self.assertNotIn(None, drawn)
                self.assertEqual(len({d[2] for d in drawn}), len(poses), "each pose its own picture")
        # The attacks end at their animation's end, which a one-frame sprite
        # never reaches: such a pose would never end.
        for sprite in (291, 298, 1807, 2370, 1736, 2056, 2417, 3612, 3706, 1093, 537, 1095, 1096, 1097, 1098, 1099):
            with self.subTest(attack=sprite):
                self.assertGreater(self.sprites[sprite].get("frames", 1), 1)
        starts = [self.picture(content_set.START_SPRITES[c])[2] for c in (1225, 2104, 2157)]
        self.assertEqual(len(set(starts)), 3, "the variant family apart")


if __name__ == "__main__":
    unittest.main()


class DemoCollisionShapesTest(unittest.TestCase):
    """An instance takes part in collisions only when its object's record
    has "collision": 1 (it then gets a collision shape): an object with
    collision events of its own, or inherited from a parent, that the
    description places without the flag would never have them run."""

    @classmethod
    def setUpClass(cls):
        cls.description = content_set.load(os.path.join(os.path.dirname(content_set.__file__), "demo.json"))
        cls.catalogue = catalogue_tool.load()
        cls.objects = {r["index"]: r for r in cls.catalogue["objects"]["records"]}
        for record in cls.description["catalogue_objects"] + cls.description["objects"]:
            cls.objects[record["index"]] = dict(cls.objects.get(record["index"], {}), **record)

    def with_events(self, obj):
        """The first of the object and its parents that has collision events
        (None when none has)."""
        seen = set()
        while obj is not None and obj >= 0 and obj not in seen:
            seen.add(obj)
            record = self.objects.get(obj, {})
            if record.get("collisions"):
                return obj
            obj = record.get("parent", -1)
        return None

    def test_every_placed_object_with_collision_events_has_a_collision_shape(self):
        rooms = self.catalogue["rooms"]["records"] + self.description["catalogue_rooms"] + self.description["rooms"]
        placed = {i["object"] for r in rooms for i in r.get("instances", [])}
        checked = 0
        for obj in sorted(placed):
            owner = self.with_events(obj)
            if owner is None:
                continue
            checked += 1
            with self.subTest(object=obj, events_of=owner):
                self.assertEqual(self.objects[obj].get("collision", 0), 1)
        self.assertGreater(checked, 30, "the placed enemies, player characters, weapons and doors")

    def test_a_flag_left_out_is_found(self):
        # A child whose events come from its parent, placed without the flag.
        saved = dict(self.objects)
        try:
            self.objects[9001] = {"index": 9001, "parent": 9000}
            self.objects[9000] = {"index": 9000, "collisions": [9]}
            self.assertEqual(self.with_events(9001), 9000)
            self.assertIsNone(self.with_events(9))
        finally:
            self.objects.clear()
            self.objects.update(saved)
