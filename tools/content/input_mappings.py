#!/usr/bin/env python3
"""The objects' input mappings and the game-controller mapping database.

"GL/qwv2_input_mappings.bin" lists, for every object whose key and mouse
events go through an input filter, the runtime key codes and mouse buttons
(0 left, 1 right, 2 middle) the runtime asks that filter about. The filters
are described in the catalogue (catalogue/input_mappings.json): each names
its objects, its keys and buttons, and the object whose filter answers the
codes it does not map ("chain"); an object's lists are its filter's codes
followed by the codes of the chain that are not already there.

The file holds one record per object, in object order, all values
little-endian int32: object index, key count, the keys, button count, the
buttons.

"gamecontrollerdb.txt" goes into the content folder beside the archive: SDL
game-controller mapping lines; only lines that name this platform
("platform:Linux") are used.

Command line:
    input_mappings.py build --out FILE       writes the mapping table
    input_mappings.py dump FILE              prints a mapping table
    input_mappings.py controllers --out FILE writes the mapping database
"""
import argparse
import json
import os
import struct
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content import catalogue_tool  # noqa: E402

DEFAULT_PATH = os.path.join(catalogue_tool.DEFAULT_DIR, "input_mappings.json")
RUNTIME_KEYS = 224
MOUSE_BUTTONS = 3

# SDL mapping lines for pads SDL does not know by itself; the GUID is the
# bus (USB), the vendor, the product and the version, each little-endian.
CONTROLLER_DATABASE = """\
# Game controller mappings (SDL format). Only lines for this platform apply.
03000000790000000600000010010000,Generic USB Gamepad,a:b2,b:b1,x:b3,y:b0,back:b8,start:b9,\
leftshoulder:b4,rightshoulder:b5,lefttrigger:b6,righttrigger:b7,leftstick:b10,rightstick:b11,\
leftx:a0,lefty:a1,rightx:a3,righty:a4,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,platform:Linux,
03000000830500006020000010010000,Generic SNES-style Pad,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,\
leftshoulder:b4,rightshoulder:b5,leftx:a0,lefty:a1,platform:Linux,
"""


class MappingError(ValueError):
    pass


def load(path=DEFAULT_PATH):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def object_indexes(catalogue):
    """Every object name and alias of the catalogue with its index."""
    names = {}
    for record in catalogue["objects"]["records"]:
        index = record["index"]
        names[record.get("name") or catalogue_tool.generated_name(_objects_kind(), index)] = index
        for alias in record.get("aliases", []):
            names[alias] = index
    return names


def _objects_kind():
    return next(kind for kind in catalogue_tool.KINDS if kind.key == "objects")


def _check_codes(codes, limit, what, where):
    if not isinstance(codes, list) or any(not isinstance(c, int) or isinstance(c, bool) for c in codes):
        raise MappingError("%s: %s must be a list of numbers" % (where, what))
    for code in codes:
        if code < 0 or code >= limit:
            raise MappingError("%s: %s %d is outside 0..%d" % (where, what, code, limit - 1))


def object_mappings(description, catalogue):
    """{object index: (keys, buttons)} of the description."""
    names = object_indexes(catalogue)
    filters = description.get("filters")
    if not isinstance(filters, list):
        raise MappingError("the description needs a \"filters\" list")
    row_of = {}
    for number, row in enumerate(filters):
        where = "filter %d" % number
        _check_codes(row.get("keys", []), RUNTIME_KEYS, "key", where)
        _check_codes(row.get("buttons", []), MOUSE_BUTTONS, "button", where)
        for name in row.get("objects", []):
            if name not in names:
                raise MappingError("%s: object %s is not in the catalogue" % (where, name))
            if names[name] in row_of:
                raise MappingError("%s: object %s has a filter already" % (where, name))
            row_of[names[name]] = number
        chain = row.get("chain")
        if chain is not None and chain not in names:
            raise MappingError("%s: chain object %s is not in the catalogue" % (where, chain))

    def codes_of(number, field, seen):
        row = filters[number]
        codes = list(row.get(field, []))
        chain = row.get("chain")
        if chain is None:
            return codes
        chained = row_of.get(names[chain])
        if chained is None or chained in seen:
            return codes
        for code in codes_of(chained, field, seen | {chained}):
            if code not in codes:
                codes.append(code)
        return codes

    return {obj: (codes_of(n, "keys", {n}), codes_of(n, "buttons", {n})) for obj, n in row_of.items()}


def build(description=None, catalogue=None):
    """The table's bytes."""
    if description is None:
        description = load()
    if catalogue is None:
        catalogue = catalogue_tool.load()
    out = bytearray()
    for obj, (keys, buttons) in sorted(object_mappings(description, catalogue).items()):
        out += struct.pack("<ii", obj, len(keys))
        out += struct.pack("<%di" % len(keys), *keys)
        out += struct.pack("<i", len(buttons))
        out += struct.pack("<%di" % len(buttons), *buttons)
    return bytes(out)


def parse(data):
    """{object index: (keys, buttons)} of a table (well-formed files only)."""
    result = {}
    at = 0

    def word():
        nonlocal at
        if at + 4 > len(data):
            raise MappingError("the table ends inside a record at byte %d" % at)
        value = struct.unpack_from("<i", data, at)[0]
        at += 4
        return value

    while at < len(data):
        obj = word()
        keys = [word() for _ in range(word())]
        buttons = [word() for _ in range(word())]
        result[obj] = (keys, buttons)
    return result


def controller_database():
    return CONTROLLER_DATABASE


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    b = sub.add_parser("build", help="write the mapping table")
    b.add_argument("--out", required=True)
    d = sub.add_parser("dump", help="print a mapping table")
    d.add_argument("file")
    c = sub.add_parser("controllers", help="write the controller mapping database")
    c.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    if args.command == "dump":
        with open(args.file, "rb") as f:
            for obj, (keys, buttons) in sorted(parse(f.read()).items()):
                print("%d keys %s buttons %s" % (obj, keys, buttons))
        return 0
    if args.command == "controllers":
        with open(args.out, "w", encoding="ascii", newline="\n") as f:
            f.write(controller_database())
        return 0
    try:
        data = build()
    except MappingError as error:
        print("input mappings: %s" % error, file=sys.stderr)
        return 1
    with open(args.out, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
