#!/usr/bin/env python3
"""Writes (and dumps) the two collision tables of the game archive.

Every integer is little-endian.

Collision events ("_collision_events.bin"): the objects each object has
collision events with.

    int32 n, then n records: int32 object, int32 k, k int32 objects

An object record names them in its "collisions" list; objects without one
have no record.

Collision masks ("_collision_masks.bin"): the solid pixels of each sprite.

    int32 n, then n records: int32 sprite, stride, width, height, frames,
        then stride * height * frames bytes

Pixel (x, y) of frame f is solid when bit x % 8 of byte
(f * height + y) * stride + x // 8 is set; rows are padded to the stride,
(width + 7) // 8 bytes. Every sprite with a size gets the shape the
content draws for it: its bounding box (bbox_left..bbox_right,
bbox_top..bbox_bottom, inclusive, within the image) filled, in every frame.

Broken limits raise TableError: a listed object outside the object count, a
negative size or frame count.

Command line:
    collision_tables.py dump events|masks FILE
"""
import argparse
import struct
import sys

if __package__ in (None, ""):
    import os
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content.resource_tables import TableError  # noqa: E402

SUFFIXES = {"events": "collision_events", "masks": "collision_masks"}


def _whole(value, what):
    if not isinstance(value, int) or isinstance(value, bool):
        raise TableError("%s must be a whole number, not %r" % (what, value))
    return value


def build_events(objects, object_count):
    """The events table over object records (dicts with "index" and an
    optional "collisions" list of object indexes)."""
    records = []
    for record in sorted(objects, key=lambda r: r.get("index", -1)):
        listed = record.get("collisions") or []
        if not listed:
            continue
        index = _whole(record.get("index"), "object index")
        for other in listed:
            _whole(other, "object %d: collision object" % index)
            if not 0 <= other < object_count:
                raise TableError("object %d: collision object %d outside 0..%d" % (index, other, object_count - 1))
        records.append(struct.pack("<ii%di" % len(listed), index, len(listed), *listed))
    return struct.pack("<i", len(records)) + b"".join(records)


def sprite_mask(record):
    """(stride, width, height, frames, bits) of a sprite record, or None
    for a sprite without a size."""
    width = _whole(record.get("width", 0), "sprite width")
    height = _whole(record.get("height", 0), "sprite height")
    frames = _whole(record.get("frames", 1), "sprite frames")
    if width < 0 or height < 0 or frames < 0:
        raise TableError("sprite %r: negative size or frame count" % record.get("index"))
    if width == 0 or height == 0:
        return None
    frames = max(frames, 1)
    left = max(0, record.get("bbox_left", 0))
    top = max(0, record.get("bbox_top", 0))
    right = record.get("bbox_right")
    bottom = record.get("bbox_bottom")
    right = min(width - 1, width - 1 if right is None else right)
    bottom = min(height - 1, height - 1 if bottom is None else bottom)
    stride = (width + 7) // 8
    row = bytearray(stride)
    for x in range(left, right + 1):
        row[x >> 3] |= 1 << (x & 7)
    empty = bytes(stride)
    frame = b"".join(bytes(row) if top <= y <= bottom else empty for y in range(height))
    return stride, width, height, frames, frame * frames


def build_masks(sprites):
    """The masks table over sprite records, one record per sprite with a
    size, in index order."""
    records = []
    for record in sorted(sprites, key=lambda r: r.get("index", -1)):
        mask = sprite_mask(record)
        if mask is None:
            continue
        stride, width, height, frames, bits = mask
        records.append(struct.pack("<5i", _whole(record.get("index"), "sprite index"), stride, width, height,
                                   frames) + bits)
    return struct.pack("<i", len(records)) + b"".join(records)


def dump(kind, data):
    """One line per record."""
    lines = []
    offset = 4
    (n,) = struct.unpack_from("<i", data, 0)
    lines.append("%d records" % n)
    for _ in range(n):
        if kind == "events":
            index, k = struct.unpack_from("<ii", data, offset)
            offset += 8
            listed = struct.unpack_from("<%di" % max(k, 0), data, offset)
            offset += 4 * max(k, 0)
            lines.append("object %d: %s" % (index, " ".join(str(o) for o in listed)))
        else:
            sprite, stride, width, height, frames = struct.unpack_from("<5i", data, offset)
            offset += 20
            bits = data[offset:offset + stride * height * frames]
            offset += stride * height * frames
            solid = sum(bin(b).count("1") for b in bits)
            lines.append("sprite %d: %dx%d stride %d frames %d solid %d" % (sprite, width, height, stride, frames,
                                                                            solid))
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    d = sub.add_parser("dump", help="print a table file")
    d.add_argument("kind", choices=sorted(SUFFIXES))
    d.add_argument("file")
    args = parser.parse_args(argv)
    with open(args.file, "rb") as f:
        data = f.read()
    try:
        lines = dump(args.kind, data)
    except struct.error as error:
        print("%s: cut short (%s)" % (args.file, error), file=sys.stderr)
        return 1
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
