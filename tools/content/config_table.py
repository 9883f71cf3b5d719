#!/usr/bin/env python3
"""Writes the configuration table (<name>_config.bin).

Layout: twenty unsigned 32-bit little-endian counts, no header, 80 bytes:
    0 count 1            4 background count    8 count 3
   12 count 4           16 count 5            20 count 6
   24 font count        28 count 8            32 object count
   36 count 10          40 room count         44 count 12
   48 count 13          52 sound count        56 count 15
   60 count 16          64 sprite count       68 count 18
   72 global-variable count (the runtime adds 50)
   76 instance-variable count (the runtime adds 50)

Command line:
    config_table.py --out FILE [--set FIELD=VALUE ...]
FIELD is a field name below or a position 0..19; unset fields are 0.
"""
import argparse
import struct
import sys

VALUE_COUNT = 20
TABLE_BYTES = VALUE_COUNT * 4

FIELDS = {
    "backgrounds": 1,
    "fonts": 6,
    "objects": 8,
    "rooms": 10,
    "sounds": 13,
    "sprites": 16,
    "globals": 18,
    "variables": 19,
}


def build_config(values=None, **named):
    """Returns the 80 bytes of a table.

    `values` is a sequence of up to twenty counts in file order; `named`
    sets fields by the names in FIELDS (and wins over `values`).
    """
    counts = [0] * VALUE_COUNT
    for i, value in enumerate(values or []):
        if i >= VALUE_COUNT:
            raise ValueError("a configuration table holds twenty counts")
        counts[i] = value
    for name, value in named.items():
        if name not in FIELDS:
            raise ValueError("unknown field: %s" % name)
        counts[FIELDS[name]] = value
    for value in counts:
        if not 0 <= value <= 0xFFFFFFFF:
            raise ValueError("count out of range: %r" % value)
    return struct.pack("<%dI" % VALUE_COUNT, *counts)


def parse_config(data):
    """The twenty counts of a table (exactly as stored)."""
    if len(data) < TABLE_BYTES:
        raise ValueError("a configuration table is %d bytes" % TABLE_BYTES)
    return list(struct.unpack_from("<%dI" % VALUE_COUNT, data))


def _field_index(name):
    if name in FIELDS:
        return FIELDS[name]
    index = int(name)
    if not 0 <= index < VALUE_COUNT:
        raise ValueError("field position out of range: %s" % name)
    return index


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--set", action="append", default=[], metavar="FIELD=VALUE")
    args = parser.parse_args(argv)
    counts = [0] * VALUE_COUNT
    for item in args.set:
        name, _, value = item.partition("=")
        counts[_field_index(name)] = int(value, 0)
    data = build_config(counts)
    with open(args.out, "wb") as out:
        out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
