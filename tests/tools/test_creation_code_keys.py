import contextlib
import io
import json
import os
import tempfile
import unittest

from tools.content import catalogue_tool as tool
from tools.content import content_set
from tools.content import creation_code_keys as keys
from tests.tools.test_catalogue_tool import small_catalogue

ROOMS = {2, 19, 65, 87, 139, 184, 303, 343}


def bodies(*entries):
    return {"kind": "creation_code", "bodies": list(entries)}


def instance(name, count, *pairs):
    return {"name": name, "kind": "instance", "key_count": count, "keys": [list(p) for p in pairs]}


def room(name, count, *rooms):
    return {"name": name, "kind": "room", "key_count": count, "keys": list(rooms)}


def generated(body, *extra):
    """The body with keys only the generated content's rooms place."""
    return dict(body, generated_keys=[list(k) if isinstance(k, tuple) else k for k in extra])


SOUND = bodies(
    instance("icc_184_128771", 3, (184, 128771), (343, 128771), (303, 128766)),
    instance("icc_2_100133", 361, (2, 100133)),
    room("rcc_65", 4, 87, 65),
)


class CreationCodeChecksTest(unittest.TestCase):
    def test_sound_keys_pass(self):
        self.assertEqual(keys.check(SOUND, ROOMS), [])

    def test_each_rule_names_the_body(self):
        # (what is wrong, the bodies, words the message must hold)
        cases = [
            ("a key twice in one body", bodies(instance("icc_2_100133", 2, (2, 100133), (2, 100133))),
             ["icc_2_100133", "[2, 100133] is also a key of icc_2_100133"]),
            ("a key in two bodies", bodies(instance("icc_2_100133", 1, (2, 100133)),
                                           instance("icc_2_100134", 1, (2, 100134), (2, 100133))),
             ["body icc_2_100134", "also a key of icc_2_100133"]),
            ("a room in two room bodies", bodies(room("rcc_65", 1, 65), room("rcc_19", 2, 19, 65)),
             ["body rcc_19", "key 65 is also a key of rcc_65"]),
            ("a room without a room constant", bodies(room("rcc_4", 1, 4)),
             ["body rcc_4", "room 4 has no room constant"]),
            ("an instance key in a room without a constant", bodies(instance("icc_6_100000", 1, (6, 100000))),
             ["room 6 has no room constant"]),
            ("an id below the placed ids", bodies(instance("icc_2_99999", 1, (2, 99999))),
             ["instance id 99999 is not a placed id (100000 to 219999)"]),
            ("past the id table", bodies(instance("icc_2_220000", 1, (2, 220000))),
             ["instance id 220000 is not a placed id"]),
            ("a name after another key", bodies(instance("icc_343_128771", 2, (343, 128771), (184, 128771))),
             ["body icc_343_128771", "is named after its lowest key: icc_184_128771"]),
            ("the lowest id is not the lowest key", bodies(instance("icc_303_128766", 2, (184, 128771),
                                                                    (303, 128766))),
             ["named after its lowest key: icc_184_128771"]),
            ("a room body after a higher room", bodies(room("rcc_87", 2, 87, 65)),
             ["body rcc_87", "lowest key: rcc_65"]),
            ("fewer keys counted than given", bodies(instance("icc_2_100133", 1, (2, 100133), (19, 100133))),
             ["key_count must be a whole number of at least the 2 keys given"]),
            ("no count", bodies({"name": "rcc_65", "kind": "room", "keys": [65]}), ["rcc_65", "key_count"]),
            ("an unknown kind", bodies({"name": "x", "kind": "object", "key_count": 1, "keys": [65]}),
             ["body x", "kind must be"]),
            ("no keys", bodies(room("rcc_65", 1)), ["body rcc_65", "not both empty"]),
            ("no keys in either list", bodies(generated(room("rcc_65", 0))), ["body rcc_65", "not both empty"]),
            ("a generated key that is the level data's",
             bodies(instance("icc_2_100133", 1, (2, 100133)),
                    generated(instance("icc_19_100200", 0), (19, 100200), (2, 100133))),
             ["body icc_19_100200", "[2, 100133] is also a key of icc_2_100133"]),
            ("a generated room key twice", bodies(generated(room("rcc_19", 0), 19), generated(room("rcc_65", 0), 65, 19)),
             ["body rcc_65", "key 19 is also a key of rcc_19"]),
            ("a generated id past the id table", bodies(generated(instance("icc_2_220000", 0), (2, 220000))),
             ["instance id 220000 is not a placed id"]),
            ("a generated name after a higher key",
             bodies(generated(instance("icc_19_100200", 1, (19, 100200)), (2, 100300))),
             ["named after its lowest key: icc_2_100300"]),
            ("generated keys not a list", bodies(dict(room("rcc_65", 1, 65), generated_keys=87)), ["not both empty"]),
            ("a room key as a pair", bodies({"name": "rcc_65", "kind": "room", "key_count": 1, "keys": [[65, 1]]}),
             ["key [65, 1] is not a room"]),
            ("an instance key as a room", bodies({"name": "icc_65", "kind": "instance", "key_count": 1,
                                                  "keys": [65]}),
             ["key 65 is not a [room, instance id] pair"]),
            ("a name twice", bodies(room("rcc_65", 1, 65), {"name": "rcc_65", "kind": "room", "key_count": 1,
                                                             "keys": [87]}),
             ["name given twice"]),
            ("not a list of bodies", {"kind": "creation_code"}, ["must be an object of kind"]),
        ]
        for what, data, words in cases:
            with self.subTest(what):
                problems = keys.check(data, ROOMS)
                self.assertTrue(problems, "nothing found")
                for word in words:
                    self.assertTrue(any(word in p for p in problems), "%r not in %r" % (word, problems))

    def test_the_committed_keys_are_sound_and_counted(self):
        catalogue = tool.load()
        self.assertIn("creation_code", catalogue)
        self.assertEqual(tool.check(catalogue), [])
        data = catalogue["creation_code"]
        room_keys = [k for b in data["bodies"] if b["kind"] == "room" for k in b["keys"]]
        self.assertLessEqual(len(room_keys), 203, "the game has 203 rooms with room code")
        level_data = [b for b in data["bodies"] if b["keys"]]
        self.assertLessEqual(len(level_data), 578, "and 578 bodies")
        for body in data["bodies"]:
            if not body["keys"]:
                self.assertEqual(body["key_count"], 0, "%s: only the generated rooms have it" % body["name"])
        # The generated rooms' keys (the demo rooms, the floors of the map
        # files) stay out of the level data's keys.
        for room, ident in [(11, 111901), (12, 111085), (311, 131901), (104, 204601), (67, 170000)]:
            self.assertTrue(any([room, ident] in b.get("generated_keys", []) for b in data["bodies"]), (room, ident))
            self.assertFalse(any([room, ident] in b["keys"] for b in data["bodies"]), (room, ident))

    def test_the_content_tool_marks_the_content_it_writes(self):
        # The marker the game looks for before it registers the generated keys.
        entries = dict(content_set.build_tables({}))
        self.assertEqual(entries[keys.GENERATED_MARKER], keys.GENERATED_MARKER_TEXT)


class CreationCodeHeaderTest(unittest.TestCase):
    def test_tables_are_sorted_by_key(self):
        text = keys.header(SOUND, tool.BANNER)
        self.assertIn("icc_184_128771 = 0,", text)
        self.assertIn("rcc_65 = 2,", text)
        self.assertIn("inline constexpr int kCreationCodeBodyCount = 3;", text)
        self.assertIn('{"icc_184_128771", CreationCodeKind::Instance, 3},', text)
        order = [text.index(line) for line in (
            "{RoomId(2), 100133, CreationCodeBody::icc_2_100133},",
            "{RoomId(184), 128771, CreationCodeBody::icc_184_128771},",
            "{RoomId(303), 128766, CreationCodeBody::icc_184_128771},",
            "{RoomId(343), 128771, CreationCodeBody::icc_184_128771},")]
        self.assertEqual(order, sorted(order))
        self.assertLess(text.index("{RoomId(65), CreationCodeBody::rcc_65},"),
                        text.index("{RoomId(87), CreationCodeBody::rcc_65},"))

    def test_no_keys_give_empty_tables(self):
        text = keys.header(None, tool.BANNER)
        for table in ("InstanceCodeKey, 0> kInstanceCodeKeys{};", "RoomCodeKey, 0> kRoomCodeKeys{};",
                      "InstanceCodeKey, 0> kGeneratedInstanceCodeKeys{};", "RoomCodeKey, 0> kGeneratedRoomCodeKeys{};"):
            self.assertIn("inline constexpr std::array<" + table, text)

    def test_generated_keys_go_into_tables_of_their_own(self):
        data = bodies(generated(instance("icc_2_100133", 1, (2, 100133)), (104, 204601)),
                      generated(instance("icc_11_111901", 0), (11, 111901)), generated(room("rcc_19", 0), 19))
        self.assertEqual(keys.check(data, ROOMS | {11, 104}), [])
        text = keys.header(data, tool.BANNER)
        level = text[text.index("kInstanceCodeKeys[]"):text.index("kGeneratedInstanceCodeKeys")]
        self.assertIn("{RoomId(2), 100133, CreationCodeBody::icc_2_100133},", level)
        self.assertNotIn("204601", level)
        self.assertNotIn("111901", level)
        self.assertIn("inline constexpr std::array<RoomCodeKey, 0> kRoomCodeKeys{};", level)
        own = text[text.index("kGeneratedInstanceCodeKeys[]"):]
        self.assertLess(own.index("{RoomId(11), 111901, CreationCodeBody::icc_11_111901},"),
                        own.index("{RoomId(104), 204601, CreationCodeBody::icc_2_100133},"))
        self.assertIn("kGeneratedRoomCodeKeys[] = {\n    {RoomId(19), CreationCodeBody::rcc_19},", own)
        self.assertIn('kGeneratedContentMarker = "%s";' % keys.GENERATED_MARKER, text)

    def test_the_catalogue_command_checks_and_writes_the_keys(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "catalogue")
            out = os.path.join(folder, "out")
            os.makedirs(source)
            catalogue = small_catalogue()
            catalogue["rooms"]["constants"] = "1"
            tool.save(catalogue, source)
            path = os.path.join(source, keys.FILE)
            with open(path, "w", encoding="utf-8") as f:
                f.write(keys.dumps(bodies(room("rcc_1", 1, 1))))
            self.assertEqual(tool.main(["headers", "--catalogue", source, "--out", out]), 0)
            with open(os.path.join(out, keys.HEADER), encoding="utf-8") as f:
                self.assertIn("{RoomId(1), CreationCodeBody::rcc_1},", f.read())
            with open(path, "w", encoding="utf-8") as f:
                f.write(keys.dumps(bodies(room("rcc_0", 1, 0))))
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                self.assertEqual(tool.main(["check", "--catalogue", source]), 1)
            self.assertIn("room 0 has no room constant", err.getvalue())
            with open(path, "w", encoding="utf-8") as f:
                f.write("{")
            with contextlib.redirect_stderr(io.StringIO()) as err:
                self.assertEqual(tool.main(["check", "--catalogue", source]), 1)
            self.assertIn("creation_code.json: not valid JSON", err.getvalue())

    def test_dumps_reads_back(self):
        self.assertEqual(json.loads(keys.dumps(SOUND)), SOUND)


if __name__ == "__main__":
    unittest.main()
