#!/usr/bin/env python3
"""Prepares the game's content folder.

Writes the data archive "qwv2_data_desktop.wad" with the tables the program
reads so far: the configuration table, the six resource tables, the two
collision tables and the objects' input mappings under "GL/", made from the
demo content (demo.json) until the game's own rooms exist, the texture
atlases with their tables and the controller button pictures (under
"Atlases/"), the loading screen's splash pictures (under "GL/") and the
saving icon's page (under "Atlases/Sprites/"), the fonts made from GNU
Unifont (under "Fonts/"), the localisation table (under "Assets/"), the
shader programs (under "Shaders/") and the sounds ("Sounds/") and music
("Music/"), and the game-controller mapping database "gamecontrollerdb.txt"
beside it.
An archive already in the folder that this tool did not write (the real
content) is left alone, and so is the content folder's mapping database then.

The content is made again only when its inputs changed: the marker file
beside the archive keeps a stamp of them (every file of this tool, the
Unifont glyphs, the Ogg encoder's version and the Python that runs the
tool), and an archive whose stamp matches is kept. The tool says which it
did. QWV2_DEMO_ROOM=N (content_set.py) puts room N right after the
loader's room in the room order, and QWV2_DEMO_CHARACTER=N makes object N
the demo level's playable character; their values are part of the stamp,
so the content follows them.
With QWV2_CONTENT_CACHE=FOLDER the content is made once per stamp into that
folder and copied from there (the tests, which prepare many content folders
from the same inputs, set it); demo_entries() reads the demo content's
entries from there too.
"""
import argparse
import fcntl
import hashlib
import os
import shutil
import subprocess
import sys
import time

if __package__ in (None, ""):
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content import (atlases, catalogue_tool, content_set, fonts, input_mappings, loading_pictures,  # noqa: E402
                           localization, resource_tables, shaders, sounds, wad)

APPLICATION = "qwv2"
ARCHIVE = APPLICATION + "_data_desktop.wad"
MARKER = ".generated-content"
CONTROLLERS = "gamecontrollerdb.txt"
# A folder of content made before, by stamp (the tests set it).
CACHE_VARIABLE = "QWV2_CONTENT_CACHE"

TOOL_DIR = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.join(TOOL_DIR, "demo.json")


def build_entries(description=None, demo_room=None, demo_character=None):
    if description is None:
        description = content_set.load(DEMO)
    description = content_set.with_demo_character(description, demo_character)
    catalogue = catalogue_tool.load()
    tables = content_set.build_tables(description, catalogue, demo_room)
    counts = content_set.game_counts(catalogue)
    # Catalogued sprites and backgrounds the description gives a size are
    # drawn like its own.
    pictured = dict(description)
    pictured["sprites"] = list(description.get("sprites", [])) + content_set.described_records(
        description, "sprites", catalogue)
    pictured["backgrounds"] = list(description.get("backgrounds", [])) + content_set.described_records(
        description, "backgrounds", catalogue)
    pages = atlases.build_entries(pictured, counts["sprites"], counts["backgrounds"], counts["rooms"])
    # Likewise catalogued fonts the description gives a scale or charset.
    lettered = {"fonts": list(description.get("fonts", [])) + content_set.described_records(
        description, "fonts", catalogue)}
    return (tables + pages + atlases.button_entries() + loading_pictures.build_entries() +
            fonts.build_entries(lettered) + localization.build_entries(description) + shaders.build_entries() +
            sounds.build_entries(sounds.table_sound_names(description) + [
                r["name"] for r in content_set.described_records(description, "sounds", catalogue)]))


def input_files():
    """The files the content is made from: every file of this tool (its
    code, the descriptions, the catalogue, the shader sources, the art) and
    the Unifont glyphs."""
    files = []
    for folder, subfolders, names in os.walk(TOOL_DIR):
        subfolders[:] = sorted(d for d in subfolders if d != "__pycache__")
        files += [os.path.join(folder, name) for name in sorted(names) if not name.endswith(".pyc")]
    return files + [fonts.UNIFONT]


def encoder_version():
    """The Ogg encoder's version line; empty without one."""
    program = shutil.which(sounds.OGGENC)
    if program is None:
        return ""
    return subprocess.run([program, "--version"], capture_output=True, text=True, check=False).stdout.strip()


def inputs_stamp(files=None, demo_room=None, demo_character=None):
    """A digest of what the content is made from: the files (names and
    bytes), the Ogg encoder's version, the Python version, the demo room
    that QWV2_DEMO_ROOM names and the character QWV2_DEMO_CHARACTER names."""
    digest = hashlib.sha256()
    texts = [sys.version, encoder_version(), "demo room %s" % demo_room]
    if demo_character is not None:
        texts.append("demo character %s" % demo_character)
    for text in texts:
        digest.update(text.encode("utf-8") + b"\0")
    for path in input_files() if files is None else files:
        digest.update(path.encode("utf-8") + b"\0")
        try:
            with open(path, "rb") as f:
                data = f.read()
            digest.update(b"%d\0" % len(data) + data)
        except OSError:
            digest.update(b"missing\0")
    return digest.hexdigest()


def marker_text(stamp=None):
    return ARCHIVE + "\n" + ("" if stamp is None else "inputs " + stamp + "\n")


def reason_to_prepare(out, stamp):
    """Why the folder's content must be made (None when it is up to date)."""
    marker = os.path.join(out, MARKER)
    if not os.path.exists(marker):
        return "none was made there yet"
    if not os.path.exists(os.path.join(out, ARCHIVE)) or not os.path.exists(os.path.join(out, CONTROLLERS)):
        return "part of it is missing"
    with open(marker, encoding="ascii", errors="replace") as f:
        text = f.read()
    if text == marker_text():
        return "its last preparation is not known to have finished"
    return None if text == marker_text(stamp) else "its inputs changed"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="content folder to fill")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    if os.path.exists(os.path.join(args.out, ARCHIVE)) and not os.path.exists(os.path.join(args.out, MARKER)):
        print("keeping the content archive already in " + args.out)
        return 0
    try:
        demo_room = content_set.demo_room_from()
        demo_character = content_set.demo_character_from()
    except resource_tables.TableError as error:
        print("qwv2 content: %s" % error, file=sys.stderr)
        return 1
    stamp = inputs_stamp(demo_room=demo_room, demo_character=demo_character)
    reason = reason_to_prepare(args.out, stamp)
    if reason is None:
        print("the content in %s is up to date" % args.out)
        return 0
    cache = os.environ.get(CACHE_VARIABLE)
    if cache:
        return copy_from_cache(args.out, cache, stamp, demo_room, demo_character)
    print("preparing the content in %s (%s)" % (args.out, reason), flush=True)
    make_content(args.out, stamp, demo_room, demo_character)
    return 0


def make_content(out, stamp, demo_room, demo_character):
    """Writes the archive and the mapping database into the folder, the
    marker's stamp last."""
    archive = os.path.join(out, ARCHIVE)
    marker = os.path.join(out, MARKER)
    # Until the content is whole its marker holds no stamp, so that a run
    # cut short is made again.
    with open(marker, "w", encoding="ascii") as f:
        f.write(marker_text())
    wad.write_wad(archive, build_entries(demo_room=demo_room, demo_character=demo_character))
    with open(os.path.join(out, CONTROLLERS), "w", encoding="ascii", newline="\n") as f:
        f.write(input_mappings.controller_database())
    with open(marker, "w", encoding="ascii") as f:
        f.write(marker_text(stamp))


# How long a cached content nobody copied is kept.
CACHE_KEEP_SECONDS = 2 * 24 * 3600


def forget_unused(cache, stamp):
    """Removes the cache's other contents that were not copied for two days
    (each under its own lock, skipped while another process holds it), so
    that the cache does not grow with every change to the tool."""
    for name in os.listdir(cache):
        held = os.path.join(cache, name)
        if name == stamp or not os.path.isdir(held):
            continue
        try:
            if time.time() - os.path.getmtime(os.path.join(held, MARKER)) < CACHE_KEEP_SECONDS:
                continue
        except OSError:
            pass
        with open(held + ".lock", "w", encoding="ascii") as lock:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except OSError:
                continue
            shutil.rmtree(held, ignore_errors=True)


def cached(cache, key, reason, make):
    """The cache's folder of the key, made there first (make(folder)) when
    reason(folder) says why it must be. One process makes it while the
    others wait on the key's lock, so that tests started together make each
    once."""
    held = os.path.join(cache, key)
    os.makedirs(held, exist_ok=True)
    with open(os.path.join(cache, key + ".lock"), "w", encoding="ascii") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        why = reason(held)
        if why is not None:
            print("preparing the content in %s (%s)" % (held, why), flush=True)
            make(held)
            forget_unused(cache, key)
        os.utime(os.path.join(held, MARKER))
    return held


def cached_content(cache, stamp, demo_room, demo_character):
    """The cache's folder of the content of these inputs."""
    return cached(cache, stamp, lambda held: reason_to_prepare(held, stamp),
                  lambda held: make_content(held, stamp, demo_room, demo_character))


# The archive of a description's tables in its cache folder.
TABLES = "tables.wad"


def tables_key(description, demo_room=None, demo_character=None):
    """The cache's name for the tables of a description of this tool's
    folder: the inputs' stamp and the description's place among them."""
    digest = hashlib.sha256()
    for text in (inputs_stamp(demo_room=demo_room, demo_character=demo_character),
                 "tables of " + os.path.relpath(os.path.abspath(description), TOOL_DIR)):
        digest.update(text.encode("utf-8") + b"\0")
    return digest.hexdigest()


def cached_tables(cache, description, demo_room, demo_character, build):
    """The (name, bytes) tables of a description of this tool's folder
    (content_set.py build), from the cache's archive of them; build() makes
    them there first when the cache does not hold them. The tests that run
    the game's application on the demo description each write its tables."""
    key = tables_key(description, demo_room, demo_character)
    done = TABLES + "\ninputs " + key + "\n"

    def reason(held):
        try:
            with open(os.path.join(held, MARKER), encoding="ascii", errors="replace") as f:
                text = f.read()
        except OSError:
            return "none was made there yet"
        return None if text == done and os.path.exists(os.path.join(held, TABLES)) else "it is not whole"

    def make(held):
        marker = os.path.join(held, MARKER)
        with open(marker, "w", encoding="ascii") as f:
            f.write(TABLES + "\n")
        wad.write_wad(os.path.join(held, TABLES), build())
        with open(marker, "w", encoding="ascii") as f:
            f.write(done)

    return wad.read_wad(os.path.join(cached(cache, key, reason, make), TABLES))


def copy_from_cache(out, cache, stamp, demo_room, demo_character):
    """Copies the content of these inputs from the cache folder."""
    held = cached_content(cache, stamp, demo_room, demo_character)
    print("copying the content in %s from %s" % (out, held), flush=True)
    marker = os.path.join(out, MARKER)
    with open(marker, "w", encoding="ascii") as f:
        f.write(marker_text())
    for name in (ARCHIVE, CONTROLLERS):
        shutil.copyfile(os.path.join(held, name), os.path.join(out, name))
    with open(marker, "w", encoding="ascii") as f:
        f.write(marker_text(stamp))
    return 0


def demo_entries():
    """The demo content's archive entries as build_entries() makes them.
    With QWV2_CONTENT_CACHE set they are read from the cache's archive of
    the same inputs (made there first when missing), so that the tests that
    only look into the content do not make it again."""
    cache = os.environ.get(CACHE_VARIABLE)
    if not cache:
        return build_entries()
    held = cached_content(cache, inputs_stamp(), None, None)
    return wad.read_wad(os.path.join(held, ARCHIVE))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
