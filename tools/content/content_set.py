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

The variable counts default to what the catalogue needs: one past its
highest global slot and one past its highest instance-variable id. A
description may give larger counts; a smaller one is refused, since the
scripts' variables beyond it would have no slot.

The catalogue stays the one description of its records; a description only
supplies what the content needs and the catalogue leaves open:
    "catalogue_objects": records {"index", and any of "sprite", "mask",
        "depth", "solid", "visible", "collision"} for catalogued objects;
    "catalogue_sprites": records {"index", and any of "width", "height",
        "x_origin", "y_origin", "bbox_left", "bbox_right", "bbox_top",
        "bbox_bottom", "frames", "picture", "page"} for catalogued sprites,
        which then get their pictures like the description's own sprites,
        and "name" for a sprite the catalogue leaves unnamed (the name the
        game reads with sprite_get_name; the headers keep "sprite_N");
    "catalogue_backgrounds": records {"index", and any of "width",
        "height", "picture", "page"} for catalogued backgrounds, which then
        get their pictures like the description's own backgrounds;
    "catalogue_rooms": records {"index", and the room fields of
        resource_tables.py but "name"} that fill a catalogued room the
        catalogue gives no content (no more than its index and names), so
        that the room's creation code, registered by the game for the
        catalogued room, runs when it is entered; a room the catalogue
        furnishes may be given only the "tiles" it leaves out;
    "catalogue_fonts": records {"index", and any of "data", "scale",
        "charset", "kerning", "international", "international_scale",
        "segments", "glyphs", "tracking", "padding"} for
        catalogued fonts, which
        then get their font files like the description's own fonts (fonts.py).
    "catalogue_sounds": records {"index"} of catalogued sounds that get a
        sample file like the description's own sounds (sounds.py).
        The runtime finds a font's files by its name, so a catalogued font
        without one is written under the name the headers give it
        ("font_17").
    "catalogue_sounds": records {"index", and optionally "kind"} for
        catalogued sounds, which then get a placeholder tone like the
        description's own sounds; a catalogued sound without a name is
        written under the name the headers give it ("sound_91").
    "room_maps": a folder beside the description whose map files
        (room_maps.py) give catalogued rooms their content ("map_rooms"
        after loading); a room the catalogue furnishes takes the map's
        content when the map places every instance the catalogue places
        there, with the same id and object.
Naming a record the catalogue does not hold, a field outside these, or a
field the catalogue already gives, fails with a message naming the record.

The rooms are played in the order of their "order" numbers. The one switch
of the content, the environment variable QWV2_DEMO_ROOM=N (the room's
index), moves room N, with the rooms that follow it in that order, right
after the first room of the order, the progress loader's room: the loader's
splash, with the settings loaded, then leads straight into room N, a room
that goes on to the next room reaches the one after it in the order (a
chain of credit rooms plays through), and the rooms before N come last.
A value that is not a room index, or names a room without a record or the
loader's room itself, fails with a message. Its companion,
QWV2_DEMO_CHARACTER=N (an object index), makes object N the demo level's
playable character: it takes the place of object 35 in room 179 and gets
its starting sprite (with object 35's depth and collision), with what that
character needs beside it (the gun-discarding character, 1048, a
knocked-down body of sprite 1455 to finish with its pummel execution); a
value that is not one of the playable characters with a starting sprite
fails with a message.

The configuration table carries the game's full resource counts (the
catalogue's counts), so that indexes keep their meaning in the full game.
The objects' input mappings (input_mappings.py) come with them. The entries
are written under "GL/" with the application name in front of each table's
suffix. Beside them goes the entry that marks the content as written by
this tool (creation_code_keys.GENERATED_MARKER): over such an archive alone
the game runs the creation code of the generated rooms ("generated_keys"
in catalogue/creation_code.json).

Command line:
    content_set.py build --json FILE --out FOLDER [--archive FILE]...
                                                     writes the tables as files
                                                     (and archives of them)
    content_set.py dump KIND FILE                    prints a table file
"""
import argparse
import json
import os
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content import (catalogue_tool, collision_tables, config_table, creation_code_keys,  # noqa: E402
                           input_mappings, resource_tables, room_maps, wad)

APPLICATION = "qwv2"
DEMO_ROOM_VARIABLE = "QWV2_DEMO_ROOM"
DEMO_CHARACTER_VARIABLE = "QWV2_DEMO_CHARACTER"
# The demo level and the playable character its description places.
DEMO_LEVEL = 179
DEMO_LEVEL_CHARACTER = 35
# The playable characters' starting sprites (the unarmed pose each one comes
# back to), by object.
START_SPRITES = {35: 12, 169: 293, 185: 326, 324: 1092, 763: 1243, 859: 462, 866: 1401, 1048: 2022, 1051: 1735,
                 1067: 1786, 1199: 2059, 1225: 2394, 1347: 2358, 2104: 3606, 2157: 3699}

# What a demo character finds beside its start in room 179: the object, its
# sprite (the object's in this variant of the level) and its place relative
# to the character. The gun-discarding character finds a knocked-down body
# of sprite 1455, the body its pummel execution finishes.
DEMO_CHARACTER_COMPANIONS = {1048: {"object": 80, "sprite": 1455, "dx": 30, "dy": 0}}
# The placed id of a companion: the first one the demo level leaves free.
DEMO_COMPANION_FIRST_ID = 101900

# Catalogue fields under the names the tables give them.
FIELD_NAMES = {"origin_x": "x_origin", "origin_y": "y_origin"}
# Catalogue fields the tables do not hold.
DROPPED_FIELDS = {"aliases"}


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


# What a description may give the catalogue's records: its list, the kind,
# the fields it may set (None: any but those the catalogue names the record
# by), and whether the catalogue record must be empty of content.
CATALOGUE_CONTENT = (
    ("catalogue_objects", "objects", ("sprite", "mask", "depth", "solid", "visible", "collision")),
    ("catalogue_sprites", "sprites", ("width", "height", "x_origin", "y_origin", "bbox_left", "bbox_right",
                                      "bbox_top", "bbox_bottom", "frames", "picture", "page")),
    ("catalogue_backgrounds", "backgrounds", ("width", "height", "picture", "page")),
    ("catalogue_rooms", "rooms", None),
    ("catalogue_fonts", "fonts", ("data", "scale", "charset", "kerning", "international", "international_scale",
                                  "segments", "glyphs", "tracking", "padding")),
    ("catalogue_sounds", "sounds", ("kind",)),
)
# The fields by which the catalogue names a record.
IDENTITY_FIELDS = ("index", "name", "aliases")
# What a description may give a room whose content the catalogue gives: the
# tiles it leaves out (the pictures of the walls its instances place).
FURNISHED_ROOM_FIELDS = ("tiles",)


def _catalogue_content(description, kind, records):
    """The catalogue's records of a kind with the content the description
    gives them (new dicts where it gives any)."""
    by_index = {r["index"]: r for r in records}
    for key, content_kind, fields in CATALOGUE_CONTENT:
        if content_kind != kind:
            continue
        given = description.get(key, [])
        if not isinstance(given, list):
            raise resource_tables.TableError("%s must be a list of records" % key)
        seen = set()
        for record in given:
            index = record.get("index") if isinstance(record, dict) else None
            if index not in by_index:
                raise resource_tables.TableError("%s: %s %r is not in the catalogue" % (key, kind[:-1], index))
            if index in seen:
                raise resource_tables.TableError("%s: %s %d given twice" % (key, kind[:-1], index))
            seen.add(index)
            held = by_index[index]
            who = "%s %d (%s)" % (kind[:-1], index, held.get("name", "unnamed"))
            for field in record:
                if field == "index":
                    continue
                allowed = field not in IDENTITY_FIELDS if fields is None else field in fields
                # A sprite the catalogue leaves unnamed may be given the name
                # its content is found by (sprite_get_name).
                if key == "catalogue_sprites" and field == "name" and not held.get("name"):
                    allowed = True
                if not allowed:
                    raise resource_tables.TableError("%s: %s: the field %r is not one a description gives" % (
                        key, who, field))
                if field in held:
                    raise resource_tables.TableError("%s: %s: the catalogue gives %r already" % (key, who, field))
            if fields is None:
                own = sorted(f for f in held if f not in IDENTITY_FIELDS)
                if own and any(f != "index" and f not in FURNISHED_ROOM_FIELDS for f in record):
                    raise resource_tables.TableError("%s: %s: the catalogue gives the room content (%s)" % (
                        key, who, ", ".join(own)))
            merged = dict(held)
            merged.update(record)
            if kind in ("fonts", "sounds") and not merged.get("name"):
                merged["name"] = catalogue_tool.generated_name(catalogue_tool.KIND_BY_KEY[kind], index)
            by_index[index] = merged
    if kind == "rooms":
        _map_rooms(description, by_index)
    return [by_index[r["index"]] for r in records]


def _map_rooms(description, by_index):
    """Gives the rooms of the description's map files their content. A room
    the catalogue furnishes takes the map's content in the place of its own
    when the map places every instance the catalogue places there (the same
    id and object: the creation code keyed to them still runs); the room
    keeps the catalogue's persistence."""
    given = {r.get("index") for r in description.get("catalogue_rooms", []) if isinstance(r, dict)}
    for record in description.get("map_rooms", []):
        index = record["index"]
        if index not in by_index:
            raise resource_tables.TableError("map_rooms: room %r is not in the catalogue" % index)
        if index in given:
            raise resource_tables.TableError("map_rooms: room %d has a map and a record of catalogue_rooms" % index)
        held = by_index[index]
        placed = {i["id"]: i["object"] for i in record.get("instances", [])}
        for instance in held.get("instances", []):
            if placed.get(instance["id"]) != instance["object"]:
                raise resource_tables.TableError(
                    "map_rooms: the map of room %d does not place the catalogue's instance %d (object %d), "
                    "whose creation code is keyed to it" % (index, instance["id"], instance["object"]))
        merged = dict(held)
        merged.update({k: v for k, v in record.items() if k != "persistent" or k not in held})
        by_index[index] = merged


def described_records(description, kind, catalogue=None):
    """The catalogue's records of a kind that the description gives content,
    with that content, in the tables' form (for the pictures of catalogued
    sprites)."""
    if catalogue is None:
        catalogue = catalogue_tool.load()
    keys = [key for key, content_kind, _ in CATALOGUE_CONTENT if content_kind == kind]
    wanted = {r.get("index") for key in keys for r in description.get(key, []) if isinstance(r, dict)}
    records = _catalogue_content(description, kind, catalogue_records(catalogue, kind))
    return [r for r in records if r["index"] in wanted]


def needed_variable_counts(catalogue):
    """The script variable counts the catalogue needs: one past the highest
    global slot and one past the highest instance-variable id."""
    def past_highest(key):
        return max((r["index"] for r in catalogue[key]["records"]), default=-1) + 1
    return {"globals": past_highest("globals"), "variables": past_highest("instance_variables")}


def variable_counts(description, catalogue):
    """The configuration's variable counts: the description's, or what the
    catalogue needs where it gives none; a count below that need is refused."""
    given = description.get("config", {})
    if not isinstance(given, dict):
        raise resource_tables.TableError("config must be an object")
    counts = needed_variable_counts(catalogue)
    for key, needed in counts.items():
        value = given.get(key)
        if value is None:
            continue
        if isinstance(value, bool) or not isinstance(value, int):
            raise resource_tables.TableError("config: %s must be a whole number, not %r" % (key, value))
        if value < needed:
            what = "global slots" if key == "globals" else "instance variables"
            raise resource_tables.TableError(
                "config: %s is %d, but the catalogue has %s up to %d, so it must be at least %d (or left out)" % (
                    key, value, what, needed - 1, needed))
        counts[key] = value
    return counts


def demo_room_from(environment=None):
    """The room QWV2_DEMO_ROOM names (None when it is unset or empty)."""
    text = (os.environ if environment is None else environment).get(DEMO_ROOM_VARIABLE, "").strip()
    if not text:
        return None
    try:
        return int(text, 10)
    except ValueError:
        raise resource_tables.TableError("%s=%s is not a room index" % (DEMO_ROOM_VARIABLE, text))


def demo_character_from(environment=None):
    """The object QWV2_DEMO_CHARACTER names (None when it is unset or empty)."""
    text = (os.environ if environment is None else environment).get(DEMO_CHARACTER_VARIABLE, "").strip()
    if not text:
        return None
    try:
        character = int(text, 10)
    except ValueError:
        raise resource_tables.TableError("%s=%s is not an object index" % (DEMO_CHARACTER_VARIABLE, text))
    if character not in START_SPRITES:
        raise resource_tables.TableError("%s=%d is not a playable character with a starting sprite (%s)" % (
            DEMO_CHARACTER_VARIABLE, character, ", ".join(str(c) for c in sorted(START_SPRITES))))
    return character


def with_demo_character(description, character):
    """The description with the character (unless None) in the place of the
    demo level's own, in its starting sprite."""
    if character is None or character == DEMO_LEVEL_CHARACTER:
        return description
    out = json.loads(json.dumps(description))
    rooms = [r for r in out.get("catalogue_rooms", []) if r.get("index") == DEMO_LEVEL]
    placed = [i for r in rooms for i in r.get("instances", []) if i.get("object") == DEMO_LEVEL_CHARACTER]
    if not placed:
        raise resource_tables.TableError("%s: room %d places no object %d" % (
            DEMO_CHARACTER_VARIABLE, DEMO_LEVEL, DEMO_LEVEL_CHARACTER))
    for instance in placed:
        instance["object"] = character
    objects = out.setdefault("catalogue_objects", [])
    own = next((o for o in objects if o.get("index") == DEMO_LEVEL_CHARACTER), {})
    record = next((o for o in objects if o.get("index") == character), None)
    if record is None:
        record = {"index": character}
        objects.append(record)
    for field in ("depth", "collision"):
        if field in own and field not in record:
            record[field] = own[field]
    record["sprite"] = START_SPRITES[character]
    companion = DEMO_CHARACTER_COMPANIONS.get(character)
    if companion is not None:
        taken = {i["id"] for r in rooms for i in r.get("instances", [])}
        ident = next(i for i in range(DEMO_COMPANION_FIRST_ID, resource_tables.LAST_PLACED_ID + 1) if i not in taken)
        start = placed[0]
        rooms[0]["instances"].append({"id": ident, "object": companion["object"], "x": start["x"] + companion["dx"],
                                      "y": start["y"] + companion["dy"]})
        body = next((o for o in objects if o.get("index") == companion["object"]), None)
        if body is None:
            body = {"index": companion["object"]}
            objects.append(body)
        body["sprite"] = companion["sprite"]
    return out


def room_order_with_demo_room(rooms, demo_room):
    """The play order of the rooms, with demo_room (unless None) and the
    rooms after it moved right after the first room, the progress
    loader's."""
    order = resource_tables.room_order(rooms)
    if demo_room is None:
        return order
    if demo_room not in {r["index"] for r in rooms}:
        raise resource_tables.TableError("%s=%d names a room without a record" % (DEMO_ROOM_VARIABLE, demo_room))
    if not order or order[0] == demo_room:
        raise resource_tables.TableError("%s=%d names the loader's room" % (DEMO_ROOM_VARIABLE, demo_room))
    if demo_room not in order:
        return [order[0], demo_room] + order[1:]
    at = order.index(demo_room)
    return [order[0]] + order[at:] + order[1:at]


def table_name(kind):
    return "GL/%s_%s.bin" % (APPLICATION, kind)


def load(path):
    """The description of a file, with the rooms of the map files of the
    folder its "room_maps" names (beside the file) among its catalogued
    rooms."""
    with open(path, encoding="utf-8") as f:
        description = json.load(f)
    folder = description.pop("room_maps", None) if isinstance(description, dict) else None
    if folder is not None:
        description = room_maps.with_maps(description, os.path.join(os.path.dirname(os.path.abspath(path)), folder))
    return description


def build_tables(description, catalogue=None, demo_room=None):
    """(name, bytes) pairs: the configuration table, the six resource tables
    and the two collision tables, of the catalogue (the committed one when
    None) and the description, the objects' input mappings and the
    generated content's marker. A demo room
    comes right after the loader's room in the room order."""
    if catalogue is None:
        catalogue = catalogue_tool.load()
    problems = catalogue_tool.check(catalogue)
    if problems:
        raise resource_tables.TableError("the catalogue breaks a rule: " + "; ".join(problems))
    counts = game_counts(catalogue)
    config = dict(counts)
    config.update(variable_counts(description, catalogue))
    entries = [(table_name("config"), config_table.build_config(**config))]
    merged = {}
    for kind in resource_tables.KINDS:
        records = _catalogue_content(description, kind, catalogue_records(catalogue, kind))
        held = {r["index"]: r for r in records}
        for record in description.get(kind, []):
            known = held.get(record.get("index"))
            if known is not None:
                raise resource_tables.TableError("%s: index %d of the description is the catalogue's %s" % (
                    kind, record["index"], known.get("name", "record")))
        records = sorted(records + list(description.get(kind, [])), key=lambda r: r.get("index", -1))
        merged[kind] = records
        if kind == "rooms":
            table = resource_tables.build_rooms(records, counts[kind], room_order_with_demo_room(records, demo_room))
        else:
            table = resource_tables.BUILDERS[kind](records, counts[kind])
        entries.append((table_name(kind), table))
    entries.append((table_name(collision_tables.SUFFIXES["events"]),
                    collision_tables.build_events(merged["objects"], counts["objects"])))
    entries.append((table_name(collision_tables.SUFFIXES["masks"]), collision_tables.build_masks(merged["sprites"])))
    try:
        entries.append((table_name("input_mappings"), input_mappings.build(catalogue=catalogue)))
    except input_mappings.MappingError as error:
        raise resource_tables.TableError("input mappings: %s" % error)
    entries.append((creation_code_keys.GENERATED_MARKER, creation_code_keys.GENERATED_MARKER_TEXT))
    return entries


def described_tables(path, demo_room, demo_character):
    """build_tables of the description file. With QWV2_CONTENT_CACHE set, a
    description of this tool's folder has its tables made once per stamp of
    the tool's inputs (prepare.py) and read from the cache after."""
    def build():
        return build_tables(with_demo_character(load(path), demo_character), demo_room=demo_room)

    from tools.content import prepare
    cache = os.environ.get(prepare.CACHE_VARIABLE)
    inside = os.path.commonpath([os.path.abspath(path), prepare.TOOL_DIR]) == prepare.TOOL_DIR
    if not cache or not inside:
        return build()
    return prepare.cached_tables(cache, path, demo_room, demo_character, build)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    b = sub.add_parser("build", help="write the tables of a description")
    b.add_argument("--json", required=True)
    b.add_argument("--out", required=True)
    b.add_argument("--archive", action="append", default=[],
                   help="a data archive of the written folder, as wad.py wad --dir FOLDER writes it (repeatable)")
    d = sub.add_parser("dump", help="print a table file")
    d.add_argument("kind", choices=resource_tables.KINDS)
    d.add_argument("file")
    args = parser.parse_args(argv)
    if args.command == "dump":
        return resource_tables.main(["dump", args.kind, args.file])
    try:
        entries = described_tables(args.json, demo_room_from(), demo_character_from())
    except resource_tables.TableError as error:
        print("%s: %s" % (args.json, error), file=sys.stderr)
        return 1
    for name, data in entries:
        path = os.path.join(args.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    for archive in args.archive:
        wad.write_wad(archive, wad.entries_from_folder(args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
