import json
import os
import tempfile
import unittest

from tools.content import catalogue_tool, content_set, creation_code_keys, prepare, resource_tables
from tools.content import room_maps as maps

HEADER = """# a test room
room 11
ids 150000
floor 43 64 64
legend
#  wall 9 tile 54
P  start 1805
E  exit 2174
g  enemy 186
p  weapon 179
d  door 1202 corner offset 0 8
x  prop 1505 size 2x1
grid
"""


def room(*rows, header=HEADER, extra=""):
    return header.replace("legend\n", extra + "legend\n") + "\n".join(rows) + "\nend\n"


# Seven columns, five rows: the start, a door in the middle wall, an enemy,
# a weapon and the exit beyond it.
GOOD = room(
    "#######",
    "#P.#.g#",
    "#..d.E#",
    "#p.#..#",
    "#######",
)


class RoomMapTest(unittest.TestCase):
    def test_a_map_becomes_a_room(self):
        record = maps.build(GOOD, "good.map")
        self.assertEqual((record["index"], record["width"], record["height"]), (11, 112, 80))
        by_object = {}
        for instance in record["instances"]:
            by_object.setdefault(instance["object"], []).append(instance)
        # Actors at their cell's centre, walls at its corner, the door moved
        # by its offset; ids from the first one in reading order.
        self.assertEqual([(i["x"], i["y"]) for i in by_object[1805]], [(24, 24)])
        self.assertEqual([(i["x"], i["y"]) for i in by_object[186]], [(88, 24)])
        self.assertEqual([(i["x"], i["y"]) for i in by_object[1202]], [(48, 40)])
        self.assertEqual(len(by_object[9]), 22)
        self.assertEqual([i["id"] for i in record["instances"]], list(range(150000, 150000 + 27)))
        walls = [t for t in record["tiles"] if t["background"] == 54]
        self.assertEqual(len(walls), 22)
        self.assertTrue(all((t["width"], t["height"], t["depth"]) == (16, 16, 1000) for t in walls))
        # The floor covers the room, its last tiles cut at the room's edges.
        floor = [t for t in record["tiles"] if t["background"] == 43]
        self.assertEqual([(t["x"], t["y"], t["width"], t["height"]) for t in floor],
                         [(0, 0, 64, 64), (64, 0, 48, 64), (0, 64, 64, 16), (64, 64, 48, 16)])

    def test_the_same_map_gives_the_same_room(self):
        self.assertEqual(json.dumps(maps.build(GOOD, "a.map")), json.dumps(maps.build(GOOD, "a.map")))

    def test_a_room_takes_its_place_in_the_play_order_from_its_map(self):
        record = maps.build(room("#####", "#P.E#", "#####", extra="order 110\n"), "ordered.map")
        self.assertEqual(record["order"], 110)
        self.assertNotIn("order", maps.build(GOOD, "good.map"), "a room without one is not in the order")
        with self.assertRaises(maps.MapError) as caught:
            maps.build(room("#####", "#P.E#", "#####", extra="order next\n"), "rooms/bad.map")
        self.assertTrue(str(caught.exception).startswith("rooms/bad.map:5: "), str(caught.exception))

    def test_a_fixed_id_is_a_creation_code_key(self):
        text = room("#####", "#PkE#", "#####").replace("grid\n", "k  actor 1317 id 172000\ngrid\n")
        record = maps.build(text, "keyed.map")
        self.assertIn({"id": 172000, "object": 1317, "x": 40, "y": 24}, record["instances"])
        self.assertEqual(len({i["id"] for i in record["instances"]}), len(record["instances"]))

    def test_broken_maps_are_rejected_with_file_and_line(self):
        # (what is wrong, the map, the line named, words the message holds)
        cases = [
            ("an unknown symbol", room("#####", "#P?E#", "#####"), 15, ["unknown symbol '?'", "column 3"]),
            ("an enemy walled in", room("#######", "#P.#g#", "#..####", "#.E...#", "#######"), 15,
             ["enemy 'g' (object 186)", "unreachable from the start"]),
            ("a weapon behind props", room("#######", "#P.x.p#", "#..xx.#", "#E..x.#", "#######"), 15,
             ["weapon 'p' (object 179)", "unreachable"]),
            ("an exit walled in", room("#######", "#P.#E##", "#..####", "#######"), 15,
             ["the exit", "column 5", "unreachable from the start"]),
            ("a prop reaching into a wall", room("#####", "#PEx#", "#####"), 15,
             ["prop 'x' (object 1505)", "inside a wall"]),
            ("a placed instance in a wall", room("#####", "#P.E#", "#####", extra="place 38 4 4\n"), 5,
             ["object 38 placed at (4, 4)", "inside a wall"]),
            ("no start", room("#####", "#..E#", "#####"), 13, ["no start"]),
            ("two starts", room("#####", "#P.E#", "#..P#", "#####"), 16, ["a second start in column 4"]),
            ("an unknown role", room("###", "#P#", "###").replace("g  enemy 186", "g  boss 186"), 9,
             ["unknown role 'boss'"]),
            ("a symbol given twice", room("###", "#P#", "###").replace("g  enemy 186", "p  enemy 186"), 10,
             ["symbol 'p' is already given at", ":9"]),
            ("a wall without its tile", room("###", "#P#", "###").replace("#  wall 9 tile 54", "#  wall 9"), 6,
             ["a wall needs 'tile BACKGROUND'"]),
            ("a word that is not a number", room("###", "#P#", "###").replace("ids 150000", "ids many"), 3,
             ["ids must be a number"]),
            ("a size smaller than the grid", room("#####", "#P.E#", "#####", extra="size 64 48\n"), 5,
             ["the size 64 x 48 is smaller than the grid's 80 x 48"]),
            ("a placed id a symbol has", room("#####", "#PkE#", "#####", extra="place 38 40 24 id 172000\n")
             .replace("grid\n", "k  actor 1317 id 172000\ngrid\n"), 5, ["the fixed id 172000 is given twice"]),
            ("a room id given twice", room("#####", "#P.E#", "#####",
                                           extra="room_object 45 id 150001\nroom_object 38 id 150001\n"), 6,
             ["the fixed id 150001 is given twice"]),
        ]
        for what, text, line, words in cases:
            with self.subTest(what):
                with self.assertRaises(maps.MapError) as caught:
                    maps.build(text, "rooms/bad.map")
                message = str(caught.exception)
                self.assertTrue(message.startswith("rooms/bad.map:%d: " % line), message)
                for word in words:
                    self.assertIn(word, message)

    def test_a_room_that_fills_the_view_has_its_start_where_the_centred_view_stays_inside(self):
        # A 64 x 64 view over a 112 x 80 room: centred on the start it stays
        # inside only while the start is 32 to 80 across and 32 to 48 down.
        # (what, the start's row and column, whether it fills)
        cases = [
            ("in the middle", 2, 3, True),
            ("near the left wall", 2, 1, False),
            ("near the right wall", 2, 5, False),
            ("near the top wall", 1, 3, False),
            ("near the bottom wall", 3, 3, False),
        ]
        for what, row, column, fills in cases:
            with self.subTest(what):
                rows = ["#######", "#.....#", "#.....#", "#....E#", "#######"]
                rows[row] = rows[row][:column] + "P" + rows[row][column + 1:]
                text = room(*rows, extra="view 64 64 16 16\nfill\n")
                if fills:
                    record = maps.build(text, "rooms/fill.map")
                    self.assertEqual(maps.view_at_start(record, 56, 40), (24, 8, 88, 72))
                    continue
                with self.assertRaises(maps.MapError) as caught:
                    maps.build(text, "rooms/fill.map")
                message = str(caught.exception)
                self.assertTrue(message.startswith("rooms/fill.map:%d: " % (16 + row)), message)
                self.assertIn("does not fill the screen", message)
                # The same map without the line is a room as before.
                maps.build(text.replace("fill\n", ""), "rooms/fill.map")

    def test_a_room_larger_than_its_grid_keeps_its_placed_ids(self):
        # A walled box in the corner of a larger room: the floor covers the
        # whole room, the placed instances keep their ids, the others take
        # theirs from the first id past the fixed ones.
        text = room("#####", "#P.E#", "#####",
                    extra="size 200 100\nroom_object 38 id 150001\nplace 45 150 80\nplace 41 120 90 id 150000\n")
        record = maps.build(text, "box.map")
        self.assertEqual((record["width"], record["height"]), (200, 100))
        floor = [t for t in record["tiles"] if t["background"] == 43]
        self.assertEqual(sum(t["width"] * t["height"] for t in floor), 200 * 100)
        placed = {i["object"]: i for i in record["instances"]}
        self.assertEqual([placed[o]["id"] for o in (38, 41, 45)], [150001, 150000, 150002 + 14])
        self.assertEqual(len({i["id"] for i in record["instances"]}), len(record["instances"]))
        self.assertEqual((placed[41]["x"], placed[41]["y"]), (120, 90))

    def test_a_solid_piece_drawn_over_a_cell_the_grid_leaves_open_is_named(self):
        # The solid pieces' drawn rectangles about their positions: a pane
        # two cells tall, a long pane four, a box of a prop's footprint; the
        # door (not solid) reaches over its neighbour as it swings.
        boxes = {682: (0, 0, 8, 32), 1505: (0, 0, 8, 64), 2: (-16, -8, 16, 8)}
        legend = ("w  pane 682 corner offset 4 0\nl  prop 1505 corner\nb  prop 2 size 2x1\n"
                  "a  actor 1505 corner\ngrid\n")
        # (what, the grid's rows, the cells named as (column, row) from 1)
        cases = [
            ("a pane on the upper cell of a gap", ("#######", "#P.#.E#", "#..w..#", "#.....#", "#######"),
             [(4, 4)]),
            ("a pane with the wall behind its lower half", ("#######", "#P.#.E#", "#..w..#", "#..#..#", "#######"),
             []),
            ("a long pane on one cell", ("#######", "#Pl..E#", "#.....#", "#.....#", "#.....#", "#######"),
             [(3, 3), (3, 4), (3, 5)]),
            ("a long pane down a wall", ("#######", "#Pl..E#", "#.#...#", "#.#...#", "#.#...#", "#.....#", "#######"),
             []),
            ("a prop drawn over its footprint", ("#######", "#P.b.E#", "#.....#", "#######"), []),
            ("a door swinging over its neighbour", ("#######", "#P.#.E#", "#..d..#", "#.....#", "#######"), []),
            ("an actor standing over open floor", ("#######", "#P.a.E#", "#.....#", "#.....#", "#######"), []),
        ]
        for what, rows, named in cases:
            with self.subTest(what):
                text = room(*rows).replace("grid\n", legend)
                maps.build(text, "rooms/glass.map")
                found = maps.open_cells_covered(text, "rooms/glass.map", boxes.get)
                self.assertEqual(len(found), len(named), found)
                for message, (column, row) in zip(found, named):
                    self.assertIn("in column %d, row %d" % (column, row), message)
                    self.assertTrue(message.startswith("rooms/glass.map:"), message)
        # The message names the piece and the line of its row.
        text = room("#######", "#P.#.E#", "#..w..#", "#.....#", "#######").replace("grid\n", legend)
        self.assertEqual(maps.open_cells_covered(text, "glass.map", boxes.get),
                         ["glass.map:20: pane 'w' (object 682) in column 4 is drawn over the open cell in column 4, "
                          "row 4"])

    def test_a_map_without_end_or_grid_is_rejected(self):
        for what, text in (("no end", GOOD.replace("end\n", "")), ("no grid", HEADER.replace("grid\n", ""))):
            with self.subTest(what):
                with self.assertRaises(maps.MapError) as caught:
                    maps.build(text, "cut.map")
                self.assertIn("cut.map", str(caught.exception))

    def test_a_room_given_by_a_map_and_a_record_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "room_011.map"), "w", encoding="utf-8") as f:
                f.write(GOOD)
            with self.assertRaises(resource_tables.TableError) as caught:
                maps.with_maps({"catalogue_rooms": [{"index": 11}]}, folder)
            self.assertIn("room 11", str(caught.exception))
            self.assertEqual([r["index"] for r in maps.with_maps({}, folder)["map_rooms"]], [11])

    def test_a_furnished_room_takes_a_map_that_places_its_keyed_instances(self):
        # The catalogue places an exit (id 101102) whose creation code is
        # keyed to it, in a persistent room.
        held = [{"index": 11, "name": "rmTest", "width": 960, "height": 640, "persistent": True,
                 "instances": [{"id": 101102, "object": 124, "x": 32, "y": 100}]}]
        keyed = GOOD.replace("grid\n", "K  actor 124 id 101102\ngrid\n").replace("#..d.E#", "#..dKE#")
        for what, text, error in (
                ("the key placed", keyed, None),
                ("the key left out", GOOD, "does not place the catalogue's instance 101102 (object 124)"),
                ("the key on another object", keyed.replace("actor 124", "actor 125"), "instance 101102")):
            with self.subTest(what):
                description = {"map_rooms": [maps.build(text, "keyed.map")]}
                if error is None:
                    room, = content_set._catalogue_content(description, "rooms", held)
                    self.assertEqual((room["name"], room["width"], room["persistent"]), ("rmTest", 112, True))
                    self.assertIn({"id": 101102, "object": 124, "x": 72, "y": 40}, room["instances"])
                else:
                    with self.assertRaises(resource_tables.TableError) as caught:
                        content_set._catalogue_content(description, "rooms", held)
                    self.assertIn(error, str(caught.exception))


class FurnishedRoomsTest(unittest.TestCase):
    """The committed map files: every room loads, and its enemies, weapons
    and exit are reached from its start."""

    @classmethod
    def setUpClass(cls):
        cls.records = maps.load_folder()
        cls.description = content_set.load(prepare.DEMO)

    def test_no_solid_piece_of_a_map_stands_over_a_cell_its_grid_leaves_open(self):
        # What the player meets is what the grid shows: a pane or prop that
        # stops the player is drawn only over cells the grid fills.
        catalogue = catalogue_tool.load()

        def merged(kind):
            records = content_set._catalogue_content(self.description, kind,
                                                     content_set.catalogue_records(catalogue, kind))
            return {r["index"]: r for r in records + list(self.description.get(kind, []))}

        objects, sprites = merged("objects"), merged("sprites")

        def drawn_box(index):
            record = objects.get(index, {})
            if not record.get("solid"):
                return None
            boxes = []
            for shape in (record.get("sprite", -1), record.get("mask", -1)):
                sprite = sprites.get(shape) if shape is not None and shape >= 0 else None
                if sprite and sprite.get("width", 0) > 0 and sprite.get("height", 0) > 0:
                    left, top = -sprite.get("x_origin", 0), -sprite.get("y_origin", 0)
                    boxes.append((left, top, left + sprite["width"], top + sprite["height"]))
            if not boxes:
                return None
            return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                    max(b[3] for b in boxes))

        self.assertEqual(drawn_box(682), (0, 0, 8, 32), "the tall pane fills two cells")
        found = []
        for entry in sorted(os.listdir(maps.ROOMS_DIR)):
            if entry.endswith(".map"):
                with open(os.path.join(maps.ROOMS_DIR, entry), encoding="utf-8") as f:
                    found += maps.open_cells_covered(f.read(), entry, drawn_box)
        self.assertEqual(found, [])

    def test_every_map_file_is_a_room_of_the_content(self):
        rooms = {r["index"]: r for r in self.description["map_rooms"]}
        self.assertTrue(self.records)
        for record in self.records:
            with self.subTest(room=record["index"]):
                self.assertEqual(rooms[record["index"]]["instances"], record["instances"])
                self.assertLessEqual(len(record["instances"]), resource_tables.MAX_PLACED_INSTANCES)

    # The fighting floors of the first act's levels, normal and hard, and
    # the one who starts there: LAST TAKE begins with the host's talk, whose
    # player actor becomes the playable character.
    LEVEL_FLOORS = {11: 35, 12: 35, 13: 35, 311: 35, 312: 35, 58: 35, 62: 35, 313: 35, 314: 35, 69: 35, 70: 35, 71: 35,
                    315: 35, 316: 35, 76: 944, 318: 35, 74: 35, 319: 35, 110: 35, 111: 35, 321: 35, 322: 35}
    # The floors that lead on down the level by a stair (an exit trigger
    # into the next floor) and where the player comes in against where the
    # stair stands: a stair at the right edge is left over its far side (16
    # pixels on) into the next floor's left edge, the floor's width (960)
    # back; a keyed exit arrives where it stands, shifted down by its
    # creation code's shift (460, 160; OPENING ROUND's stair up, 152). The
    # others end the level through its exit zone (OPENING ROUND's second
    # floor through its top edge).
    LEADS_ON = {11: (12, 16 - 960, 0), 311: (312, 16 - 960, 0), 58: (62, 0, 0), 313: (314, 0, 0), 69: (70, 0, 460),
                70: (71, 0, 160), 315: (316, 0, 460), 76: (74, 16 - 960, 0), 318: (319, 16 - 960, 0),
                110: (111, 0, 152), 321: (322, 0, 152)}
    # The floors whose stair arrives on the next floor's way back.
    WAY_BACK = {11, 311, 58, 313, 76, 318, 110, 321}
    # The floors whose stair's creation code leads to the room after them in
    # the play order (room_next), and the floor it leads to.
    NEXT_IN_ORDER = {110: 111, 321: 322}

    # The rooms the first act's levels are played in from the level select,
    # normal and hard: the prologue, the levels' floors, the story path's
    # openings and the talk after COLD PRESS.
    FIRST_ACT_ROOMS = {2, 15, 11, 12, 13, 311, 312, 58, 62, 313, 314, 70, 71, 316, 69, 315, 76, 318, 74, 319, 63, 65,
                       20, 72, 66, 243, 68}

    # The scene rooms without a playable character: in the wake-up room
    # the lying sleeper (object 1044, the map's start) stands for the player
    # until the scene hands it the playable character; in the intro rise
    # the figure that stands while the camera rises (object 2067) is the
    # map's start.
    PLAYERS = {157: 0, 156: 0}
    # The rooms whose arrival car brings their character in.
    ARRIVAL_CAR_ROOMS = {66}

    def test_every_room_is_lit_and_walled(self):
        # Nothing the player walks is black: the floor covers the whole
        # room, and every wall is drawn with its tile.
        self.assertLessEqual(self.FIRST_ACT_ROOMS, {r["index"] for r in self.records})
        for room in self.records:
            with self.subTest(room=room["index"]):
                floor = [t for t in room["tiles"] if t["depth"] == maps.FLOOR_DEPTH]
                self.assertEqual(sum(t["width"] * t["height"] for t in floor), room["width"] * room["height"])
                tiles = {(t["x"], t["y"]) for t in room["tiles"] if t["depth"] == maps.WALL_DEPTH}
                walls = [(i["x"], i["y"]) for i in room["instances"] if i["object"] == 9]
                self.assertTrue(walls)
                self.assertLessEqual(set(walls), tiles)
                # One player, or the car that brings it in (the panel-door
                # car; the arrival car where it brings the room's character).
                starts = (1805, 35, 944, 1147, 324) + ((236,) if room["index"] in self.ARRIVAL_CAR_ROOMS else ())
                players = sum(i["object"] in starts for i in room["instances"])
                self.assertEqual(players, self.PLAYERS.get(room["index"], 1), "one player")

    def test_every_level_floor_is_a_fight(self):
        enemy_kinds = {170, 186, 877, 933, 1356, 1464, 1531}
        weapons = {179, 177, 83, 173}
        self.assertLessEqual(set(self.LEVEL_FLOORS), {r["index"] for r in self.records})
        for room in self.records:
            if room["index"] not in self.LEVEL_FLOORS:
                continue
            with self.subTest(room=room["index"]):
                objects = [i["object"] for i in room["instances"]]
                self.assertTrue(6 <= sum(o in enemy_kinds for o in objects) <= 20)
                # Melee and gun kinds; idle, wandering and patrolling ones.
                self.assertTrue({170, 1531} & set(objects) and {186, 877, 933} & set(objects))
                self.assertTrue({186, 877} & set(objects) and {933, 1531} & set(objects))
                # One way that ends the level (an exit zone or a top-edge exit)
                # on the last floor, none on a floor that leads on.
                ends = 0 if room["index"] in self.LEADS_ON else 1
                start = self.LEVEL_FLOORS[room["index"]]
                self.assertEqual([objects.count(start), objects.count(2174) + objects.count(1806), objects.count(38)],
                                 [1, ends, 1])
                self.assertTrue(weapons & set(objects))
                self.assertTrue({1202, 25} & set(objects) and 682 in objects)

    def test_each_stair_arrives_on_the_next_floor_s_open_floor(self):
        # The player walks out through the stair and comes in shifted by the
        # stair's shift, on open floor of the next room (on its way back
        # where it has one); the next floor's own start has the carried
        # player's id, so the runtime does not make a second player there,
        # and its creation code takes it out when the carried player is
        # another instance (a finisher makes the character anew).
        rooms = {r["index"]: r for r in self.records}
        bodies = content_set.catalogue_tool.load()["creation_code"]["bodies"]
        gives_way = {tuple(k) for b in bodies if b["name"] == "icc_12_111085"
                     for k in creation_code_keys.every_key(b)}
        for floor, (after, dx, dy) in self.LEADS_ON.items():
            with self.subTest(floor=floor):
                here, there = rooms[floor], rooms[after]
                walls = {(i["x"], i["y"]) for i in there["instances"] if i["object"] == 9}
                backs = {(i["x"], i["y"]) for i in there["instances"] if i["object"] == 124}
                stairs = [(i["x"] + dx, i["y"] + dy) for i in here["instances"] if i["object"] == 124]
                arrivals = [(x, y) for x, y in stairs if 0 <= x < there["width"] and 0 <= y < there["height"] and
                            (x - x % 16, y - y % 16) not in walls]
                self.assertTrue(arrivals)
                if floor in self.WAY_BACK:
                    # On a way back's 16-pixel strip.
                    on = [(x, y) for x, y in arrivals for bx, by in backs if bx <= x < bx + 16 and by <= y < by + 16]
                    self.assertTrue(on, "arrives on the way back")
                # (LAST TAKE's host hands the player a character made anew.)
                start = [[i["id"] for i in r["instances"] if i["object"] == 35] for r in (here, there)]
                if start[0]:
                    self.assertEqual(start[0], start[1])
                self.assertIn((after, start[1][0]), gives_way, "the start gives way to a carried player")

    def test_a_stair_to_the_next_room_finds_its_floor_after_it_in_the_play_order(self):
        # room_next of the floor, over the rooms the content orders (the demo
        # description's and the map files'); the way back finds the floor
        # before it (room_previous).
        d = self.description
        ordered = [r for r in d.get("rooms", []) + d.get("catalogue_rooms", []) + d["map_rooms"] if "order" in r]
        order = resource_tables.room_order(ordered)
        for floor, after in self.NEXT_IN_ORDER.items():
            with self.subTest(floor=floor):
                self.assertIn(floor, order)
                self.assertEqual(order[order.index(floor) + 1], after)

    # The story road's gates: the room, the room it leads to and the shift
    # its creation code gives the player.
    GATES = {243: (143901, 65, -584, 0), 68: (168901, 69, -568, -264)}

    def test_each_story_gate_arrives_on_open_floor_where_the_start_gives_way(self):
        rooms = {r["index"]: r for r in self.records}
        bodies = content_set.catalogue_tool.load()["creation_code"]["bodies"]
        gives_way = {tuple(k) for b in bodies if b["name"] == "icc_12_111085"
                     for k in creation_code_keys.every_key(b)}
        for room, (gate, after, dx, dy) in self.GATES.items():
            with self.subTest(room=room):
                here, there = rooms[room], rooms[after]
                walls = {(i["x"], i["y"]) for i in there["instances"] if i["object"] == 9}
                gates = [i for i in here["instances"] if i["object"] == 124 and i["id"] == gate]
                self.assertEqual(len(gates), 1)
                self.assertIn("icc_%d_%d" % (room, gate), {b["name"] for b in bodies})
                x, y = gates[0]["x"] + 16 + dx, gates[0]["y"] + 8 + dy
                self.assertTrue(0 <= x < there["width"] and 0 <= y < there["height"])
                self.assertNotIn((x - x % 16, y - y % 16), walls)
                start, = [i["id"] for i in there["instances"] if i["object"] == 35]
                self.assertIn((after, start), gives_way)

    def test_the_prologue_holds_its_talker_and_the_car_it_is_left_by(self):
        # The talker holds the first player when it is made: the player comes
        # before it in the room's order. The car the player boards once the
        # talk is over is the level data's car (its creation code turns it),
        # and no exit zone leads out beside it.
        room, = [r for r in self.records if r["index"] == 15]
        objects = [i["object"] for i in room["instances"]]
        self.assertEqual([objects.count(o) for o in (2077, 35, 236, 2174, 38)], [1, 1, 1, 0, 1])
        self.assertLess(objects.index(35), objects.index(2077), "the player is there when the talker is made")
        car, = [i for i in room["instances"] if i["object"] == 236]
        self.assertEqual(car["id"], 101862)
        bodies = content_set.catalogue_tool.load()["creation_code"]["bodies"]
        keyed = {tuple(k) for b in bodies if b["kind"] == "instance" for k in b["keys"] if k[0] == 15}
        self.assertLessEqual(keyed, {(15, i["id"]) for i in room["instances"]}, "every keyed instance is placed")
        # Lit: the room's lamps and lights stand in it.
        self.assertTrue({668, 1749} <= set(objects))

    def test_the_first_level_s_start_cabin_shows_short_effects_and_devices(self):
        # A player meets them from the menu, in the cabin the level starts
        # in, where no enemy stands: the spark emitter, a glint spot, the
        # triple pulse glow, two rosettes and two small devices.
        room, = [r for r in self.records if r["index"] == 11]
        cabin = [i for i in room["instances"] if i["x"] < 240 and i["y"] < 192]
        objects = [i["object"] for i in cabin]
        for wanted in (2206, 1561, 820, 1929, 273):
            self.assertIn(wanted, objects)
        self.assertGreaterEqual(sum(o in (660, 661, 1748, 1193) for o in objects), 2)
        self.assertFalse({170, 186, 877, 933, 1356, 1464, 1531} & set(objects))

    def test_the_enemies_of_the_floors_are_figures_in_their_faction_s_colours(self):
        objects = {r["index"]: r for r in content_set.catalogue_tool.load()["objects"]["records"]}
        given = {r["index"]: r for r in self.description["catalogue_objects"]}
        sprites = {r["index"]: r for r in self.description["sprites"] + self.description["catalogue_sprites"]}
        enemy_kinds = {170, 186, 877, 933, 1356, 1464, 1531}
        colours = {}
        for room in self.records:
            for instance in room["instances"]:
                if instance["object"] not in enemy_kinds:
                    continue
                picture = sprites[given[instance["object"]]["sprite"]]["picture"]
                faction = [w for w in ("Gang", "Mafia", "Police", "Cartel", "Guard", "Trooper")
                           if objects[instance["object"]]["name"].startswith("obj" + w)]
                with self.subTest(object=instance["object"]):
                    self.assertEqual(picture["pattern"], "figure")
                    self.assertEqual(len(faction), 1)
                    colours.setdefault(faction[0], set()).add(picture["colour"])
        self.assertTrue(all(len(c) == 1 for c in colours.values()), colours)
        self.assertEqual(len({min(c) for c in colours.values()}), len(colours), "one palette per faction")


if __name__ == "__main__":
    unittest.main()
