import collections
import contextlib
import io
import os
import struct
import tempfile
import unittest

from tools.content import catalogue_tool, collision_tables, config_table, content_set, prepare, resource_tables
from tools.content.resource_tables import TableError


def index_table(*positions):
    return struct.pack("<i%di" % len(positions), len(positions), *positions)


class TableLayoutTest(unittest.TestCase):
    def test_objects_are_index_table_records_and_names(self):
        data = resource_tables.build_objects(
            [{"index": 2, "name": "objB", "sprite": 7, "depth": -3, "parent": 0, "collision": 1},
             {"index": 0, "name": "objA"}], count=5)
        expected = index_table(1, -1, 0)
        expected += struct.pack("<i", 2)
        expected += struct.pack("<11i", 2, 7, -3, 0, -1, 0, 1, 0, 1, 0, 0)
        expected += struct.pack("<11i", 0, -1, 0, -1, -1, 0, 1, 0, 0, 0, 5)
        expected += struct.pack("<i", 10) + b"objB\0objA\0"
        self.assertEqual(data, expected)

    def test_sprites_fill_their_bounding_box_from_the_size(self):
        data = resource_tables.build_sprites([{"index": 0, "name": "s", "width": 20, "height": 10, "frames": 3}], 1)
        record = struct.unpack_from("<16i", data, 12)
        self.assertEqual(record, (0, 20, 10, 0, 0, 0, 19, 0, 9, 3, 0, 0, 0, 0, 0, 0))

    def test_fonts_carry_a_second_blob(self):
        data = resource_tables.build_fonts([{"index": 1, "name": "f", "data": "xy"}], 2)
        self.assertEqual(data[-13:], struct.pack("<i", 2) + b"f\0" + struct.pack("<i", 3) + b"xy\0")

    def test_room_layout(self):
        room = {"index": 1, "name": "r", "width": 300, "height": 200, "speed": 30, "persistent": 1,
                "views_enabled": 1, "background_colour": 0x123456, "show_background_colour": 1, "order": 0,
                "views": [{"visible": 1, "w_view": 64, "h_view": 48}],
                "tiles": [{"x": 1, "y": 2, "background": 3, "left": 4, "top": 5, "width": 6, "height": 7,
                           "depth": -8}],
                "instances": [{"id": 100001, "object": 9, "x": -10, "y": 11}],
                "backgrounds": [{"background": 2, "tile_h": 1}]}
        data = resource_tables.build_rooms([room], 3)
        expected = index_table(-1, 0) + struct.pack("<ii", 1, 1) + struct.pack("<i", 1)
        header = struct.pack("<6h", 1, 300, 200, 30, 1, 1) + struct.pack("<Ii", 0x123456, 1)
        header += struct.pack("<14h", 1, 0, 0, 64, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0) + bytes(28 * 7)
        header += struct.pack("<i", 1)
        self.assertEqual(len(header), 248)
        expected += header + struct.pack("<8h", 1, 2, 3, 4, 5, 6, 7, -8)
        expected += struct.pack("<i", 1) + struct.pack("<ihhhh", 100001, 0, 9, -10, 11)
        expected += struct.pack("<i", 1) + struct.pack("<10h", 1, 0, 2, 0, 0, 1, 0, 0, 0, 0)
        expected += struct.pack("<i", 0) + struct.pack("<i", 2) + b"r\0"
        self.assertEqual(data, expected)

    def test_room_order_follows_the_play_order_numbers(self):
        rooms = [{"index": 5, "order": 2}, {"index": 3, "order": 0}, {"index": 4}]
        self.assertEqual(resource_tables.room_order(rooms), [3, 5])


class LimitTest(unittest.TestCase):
    def test_broken_limits_are_rejected(self):
        room = lambda **extra: dict({"index": 0}, **extra)  # noqa: E731
        cases = [
            ("index at the count", lambda: resource_tables.build_objects([{"index": 4}], 4)),
            ("negative index", lambda: resource_tables.build_sprites([{"index": -1}], 4)),
            ("index twice", lambda: resource_tables.build_sounds([{"index": 1}, {"index": 1}], 4)),
            ("nine backgrounds", lambda: resource_tables.build_rooms([room(backgrounds=[{}] * 9)], 1)),
            ("1025 instances", lambda: resource_tables.build_rooms(
                [room(instances=[{"id": 100000 + i, "object": 0} for i in range(1025)])], 1)),
            ("instance id twice", lambda: resource_tables.build_rooms(
                [room(instances=[{"id": 100007, "object": 0}, {"id": 100007, "object": 1}])], 1)),
            ("instance id below the id table", lambda: resource_tables.build_rooms(
                [room(instances=[{"id": 99999, "object": 0}])], 1)),
            ("instance id above the id table", lambda: resource_tables.build_rooms(
                [room(instances=[{"id": 220000, "object": 0}])], 1)),
            ("room width beyond 16 bits", lambda: resource_tables.build_rooms([room(width=40000)], 1)),
            ("tile x beyond 16 bits", lambda: resource_tables.build_rooms([room(tiles=[{"x": -40000}])], 1)),
            ("order names a missing room", lambda: resource_tables.build_rooms([room()], 2, order=[1])),
            ("order numbers shared", lambda: resource_tables.build_rooms(
                [room(order=0), {"index": 1, "order": 0}], 2)),
            ("a value that is not a whole number", lambda: resource_tables.build_backgrounds(
                [{"index": 0, "width": 1.5}], 1)),
            ("a name with a NUL", lambda: resource_tables.build_fonts([{"index": 0, "name": "a\0b"}], 1)),
        ]
        for name, build in cases:
            with self.subTest(name), self.assertRaises(TableError):
                build()

    def test_the_limits_themselves_pass(self):
        rooms = [{"index": 0, "backgrounds": [{}] * 8,
                  "instances": [{"id": 100000 + i, "object": 0} for i in range(1024)]}]
        resource_tables.build_rooms(rooms, 1)


# The demo content's rooms in play order: the progress loader's room, the
# start-up choice room, rooms 7, 0 and 384, the level of the enemies, the
# demo's own rooms and the chain of credit rooms.
PLAY_ORDER = "order: 43 44 7 0 384 179 40 41 42 270 271 272 215 216 31 32 110 111 321 322"


class ContentSetTest(unittest.TestCase):
    def test_demo_builds_with_the_full_counts(self):
        entries = dict(content_set.build_tables(content_set.load(prepare.DEMO)))
        counts = config_table.parse_config(entries["GL/qwv2_config.bin"])
        self.assertEqual([counts[i] for i in (1, 6, 8, 10, 13, 16)], [69, 94, 2334, 387, 157, 4079])
        self.assertEqual(sorted(entries), sorted(["GL/qwv2_%s.bin" % k for k in (
            "config", "backgrounds", "fonts", "objects", "rooms", "sounds", "sprites", "collision_events",
            "collision_masks", "input_mappings")] + ["GL/qwv2_generated_content.txt"]))
        lines = resource_tables.dump("rooms", entries["GL/qwv2_rooms.bin"])
        self.assertIn(PLAY_ORDER, lines)
        self.assertTrue(any(line.startswith("room 41 rmDemoPersistent") and "persistent 1" in line for line in lines))

    def test_demo_is_what_the_program_is_given(self):
        description = content_set.load(prepare.DEMO)
        first = next(r for r in description["rooms"] if r["name"] == "rmDemoStart")
        self.assertEqual(first["order"], 6)
        self.assertEqual(first["views_enabled"], 1)
        self.assertTrue(first["tiles"] and first["backgrounds"] and first["show_background_colour"])
        parents = {o["index"]: o.get("parent", -1) for o in description["objects"]}
        placed = {i["object"] for i in first["instances"]}
        self.assertTrue(any(parents[o] in placed for o in placed), "a child placed beside its parent")
        self.assertEqual(sum(1 for r in description["rooms"] if r.get("persistent")), 1)
        self.assertEqual([len(description[k]) for k in ("objects", "sprites", "backgrounds", "fonts", "sounds")],
                         [7, 179, 5, 2, 7])
        # The resources the shared scripts find by name in the loaded tables,
        # which hold the catalogue's names beside the description's (the
        # credits roll controller is the catalogue's object 1059).
        catalogue = catalogue_tool.load()
        names = {r["name"] for k in ("objects", "sprites", "sounds") for r in description[k]}
        names |= {r["name"] for r in catalogue["objects"]["records"] if "name" in r}
        for name in ("sprSightMask", "sprBulletMask", "sndEnemyAlert", "sndEnemyStrike1", "sndEnemyStrike2",
                     "objGlassShard", "objGlassCrumb", "objGoreScrap", "objCreditsRoll", "sndGlassBreak1",
                     "sndGlassBreak2"):
            self.assertIn(name, names)
        self.assertEqual([r["index"] for r in catalogue["objects"]["records"] if r.get("name") == "objCreditsRoll"],
                         [1059])
        # The glass panes are the catalogue's panes, children of the solid
        # obstacle, seen at frame 0 (intact) and frame 2 (broken).
        objects = {r["index"]: r for r in catalogue["objects"]["records"]}
        given = {r["index"]: r for r in description["catalogue_objects"]}
        frames = {r["index"]: r.get("frames", 1) for r in description["sprites"]}
        for pane in (682, 683):
            self.assertEqual(objects[pane]["parent"], 705, pane)
            self.assertGreaterEqual(frames[given[pane]["sprite"]], 3, pane)
        # The shard, crumb and scrap are seen; the credits roll only stands for its presence.
        sprites = {r["index"] for r in description["sprites"] if r.get("width")}
        for record in description["objects"]:
            if record["name"] in ("objGlassShard", "objGlassCrumb", "objGoreScrap"):
                self.assertIn(record["sprite"], sprites, record["name"])

    def test_scene_rooms_hold_their_actors(self):
        """Each story-scene room a user reaches with QWV2_DEMO_ROOM places the
        level controller and its scene's actors, each seen in a sprite with
        the frames the scene plays; an actor that tests the player's touch
        and the player it touches both get a collision shape (without one
        the touch is never met and the scene never starts)."""
        description = content_set.load(prepare.DEMO)
        rooms = {r["index"]: r for r in description["catalogue_rooms"] + description["rooms"]}
        objects = {r["index"]: r for r in description["catalogue_objects"]}
        frames = {r["index"]: r.get("frames", 1) for r in description["catalogue_sprites"] if r.get("width")}
        Scene = collections.namedtuple("Scene", "room actors frames touching")
        figures = (2080, 2081, 2082, 2083, 2084, 2085, 2087, 2088, 2089, 2090)
        for scene in (
                Scene(25, (999, 994, 998), {999: 1, 998: 3}, ()),
                Scene(142, (2086, 2079) + figures, {2086: 18, 2079: 2, **{f: 3 for f in figures}}, ()),
                Scene(143, (772, 35), {}, (772, 35)),
                Scene(386, (2043, 35), {2043: 2}, ())):
            with self.subTest(room=scene.room):
                placed = [i["object"] for i in rooms[scene.room]["instances"]]
                self.assertIn(38, placed)
                for actor in scene.actors:
                    self.assertIn(actor, placed)
                for actor, least in scene.frames.items():
                    self.assertGreaterEqual(frames.get(objects[actor]["sprite"], 0), least, actor)
                for actor in scene.touching:
                    self.assertEqual(objects[actor].get("collision"), 1, actor)
        # The visitor walks in in its own sprite, the walking pose that its
        # gesture at the waypoint replaces; its other poses and overlays are
        # drawn by its draw event.
        self.assertEqual(objects[999]["sprite"], 1662)
        for sprite in (1658, 1659, 1660, 1661, 1662, 1663, 1672, 541):
            self.assertIn(sprite, frames)

    def test_demo_level_is_entered_first(self):
        """The level of the enemies comes first: a catalogued room whose
        creation code builds the motion-planning grid, with walls, a swing
        door, a sight blocker between the standing player (the playable
        character of object 35) and the upper room's corner, the chaser and
        the common kind away in a closed corridor, a glass pane,
        the floor layer that the floor-decal controller captures and the
        controller between the layers it leaves to live drawing."""
        description = content_set.load(prepare.DEMO)
        catalogue = catalogue_tool.load()
        # The level is played right before the demo's own rooms.
        order = PLAY_ORDER.split()[1:]
        level_index = int(order[order.index("40") - 1])
        level = next(r for r in description["catalogue_rooms"] if r["index"] == level_index)
        self.assertIn(level["index"], {179, 180, 350, 351}, "a room whose creation code is the grid build")
        rooms = resource_tables.dump("rooms", dict(content_set.build_tables(description, catalogue))[
            "GL/qwv2_rooms.bin"])
        self.assertIn(PLAY_ORDER, rooms)
        placed = {}
        for instance in level["instances"]:
            placed.setdefault(instance["object"], []).append((instance["x"], instance["y"]))
        for obj in (9, 25, 39, 682, 35, 1886, 1064, 45, 38):
            self.assertIn(obj, placed, obj)
        self.assertEqual(len(placed[38]), 1, "one game controller in the level")
        self.assertGreater(len(placed[9]), 100, "walls all round")
        [(px, py)], [(cx, cy)], [(kx, ky)] = placed[35], placed[1886], placed[1064]
        # The chaser waits out of the player's way, below a wall that runs
        # across the whole room; the level's in-process test starts it in the
        # upper room's corner, within sight range of the player, with the
        # sight blocker between them.
        self.assertTrue(all(any(wx == x and py < wy < cy for wx, wy in placed[9]) for x in range(0, 640, 16)),
                        "a wall across the room between the player and the chaser")
        corner_x, corner_y = 72, 104
        self.assertLess(((px - corner_x) ** 2 + (py - corner_y) ** 2) ** 0.5, 260)
        self.assertTrue(any(min(corner_x, px) < x < max(corner_x, px) and y <= corner_y < y + 16
                            for x, y in placed[39]), "the sight blocker stands between them")
        self.assertGreater(((px - kx) ** 2 + (py - ky) ** 2) ** 0.5, 260, "the common kind starts out of sight")
        depths = {t["depth"] for t in level["tiles"]}
        self.assertTrue({1000, 1002} <= depths)
        floor = [t for t in level["tiles"] if t["depth"] == 1002]
        self.assertEqual(sum(t["width"] * t["height"] for t in floor) >= level["width"] * level["height"], True,
                         "the floor layer covers the room")
        given = {r["index"]: r for r in description["catalogue_objects"]}
        self.assertTrue(1000 < given[45]["depth"] < 1000000)
        for obj in (9, 25, 39, 682, 35, 1886, 1064, 1202, 1555):
            self.assertIn("sprite", given[obj], obj)
        self.assertEqual([given[o].get("solid", 0) for o in (9, 25, 39, 682)], [0, 0, 1, 1],
                         "walls are solid only while the scripts make them so; a solid door takes no push")
        doors = {i["object"] for i in level["instances"]} & {25, 1202, 1555}
        self.assertEqual(doors, {25, 1202, 1555}, "the swinging, plain and one-way doors")

    def test_dump_of_every_table(self):
        entries = dict(content_set.build_tables(content_set.load(prepare.DEMO)))
        for kind in resource_tables.KINDS:
            with self.subTest(kind):
                lines = resource_tables.dump(kind, entries["GL/qwv2_%s.bin" % kind])
                self.assertGreater(len(lines), 1)
        self.assertIn("sprite 560 sprDemoParent: 32x32 origin 16,16 frames 2",
                      resource_tables.dump("sprites", entries["GL/qwv2_sprites.bin"]))

    def test_command_line_builds_and_dumps(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(content_set.main(["build", "--json", prepare.DEMO, "--out", folder]), 0)
            path = os.path.join(folder, "GL", "qwv2_rooms.bin")
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                self.assertEqual(content_set.main(["dump", "rooms", path]), 0)
            self.assertIn(PLAY_ORDER, printed.getvalue())
            broken = os.path.join(folder, "broken.json")
            with open(broken, "w", encoding="utf-8") as f:
                f.write('{"rooms": [{"index": 400}]}')
            with contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(content_set.main(["build", "--json", broken, "--out", folder]), 1)

    def test_dump_of_a_short_file_says_so(self):
        data = resource_tables.build_rooms([{"index": 0, "order": 0}], 1)
        for cut in (3, 20, len(data) - 1):
            with self.subTest(cut=cut), self.assertRaises(TableError):
                resource_tables.dump("rooms", data[:cut])

    def test_prepare_writes_an_archive_with_the_tables(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(prepare.main(["--out", folder]), 0)
            with open(os.path.join(folder, prepare.ARCHIVE), "rb") as f:
                data = f.read()
        rooms = dict(content_set.build_tables(content_set.load(prepare.DEMO)))["GL/qwv2_rooms.bin"]
        self.assertIn(b"GL/qwv2_rooms.bin", data)
        self.assertIn(rooms, data)
        self.assertIn(resource_tables.build_rooms(content_set.load(prepare.DEMO)["rooms"], 387)[-40:], data)

    def test_the_catalogue_s_records_are_in_the_tables(self):
        entries = dict(content_set.build_tables(content_set.load(prepare.DEMO)))
        objects = resource_tables.dump("objects", entries["GL/qwv2_objects.bin"])
        self.assertTrue(any(line.startswith("object 324 objPlayerGunner:") and "parent 36" in line
                            for line in objects), "a catalogued object with its parent")
        self.assertTrue(any(line.startswith("object 610 objDemoParent:") for line in objects))
        rooms = resource_tables.dump("rooms", entries["GL/qwv2_rooms.bin"])
        self.assertTrue(any(line.startswith("room 0 rmMenuHome:") for line in rooms))
        self.assertIn(PLAY_ORDER, rooms)

    def test_a_description_may_not_take_a_catalogued_index(self):
        catalogue = catalogue_tool.load()
        for kind in resource_tables.KINDS:
            taken = catalogue[kind]["records"][0]["index"]
            with self.subTest(kind), self.assertRaises(TableError) as raised:
                content_set.build_tables({kind: [{"index": taken, "name": "stranger"}]}, catalogue)
            self.assertIn("index %d" % taken, str(raised.exception))

    def test_room_fields_of_the_catalogue_reach_the_rooms_table(self):
        catalogue = catalogue_tool.load()
        room = catalogue["rooms"]["records"][0]
        room.update({"order": 0, "speed": 30, "persistent": True, "views_enabled": True,
                     "views": [{"visible": 1, "w_view": 320, "h_view": 180}],
                     "backgrounds": [{"background": catalogue["backgrounds"]["records"][0]["index"]}],
                     "instances": [{"id": 100500, "object": catalogue["objects"]["records"][0]["index"], "x": 5}]})
        rooms = resource_tables.dump("rooms", dict(content_set.build_tables({}, catalogue))["GL/qwv2_rooms.bin"])
        self.assertIn("order: %d" % room["index"], rooms)
        line = next(line for line in rooms if line.startswith("room %d " % room["index"]))
        self.assertIn("speed 30 persistent 1 views 1", line)
        self.assertIn("backgrounds 1", line)
        self.assertIn("100500", line)


class CatalogueContentTest(unittest.TestCase):
    """What a description gives the catalogue's records."""

    @staticmethod
    def tables(description, catalogue=None):
        return dict(content_set.build_tables(description, catalogue or catalogue_tool.load()))

    def test_given_content_reaches_the_written_tables(self):
        description = {
            "sprites": [{"index": 560, "name": "sprOwn", "width": 8, "height": 8}],
            "catalogue_objects": [{"index": 9, "sprite": 560, "solid": 1, "collision": 1, "depth": 7}],
            "catalogue_sprites": [{"index": 61, "width": 12, "height": 6, "x_origin": 6, "frames": 2}],
            "catalogue_rooms": [{"index": 179, "order": 0, "width": 320, "height": 160,
                                 "instances": [{"id": 100900, "object": 9, "x": 16, "y": 32}]}],
        }
        entries = self.tables(description)
        objects = resource_tables.dump("objects", entries["GL/qwv2_objects.bin"])
        self.assertIn("object 9 objWall: sprite 560 depth 7 parent -1 mask -1 solid 1 visible 1 persistent 0 "
                      "collision 1", objects)
        self.assertTrue(any(line.startswith("object 7 objWallKind7: sprite -1 ") for line in objects),
                        "a child keeps its own record")
        sprites = resource_tables.dump("sprites", entries["GL/qwv2_sprites.bin"])
        self.assertIn("sprite 61 sprFilmGrain: 12x6 origin 6,0 frames 2", sprites)
        masks = collision_tables.dump("masks", entries["GL/qwv2_collision_masks.bin"])
        self.assertIn("sprite 61: 12x6 stride 2 frames 2 solid 144", masks)
        rooms = resource_tables.dump("rooms", entries["GL/qwv2_rooms.bin"])
        self.assertIn("order: 179", rooms)
        self.assertTrue(any(line.startswith("room 179 : 320x160") and "100900:9@16,32" in line for line in rooms))

    def test_the_carry_over_intro_character_survives_its_room_change(self):
        objects = resource_tables.dump("objects", self.tables({})["GL/qwv2_objects.bin"])
        line = next(o for o in objects if o.startswith("object 143 objCarryOverIntroPlayer:"))
        self.assertIn(" parent 36 ", line)
        self.assertIn(" persistent 1 ", line)

    def test_a_furnished_room_takes_the_tiles_it_lacks(self):
        catalogue = catalogue_tool.load()
        furnished = next(r for r in catalogue["rooms"]["records"] if r["index"] == 95)
        self.assertNotIn("tiles", furnished)
        tile = {"x": 16, "y": 0, "background": 54, "left": 0, "top": 0, "width": 16, "height": 16, "depth": 1000}
        description = {"backgrounds": [{"index": 54, "name": "bgWalls", "width": 16, "height": 16}],
                       "catalogue_rooms": [{"index": 95, "tiles": [tile]}]}
        rooms = resource_tables.dump("rooms", self.tables(description, catalogue)["GL/qwv2_rooms.bin"])
        line = next(r for r in rooms if r.startswith("room 95 "))
        self.assertIn("16,0", line.split(" tiles ")[1])
        self.assertIn(":9@0,0", line, "the catalogue's instances stay")
        # More than the tiles, or tiles where the catalogue gives some, is refused.
        furnished_with_tiles = next(r for r in catalogue["rooms"]["records"] if r["index"] == 3)
        furnished_with_tiles["tiles"] = [dict(tile, background=0)]
        cases = [("an order too", {"index": 95, "tiles": [tile], "order": 3}, "room 95 (unnamed): the catalogue "
                  "gives the room content (background_colour, height, instances, show_background_colour, speed, "
                  "views, views_enabled, width)"),
                 ("tiles again", {"index": 3, "tiles": [tile]},
                  "room 3 (unnamed): the catalogue gives 'tiles' already")]
        for name, room, message in cases:
            with self.subTest(name):
                with self.assertRaises(TableError) as raised:
                    self.tables(dict(description, catalogue_rooms=[room]), catalogue)
                self.assertEqual(str(raised.exception), "catalogue_rooms: " + message)

    def test_an_unnamed_catalogued_sprite_takes_the_given_name(self):
        entries = self.tables({"catalogue_sprites": [{"index": 12, "name": "sprHogWalk", "width": 8, "height": 8}]})
        sprites = resource_tables.dump("sprites", entries["GL/qwv2_sprites.bin"])
        self.assertTrue(any(line.startswith("sprite 12 sprHogWalk: 8x8") for line in sprites))

    def test_given_sprites_get_their_pictures(self):
        description = {"catalogue_sprites": [{"index": 61, "width": 12, "height": 6, "frames": 2}]}
        self.assertEqual([r["name"] for r in content_set.described_records(description, "sprites")],
                         ["sprFilmGrain"])
        entries = dict(prepare.build_entries(description))
        table = entries["GL/qwv2_atlases.bin"]
        (pages,) = struct.unpack_from("<i", table, 0)
        offset = 4 + 4 * pages
        (blob,) = struct.unpack_from("<i", table, offset)
        offset += 4 + blob
        (count,) = struct.unpack_from("<i", table, offset)
        self.assertGreater(count, 61)
        page, entry = struct.unpack_from("<ii", table, offset + 4 + 8 * 61)
        self.assertGreaterEqual(page, 0, "sprite 61 lies on a page")
        self.assertGreaterEqual(entry, 0)

    def test_refusals_name_the_record(self):
        catalogue = catalogue_tool.load()
        held = next(r for r in catalogue["objects"]["records"] if r["index"] == 25)
        held["depth"] = 4
        furnished = next(r for r in catalogue["rooms"]["records"] if r["index"] == 3)
        furnished["width"] = 64
        cases = [
            ("an object the catalogue lacks", {"catalogue_objects": [{"index": 1, "sprite": 0}]},
             "catalogue_objects: object 1 is not in the catalogue"),
            ("a sprite the catalogue lacks", {"catalogue_sprites": [{"index": 3999, "width": 4}]},
             "catalogue_sprites: sprite 3999 is not in the catalogue"),
            ("a room the catalogue lacks", {"catalogue_rooms": [{"index": 40, "width": 64}]},
             "catalogue_rooms: room 40 is not in the catalogue"),
            ("a record without an index", {"catalogue_objects": [{"sprite": 3}]},
             "catalogue_objects: object None is not in the catalogue"),
            ("a name", {"catalogue_objects": [{"index": 9, "name": "objOther"}]},
             "catalogue_objects: object 9 (objWall): the field 'name' is not one a description gives"),
            ("a parent", {"catalogue_objects": [{"index": 9, "parent": 36}]},
             "catalogue_objects: object 9 (objWall): the field 'parent' is not one a description gives"),
            ("a field the catalogue gives", {"catalogue_objects": [{"index": 25, "depth": 5}]},
             "catalogue_objects: object 25 (objSwingDoorB): the catalogue gives 'depth' already"),
            ("a sprite's name", {"catalogue_sprites": [{"index": 61, "name": "sprOther"}]},
             "catalogue_sprites: sprite 61 (sprFilmGrain): the field 'name' is not one a description gives"),
            ("a room's name", {"catalogue_rooms": [{"index": 179, "name": "rmOther"}]},
             "catalogue_rooms: room 179 (unnamed): the field 'name' is not one a description gives"),
            ("a room the catalogue furnishes", {"catalogue_rooms": [{"index": 3, "height": 64}]},
             "catalogue_rooms: room 3 (unnamed): the catalogue gives the room content (width)"),
            ("one record twice", {"catalogue_objects": [{"index": 9, "sprite": 1}, {"index": 9, "solid": 1}]},
             "catalogue_objects: object 9 given twice"),
            ("not a list", {"catalogue_sprites": {"index": 61}}, "catalogue_sprites must be a list of records"),
        ]
        for name, description, message in cases:
            with self.subTest(name):
                with self.assertRaises(TableError) as raised:
                    content_set.build_tables(description, catalogue)
                self.assertEqual(str(raised.exception), message)

    def test_the_command_line_says_what_is_wrong(self):
        with tempfile.TemporaryDirectory() as folder:
            broken = os.path.join(folder, "broken.json")
            with open(broken, "w", encoding="utf-8") as f:
                f.write('{"catalogue_objects": [{"index": 1, "sprite": 0}]}')
            said = io.StringIO()
            with contextlib.redirect_stderr(said):
                self.assertEqual(content_set.main(["build", "--json", broken, "--out", folder]), 1)
            self.assertIn("object 1 is not in the catalogue", said.getvalue())


if __name__ == "__main__":
    unittest.main()
