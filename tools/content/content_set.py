#!/usr/bin/env python3
"""Builds the game's data tables from a description of its resources.

A description is a JSON object with a list of records per kind
("backgrounds", "fonts", "objects", "rooms", "sounds", "sprites"; the
record fields are those of resource_tables.py) and an optional "config"
object whose "globals" and "variables" set the script's variable counts.

The configuration table always carries the game's full resource counts
(GAME_COUNTS), so that indexes of the description keep their meaning in
the full game. The entries are written under "GL/" with the application
name in front of each table's suffix.

Command line:
    content_set.py build --json FILE --out FOLDER    writes the tables as files
    content_set.py dump KIND FILE                    prints a table file
"""
import argparse
import json
import os
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content import config_table, resource_tables  # noqa: E402

APPLICATION = "qwv2"

# The game's resource counts: 2334 objects; for the other kinds one past
# the highest index the game's code names.
GAME_COUNTS = {
    "objects": 2334,
    "sprites": 4079,
    "backgrounds": 69,
    "rooms": 387,
    "sounds": 157,
    "fonts": 94,
}


def table_name(kind):
    return "GL/%s_%s.bin" % (APPLICATION, kind)


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def build_tables(description, counts=None):
    """(name, bytes) pairs: the configuration table and the six tables."""
    counts = dict(GAME_COUNTS if counts is None else counts)
    config = dict(counts)
    for key in ("globals", "variables"):
        config[key] = description.get("config", {}).get(key, 0)
    entries = [(table_name("config"), config_table.build_config(**config))]
    for kind in resource_tables.KINDS:
        records = description.get(kind, [])
        entries.append((table_name(kind), resource_tables.BUILDERS[kind](records, counts[kind])))
    return entries


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    b = sub.add_parser("build", help="write the tables of a description")
    b.add_argument("--json", required=True)
    b.add_argument("--out", required=True)
    d = sub.add_parser("dump", help="print a table file")
    d.add_argument("kind", choices=resource_tables.KINDS)
    d.add_argument("file")
    args = parser.parse_args(argv)
    if args.command == "dump":
        return resource_tables.main(["dump", args.kind, args.file])
    try:
        entries = build_tables(load(args.json))
    except resource_tables.TableError as error:
        print("%s: %s" % (args.json, error), file=sys.stderr)
        return 1
    for name, data in entries:
        path = os.path.join(args.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
