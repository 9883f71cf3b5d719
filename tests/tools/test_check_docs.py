"""The documents name only what is in the tree (tools/check_docs.py)."""
import os
import tempfile
import unittest

from tools import check_docs

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# A small tree: two game areas with a feature each, a floor, a script and
# the documents that describe them truly.
SOUND_TREE = {
    "cmake/RkGameFolders.cmake": "set(RK_GAME_FLOORS base)\nset(RK_GAME_AREAS menus world)\n",
    "tools/content/catalogue_tool.py": 'files["catalogue/Objects.h"] = ""\n',
    "scripts/run": "",
    "Software/Code/base/Registration.h": "",
    "Software/Code/menus/pause/PauseMenu.cpp": "struct PauseRows {};\n",
    "Software/Code/menus/pause/README.md": "# pause\n\nThe pause menu (`PauseMenu.cpp`, its rows `PauseRows`); it reads `base/Registration.h`.\n"
                                           "Its step (`PauseMenu`) and the base's `base/Registration`.\n",
    "Software/Code/world/gore/Blood.cpp": "",
    "Software/Code/world/gore/README.md": "# gore\n\nBlood (`Blood.cpp`) and the pause's `menus/pause/`\n(`PauseMenu.cpp`) on the next line.\n",
    "docs/architecture.md": "# Map\n\n| area | features |\n|---|---|\n| `menus/` | `pause/` |\n"
                            "| `world/` | `gore/` |\n\nThe floor `Software/Code/base/`.\n",
    "README.md": "# game\n\nRun `scripts/run`; the map is in [the docs](docs/architecture.md); saves go to\n"
                 "`savedata.vfs`, the headers to `catalogue/Objects.h`, the build to `build/game/`.\n",
}


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class DocumentsNameWhatIsInTheTree(unittest.TestCase):
    def test_the_tree_s_own_documents_are_current(self):
        self.assertEqual(check_docs.check(ROOT), [])

    def test_each_stale_name_is_reported_with_its_file_and_line(self):
        cases = [
            ("a sound tree", {}, None, []),
            ("a path the README names is gone", {"README.md": "# game\n\nRun `scripts/start`.\n"}, None,
             ["README.md:3: names `scripts/start`"]),
            ("a link to a document that is gone", {"README.md": "# game\n\nSee [this](docs/gone.md).\n"}, None,
             ["README.md:3: links to `docs/gone.md`"]),
            ("a folder README describes a file moved away",
             {"Software/Code/menus/pause/README.md": "# pause\n\nThe menu (`PauseMenu.cpp`) and `Blood.cpp`.\n"},
             None, ["Software/Code/menus/pause/README.md:3: names the file `Blood.cpp`"]),
            ("a file renamed under its README", {}, ("Software/Code/world/gore/Blood.cpp", "Software/Code/world/gore/Gore.cpp"),
             ["Software/Code/world/gore/README.md:3: names the file `Blood.cpp`"]),
            ("a folder README names a file without its extension that is nowhere",
             {"Software/Code/world/gore/README.md": "# gore\n\nBlood (`Blood.cpp`) and its step (`EnemyStandardStep`).\n"},
             None, ["Software/Code/world/gore/README.md:3: names `EnemyStandardStep`, which names nothing in the tree"]),
            ("a folder README names a file of another folder without its extension",
             {"Software/Code/world/gore/README.md": "# gore\n\nBlood (`Blood.cpp`) and the menu (`PauseMenu`).\n"},
             None, ["Software/Code/world/gore/README.md:3: names `PauseMenu`, which is not in Software/Code/world/gore/"]),
            ("a name without its extension that a top document names anywhere in the tree",
             {"README.md": SOUND_TREE["README.md"] + "The menu is `PauseMenu`, its rows `PauseRows`; `NoSuchThing`.\n"},
             None, ["README.md:5: names `NoSuchThing`, which names nothing in the tree"]),
            ("a game folder missing from the map", {"Software/Code/world/effects/Spark.cpp": ""}, None,
             ["docs/architecture.md: the game folder Software/Code/world/effects/ is not on the map"]),
            ("the map names a folder that is gone",
             {"docs/architecture.md": SOUND_TREE["docs/architecture.md"] + "| `world/` | `gore/`, `decals/` |\n"},
             None, ["docs/architecture.md:9: names `decals/`, which is not in the tree",
                    "docs/architecture.md:9: names the game folder world/decals/, which is gone"]),
        ]
        for name, changed, renamed, expected in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, {**SOUND_TREE, **changed})
                if renamed:
                    os.rename(os.path.join(root, renamed[0]), os.path.join(root, renamed[1]))
                faults = check_docs.check(root)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, start in zip(faults, expected):
                    self.assertTrue(fault.startswith(start), (fault, start))

    def test_a_planted_stale_path_fails_the_command(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**SOUND_TREE, "README.md": "# game\n\n`Software/Code/menus/options/`\n"})
            self.assertEqual(check_docs.main(["--root", root]), 1)
            write_tree(root, SOUND_TREE)
            self.assertEqual(check_docs.main(["--root", root]), 0)


if __name__ == "__main__":
    unittest.main()
