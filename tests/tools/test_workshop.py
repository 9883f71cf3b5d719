"""tools/workshop.py, run as a user runs it: a saved level published as an
item packs its header and floor-0 files into the package the game unpacks;
subscriptions flip in the list; a damaged list (one cut at any line end, or
without its closing line), an unknown item, a level whose save was stopped
or a level missing a file change nothing."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "workshop.py")

LEVEL_FILES = {
    "ALLEY.qwv": b"ALLEY\n3\n0\n",
    "ALLEY_0.obj": b"1582\n100\n100\n0\n",
    "ALLEY_0.tls": b"7\n16\n32\n1001\n",
    "ALLEY_0.wll": b"9\n32\n64\n0\n",
}


def unpack(data):
    """The entries of a level package, read as the game's unpacker reads it."""
    count, at, directory = data[0], 1, []
    for _ in range(count):
        end = data.index(b"\0", at)
        name = data[at:end].decode()
        (size,) = struct.unpack_from("<I", data, end + 1)
        directory.append((name, size))
        at = end + 5
    entries = {}
    for name, size in directory:
        entries[name] = data[at:at + size]
        at += size
    assert at == len(data), "bytes left over"
    return entries


class WorkshopToolTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.documents = os.path.join(folder.name, "Documents")
        self.store = os.path.join(self.documents, "My Games", "Steam")
        self.levels = os.path.join(folder.name, "levels")
        os.makedirs(self.levels)
        for name, data in LEVEL_FILES.items():
            with open(os.path.join(self.levels, name), "wb") as f:
                f.write(data)

    def run_tool(self, *args, code=0):
        env = dict(os.environ, XDG_DOCUMENTS_DIR=self.documents)
        done = subprocess.run([sys.executable, TOOL, *args], env=env, capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, code, done.stderr)
        return done.stdout

    def list_text(self):
        with open(os.path.join(self.store, "workshop.txt"), encoding="ascii") as f:
            return f.read()

    def test_a_published_level_is_an_item_of_its_four_files(self):
        level = os.path.join(self.levels, "ALLEY.qwv")
        self.assertEqual(self.run_tool("publish", level), "1001\n")
        self.assertEqual(self.run_tool("publish", level[:-4], "--owner", "other"), "1002\n")
        self.assertEqual(self.list_text(),
                         "# id owner subscribed file\n"
                         "1001 76561197960265729 0 1\n"
                         "1002 76561197960265730 0 2\n"
                         "# items: 2\n")
        for content in ("1", "2"):
            with open(os.path.join(self.store, "workshop", content + ".ugc"), "rb") as f:
                data = f.read()
            self.assertEqual(data[0], 4)
            self.assertEqual(unpack(data), LEVEL_FILES)
        self.assertEqual(self.run_tool("list"), "1001 own - 1\n1002 76561197960265730 - 2\n")

    def test_subscriptions_flip_and_unknown_items_are_refused(self):
        self.run_tool("publish", os.path.join(self.levels, "ALLEY.qwv"), "--owner", "other")
        self.run_tool("subscribe", "1001")
        self.assertIn("1001 76561197960265730 1 1\n", self.list_text())
        self.run_tool("unsubscribe", "1001")
        self.assertIn("1001 76561197960265730 0 1\n", self.list_text())
        before = self.list_text()
        self.run_tool("subscribe", "1234", code=1)
        self.assertEqual(self.list_text(), before)

    def test_a_damaged_list_or_a_missing_file_changes_nothing(self):
        os.makedirs(self.store)
        whole = "# id owner subscribed file\n1001 76561197960265729 0 1\n1002 76561197960265730 1 2\n# items: 2\n"
        cuts = [whole[:end + 1] for end in range(len(whole) - 1) if whole[end] == "\n"]
        for damaged in ["# id owner subscribed file\n1001 76561197960265729 0 1\n1001 2 0 2\n# items: 2\n", "",
                        "1001 76561197960265729 0 1\n# items: 1\n",
                        "# id owner subscribed file\n1001 76561197960265729 0 1\n# items: 1",
                        "# id owner subscribed file\n1001 76561197960265729 0 1\n",
                        "# id owner subscribed file\n1001 76561197960265729 0 1\n# items: 2\n"] + cuts:
            with open(os.path.join(self.store, "workshop.txt"), "w", encoding="ascii") as f:
                f.write(damaged)
            for args in (("publish", os.path.join(self.levels, "ALLEY.qwv")), ("subscribe", "1001"), ("list",)):
                with self.subTest(damaged=damaged, args=args):
                    self.run_tool(*args, code=1)
                    self.assertEqual(self.list_text(), damaged)
        self.assertFalse(os.path.exists(os.path.join(self.store, "workshop")))

        os.remove(os.path.join(self.store, "workshop.txt"))
        # A level whose save the editor was stopped in, then one missing a file.
        record = os.path.join(self.levels, "ALLEY.qwv.renames")
        with open(record, "w", encoding="ascii") as f:
            f.write("qwv2 renames 1\nALLEY_0.wll\n")
        self.run_tool("publish", os.path.join(self.levels, "ALLEY.qwv"), code=1)
        self.assertFalse(os.path.exists(os.path.join(self.store, "workshop.txt")))
        os.remove(record)
        os.remove(os.path.join(self.levels, "ALLEY_0.wll"))
        self.run_tool("publish", os.path.join(self.levels, "ALLEY.qwv"), code=1)
        self.assertFalse(os.path.exists(os.path.join(self.store, "workshop.txt")))

    def test_names_the_unpacker_refuses_are_refused_here(self):
        sys.path.insert(0, os.path.join(ROOT, "tools"))
        self.addCleanup(sys.path.remove, os.path.join(ROOT, "tools"))
        import workshop
        cases = {
            "five entries": [(f"e.ob{i}", b"") for i in range(5)],
            "a short name": [("ab", b"")],
            "a long name": [("n" * 252 + ".obj", b"")],
            "endings alike": [("a.obj", b""), ("b.obj", b"")],
            "an ending not letters or digits": [("a.ob-", b"")],
        }
        for why, entries in cases.items():
            with self.subTest(why=why):
                with self.assertRaises(workshop.WorkshopError):
                    workshop.pack(entries)
        self.assertEqual(workshop.pack([("n" * 251 + ".obj", b"x")])[0], 1)


if __name__ == "__main__":
    unittest.main()
