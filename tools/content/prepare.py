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
"""
import argparse
import os
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content import (atlases, catalogue_tool, content_set, fonts, input_mappings, loading_pictures,  # noqa: E402
                           localization, shaders, sounds, wad)

APPLICATION = "qwv2"
ARCHIVE = APPLICATION + "_data_desktop.wad"
MARKER = ".generated-content"
CONTROLLERS = "gamecontrollerdb.txt"

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo.json")


def build_entries(description=None):
    if description is None:
        description = content_set.load(DEMO)
    catalogue = catalogue_tool.load()
    tables = content_set.build_tables(description, catalogue)
    counts = content_set.game_counts(catalogue)
    # Catalogued sprites the description gives a size are drawn like its own.
    pictured = dict(description)
    pictured["sprites"] = list(description.get("sprites", [])) + content_set.described_records(
        description, "sprites", catalogue)
    pages = atlases.build_entries(pictured, counts["sprites"], counts["backgrounds"], counts["rooms"])
    # Likewise catalogued fonts the description gives a scale or charset.
    lettered = {"fonts": list(description.get("fonts", [])) + content_set.described_records(
        description, "fonts", catalogue)}
    return (tables + pages + atlases.button_entries() + loading_pictures.build_entries() +
            fonts.build_entries(lettered) + localization.build_entries(description) + shaders.build_entries() +
            sounds.build_entries(sounds.table_sound_names(description)))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="content folder to fill")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    archive = os.path.join(args.out, ARCHIVE)
    marker = os.path.join(args.out, MARKER)
    if os.path.exists(archive) and not os.path.exists(marker):
        print("keeping the content archive already in " + args.out)
        return 0
    wad.write_wad(archive, build_entries())
    with open(os.path.join(args.out, CONTROLLERS), "w", encoding="ascii", newline="\n") as f:
        f.write(input_mappings.controller_database())
    with open(marker, "w", encoding="ascii") as f:
        f.write(ARCHIVE + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
