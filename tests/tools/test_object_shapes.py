"""The shape census: every object the game meets by collision where the
content puts it has a collision shape of a size, and every wall piece of the
level editor's palette is drawn with the picture the palette shows."""
import collections
import os
import re
import unittest

from tools.content import catalogue_tool, content_set, prepare

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GAME_CODE = os.path.join(ROOT, "Software", "Code")
EDITOR_TABLES = os.path.join(GAME_CODE, "editor", "level_editor", "EditorTables.cpp")

# The runtime's collision queries whose arguments name the object looked for.
QUERY = re.compile(r"\b(place_meeting_at|place_meeting|instance_place|collision_[a-z_]+|position_meeting|"
                   r"instance_position)\s*\(")

# Objects that meet others at their own place, which no collision event or
# query target names: (object, why its shape matters).
SELF_TESTING = [
    (1398, "the stop target meets the bullets at its own place; a bullet that never meets it leaves the blast "
           "running"),
]

# The editor's markers: the editor finds one under its pointer by its shape,
# the sprite the marker is given when it is placed (object, what it marks).
EDITOR_MARKERS = [
    (10, "an enemy"),
    (11, "an object of the object palettes"),
    (1582, "the player's start"),
    (1583, "the level's vehicle"),
]

# The palette entries whose objects keep a picture of their own: the doors
# swing and the panes break on the frames of their own sprites in every
# room that places them (object: the pattern that draws it).
OWN_PICTURES = {25: "door", 26: "door", 682: "pane", 683: "pane"}


def sized(sprites, index):
    record = sprites.get(index)
    return bool(record and record.get("width", 0) > 0 and record.get("height", 0) > 0)


def wall_palette():
    """(object, sprite) of each entry of the editor's wall palette, in order."""
    with open(EDITOR_TABLES, encoding="utf-8") as f:
        text = f.read()
    table = re.search(r"kWalls\[\] = \{(.*?)\};", text, re.S).group(1)
    return [(int(o), int(s)) for o, s in re.findall(r"\{(\d+), (\d+)\}", table)]


def queried_names():
    """The object names the game's collision queries look for."""
    names = set()
    for folder, _, files in os.walk(GAME_CODE):
        for name in files:
            if not name.endswith(".cpp"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            for call in QUERY.finditer(text):
                depth, end = 0, call.end() - 1
                while end < len(text):
                    depth += {"(": 1, ")": -1}.get(text[end], 0)
                    if depth == 0:
                        break
                    end += 1
                names.update(re.findall(r"ObjectId::(\w+)", text[call.end():end]))
    return names


class ShapeCensusTest(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        description = content_set.load(prepare.DEMO)
        catalogue = catalogue_tool.load()

        def merged(kind):
            records = content_set._catalogue_content(description, kind,
                                                     content_set.catalogue_records(catalogue, kind))
            return {r["index"]: r for r in records + list(description.get(kind, []))}

        cls.objects = merged("objects")
        cls.sprites = merged("sprites")
        cls.by_name = {}
        for record in catalogue["objects"]["records"]:
            for name in [record.get("name")] + record.get("aliases", []):
                if name:
                    cls.by_name[name] = record["index"]
        cls.children = collections.defaultdict(list)
        for index, record in cls.objects.items():
            if record.get("parent", -1) >= 0:
                cls.children[record["parent"]].append(index)
        cls.placed = collections.defaultdict(set)
        for room in merged("rooms").values():
            for instance in room.get("instances") or []:
                cls.placed[instance["object"]].add(room["index"])

    def shape_of(self, index):
        """The sprite that gives the object its collision shape, or None."""
        record = self.objects[index]
        mask = record.get("mask", -1)
        shape = mask if mask >= 0 else record.get("sprite", -1)
        return shape if sized(self.sprites, shape) else None

    def family(self, index):
        found = [index]
        for child in self.children.get(index, []):
            found += self.family(child)
        return found

    def met_by_collision(self):
        """{object: why}: the holders and targets of the collision events,
        the targets of the game's collision queries and the self-testing
        objects, with every object derived from one of them."""
        why = {}
        for index, record in self.objects.items():
            for target in record.get("collisions") or []:
                why.setdefault(index, "its collision event with %d" % target)
                why.setdefault(target, "the collision event of %d" % index)
        for name in queried_names():
            if name in self.by_name:
                why.setdefault(self.by_name[name], "a collision query looks for it")
        for index, reason in SELF_TESTING:
            why.setdefault(index, reason)
        return {member: reason for index, reason in why.items() for member in self.family(index)}

    def test_the_query_scan_finds_the_objects_the_game_looks_for(self):
        names = queried_names()
        for name in ("objWall", "objSolidObstacle", "objPlayerParent", "objSightBlocker", "objSwingDoorB"):
            self.assertIn(name, names)

    def test_every_object_met_where_the_content_puts_it_has_a_shape(self):
        """A placed object, a wall piece of the editor's palette or an object
        that meets others by itself, met by collision, has a sprite or mask
        of a size."""
        palette = {o for o, _ in wall_palette()}
        wanted = set(self.placed) | palette | {index for index, _ in SELF_TESTING}
        missing = []
        for index, reason in sorted(self.met_by_collision().items()):
            if index not in wanted:
                continue
            record = self.objects[index]
            if self.shape_of(index) is None:
                where = sorted(self.placed.get(index, ()))[:3]
                missing.append("%d %s (%s; rooms %s)" % (index, record.get("name"), reason, where or "none"))
        self.assertEqual(missing, [], "objects met by collision without a shape")

    def test_the_editor_finds_its_markers_under_the_pointer(self):
        for index, marks in EDITOR_MARKERS:
            with self.subTest(marker=index, marks=marks):
                self.assertTrue(self.objects[index].get("collision"), "takes part in collisions")

    def test_the_stop_target_animates_over_a_picture_of_its_own(self):
        # Its create picks a whole frame from 0 to 4 and plays on from there;
        # its burst throws debris up to 16 pixels from its centre.
        sprite = self.shape_of(1398)
        self.assertIsNotNone(sprite)
        record = self.sprites[sprite]
        self.assertGreaterEqual(record.get("frames", 1), 5)
        self.assertEqual((record["x_origin"] * 2, record["y_origin"] * 2), (record["width"], record["height"]))
        self.assertLessEqual(max(record["width"], record["height"]), 32)
        self.assertIn("picture", record)
        users = [i for i, o in self.objects.items() if o.get("sprite") == sprite and i != 1398]
        self.assertEqual(users, [], "no other object is drawn with it")

    def test_every_wall_piece_is_drawn_with_the_picture_its_palette_shows(self):
        palette = wall_palette()
        self.assertEqual(len(palette), 16, "eight wall kinds in two orientations")
        for kind, (index, shown) in enumerate(palette):
            with self.subTest(kind=kind, object=index):
                record = self.objects[index]
                self.assertTrue(record.get("solid") or index in OWN_PICTURES, "solid")
                self.assertTrue(record.get("collision"), "takes part in collisions")
                drawn = record.get("sprite", -1)
                self.assertTrue(sized(self.sprites, drawn), "has a sprite of a size")
                pattern = self.sprites[drawn].get("picture", {}).get("pattern")
                if index in OWN_PICTURES:
                    self.assertEqual(pattern, OWN_PICTURES[index])
                    continue
                self.assertEqual(drawn, shown, "the sprite placed is the one the palette shows")
                self.assertEqual(pattern, "wall")
                self.assertNotIn(self.sprites[drawn]["picture"].get("kind"), ("door", "glass"))


if __name__ == "__main__":
    unittest.main()
