import os
import struct
import tempfile
import unittest

from tools.content import catalogue_tool, content_set, input_mappings, prepare

CATALOGUE = catalogue_tool.load()
NAMES = input_mappings.object_indexes(CATALOGUE)


def description(*filters):
    return {"filters": list(filters)}


class InputMappingsTest(unittest.TestCase):
    def test_records_hold_own_codes_then_the_chains(self):
        made = description(
            {"objects": ["objPlayerParent"], "keys": [87, 16], "buttons": [0, 2]},
            {"objects": ["objWeaponRack"], "keys": [], "buttons": [1, 0], "chain": "objPlayerParent"},
            {"objects": ["objCreditsScroll"], "keys": [27], "buttons": [], "chain": "objWeaponRack"},
        )
        data = input_mappings.build(made, CATALOGUE)
        parsed = input_mappings.parse(data)
        self.assertEqual(parsed[NAMES["objPlayerParent"]], ([87, 16], [0, 2]))
        self.assertEqual(parsed[NAMES["objWeaponRack"]], ([87, 16], [1, 0, 2]))
        self.assertEqual(parsed[NAMES["objCreditsScroll"]], ([27, 87, 16], [1, 0, 2]))
        # Records in object order, each {index, key count, keys, button count, buttons}.
        first = min(parsed)
        self.assertEqual(struct.unpack_from("<i", data, 0)[0], first)
        self.assertEqual(len(data), 4 * sum(3 + len(k) + len(b) for k, b in parsed.values()))

    def test_a_chain_without_a_filter_or_a_loop_adds_nothing(self):
        made = description(
            {"objects": ["objWeaponRack"], "keys": [65], "buttons": [], "chain": "objSightBlocker"},
            {"objects": ["objCreditsScroll"], "keys": [27], "buttons": [], "chain": "objMainMenu"},
            {"objects": ["objMainMenu"], "keys": [13], "buttons": [], "chain": "objCreditsScroll"},
        )
        parsed = input_mappings.parse(input_mappings.build(made, CATALOGUE))
        self.assertEqual(parsed[NAMES["objWeaponRack"]], ([65], []))
        self.assertEqual(parsed[NAMES["objCreditsScroll"]], ([27, 13], []))
        self.assertEqual(parsed[NAMES["objMainMenu"]], ([13, 27], []))

    def test_bad_descriptions_are_refused(self):
        cases = {
            "unknown object": description({"objects": ["objNoSuchThing"], "keys": [1]}),
            "object twice": description({"objects": ["objWeaponRack"]}, {"objects": ["objWeaponRack"]}),
            "key outside the table": description({"objects": ["objWeaponRack"], "keys": [224]}),
            "negative button": description({"objects": ["objWeaponRack"], "buttons": [-1]}),
            "button 3": description({"objects": ["objWeaponRack"], "buttons": [3]}),
            "unknown chain": description({"objects": ["objWeaponRack"], "chain": "objNoSuchThing"}),
            "no filter list": {},
        }
        for name, made in cases.items():
            with self.subTest(name), self.assertRaises(input_mappings.MappingError):
                input_mappings.build(made, CATALOGUE)

    def test_the_game_table_covers_every_filtered_object(self):
        parsed = input_mappings.parse(input_mappings.build())
        self.assertEqual(len(parsed), 174)
        self.assertEqual(parsed[NAMES["objPlayerParent"]], ([87, 83, 65, 68, 16, 32], [0, 1, 2]))
        # The execution filter maps two buttons and asks the player's for the rest.
        self.assertEqual(parsed[1226], ([87, 83, 65, 68, 16, 32], [0, 1, 2]))

    def test_every_cut_table_reads_whole_records_or_fails(self):
        whole = input_mappings.build()
        data = whole[:struct.unpack_from("<i", whole, 4)[0] * 4 + 12 + 4 * 5]
        full = input_mappings.parse(whole)
        for length in range(len(data) + 1):
            try:
                parsed = input_mappings.parse(data[:length])
            except input_mappings.MappingError:
                continue
            for obj, codes in parsed.items():
                self.assertEqual(codes, full[obj], length)

    def test_the_content_tables_carry_the_mappings(self):
        entries = dict(content_set.build_tables({}))
        self.assertEqual(entries["GL/qwv2_input_mappings.bin"], input_mappings.build())


class ControllerDatabaseTest(unittest.TestCase):
    def test_lines_name_this_platform(self):
        lines = [l for l in input_mappings.controller_database().splitlines() if l and not l.startswith("#")]
        self.assertGreater(len(lines), 0)
        for line in lines:
            fields = line.rstrip(",").split(",")
            self.assertRegex(fields[0], r"^[0-9a-f]{32}$")
            self.assertIn("platform:Linux", fields)
            for field in fields[2:]:
                self.assertRegex(field, r"^[a-z]+:[a-z0-9.+-]+$|^platform:Linux$")

    def test_prepare_writes_the_database_beside_a_generated_archive(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(prepare.main(["--out", folder]), 0)
            with open(os.path.join(folder, "gamecontrollerdb.txt"), encoding="ascii") as f:
                self.assertEqual(f.read(), input_mappings.controller_database())
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, prepare.ARCHIVE), "wb") as f:
                f.write(b"real content")
            self.assertEqual(prepare.main(["--out", folder]), 0)
            self.assertFalse(os.path.exists(os.path.join(folder, "gamecontrollerdb.txt")))


if __name__ == "__main__":
    unittest.main()
