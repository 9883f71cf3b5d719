import contextlib
import copy
import io
import json
import os
import tempfile
import unittest

from tools.content import catalogue_tool as tool


def small_catalogue():
    """A sound catalogue with a bit of every kind."""
    def kind(key, records, **extra):
        data = {"kind": key}
        data.update(extra)
        data["records"] = records
        return data

    return {
        "objects": kind("objects", [
            {"index": 0, "name": "objMenu", "parent": -1},
            {"index": 36, "name": "objPlayerParent"},
            {"index": 324, "name": "objPlayerGunner", "aliases": ["objPlayableI"], "parent": 36},
            {"index": 325, "parent": 324},
        ], count=400, constants="0, 36, 324-325",
            groups=[{"name": "objGunnerFamily", "members": [324, 325]}]),
        "sprites": kind("sprites", [{"index": 3, "name": "sprIcon", "frames": 2}, {"index": 7}],
                        count=8, constants="3-7"),
        "backgrounds": kind("backgrounds", [{"index": 2, "name": "bgSky"}], count=3),
        "sounds": kind("sounds", [{"index": 4}], count=5),
        "fonts": kind("fonts", [{"index": 0, "name": "fntMenu"}], count=1),
        "rooms": kind("rooms", [{"index": 1, "name": "rmFirst", "width": 640, "height": 360}], count=2),
        "paths": kind("paths", []),
        "globals": kind("globals", [
            {"index": 48, "name": "hard_mode", "slot": "given", "aliases": ["view_turn_mode"],
             "given_names": ["hard_mode", "view_turn_mode"]},
            {"index": 50, "slot": "given"},
            {"index": 49, "name": "alpha", "slot": "assigned"},
            {"index": 51, "name": "beta", "slot": "assigned"},
        ], first_assigned=48),
        "instance_variables": kind("instance_variables", [
            {"index": 41, "name": "x", "slot": "given", "builtin": True},
            {"index": 48, "name": "ammo", "slot": "given", "given_names": ["ammo"]},
            {"index": 49, "name": "state", "slot": "assigned"},
            {"index": 53, "name": "aim_direction", "slot": "given", "given_names": ["aim_direction"]},
            {"index": 63, "name": "facing", "slot": "given", "aliases": ["enemy_aim_direction"],
             "given_names": ["facing", "aim_direction"], "conflicts": ["aim_direction"]},
        ], first_assigned=48, retired="50-51"),
    }


def problems_of(catalogue):
    return tool.check(catalogue)


class CatalogueChecksTest(unittest.TestCase):
    def test_small_catalogue_is_sound(self):
        self.assertEqual(problems_of(small_catalogue()), [])

    def test_the_committed_catalogue_is_sound(self):
        catalogue = tool.load()
        self.assertEqual(tool.check(catalogue), [])
        objects = {r["index"]: r for r in catalogue["objects"]["records"]}
        self.assertEqual(catalogue["objects"]["count"], 2334)
        self.assertEqual(objects[36]["name"], "objPlayerParent")
        self.assertEqual(objects[324]["parent"], 36)
        globals_ = {r["index"]: r for r in catalogue["globals"]["records"]}
        self.assertEqual(globals_[936]["name"], "hard_mode")
        self.assertIn("view_turn_mode", globals_[936]["aliases"])

    def test_each_rule_names_the_record(self):
        # (what to break, words the message must hold)
        def edit(path, value):
            def apply(c):
                target = c
                for key in path[:-1]:
                    target = target[key]
                target[path[-1]] = value
            return apply

        def add_record(key, record):
            return lambda c: c[key]["records"].append(record)

        cases = [
            ("duplicate index", add_record("objects", {"index": 36, "name": "objOther"}),
             ["objects.json", "record 36 (objOther)", "index also used by", "objPlayerParent"]),
            ("duplicate name", add_record("objects", {"index": 37, "name": "objMenu"}),
             ["record 37 (objMenu)", "name objMenu also used by", "record 0"]),
            ("alias equal to another name", edit(["objects", "records", 1, "aliases"], ["objPlayableI"]),
             ["record 324 (objPlayerGunner)", "name objPlayableI also used by", "record 36"]),
            ("name repeated as alias", edit(["objects", "records", 1, "aliases"], ["objPlayerParent"]),
             ["record 36 (objPlayerParent)", "given twice"]),
            ("missing parent", edit(["objects", "records", 3, "parent"], 399),
             ["record 325", "parent 399 does not exist"]),
            ("index beyond the count", add_record("objects", {"index": 400, "name": "objFar"}),
             ["record 400 (objFar)", "not below the count 400"]),
            ("negative index", add_record("sounds", {"index": -1}),
             ["sounds.json", "record -1", "negative"]),
            ("constants beyond the count", edit(["sprites", "constants"], "3-8"),
             ["sprites.json", "constants", "8 is not below the count 8"]),
            ("constants out of order", edit(["sprites", "constants"], "5, 3"),
             ["sprites.json", "constants", "not above"]),
            ("bad name", edit(["fonts", "records", 0, "name"], "fnt Menu"),
             ["fonts.json", "record 0", "not a usable name"]),
            ("generated-looking name", edit(["sounds", "records", 0, "name"], "sound_9"),
             ["sounds.json", "record 4 (sound_9)", "generated name"]),
            ("unknown field", edit(["rooms", "records", 0, "colour"], 3),
             ["rooms.json", "record 1 (rmFirst)", "unknown field colour"]),
            ("field of the wrong type", edit(["objects", "records", 1, "solid"], 1),
             ["record 36 (objPlayerParent)", "solid must be true or false"]),
            ("bad slot mark", edit(["globals", "records", 0, "slot"], "guessed"),
             ["globals.json", "record 48 (hard_mode)", "slot must be"]),
            ("assigned record without a number", edit(["globals", "records", 3, "index"], None),
             ["globals.json", "record None (beta)", "has no slot yet"]),
            ("given slot taken by an assigned record", add_record("globals", {"index": 51, "name": "new",
                                                                               "slot": "given"}),
             ["record 51 (new)", "index also used by", "(beta)", "keeps its number"]),
            ("assigned record on a retired number", edit(["instance_variables", "records", 2, "index"], 51),
             ["record 51 (state)", "retired number 51"]),
            ("bad retired list", edit(["instance_variables", "retired"], "9-3"),
             ["instance_variables.json: retired", "backwards"]),
            ("given name held by another slot",
             edit(["instance_variables", "records", 1, "given_names"], ["ammo", "facing"]),
             ["record 48 (ammo)", "facing is given number 48", "record 63 (facing)", "conflicts"]),
            ("given name that is no name", edit(["instance_variables", "records", 1, "given_names"], ["ammo", "nope"]),
             ["record 48 (ammo)", "given name nope is neither"]),
            ("conflict whose other slot is not given the name",
             edit(["instance_variables", "records", 3, "given_names"], []),
             ["record 63 (facing)", "conflict aim_direction holds at", "(aim_direction)", "not given that name"]),
            ("conflict that is not a given name",
             edit(["instance_variables", "records", 4, "given_names"], ["facing"]),
             ["record 63 (facing)", "conflict aim_direction is not one of its given names"]),
            ("given names on an assigned slot", edit(["instance_variables", "records", 2, "given_names"], ["state"]),
             ["record 49 (state)", "only a given slot has given names"]),
            ("sprite without a record", edit(["objects", "records", 1, "sprite"], 5),
             ["record 36 (objPlayerParent)", "sprite 5 has no record in sprites.json"]),
            ("mask without a record", edit(["objects", "records", 1, "mask"], 6),
             ["record 36 (objPlayerParent)", "mask 6 has no record"]),
            ("collision partner without a record", edit(["objects", "records", 1, "collisions"], [0, 7]),
             ["record 36 (objPlayerParent)", "collision partner 7 has no record"]),
            ("built-in variable above the built-ins", edit(["instance_variables", "records", 0, "index"], 60),
             ["instance_variables.json", "record 60 (x)", "built-in variables have ids below 48"]),
            ("user variable among the built-ins", edit(["instance_variables", "records", 1, "index"], 12),
             ["record 12 (ammo)", "user variables have ids from 48 up"]),
            ("group member missing", edit(["objects", "groups", 0, "members"], [324, 326]),
             ["group objGunnerFamily", "member 326 does not exist"]),
            ("group named like an object", edit(["objects", "groups", 0, "name"], "objMenu"),
             ["group objMenu", "also used by an object"]),
            ("object alias of a missing object",
             edit(["instance_variables", "records", 4, "object_aliases"], {"aim_direction": [324, 399]}),
             ["record 63 (facing)", "object alias aim_direction names object 399, which has no record"]),
            ("object alias that the slot already has",
             edit(["instance_variables", "records", 4, "object_aliases"], {"facing": [324]}),
             ["record 63 (facing)", "object alias facing is already a name of this slot"]),
            ("object alias without objects",
             edit(["instance_variables", "records", 4, "object_aliases"], {"aim_direction": []}),
             ["record 63 (facing)", "object alias aim_direction must list object indexes"]),
            ("object aliases not a map", edit(["instance_variables", "records", 4, "object_aliases"], ["x"]),
             ["record 63 (facing)", "object_aliases must map names"]),
            ("object alias that is no name",
             edit(["instance_variables", "records", 4, "object_aliases"], {"aim direction": [324]}),
             ["record 63 (facing)", "'aim direction' is not a usable name"]),
        ]
        for what, breaker, words in cases:
            with self.subTest(what):
                catalogue = small_catalogue()
                breaker(catalogue)
                text = "\n".join(problems_of(catalogue))
                for w in words:
                    self.assertIn(w, text)

    def test_rooms_keep_the_limits_of_the_rooms_table(self):
        def room(**fields):
            def apply(c):
                c["rooms"]["records"][0].update(fields)
            return apply

        placed = lambda n, obj=0: [{"id": 100000 + i, "object": obj} for i in range(n)]  # noqa: E731
        cases = [
            ("nine backgrounds", room(backgrounds=[{}] * 9), ["record 1 (rmFirst)", "9 backgrounds, at most 8"]),
            ("nine views", room(views=[{}] * 9), ["record 1 (rmFirst)", "more than 8 views"]),
            ("1025 placed instances", room(instances=placed(1025)), ["1025 placed instances, at most 1024"]),
            ("instance id twice", room(instances=[{"id": 100005, "object": 0}, {"id": 100005, "object": 36}]),
             ["instance id 100005 used twice"]),
            ("instance id outside the id table", room(instances=[{"id": 5, "object": 0}]),
             ["instance id 5 outside 100000 to 219999"]),
            ("instance without an id", room(instances=[{"object": 0}]), ["lacks its id field"]),
            ("instance of an unknown object", room(instances=[{"id": 5, "object": 7}]),
             ["instance 5 places object 7", "does not list"]),
            ("tile of an unknown background", room(tiles=[{"background": 1}]),
             ["a tile names background 1"]),
            ("layer of an unknown background", room(backgrounds=[{"background": 0}]),
             ["a background layer names background 0"]),
            ("width beyond 16 bits", room(width=40000), ["width out of range"]),
            ("views not a list", room(views={"visible": 1}), ["views must be a list of objects"]),
            ("order not a number", room(order="first"), ["order must be a whole number"]),
        ]
        for what, breaker, words in cases:
            with self.subTest(what):
                catalogue = small_catalogue()
                breaker(catalogue)
                text = "\n".join(problems_of(catalogue))
                for w in words:
                    self.assertIn(w, text)
        catalogue = small_catalogue()
        catalogue["rooms"]["records"].append({"index": 0, "order": 0})
        catalogue["rooms"]["records"][0]["order"] = 0
        self.assertIn("two rooms share a play-order number", "\n".join(problems_of(catalogue)))
        catalogue = small_catalogue()
        room(order=0, backgrounds=[{"background": 2}] * 8, instances=placed(1024, 324), tiles=[{"background": 2}],
             views=[{"visible": 1}] * 8)(catalogue)
        self.assertEqual(problems_of(catalogue), [], "the limits themselves pass")

    def test_parent_cycles_are_found_once(self):
        for chain in ([(36, 36)], [(36, 324)], [(0, 325), (36, 0)]):
            with self.subTest(chain=chain):
                catalogue = small_catalogue()
                by_index = {r["index"]: r for r in catalogue["objects"]["records"]}
                for child, parent in chain:
                    by_index[child]["parent"] = parent
                cycles = [p for p in problems_of(catalogue) if "parent cycle" in p]
                self.assertEqual(len(cycles), 1, cycles)
                self.assertIn("objects.json: record", cycles[0])

    def test_unreadable_files_are_named(self):
        with tempfile.TemporaryDirectory() as folder:
            tool.save(small_catalogue(), folder)
            with open(os.path.join(folder, "fonts.json"), "w") as f:
                f.write("{\"records\": [")
            os.remove(os.path.join(folder, "rooms.json"))
            with self.assertRaises(tool.CatalogueError) as caught:
                tool.load(folder)
            text = "\n".join(caught.exception.problems)
            self.assertIn("fonts.json: not valid JSON", text)
            self.assertIn("rooms.json: cannot be read", text)


def scoped_catalogue():
    """The small catalogue where the gunner family's code reaches 63 by
    aim_direction, which holds at 53 for every other object."""
    catalogue = small_catalogue()
    catalogue["instance_variables"]["records"][4]["object_aliases"] = {"aim_direction": [324]}
    return catalogue


class ObjectScopedNamesTest(unittest.TestCase):
    def test_a_name_reaches_the_slot_scoped_to_the_object_or_its_nearest_ancestor(self):
        catalogue = scoped_catalogue()
        catalogue["instance_variables"]["records"].append(
            {"index": 70, "name": "gunner_aim", "slot": "given", "object_aliases": {"aim_direction": [325]}})
        # (object, name, the id its code reaches)
        cases = [
            (324, "aim_direction", 63),   # scoped to the object
            (325, "aim_direction", 70),   # its own scope before its parent's
            (36, "aim_direction", 53),    # the parent of the scoped object keeps the name's slot
            (0, "aim_direction", 53),     # an unrelated object too
            (324, "facing", 63),          # names of the whole catalogue still hold
            (324, "ammo", 48),
            (324, "nope", None),
        ]
        for obj, name, want in cases:
            with self.subTest(object=obj, name=name):
                self.assertEqual(tool.resolve_variable(catalogue, obj, name), want)
        catalogue["instance_variables"]["records"][-1]["object_aliases"] = {"aim_direction": [324]}
        self.assertIn("object alias aim_direction of object 324 is also an object alias of",
                      "\n".join(problems_of(catalogue)))

    def test_each_numbered_row_that_misses_its_slot_is_named(self):
        # (row, words the message must hold); rows 1 and 2 hold and are not named
        holding = [[324, "aim_direction", 63], [36, "aim_direction", 53]]
        cases = [
            ([325, "aim_direction", 53], ["row 3 (object 325, aim_direction, 53)",
                                          "aim_direction reaches variable 63 in the code of object 325"]),
            ([0, "facing", 48], ["row 3 (object 0, facing, 48)", "reaches variable 63", "object 0 (objMenu)"]),
            ([399, "ammo", 48], ["row 3 (object 399, ammo, 48)", "object 399 has no record"]),
            ([324, "ammo", 47], ["row 3 (object 324, ammo, 47)", "variable 47 has no record"]),
            ([324, "nope", 48], ["row 3", "nope is no name of the catalogue for object 324 (objPlayerGunner)"]),
            (["324", "ammo", 48], ["row 3 [\"324\", \"ammo\", 48]", "must be [object index"]),
            ([324, "ammo"], ["row 3", "must be [object index"]),
        ]
        catalogue = scoped_catalogue()
        self.assertEqual(tool.check_numbered(catalogue, holding), [])
        for row, words in cases:
            with self.subTest(row=row):
                problems = tool.check_numbered(catalogue, holding + [row], "rows.json")
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith("rows.json: row 3"), problems[0])
                for w in words:
                    self.assertIn(w, problems[0])

    def test_the_committed_rows_hold(self):
        path = os.path.join(os.path.dirname(__file__), "catalogue", "numbered_variables.json")
        rows = tool.load_numbered(path)
        self.assertGreater(len(rows), 0)
        self.assertEqual(tool.check_numbered(tool.load(), rows), [])

    def test_check_command_fails_on_a_row_and_names_it(self):
        with tempfile.TemporaryDirectory() as folder:
            tool.save(scoped_catalogue(), folder)
            table = os.path.join(folder, "rows.json")
            for rows, status in (([[324, "aim_direction", 63]], 0), ([[325, "aim_direction", 53]], 1)):
                with self.subTest(rows=rows):
                    with open(table, "w") as f:
                        json.dump({"rows": rows}, f)
                    err = io.StringIO()
                    with contextlib.redirect_stderr(err):
                        self.assertEqual(tool.main(["check", "--catalogue", folder, "--numbered", table]), status)
                    if status:
                        self.assertIn("rows.json: row 1 (object 325, aim_direction, 53)", err.getvalue())
            with open(table, "w") as f:
                f.write("{\"rows\": 3}")
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                self.assertEqual(tool.main(["check", "--catalogue", folder, "--numbered", table]), 1)
            self.assertIn("must be an object with a \"rows\" list", err.getvalue())
            with contextlib.redirect_stderr(io.StringIO()), self.assertRaises(SystemExit) as caught:
                tool.main(["headers", "--catalogue", folder, "--out", folder, "--numbered", table])
            self.assertEqual(caught.exception.code, 2)

    def test_header_lists_scoped_names_and_a_namespace_per_object(self):
        text = tool.headers(scoped_catalogue())["catalogue/ObjectVariables.h"]
        self.assertIn('{ObjectId(324), "aim_direction", VariableId(63)},', text)
        self.assertIn("namespace objPlayerGunner {\ninline constexpr VariableId aim_direction = VariableId(63);\n}",
                      text)
        self.assertIn("namespace objPlayableI = objPlayerGunner;", text)
        empty = tool.headers(small_catalogue())["catalogue/ObjectVariables.h"]
        self.assertIn("inline constexpr std::array<ObjectVariableName, 0> kObjectVariableNames{};", empty)


class SlotAssignmentTest(unittest.TestCase):
    def test_new_records_take_free_numbers_in_name_order(self):
        data = {"first_assigned": 48, "retired": "52", "records": [
            {"index": 48, "name": "given_a", "slot": "given"},
            {"index": 50, "slot": "given"},
            {"name": "zeta", "slot": "assigned"},
            {"name": "alpha", "slot": "assigned"},
            {"name": "mid", "slot": "assigned"},
        ]}
        kind = tool.KIND_BY_KEY["globals"]
        self.assertEqual(tool.new_slots(kind, data), {"alpha": 49, "mid": 51, "zeta": 53})

    def test_existing_numbers_never_change(self):
        # Saved games hold variable ids: a new name sorting before the old
        # ones, or a given slot below them, must not move them.
        catalogue = small_catalogue()
        before = {r["name"]: r["index"] for r in catalogue["globals"]["records"] if r.get("name")}
        catalogue["globals"]["records"] += [{"name": "aardvark", "slot": "assigned"},
                                             {"index": 47, "name": "low", "slot": "given"}]
        tool.assign(catalogue)
        after = {r["name"]: r["index"] for r in catalogue["globals"]["records"] if r.get("name")}
        for name, index in before.items():
            self.assertEqual(after[name], index, name)
        self.assertEqual(after["aardvark"], 52)
        again = copy.deepcopy(catalogue)
        tool.assign(catalogue)
        self.assertEqual(catalogue, again)
        self.assertEqual(problems_of(catalogue), [])

    def test_assign_skips_retired_numbers(self):
        catalogue = small_catalogue()
        catalogue["instance_variables"]["records"].append({"name": "fresh", "slot": "assigned"})
        tool.assign(catalogue)
        slots = {r.get("name"): r["index"] for r in catalogue["instance_variables"]["records"]}
        self.assertEqual(slots["fresh"], 52)

    def test_assign_command_numbers_new_records_only(self):
        with tempfile.TemporaryDirectory() as folder:
            catalogue = small_catalogue()
            catalogue["instance_variables"]["records"][2]["index"] = 90
            catalogue["instance_variables"]["records"].append({"name": "fresh", "slot": "assigned"})
            tool.save(catalogue, folder)
            self.assertEqual(tool.main(["assign", "--catalogue", folder]), 0)
            with open(os.path.join(folder, "instance_variables.json")) as f:
                records = json.load(f)["records"]
            self.assertEqual([r["index"] for r in records], [41, 48, 49, 53, 63, 90])

    def test_assign_command_refuses_a_clash_it_cannot_settle(self):
        with tempfile.TemporaryDirectory() as folder:
            catalogue = small_catalogue()
            catalogue["globals"]["records"].append({"index": 49, "name": "given_late", "slot": "given"})
            tool.save(catalogue, folder)
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                self.assertEqual(tool.main(["assign", "--catalogue", folder]), 1)
            self.assertIn("record 49 (given_late): index also used by", err.getvalue())


class HeadersTest(unittest.TestCase):
    def test_names_aliases_and_generated_names(self):
        files = tool.headers(small_catalogue())
        objects = files["catalogue/Objects.h"]
        self.assertIn("objPlayerGunner = 324,", objects)
        self.assertIn("objPlayableI = 324,", objects)
        self.assertIn("object_325 = 325,", objects)
        self.assertIn("{ObjectId(325), ObjectId(324)},", objects)
        self.assertIn("{ObjectId(0), ObjectId(-1)},", objects)
        self.assertIn("inline constexpr ObjectId objGunnerFamily[] = {ObjectId(324), ObjectId(325)};", objects)
        self.assertIn("inline constexpr int kObjectIdCount = 400;", objects)
        globals_ = files["catalogue/Globals.h"]
        self.assertIn("view_turn_mode = 48,", globals_)
        self.assertIn("global_50 = 50,", globals_)
        self.assertIn("inline constexpr std::array<PathId, 0> kPathIdList{};", files["catalogue/Resources.h"])
        self.assertIn('{"objPlayableI", ObjectId::objPlayableI},', files["catalogue/CatalogueNames.h"])

    def test_keywords_get_an_underscore(self):
        catalogue = small_catalogue()
        catalogue["instance_variables"]["records"][1]["name"] = "delete"
        text = tool.headers(catalogue)["catalogue/InstanceVariables.h"]
        self.assertIn("delete_ = 48,", text)

    def test_command_writes_only_changed_headers(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "catalogue")
            out = os.path.join(folder, "out")
            os.makedirs(source)
            tool.save(small_catalogue(), source)
            stamp = os.path.join(folder, "stamp")
            self.assertEqual(tool.main(["headers", "--catalogue", source, "--out", out, "--stamp", stamp]), 0)
            self.assertTrue(os.path.exists(stamp))
            header = os.path.join(out, "catalogue", "Objects.h")
            os.utime(header, (1, 1))
            self.assertEqual(tool.main(["headers", "--catalogue", source, "--out", out]), 0)
            self.assertEqual(os.stat(header).st_mtime, 1)

    def test_command_refuses_a_broken_catalogue(self):
        with tempfile.TemporaryDirectory() as folder:
            catalogue = small_catalogue()
            catalogue["objects"]["records"][3]["parent"] = 399
            tool.save(catalogue, folder)
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                status = tool.main(["headers", "--catalogue", folder, "--out", os.path.join(folder, "out")])
            self.assertEqual(status, 1)
            self.assertIn("objects.json: record 325: parent 399 does not exist", err.getvalue())
            self.assertFalse(os.path.exists(os.path.join(folder, "out")))

    def test_headers_needs_a_folder(self):
        with contextlib.redirect_stderr(io.StringIO()), self.assertRaises(SystemExit) as caught:
            tool.main(["headers"])
        self.assertEqual(caught.exception.code, 2)


if __name__ == "__main__":
    unittest.main()
