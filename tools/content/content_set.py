#!/usr/bin/env python3
"""Builds the game's data tables from the catalogue and a description.

The tables hold every record of the game catalogue (tools/content/catalogue:
objects with their parents, sprites, backgrounds, sounds, fonts, rooms with
their views, backgrounds, tiles, placed instances and play-order numbers)
and the records of a description: a JSON object with a list of records per
kind ("backgrounds", "fonts", "objects", "rooms", "sounds", "sprites"; the
record fields are those of resource_tables.py) and an optional "config"
object whose "globals" and "variables" set the script's variable counts. A
description may not use an index the catalogue holds.

The configuration table carries the game's full resource counts (the
catalogue's counts), so that indexes keep their meaning in the full game.
The objects' input mappings (input_mappings.py) come with them. The entries
are written under "GL/" with the application name in front of each table's
suffix.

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

from tools.content import catalogue_tool, collision_tables, config_table, input_mappings, resource_tables  # noqa: E402

APPLICATION = "qwv2"

# Catalogue fields under the names the tables give them.
FIELD_NAMES = {"origin_x": "x_origin", "origin_y": "y_origin"}
# Catalogue fields the tables do not hold.
DROPPED_FIELDS = {"aliases", "subsystem"}


def game_counts(catalogue):
    """The game's resource counts: 2334 objects; for the other kinds one past
    the highest index the game's code names."""
    return {kind: catalogue[kind]["count"] for kind in resource_tables.KINDS}


def catalogue_records(catalogue, kind):
    """The catalogue's records of a kind in the tables' form."""
    records = []
    for record in catalogue[kind]["records"]:
        out = {}
        for field, value in record.items():
            if field in DROPPED_FIELDS:
                continue
            out[FIELD_NAMES.get(field, field)] = int(value) if isinstance(value, bool) else value
        records.append(out)
    return records


def table_name(kind):
    return "GL/%s_%s.bin" % (APPLICATION, kind)


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def build_tables(description, catalogue=None):
    """(name, bytes) pairs: the configuration table, the six resource tables
    and the two collision tables, of the catalogue (the committed one when
    None) and the description, and the objects' input mappings."""
    if catalogue is None:
        catalogue = catalogue_tool.load()
    problems = catalogue_tool.check(catalogue)
    if problems:
        raise resource_tables.TableError("the catalogue breaks a rule: " + "; ".join(problems))
    counts = game_counts(catalogue)
    config = dict(counts)
    for key in ("globals", "variables"):
        config[key] = description.get("config", {}).get(key, 0)
    entries = [(table_name("config"), config_table.build_config(**config))]
    merged = {}
    for kind in resource_tables.KINDS:
        records = catalogue_records(catalogue, kind)
        held = {r["index"]: r for r in records}
        for record in description.get(kind, []):
            known = held.get(record.get("index"))
            if known is not None:
                raise resource_tables.TableError("%s: index %d of the description is the catalogue's %s" % (
                    kind, record["index"], known.get("name", "record")))
        records = sorted(records + list(description.get(kind, [])), key=lambda r: r.get("index", -1))
        merged[kind] = records
        entries.append((table_name(kind), resource_tables.BUILDERS[kind](records, counts[kind])))
    entries.append((table_name(collision_tables.SUFFIXES["events"]),
                    collision_tables.build_events(merged["objects"], counts["objects"])))
    entries.append((table_name(collision_tables.SUFFIXES["masks"]), collision_tables.build_masks(merged["sprites"])))
    try:
        entries.append((table_name("input_mappings"), input_mappings.build(catalogue=catalogue)))
    except input_mappings.MappingError as error:
        raise resource_tables.TableError("input mappings: %s" % error)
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
