"""When the content folder is made again: only when the content's inputs
changed (or part of it is gone), and the tool says which it did. The
content itself is a small stand-in here; the inputs are files of the test's
own, changed between runs."""
import contextlib
import fcntl
import io
import os
import shutil
import tempfile
import time
import unittest
from unittest import mock

from tools.content import content_set, fonts, prepare, wad


class PrepareWhenInputsChangeTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.out = os.path.join(self.folder.name, "game")
        self.input = os.path.join(self.folder.name, "demo.json")
        self.write_input("{}")
        self.builds = 0
        self.demo_room = None
        patch = mock.patch.dict(os.environ)
        patch.start()
        self.addCleanup(patch.stop)
        os.environ.pop("QWV2_DEMO_ROOM", None)
        os.environ.pop("QWV2_DEMO_CHARACTER", None)
        os.environ.pop(prepare.CACHE_VARIABLE, None)
        self.demo_character = None

        def build_entries(demo_room=None, demo_character=None):
            self.builds += 1
            self.demo_room = demo_room
            self.demo_character = demo_character
            return [("GL/table.bin", b"build %d" % self.builds)]

        self.real_input_files = prepare.input_files
        for name, stand_in in (("build_entries", build_entries), ("input_files", lambda: [self.input])):
            patch = mock.patch.object(prepare, name, stand_in)
            patch.start()
            self.addCleanup(patch.stop)

    def write_input(self, text):
        with open(self.input, "w", encoding="utf-8") as f:
            f.write(text)

    def run_tool(self):
        """(builds made by the run, what the tool said), with the environment
        as the test set it."""
        before = self.builds
        said = io.StringIO()
        with contextlib.redirect_stdout(said):
            self.assertEqual(prepare.main(["--out", self.out]), 0)
        return self.builds - before, said.getvalue()

    def test_content_is_made_again_only_when_needed(self):
        archive = os.path.join(self.out, prepare.ARCHIVE)
        # what happens before the run, whether it makes the content, what it says
        cases = [
            ("first run", lambda: None, 1, "preparing the content in %s (none was made there yet)"),
            ("nothing changed", lambda: None, 0, "the content in %s is up to date"),
            ("an input changed", lambda: self.write_input('{"rooms": []}'), 1,
             "preparing the content in %s (its inputs changed)"),
            ("nothing changed since", lambda: None, 0, "the content in %s is up to date"),
            ("an input went", lambda: os.remove(self.input), 1, "preparing the content in %s (its inputs changed)"),
            ("the archive went", lambda: os.remove(archive), 1,
             "preparing the content in %s (part of it is missing)"),
            ("a run was cut short", self.cut_short, 1,
             "preparing the content in %s (its last preparation is not known to have finished)"),
            ("a demo room chosen", lambda: self.set_demo_room("179"), 1,
             "preparing the content in %s (its inputs changed)"),
            ("the same demo room", lambda: None, 0, "the content in %s is up to date"),
            ("no demo room again", lambda: self.set_demo_room(""), 1,
             "preparing the content in %s (its inputs changed)"),
            ("a demo character chosen", lambda: self.set_variable("QWV2_DEMO_CHARACTER", "185"), 1,
             "preparing the content in %s (its inputs changed)"),
            ("the same demo character", lambda: None, 0, "the content in %s is up to date"),
            ("another demo character", lambda: self.set_variable("QWV2_DEMO_CHARACTER", "763"), 1,
             "preparing the content in %s (its inputs changed)"),
            ("no demo character again", lambda: self.set_variable("QWV2_DEMO_CHARACTER", ""), 1,
             "preparing the content in %s (its inputs changed)"),
        ]
        for name, before, builds, says in cases:
            with self.subTest(name):
                before()
                made, said = self.run_tool()
                self.assertEqual(made, builds)
                self.assertEqual(said, says % self.out + "\n")
                self.assertTrue(os.path.exists(archive))
        self.assertEqual(self.demo_room, None, "the last build had no demo room")
        self.assertEqual(self.demo_character, None, "nor a demo character")

    def test_a_refresh_never_touches_a_level_a_user_saved_in_the_folder(self):
        """The editor saves levels in the program's working folder, which is
        the content folder: making the content again, however it comes
        about, writes only the tool's own files and leaves every level
        file as it was, among them levels named like the tool's files."""
        levels = {}
        for name in ("HARBOUR", "qwv2_data_desktop", "gamecontrollerdb", ".generated-content"):
            levels[name + ".qwv"] = b"%s\n1\n0\n0\n0" % name.encode()
            for extension in (".obj", ".tls", ".wll"):
                levels[name + "_0" + extension] = b"7\n64\n32\n5\n0\n"
        cache = os.path.join(self.folder.name, "cache")
        # what happens before the run (each one makes the content again)
        cases = [
            ("an input changed", lambda: self.write_input('{"rooms": [1]}')),
            ("the archive went", lambda: os.remove(os.path.join(self.out, prepare.ARCHIVE))),
            ("a run was cut short", self.cut_short),
            ("an input changed, copied from the cache", lambda: (self.set_variable(prepare.CACHE_VARIABLE, cache),
                                                                 self.write_input('{"rooms": [2]}'))),
            ("the archive went, copied from the cache", lambda: os.remove(os.path.join(self.out, prepare.ARCHIVE))),
        ]
        self.run_tool()
        for name, data in levels.items():
            with open(os.path.join(self.out, name), "wb") as f:
                f.write(data)
        for name, before in cases:
            with self.subTest(name):
                before()
                made, said = self.run_tool()
                self.assertTrue(said.startswith("preparing") or said.startswith("copying"), said)
                for level, data in levels.items():
                    with open(os.path.join(self.out, level), "rb") as f:
                        self.assertEqual(f.read(), data, level)

    def test_a_demo_room_that_is_no_number_stops_the_tool(self):
        self.set_demo_room("level")
        said = io.StringIO()
        with contextlib.redirect_stderr(said):
            self.assertEqual(prepare.main(["--out", self.out]), 1)
        self.assertIn("QWV2_DEMO_ROOM=level is not a room index", said.getvalue())
        self.assertEqual(self.builds, 0)

    def test_a_demo_character_that_is_no_playable_character_stops_the_tool(self):
        for value, message in (("roller", "QWV2_DEMO_CHARACTER=roller is not an object index"),
                               ("50", "QWV2_DEMO_CHARACTER=50 is not a playable character")):
            with self.subTest(value):
                self.set_variable("QWV2_DEMO_CHARACTER", value)
                said = io.StringIO()
                with contextlib.redirect_stderr(said):
                    self.assertEqual(prepare.main(["--out", self.out]), 1)
                self.assertIn(message, said.getvalue())
        self.assertEqual(self.builds, 0)

    def set_demo_room(self, value):
        self.set_variable("QWV2_DEMO_ROOM", value)

    def set_variable(self, name, value):
        patch = mock.patch.dict(os.environ, {name: value})
        patch.start()
        self.addCleanup(patch.stop)

    def cut_short(self):
        """A run that wrote its unfinished marker and stopped."""
        with open(os.path.join(self.out, prepare.MARKER), "w", encoding="ascii") as f:
            f.write(prepare.marker_text())

    def run_tool_into(self, out):
        before = self.builds
        said = io.StringIO()
        with contextlib.redirect_stdout(said):
            self.assertEqual(prepare.main(["--out", out]), 0)
        return self.builds - before, said.getvalue()

    def test_the_cache_makes_each_content_once_and_copies_it_into_every_folder(self):
        cache = os.path.join(self.folder.name, "cache")
        self.set_variable(prepare.CACHE_VARIABLE, cache)
        out = [os.path.join(self.folder.name, "game%d" % i) for i in range(4)]
        copied = "copying the content in %s from " + cache + "/"
        # folder, what happens before the run, builds made, what the run says
        # first, the build whose archive the folder then holds
        cases = [
            ("a first folder", 0, lambda: None, 1, "preparing the content in " + cache + "/", 1),
            ("another folder, the same inputs", 1, lambda: None, 0, copied % out[1], 1),
            ("the first folder again", 0, lambda: None, 0, "the content in %s is up to date" % out[0], 1),
            ("an input changed", 2, lambda: self.write_input('{"rooms": []}'), 1,
             "preparing the content in " + cache + "/", 2),
            ("a demo room chosen", 3, lambda: self.set_demo_room("179"), 1,
             "preparing the content in " + cache + "/", 3),
            ("back to no demo room, into a folder of the first inputs", 1, lambda: self.set_demo_room(""), 0,
             copied % out[1], 2),
            ("the cached content cut short", 3, lambda: self.cut_cached_short(cache, out[3]), 1,
             "preparing the content in " + cache + "/", 4),
        ]
        for name, folder, before, builds, says, holds in cases:
            with self.subTest(name):
                before()
                made, said = self.run_tool_into(out[folder])
                self.assertEqual(made, builds)
                self.assertTrue(said.startswith(says), said)
                with open(os.path.join(out[folder], prepare.ARCHIVE), "rb") as f:
                    self.assertIn(b"build %d" % holds, f.read())
                self.assertTrue(os.path.exists(os.path.join(out[folder], prepare.CONTROLLERS)))
                made, said = self.run_tool_into(out[folder])
                self.assertEqual((made, said), (0, "the content in %s is up to date\n" % out[folder]),
                                 "a copied folder is whole")

    def cut_cached_short(self, cache, out):
        """The demo room's folder gone and every content of the cache left
        with its unfinished marker."""
        self.set_demo_room("179")
        shutil.rmtree(out)
        for name in os.listdir(cache):
            if os.path.isdir(os.path.join(cache, name)):
                with open(os.path.join(cache, name, prepare.MARKER), "w", encoding="ascii") as f:
                    f.write(prepare.marker_text())

    def test_the_cache_forgets_contents_unused_for_two_days_unless_in_use(self):
        cache = os.path.join(self.folder.name, "cache")
        self.set_variable(prepare.CACHE_VARIABLE, cache)
        old = time.time() - prepare.CACHE_KEEP_SECONDS - 60
        # name, marker age (None: no marker), whether another process holds
        # its lock, whether it is kept
        cases = [("stale", old, False, False), ("recent", time.time() - 60, False, True),
                 ("stale, in use", old, True, True), ("no marker", None, False, False)]
        held_locks = []
        for name, when, in_use, _ in cases:
            os.makedirs(os.path.join(cache, name))
            if when is not None:
                marker = os.path.join(cache, name, prepare.MARKER)
                with open(marker, "w", encoding="ascii") as f:
                    f.write(prepare.marker_text("old"))
                os.utime(marker, (when, when))
            if in_use:
                lock = open(os.path.join(cache, name + ".lock"), "w", encoding="ascii")
                self.addCleanup(lock.close)
                fcntl.flock(lock, fcntl.LOCK_EX)
                held_locks.append(lock)
        made, _ = self.run_tool_into(os.path.join(self.folder.name, "game"))
        self.assertEqual(made, 1)
        for name, _, _, kept in cases:
            with self.subTest(name):
                self.assertEqual(os.path.isdir(os.path.join(cache, name)), kept)

    def test_the_demo_entries_are_read_from_the_cache_and_made_there_once(self):
        cache = os.path.join(self.folder.name, "cache")
        # what the cache holds before, its entries read, builds made
        cases = [("no cache variable", None, [("GL/table.bin", b"build 1")], 1),
                 ("an empty cache", "", [("GL/table.bin", b"build 2")], 1),
                 ("the content made before", "", [("GL/table.bin", b"build 2")], 0)]
        for name, variable, entries, builds in cases:
            with self.subTest(name):
                if variable is None:
                    os.environ.pop(prepare.CACHE_VARIABLE, None)
                else:
                    self.set_variable(prepare.CACHE_VARIABLE, cache)
                before = self.builds
                with contextlib.redirect_stdout(io.StringIO()):
                    self.assertEqual([(n, bytes(d)) for n, d in prepare.demo_entries()], entries)
                self.assertEqual(self.builds - before, builds)
        # The folder that tests copy from holds the same archive.
        made, _ = self.run_tool_into(self.out)
        self.assertEqual(made, 0)
        with open(os.path.join(self.out, prepare.ARCHIVE), "rb") as f:
            self.assertEqual(f.read(), prepare.wad.build_wad([("GL/table.bin", b"build 2")]))

    def test_real_content_is_kept_whatever_the_inputs(self):
        os.makedirs(self.out)
        with open(os.path.join(self.out, prepare.ARCHIVE), "wb") as f:
            f.write(b"real content")
        for text in ("{}", '{"rooms": []}'):
            self.write_input(text)
            made, said = self.run_tool()
            self.assertEqual(made, 0)
            self.assertEqual(said, "keeping the content archive already in %s\n" % self.out)

    def test_the_inputs_are_the_tools_files_and_the_glyphs(self):
        files = self.real_input_files()
        tool = os.path.dirname(os.path.abspath(prepare.__file__))
        for name in ("prepare.py", "loading_pictures.py", "demo.json", os.path.join("catalogue", "objects.json")):
            self.assertIn(os.path.join(tool, name), files)
        self.assertTrue(any(path.startswith(os.path.join(tool, "shaders") + os.sep) for path in files))
        self.assertIn(fonts.UNIFONT, files)
        self.assertFalse([path for path in files if "__pycache__" in path or path.endswith(".pyc")])


class DescribedTablesCacheTest(unittest.TestCase):
    """content_set.py build with the cache: the tables of a description of
    the tool's folder are made once per stamp of the inputs and read from the
    cache after; other descriptions are made every time. The tables are a
    stand-in that counts its builds; the tool's folder is the test's own."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.tool = os.path.join(self.folder.name, "tool")
        os.makedirs(self.tool)
        self.input = os.path.join(self.tool, "demo.json")
        self.other = os.path.join(self.folder.name, "elsewhere.json")
        for path in (self.input, self.other):
            with open(path, "w", encoding="utf-8") as f:
                f.write("{}")
        self.cache = os.path.join(self.folder.name, "cache")
        self.builds = 0
        patch = mock.patch.dict(os.environ)
        patch.start()
        self.addCleanup(patch.stop)
        for name in ("QWV2_DEMO_ROOM", "QWV2_DEMO_CHARACTER", prepare.CACHE_VARIABLE):
            os.environ.pop(name, None)

        def build_tables(description, demo_room=None):
            self.builds += 1
            return [("GL/qwv2_rooms.bin", b"build %d room %s" % (self.builds, str(demo_room).encode())),
                    ("GL/qwv2_config.bin", b"config")]

        for target, name, stand_in in ((content_set, "build_tables", build_tables),
                                       (prepare, "input_files", lambda: [self.input]),
                                       (prepare, "TOOL_DIR", self.tool)):
            patch = mock.patch.object(target, name, stand_in)
            patch.start()
            self.addCleanup(patch.stop)

    def build(self, description, out):
        said = io.StringIO()
        with contextlib.redirect_stdout(said):
            self.assertEqual(content_set.main(["build", "--json", description, "--out", out,
                                               "--archive", out + ".wad"]), 0)
        with open(os.path.join(out, "GL", "qwv2_rooms.bin"), "rb") as f:
            rooms = f.read()
        return rooms, said.getvalue()

    def change_input(self):
        with open(self.input, "w", encoding="utf-8") as f:
            f.write('{"rooms": []}')

    def cut_cached_short(self):
        for name in os.listdir(self.cache):
            if os.path.isdir(os.path.join(self.cache, name)):
                with open(os.path.join(self.cache, name, prepare.MARKER), "w", encoding="ascii") as f:
                    f.write(prepare.TABLES + "\n")

    def test_the_tables_are_made_once_per_stamp_and_read_from_the_cache(self):
        def cache_on():
            os.environ[prepare.CACHE_VARIABLE] = self.cache

        # name, what happens before, the description, the rooms table written, what the run says first
        cases = [
            ("no cache", lambda: None, self.input, b"build 1 room None", ""),
            ("a first run with the cache", cache_on, self.input, b"build 2 room None", "preparing the content in "),
            ("the same inputs", lambda: None, self.input, b"build 2 room None", ""),
            ("a description outside the tool's folder", lambda: None, self.other, b"build 3 room None", ""),
            ("an input changed", self.change_input, self.input, b"build 4 room None", "preparing the content in "),
            ("a demo room chosen", lambda: os.environ.update(QWV2_DEMO_ROOM="179"), self.input,
             b"build 5 room 179", "preparing the content in "),
            ("the same demo room", lambda: None, self.input, b"build 5 room 179", ""),
            ("the cached tables cut short", self.cut_cached_short, self.input, b"build 6 room 179",
             "preparing the content in "),
        ]
        for number, (name, before, description, rooms, says) in enumerate(cases):
            with self.subTest(name):
                before()
                out = os.path.join(self.folder.name, "out%d" % number)
                written, said = self.build(description, out)
                self.assertEqual(written, rooms)
                self.assertTrue(said.startswith(says), said)
                # The archive holds the folder's tables as wad.py wad --dir writes them.
                with open(out + ".wad", "rb") as f:
                    self.assertEqual(f.read(), wad.build_wad(wad.entries_from_folder(out)))
        self.assertEqual(len([n for n in os.listdir(self.cache) if os.path.isdir(os.path.join(self.cache, n))]), 3)


if __name__ == "__main__":
    unittest.main()
