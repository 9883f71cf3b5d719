#!/usr/bin/env python3
"""The Workshop of the local Steam stand-in: publish a saved level as an item,
subscribe to items and drop them, list them.

The stand-in keeps its Workshop in "My Games/Steam/" under the Documents
folder ($XDG_DOCUMENTS_DIR, else $HOME/Documents): the item list
"workshop.txt", one item a line "ID OWNER SUBSCRIBED FILE", and each item's
content as "workshop/FILE.ugc". The list begins with the heading "# id owner
subscribed file" and ends with the closing line "# items: N" (N the number of
items), so that a list emptied or cut short, at a line end too, is never read
as a list of fewer items. The game mirrors the signed-in player's own
items and subscriptions when it starts; a subscription made or dropped while
it runs reaches it at its next step.

    workshop.py publish LEVEL [--owner other]   LEVEL: the level's header (NAME.qwv)
    workshop.py subscribe ID
    workshop.py unsubscribe ID
    workshop.py list

publish packs the level's header and its floor-0 files (NAME.qwv, NAME_0.obj,
NAME_0.tls, NAME_0.wll) into a level package: an entry count (one byte), then
per entry its name ended by a zero byte and its size (four bytes,
little-endian), then the entries' bytes in that order. The item is the local
player's, or another player's with --owner other (the player can then
subscribe to it). The list is replaced whole, never edited in place; a
damaged list is left alone and refused.
"""
import argparse
import os
import struct
import sys

LOCAL_USER = 76561197960265729
OTHER_USER = 76561197960265730
FIRST_ITEM = 1001
MOST_ENTRIES = 4
NAME_LEAST, NAME_MOST = 3, 255
MOST_LIST_BYTES = 8 << 20
FLOOR_FILES = ("_0.obj", "_0.tls", "_0.wll")
HEADING = "# id owner subscribed file"
CLOSING = "# items: "


class WorkshopError(Exception):
    pass


def documents_folder(env=None):
    env = os.environ if env is None else env
    if env.get("XDG_DOCUMENTS_DIR"):
        return env["XDG_DOCUMENTS_DIR"]
    if env.get("HOME"):
        return os.path.join(env["HOME"], "Documents")
    return ""


def store_folder(env=None):
    return os.path.join(documents_folder(env), "My Games", "Steam")


def parse_items(text):
    """The items of a list's text, as the stand-in reads it: (id, owner,
    subscribed, file) tuples; WorkshopError for a list it refuses."""
    # A whole list begins with its heading and ends with its closing line, so
    # that an emptied list, or one cut short anywhere, is never a list of
    # fewer items.
    lines = text.split("\n")
    closing = lines[-2].rstrip("\r") if len(lines) >= 3 else ""
    count = closing[len(CLOSING):]
    if (not text.startswith("#") or not text.endswith("\n") or not closing.startswith(CLOSING)
            or not (count.isdigit() and count.isascii() and len(count) <= 20)):
        raise WorkshopError("not a whole list (its heading or its closing line \"# items: N\" is missing)")
    items = []
    seen = set()
    for number, line in enumerate(lines[:-2], 1):
        line = line.rstrip("\r")
        if not line.strip() or line.lstrip(" \t").startswith("#"):
            continue
        fields = line.replace("\t", " ").split()
        if len(fields) != 4 or not all(f.isdigit() and f.isascii() and len(f) <= 20 for f in fields):
            raise WorkshopError(f"line {number}: not four numbers")
        item, owner, subscribed, content = (int(f) for f in fields)
        if max(item, owner, content) >= 1 << 64 or 0 in (item, owner, content) or subscribed > 1:
            raise WorkshopError(f"line {number}: not an item")
        if item in seen:
            raise WorkshopError(f"line {number}: item {item} listed twice")
        seen.add(item)
        items.append((item, owner, subscribed == 1, content))
    if len(items) != int(count):
        raise WorkshopError(f"line {len(lines) - 1}: {count} items counted, {len(items)} listed")
    return items


def read_items(folder):
    path = os.path.join(folder, "workshop.txt")
    if not os.path.exists(path):
        return []
    if os.path.getsize(path) > MOST_LIST_BYTES:
        raise WorkshopError(f"{path}: too large")
    with open(path, "rb") as f:
        try:
            return parse_items(f.read().decode("ascii"))
        except (UnicodeDecodeError, WorkshopError) as error:
            raise WorkshopError(f"{path}: {error}") from None


def replace_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    scratch = path + ".new"
    with open(scratch, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(scratch, path)


def write_items(folder, items):
    lines = [HEADING]
    lines += [f"{item} {owner} {1 if subscribed else 0} {content}" for item, owner, subscribed, content in items]
    lines.append(f"{CLOSING}{len(items)}")
    replace_file(os.path.join(folder, "workshop.txt"), ("\n".join(lines) + "\n").encode("ascii"))


def pack(entries):
    """A level package of (name, bytes) entries; WorkshopError for entries the
    game's unpacker refuses."""
    if len(entries) > MOST_ENTRIES:
        raise WorkshopError("more than four entries")
    endings = set()
    out = bytearray([len(entries)])
    for name, data in entries:
        raw = name.encode("utf-8")
        if not NAME_LEAST <= len(raw) <= NAME_MOST or b"\0" in raw:
            raise WorkshopError(f"{name}: a name of 3 to 255 characters")
        ending = raw[-3:]
        if not ending.isalnum() or not ending.isascii():
            raise WorkshopError(f"{name}: the name must end in three letters or digits")
        if ending in endings:
            raise WorkshopError(f"{name}: two entries end alike")
        endings.add(ending)
        out += raw + b"\0" + struct.pack("<I", len(data))
    for _, data in entries:
        out += data
    return bytes(out)


def level_entries(level):
    """The header and floor-0 files of the saved level LEVEL (NAME.qwv or
    NAME), as package entries."""
    base = level[:-4] if level.endswith(".qwv") else level
    # A save the editor was stopped in leaves its record of the renames still
    # to do: its files may be old and new ones mixed until the editor starts.
    if os.path.lexists(base + ".qwv.renames"):
        raise WorkshopError(f"{base}.qwv: its last save was stopped before it was done (start the editor to finish it)")
    paths = [base + ".qwv"] + [base + ending for ending in FLOOR_FILES]
    entries = []
    for path in paths:
        if not os.path.isfile(path):
            raise WorkshopError(f"{path}: no such file (save the level in the editor first)")
        with open(path, "rb") as f:
            entries.append((os.path.basename(path), f.read()))
    return entries


def owner_id(owner):
    if owner in (None, "me"):
        return LOCAL_USER
    if owner == "other":
        return OTHER_USER
    if owner.isdigit() and 0 < int(owner) < 1 << 64:
        return int(owner)
    raise WorkshopError(f"--owner {owner}: 'other', 'me' or a Steam ID")


def publish(folder, level, owner=None):
    items = read_items(folder)
    package = pack(level_entries(level))
    item = max([i for i, _, _, _ in items] + [FIRST_ITEM - 1]) + 1
    content = max([c for _, _, _, c in items] + [0]) + 1
    replace_file(os.path.join(folder, "workshop", f"{content}.ugc"), package)
    items.append((item, owner_id(owner), False, content))
    write_items(folder, items)
    return item


def set_subscribed(folder, item, subscribed):
    items = read_items(folder)
    for at, (known, owner, _, content) in enumerate(items):
        if known == item:
            items[at] = (known, owner, subscribed, content)
            write_items(folder, items)
            return
    raise WorkshopError(f"no item {item}")


def main(argv=None):
    parser = argparse.ArgumentParser(description="The Workshop of the local Steam stand-in.")
    commands = parser.add_subparsers(dest="command", required=True)
    publish_command = commands.add_parser("publish", help="publish a saved level as an item")
    publish_command.add_argument("level", help="the level's header file, NAME.qwv")
    publish_command.add_argument("--owner", help="'other' for another player's item (default: the local player)")
    for name in ("subscribe", "unsubscribe"):
        commands.add_parser(name).add_argument("id", type=int)
    commands.add_parser("list", help="list the items")
    args = parser.parse_args(argv)
    folder = store_folder()
    try:
        if args.command == "publish":
            print(publish(folder, args.level, args.owner))
        elif args.command in ("subscribe", "unsubscribe"):
            set_subscribed(folder, args.id, args.command == "subscribe")
        else:
            for item, owner, subscribed, content in read_items(folder):
                whose = "own" if owner == LOCAL_USER else str(owner)
                print(f"{item} {whose} {'subscribed' if subscribed else '-'} {content}")
    except (WorkshopError, OSError) as error:
        print(f"workshop.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
