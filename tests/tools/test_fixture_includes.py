"""A game test file that includes another folder's fixture is found (tools/test_links.py)."""
import os
import tempfile
import unittest

from tools import test_links

# A small tree: the HUD's tests and their world, the doors' world, the
# shared presets, the game root's own test headers and a source header.
TREE = {
    "Software/Code/menus/hud/Hud.h": "",
    "tests/support/LevelRoom.h": "",
    "tests/Software/Code/DemoApp.h": "",
    "tests/Software/Code/menus/hud/HudWorld.h": '#include "tests/support/LevelRoom.h"\n',
    "tests/Software/Code/world/doors/DoorWorld.h": "",
}

# the including file's text | the fixtures of another folder it includes
CASES = [
    ('#include "HudWorld.h"', []),
    ('#include "Software/Code/menus/hud/HudWorld.h"', []),
    ('#include "tests/support/LevelRoom.h"', []),
    ('#include "Software/Code/menus/hud/Hud.h"', []),
    ('#include "tests/Software/Code/DemoApp.h"', []),
    ('#include "tests/Software/Code/world/doors/DoorWorld.h"', ["tests/Software/Code/world/doors/DoorWorld.h"]),
    # Found below tests/ before the source root, as the compiler finds it.
    ('#include "Software/Code/world/doors/DoorWorld.h"', ["tests/Software/Code/world/doors/DoorWorld.h"]),
    ('#include "../../world/doors/DoorWorld.h"', ["tests/Software/Code/world/doors/DoorWorld.h"]),
    ('  #  include "Software/Code/world/doors/DoorWorld.h"', ["tests/Software/Code/world/doors/DoorWorld.h"]),
    ('#include "Software/Code/world/doors/Missing.h"', []),
]


class ForeignFixtures(unittest.TestCase):
    def test_each_include_is_resolved_as_the_compiler_does(self):
        for text, expected in CASES:
            with self.subTest(text), tempfile.TemporaryDirectory() as root:
                for path, body in TREE.items():
                    os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(body)
                with open(os.path.join(root, "tests/Software/Code/menus/hud/hud_test.cpp"), "w",
                          encoding="utf-8") as f:
                    f.write(text + "\n")
                found = test_links.foreign_fixtures(root)
                self.assertEqual(test_links.foreign_fixtures(os.path.join(os.path.relpath(root), ".")), found,
                                 "a root named from the working folder finds the same")
                self.assertEqual(found.get("tests/Software/Code/menus/hud/hud_test.cpp", []), expected)
                self.assertEqual(sorted(found), ["tests/Software/Code/menus/hud/hud_test.cpp"] if expected else [],
                                 "no other file of the tree reaches into another folder")

    def test_the_tree_keeps_every_fixture_in_its_folder_or_in_support(self):
        root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
        found = test_links.foreign_fixtures(root)
        self.assertEqual(found, {}, "a world or helper two folders' tests share belongs in tests/support/")


if __name__ == "__main__":
    unittest.main()
