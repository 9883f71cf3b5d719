#!/usr/bin/env python3
"""Writes (and dumps) the six resource tables of the game archive.

Every integer is little-endian; there is no magic and no version. Each table
but rooms is laid out as

    int32 n, then n int32   index table: position of each index's record, -1 none
    int32 count, then count fixed-size records
    int32 size, then size bytes of names (each NUL-terminated)
    fonts only: int32 size, then the font data blob

Records (field order as stored):
    background  32 bytes: 24 unread bytes, int32 width, int32 height
    font        32 bytes: int32 index, name offset, data offset, 20 unread bytes
    object      44 bytes: int32 index, sprite, depth, parent, mask, solid,
                visible, persistent, collision, hand_back, name offset
    sound       24 bytes: int32 index, kind, name offset, 12 unread bytes
    sprite      64 bytes: int32 index, width, height, x_origin, y_origin,
                bbox_left, bbox_right, bbox_top, bbox_bottom, frames, flags,
                3 unread int32, name offset, tail

The room table:

    int32 n, then n int32   room index table
    int32 order count, then the room indexes in play order
    int32 room count, then per room:
        248-byte header: int16 index, width, height, speed, persistent,
            views_enabled; uint32 background_colour; int32
            show_background_colour; 8 views of 14 int16 (visible, x_view,
            y_view, w_view, h_view, x_port, y_port, w_port, h_port,
            h_border, v_border, h_speed, v_speed, unread); int32 tile count
        tiles, 8 int16 each: x, y, background, left, top, width, height, depth
        int32 instance count, then per instance int32 id, int16 unread,
            int16 object, int16 x, int16 y
        int32 background count (at most 8), then per background 10 int16:
            visible, foreground, background, x, y, tile_h, tile_v, h_speed,
            v_speed, stretch
        int32 name offset
    int32 size, then the room names

Records are plain dicts named by the fields above ("index" and "name" in
every kind). A field left out takes its default. Broken limits raise
TableError: an index outside the configured count or used twice, more than 8
backgrounds or more than 1024 placed instances in a room, a value that does
not fit its stored width.

Command line:
    resource_tables.py dump KIND FILE [--count N]
KIND is one of backgrounds, fonts, objects, rooms, sounds, sprites; the
dump prints one line per record.
"""
import argparse
import struct
import sys

KINDS = ("backgrounds", "fonts", "objects", "rooms", "sounds", "sprites")

MAX_ROOM_BACKGROUNDS = 8
MAX_PLACED_INSTANCES = 1024
# The runtime's table of instance ids: a placed instance outside it would be
# drawn but never registered, so it would get no events.
FIRST_PLACED_ID = 100000
LAST_PLACED_ID = 219999
VIEW_COUNT = 8
ROOM_HEADER_BYTES = 248

VIEW_FIELDS = ("visible", "x_view", "y_view", "w_view", "h_view", "x_port", "y_port", "w_port", "h_port",
               "h_border", "v_border", "h_speed", "v_speed", "unread")
TILE_FIELDS = ("x", "y", "background", "left", "top", "width", "height", "depth")
BACKGROUND_LAYER_FIELDS = ("visible", "foreground", "background", "x", "y", "tile_h", "tile_v", "h_speed",
                           "v_speed", "stretch")
OBJECT_FIELDS = ("index", "sprite", "depth", "parent", "mask", "solid", "visible", "persistent", "collision",
                 "hand_back", "name_offset")
SPRITE_FIELDS = ("index", "width", "height", "x_origin", "y_origin", "bbox_left", "bbox_right", "bbox_top",
                 "bbox_bottom", "frames", "flags", "unread_0", "unread_1", "unread_2", "name_offset", "tail")

DEFAULTS = {
    "objects": {"sprite": -1, "depth": 0, "parent": -1, "mask": -1, "solid": 0, "visible": 1, "persistent": 0,
                "collision": 0, "hand_back": 0},
    "sprites": {"width": 0, "height": 0, "x_origin": 0, "y_origin": 0, "bbox_left": 0, "bbox_right": None,
                "bbox_top": 0, "bbox_bottom": None, "frames": 1, "flags": 0, "unread_0": 0, "unread_1": 0,
                "unread_2": 0, "tail": 0},
    "layers": {"visible": 1, "foreground": 0, "background": -1, "x": 0, "y": 0, "tile_h": 0, "tile_v": 0,
               "h_speed": 0, "v_speed": 0, "stretch": 0},
}


class TableError(ValueError):
    """A record breaks a limit of the tables."""


def _check(value, low, high, what):
    if isinstance(value, bool) or not isinstance(value, int):
        raise TableError("%s must be an integer: %r" % (what, value))
    if not low <= value <= high:
        raise TableError("%s out of range %d..%d: %r" % (what, low, high, value))
    return value


def _i16(value, what):
    return _check(value, -32768, 32767, what)


def _i32(value, what):
    return _check(value, -2**31, 2**31 - 1, what)


class _Names:
    """A names blob: each name once, NUL-terminated, in the order given."""

    def __init__(self):
        self.blob = bytearray()

    def add(self, name):
        data = (name or "").encode("utf-8")
        if b"\0" in data:
            raise TableError("a name holds a NUL byte: %r" % name)
        offset = len(self.blob)
        self.blob += data + b"\0"
        return offset


def _index_table(records, count, kind):
    """The index table (position of each index's record) over `records`."""
    if not isinstance(count, int) or count < 0:
        raise TableError("%s: the configured count must be 0 or more" % kind)
    positions = {}
    for position, record in enumerate(records):
        index = record.get("index")
        if not isinstance(index, int) or not 0 <= index < count:
            raise TableError("%s: index %r outside 0..%d" % (kind, index, count - 1))
        if index in positions:
            raise TableError("%s: index %d used twice" % (kind, index))
        positions[index] = position
    n = max(positions) + 1 if positions else 0
    table = [positions.get(i, -1) for i in range(n)]
    return struct.pack("<i%di" % n, n, *table)


def _blob(data):
    return struct.pack("<i", len(data)) + bytes(data)


def build_backgrounds(records, count):
    names = _Names()
    body = []
    for record in records:
        names.add(record.get("name", ""))
        body.append(bytes(24) + struct.pack("<ii", _i32(record.get("width", 0), "width"),
                                            _i32(record.get("height", 0), "height")))
    return _index_table(records, count, "backgrounds") + struct.pack("<i", len(records)) + b"".join(body) + \
        _blob(names.blob)


def build_fonts(records, count):
    names = _Names()
    data = bytearray()
    body = []
    for record in records:
        offset = names.add(record.get("name", ""))
        data_offset = len(data)
        extra = record.get("data", "")
        data += (extra.encode("utf-8") if isinstance(extra, str) else bytes(extra)) + b"\0"
        body.append(struct.pack("<iii", record["index"], offset, data_offset) + bytes(20))
    return _index_table(records, count, "fonts") + struct.pack("<i", len(records)) + b"".join(body) + \
        _blob(names.blob) + _blob(data)


def build_objects(records, count):
    names = _Names()
    body = []
    for record in records:
        values = dict(DEFAULTS["objects"])
        values.update(record)
        values["name_offset"] = names.add(record.get("name", ""))
        body.append(struct.pack("<11i", *(_i32(values[f], f) for f in OBJECT_FIELDS)))
    return _index_table(records, count, "objects") + struct.pack("<i", len(records)) + b"".join(body) + \
        _blob(names.blob)


def build_sounds(records, count):
    names = _Names()
    body = []
    for record in records:
        offset = names.add(record.get("name", ""))
        body.append(struct.pack("<iii", record["index"], _i32(record.get("kind", 0), "kind"), offset) + bytes(12))
    return _index_table(records, count, "sounds") + struct.pack("<i", len(records)) + b"".join(body) + \
        _blob(names.blob)


def build_sprites(records, count):
    names = _Names()
    body = []
    for record in records:
        values = dict(DEFAULTS["sprites"])
        values.update(record)
        if values["bbox_right"] is None:
            values["bbox_right"] = max(values["width"] - 1, 0)
        if values["bbox_bottom"] is None:
            values["bbox_bottom"] = max(values["height"] - 1, 0)
        values["name_offset"] = names.add(record.get("name", ""))
        body.append(struct.pack("<16i", *(_i32(values[f], f) for f in SPRITE_FIELDS)))
    return _index_table(records, count, "sprites") + struct.pack("<i", len(records)) + b"".join(body) + \
        _blob(names.blob)


def _room_header(room, tile_count):
    index = _i16(room["index"], "room index")
    header = struct.pack("<6h", index, _i16(room.get("width", 0), "width"), _i16(room.get("height", 0), "height"),
                         _i16(room.get("speed", 60), "speed"), _i16(room.get("persistent", 0), "persistent"),
                         _i16(room.get("views_enabled", 0), "views_enabled"))
    header += struct.pack("<Ii", _check(room.get("background_colour", 0), 0, 0xFFFFFFFF, "background_colour"),
                          _i32(room.get("show_background_colour", 0), "show_background_colour"))
    views = list(room.get("views", []))
    if len(views) > VIEW_COUNT:
        raise TableError("room %d: more than %d views" % (index, VIEW_COUNT))
    views += [{}] * (VIEW_COUNT - len(views))
    for view in views:
        header += struct.pack("<14h", *(_i16(view.get(f, 0), "view " + f) for f in VIEW_FIELDS))
    header += struct.pack("<i", tile_count)
    assert len(header) == ROOM_HEADER_BYTES
    return header


def _room(room, names):
    index = room["index"]
    tiles = room.get("tiles", [])
    instances = room.get("instances", [])
    layers = room.get("backgrounds", [])
    if len(layers) > MAX_ROOM_BACKGROUNDS:
        raise TableError("room %d: %d backgrounds, at most %d" % (index, len(layers), MAX_ROOM_BACKGROUNDS))
    if len(instances) > MAX_PLACED_INSTANCES:
        raise TableError("room %d: %d placed instances, at most %d" % (index, len(instances), MAX_PLACED_INSTANCES))
    out = [_room_header(room, len(tiles))]
    for tile in tiles:
        out.append(struct.pack("<8h", *(_i16(tile.get(f, 0), "tile " + f) for f in TILE_FIELDS)))
    out.append(struct.pack("<i", len(instances)))
    seen = set()
    for instance in instances:
        ident = _i32(instance["id"], "instance id")
        if ident in seen:
            raise TableError("room %d: instance id %d used twice" % (index, ident))
        seen.add(ident)
        if not FIRST_PLACED_ID <= ident <= LAST_PLACED_ID:
            raise TableError("room %d: instance id %d outside %d to %d" % (index, ident, FIRST_PLACED_ID,
                                                                          LAST_PLACED_ID))
        out.append(struct.pack("<ihhhh", ident, _i16(instance.get("unread", 0), "unread"),
                               _i16(instance["object"], "instance object"), _i16(instance.get("x", 0), "x"),
                               _i16(instance.get("y", 0), "y")))
    out.append(struct.pack("<i", len(layers)))
    for layer in layers:
        values = dict(DEFAULTS["layers"])
        values.update(layer)
        out.append(struct.pack("<10h", *(_i16(values[f], "background " + f) for f in BACKGROUND_LAYER_FIELDS)))
    out.append(struct.pack("<i", names.add(room.get("name", ""))))
    return b"".join(out)


def room_order(rooms):
    """Room indexes in play order: the rooms with an "order" number, by it."""
    numbered = [r for r in rooms if r.get("order") is not None]
    numbers = [r["order"] for r in numbered]
    if len(set(numbers)) != len(numbers):
        raise TableError("two rooms share a play-order number")
    return [r["index"] for r in sorted(numbered, key=lambda r: r["order"])]


def build_rooms(rooms, count, order=None):
    if order is None:
        order = room_order(rooms)
    table = _index_table(rooms, count, "rooms")
    indexes = {r["index"] for r in rooms}
    for room in order:
        if room not in indexes:
            raise TableError("the room order names room %r, which has no record" % room)
    if len(order) > count:
        raise TableError("the room order is longer than the room count")
    names = _Names()
    body = b"".join(_room(room, names) for room in rooms)
    return table + struct.pack("<i%di" % len(order), len(order), *order) + struct.pack("<i", len(rooms)) + body + \
        _blob(names.blob)


BUILDERS = {
    "backgrounds": build_backgrounds,
    "fonts": build_fonts,
    "objects": build_objects,
    "rooms": build_rooms,
    "sounds": build_sounds,
    "sprites": build_sprites,
}

RECORD_BYTES = {"backgrounds": 32, "fonts": 32, "objects": 44, "sounds": 24, "sprites": 64}


# --- dump ------------------------------------------------------------------------------

class _Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, n):
        if n < 0 or self.at + n > len(self.data):
            raise TableError("the file ends early at byte %d" % self.at)
        chunk = self.data[self.at:self.at + n]
        self.at += n
        return chunk

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def ints(self, n):
        return list(struct.unpack("<%di" % n, self.take(4 * n))) if n else []


def _name(blob, offset):
    if offset < 0 or offset >= len(blob):
        return "<%d>" % offset
    end = blob.find(b"\0", offset)
    return blob[offset:end if end >= 0 else len(blob)].decode("utf-8", "replace")


def dump(kind, data):
    """Lines describing every record of a table file."""
    r = _Reader(data)
    n = r.i32()
    index = r.ints(n)
    lines = ["%s: %d index entries, %d in use" % (kind, n, sum(1 for p in index if p >= 0))]
    if kind == "rooms":
        order = r.ints(r.i32())
        lines.append("order: " + " ".join(str(x) for x in order))
        rooms = []
        for _ in range(r.i32()):
            header = r.take(ROOM_HEADER_BYTES)
            idx, width, height, speed, persistent, views_on = struct.unpack_from("<6h", header)
            colour, show = struct.unpack_from("<Ii", header, 12)
            tiles = struct.unpack_from("<i", header, 244)[0]
            r.take(16 * tiles)
            instances = r.i32()
            placed = [struct.unpack("<ihhhh", r.take(12)) for _ in range(instances)]
            layers = r.i32()
            r.take(20 * layers)
            rooms.append((idx, width, height, speed, persistent, views_on, colour, show, tiles, placed, layers,
                          r.i32()))
        names = r.take(r.i32())
        for idx, width, height, speed, persistent, views_on, colour, show, tiles, placed, layers, offset in rooms:
            lines.append("room %d %s: %dx%d speed %d persistent %d views %d colour %06X shown %d tiles %d "
                         "backgrounds %d instances %s" % (
                             idx, _name(names, offset), width, height, speed, persistent, views_on, colour, show,
                             tiles, layers, " ".join("%d:%d@%d,%d" % (p[0], p[2], p[3], p[4]) for p in placed)))
        return lines
    size = RECORD_BYTES[kind]
    records = [r.take(size) for _ in range(r.i32())]
    names = r.take(r.i32())
    for record in records:
        if kind == "backgrounds":
            width, height = struct.unpack_from("<ii", record, 24)
            lines.append("background %dx%d" % (width, height))
        elif kind == "fonts":
            idx, offset, data_offset = struct.unpack_from("<iii", record)
            lines.append("font %d %s data %d" % (idx, _name(names, offset), data_offset))
        elif kind == "objects":
            v = struct.unpack("<11i", record)
            lines.append("object %d %s: sprite %d depth %d parent %d mask %d solid %d visible %d persistent %d "
                         "collision %d" % (v[0], _name(names, v[10]), v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]))
        elif kind == "sounds":
            idx, _, offset = struct.unpack_from("<iii", record)
            lines.append("sound %d %s" % (idx, _name(names, offset)))
        else:
            v = struct.unpack("<16i", record)
            lines.append("sprite %d %s: %dx%d origin %d,%d frames %d" % (
                v[0], "DYNAMICSPRITE" if v[14] < 0 else _name(names, v[14]), v[1], v[2], v[3], v[4], v[9]))
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    d = sub.add_parser("dump", help="print a table file")
    d.add_argument("kind", choices=KINDS)
    d.add_argument("file")
    args = parser.parse_args(argv)
    with open(args.file, "rb") as f:
        data = f.read()
    try:
        for line in dump(args.kind, data):
            print(line)
    except TableError as error:
        print("%s: %s" % (args.file, error), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
