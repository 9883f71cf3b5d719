#!/usr/bin/env python3
"""Writes content archives (.wad) and save-data stores (savedata.vfs).

Content archive layout (all integers little-endian, packed, no header magic):
    int32   count
    count x { uint32 nameLength, name bytes, uint64 size, uint64 offset }
    data    entry bytes; an entry's offset counts from the first byte
            after the directory

Save-data store layout:
    records { uint32 nameLength (1..256), name bytes,
              uint32 dataLength, data bytes }  in ascending byte order of name
    uint32  0xDEADBEEF

Entries are (name, data) pairs; names may be str (written as UTF-8) or
bytes (written unchanged, so tests can put odd bytes into names).

Command line:
    wad.py wad --out FILE [--dir FOLDER] [--file NAME=PATH ...]
    wad.py vfs --out FILE [--dir FOLDER] [--file NAME=PATH ...]
"""
import argparse
import os
import struct
import sys

STORE_TERMINATOR = 0xDEADBEEF
STORE_NAME_MAX = 256


def _name_bytes(name):
    if isinstance(name, str):
        return name.encode("utf-8")
    return bytes(name)


def build_wad(entries):
    """Returns the bytes of a content archive holding `entries` in order.

    Duplicate names are written as given (the reader keeps the first one),
    each with its own data."""
    items = [(_name_bytes(n), bytes(d)) for n, d in entries]
    directory = [struct.pack("<i", len(items))]
    offset = 0
    for name, data in items:
        directory.append(struct.pack("<I", len(name)))
        directory.append(name)
        directory.append(struct.pack("<QQ", len(data), offset))
        offset += len(data)
    return b"".join(directory) + b"".join(d for _, d in items)


def build_store(files):
    """Returns the bytes of a save-data store holding `files`.

    Records are written in ascending byte order of their names, as the
    program writes them. Names must be 1 to 256 bytes and unique."""
    items = sorted((_name_bytes(n), bytes(d)) for n, d in files)
    out = []
    previous = None
    for name, data in items:
        if not 1 <= len(name) <= STORE_NAME_MAX:
            raise ValueError("store name must be 1 to %d bytes: %r" % (STORE_NAME_MAX, name))
        if name == previous:
            raise ValueError("duplicate store name: %r" % (name,))
        if len(data) > 0x7FFFFFFF:
            raise ValueError("store file too large: %r" % (name,))
        previous = name
        out.append(struct.pack("<I", len(name)))
        out.append(name)
        out.append(struct.pack("<I", len(data)))
        out.append(data)
    out.append(struct.pack("<I", STORE_TERMINATOR))
    return b"".join(out)


def entries_from_folder(folder):
    """Every regular file below `folder` as (relative name with "/", bytes),
    in ascending byte order of the names."""
    found = []
    root = os.fsencode(folder)
    for directory, subdirs, names in os.walk(root):
        subdirs.sort()
        for name in names:
            full = os.path.join(directory, name)
            if not os.path.isfile(full):
                continue
            relative = os.path.relpath(full, root).replace(os.sep.encode(), b"/")
            with open(full, "rb") as handle:
                found.append((relative, handle.read()))
    found.sort(key=lambda item: item[0])
    return found


def patch_archive_path(data_path):
    """The patch archive that belongs to a data archive: the first "_data_"
    of the path becomes "_patch_"."""
    if "_data_" not in data_path:
        raise ValueError("not a data archive path: %s" % data_path)
    return data_path.replace("_data_", "_patch_", 1)


def _write(path, payload):
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "wb") as handle:
        handle.write(payload)
    os.replace(temporary, path)


def parse_wad(blob):
    """The (name, data) entries of a content archive's bytes, in the
    directory's order; names that are UTF-8 come back as str."""
    (count,) = struct.unpack_from("<i", blob, 0)
    at = 4
    directory = []
    for _ in range(max(count, 0)):
        (length,) = struct.unpack_from("<I", blob, at)
        name = blob[at + 4:at + 4 + length]
        size, offset = struct.unpack_from("<QQ", blob, at + 4 + length)
        at += 4 + length + 16
        try:
            name = name.decode("utf-8")
        except UnicodeDecodeError:
            pass
        directory.append((name, offset, size))
    return [(name, blob[at + offset:at + offset + size]) for name, offset, size in directory]


def read_wad(path):
    with open(path, "rb") as handle:
        return parse_wad(handle.read())


def write_wad(path, entries):
    _write(path, build_wad(entries))


def write_store(path, files):
    _write(path, build_store(files))


def _collect(args):
    entries = []
    if args.dir:
        entries.extend(entries_from_folder(args.dir))
    for item in args.file or []:
        name, sep, source = item.partition("=")
        if not sep or not name:
            raise SystemExit("--file expects NAME=PATH, got %r" % item)
        with open(source, "rb") as handle:
            entries.append((name, handle.read()))
    return entries


def main(argv):
    parser = argparse.ArgumentParser(description="Writes .wad archives and savedata.vfs stores.")
    sub = parser.add_subparsers(dest="kind", required=True)
    for kind in ("wad", "vfs"):
        p = sub.add_parser(kind)
        p.add_argument("--out", required=True, help="file to write")
        p.add_argument("--dir", help="folder whose files become entries")
        p.add_argument("--file", action="append", metavar="NAME=PATH",
                       help="one entry named NAME with the bytes of PATH (repeatable)")
    args = parser.parse_args(argv)
    entries = _collect(args)
    try:
        if args.kind == "wad":
            write_wad(args.out, entries)
        else:
            write_store(args.out, entries)
    except ValueError as error:
        print("wad.py: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
