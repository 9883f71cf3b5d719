#!/usr/bin/env python3
"""Texture atlases: sprite and background frames packed onto pages, and the
tables that tell the runtime where each image lies.

Pages are at most 2048 x 2048 pixels (powers of two), frames 2 pixels
apart. Frames are grouped by their record's "page" name (default "main";
a group that does not fit one page continues on "<name>_1", "<name>_2",
...). A description's "level_atlases" list names level atlases:
{"name", "rooms": [room indexes], "sprites": [...], "backgrounds": [...]};
their images are packed onto a page of their own under "Atlases/Levels/".

Written entries (little-endian):
    Atlases/<page>.png, Atlases/<page>.meta
        .meta: 16 zero header bytes, uint32 0, uint32 page width, uint32
        page height, then per image: uint8 name length, the name, uint32
        frame count, and per frame uint32 width, height, x, y and float
        left u, top v, right u, bottom v.
    Atlases/Levels/<level>.png, Atlases/Levels/<level>.meta
    GL/qwv2_atlases.bin: int32 page count, page-name offsets, int32 blob
        size and the NUL-terminated names; int32 sprite count and per
        sprite index int32 page, int32 entry (-1, -1 none); the same for
        backgrounds.
    GL/qwv2_level_atlases.bin: int32 level count, name offsets, blob; int32
        room count and per room index the level atlas (-1 none); int32
        sprite columns, int32 background columns; per level atlas one int32
        entry per sprite index and per background index (-1 none).
    Atlases/button_images.png, Atlases/button_images_meta.bin: the
        controller button pictures, every name in "-16" and "-11".
"""
import struct

from tools.content import pictures

APPLICATION = "qwv2"
MAX_PAGE = 2048
PADDING = 2
DEFAULT_PAGE = "main"

BUTTON_NAMES = [
    "x-dpad-left", "x-dpad-right", "x-dpad-up", "x-dpad-down", "x-X", "x-B", "x-Y", "x-A",
    "x-left-stick", "x-right-stick", "x-left-stick-button", "x-right-stick-button",
    "x-LB", "x-RB", "x-LT", "x-RT", "x-start", "x-back",
    "dpad-left", "dpad-right", "dpad-up", "dpad-down", "square", "circle", "triangle", "cross",
    "left-stick", "right-stick", "left-stick-button", "right-stick-button", "L1", "R1", "L2", "R2",
    "ps3-start", "ps3-select", "ps4-options", "Touchpad",
]
BUTTON_SIZES = (("-16", 16), ("-11", 11))


class AtlasError(Exception):
    pass


def _fits(sizes, side):
    """Positions of the (width, height) sizes on a side x side page packed in
    shelves (tallest first), or None when they do not fit."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    places = [None] * len(sizes)
    x = y = shelf = 0
    for i in order:
        w, h = sizes[i]
        if w > side or h > side:
            return None
        if x + w > side:
            x = 0
            y += shelf + PADDING
            shelf = 0
        if y + h > side:
            return None
        places[i] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    return places


def pack(sizes, starts=None):
    """Pages for (width, height) sizes in order: a list of (side, [(index, x,
    y)]); each page the smallest power of two that holds its images. With
    `starts` (the indexes at which a new item begins), a page ends only at
    the start of an item, so that no item's images are split over pages."""
    for w, h in sizes:
        if w > MAX_PAGE or h > MAX_PAGE:
            raise AtlasError("a %d x %d image is larger than a page" % (w, h))
    pages = []
    remaining = list(range(len(sizes)))
    while remaining:
        # The longest run from the front that fits one full page.
        n = len(remaining)
        while n > 1 and _fits([sizes[i] for i in remaining[:n]], MAX_PAGE) is None:
            n //= 2
        while n < len(remaining) and _fits([sizes[i] for i in remaining[:n + 1]], MAX_PAGE) is not None:
            n += 1
        if starts is not None and n < len(remaining):
            cut = n
            while cut > 0 and remaining[cut] not in starts:
                cut -= 1
            # An item too large for one page is left to the caller's check.
            if cut > 0:
                n = cut
        take = remaining[:n]
        side = 1
        while True:
            places = _fits([sizes[i] for i in take], side)
            if places is not None:
                break
            side *= 2
        pages.append((side, [(i, x, y) for i, (x, y) in zip(take, places)]))
        remaining = remaining[n:]
    return pages


def meta_bytes(width, height, entries):
    """A page description: entries are (name, [(w, h, x, y)])."""
    out = bytearray(16) + struct.pack("<III", 0, width, height)
    for name, frames in entries:
        raw = name.encode("utf-8")
        if not 0 < len(raw) <= 255:
            raise AtlasError("an image name must be 1 to 255 bytes: %r" % name)
        out += struct.pack("<B", len(raw)) + raw + struct.pack("<I", len(frames))
        for w, h, x, y in frames:
            out += struct.pack("<IIIIffff", w, h, x, y, x / width, y / height, (x + w) / width, (y + h) / height)
    return bytes(out)


def _names_blob(names):
    out = bytearray(struct.pack("<i", len(names)))
    blob = bytearray()
    for name in names:
        out += struct.pack("<i", len(blob))
        blob += name.encode("utf-8") + b"\0"
    return out + struct.pack("<i", len(blob)) + blob


def atlas_table(pages, sprite_refs, background_refs):
    out = _names_blob(pages)
    for refs in (sprite_refs, background_refs):
        out += struct.pack("<i", len(refs))
        for page, entry in refs:
            out += struct.pack("<ii", page, entry)
    return bytes(out)


def level_table(levels, room_levels, sprite_entries, background_entries, sprite_columns, background_columns):
    out = _names_blob(levels)
    out += struct.pack("<i", len(room_levels)) + struct.pack("<%di" % len(room_levels), *room_levels)
    out += struct.pack("<ii", sprite_columns, background_columns)
    for s, b in zip(sprite_entries, background_entries):
        out += struct.pack("<%di" % sprite_columns, *s) + struct.pack("<%di" % background_columns, *b)
    return bytes(out)


def _compose(side, images, placed):
    """The page picture: each image's frames at their places."""
    pixels = bytearray(side * side * 4)
    for (i, x, y) in placed:
        w, h, data = images[i]
        for row in range(h):
            start = ((y + row) * side + x) * 4
            pixels[start:start + w * 4] = data[row * w * 4:(row + 1) * w * 4]
    return pictures.encode_png(side, side, bytes(pixels))


def build_pages(folder, groups):
    """Packs named groups of images. groups: [(page name, [(entry name,
    frames)])]. Returns (entries, where): where maps (page name, entry name)
    to (written page name, entry index)."""
    files = []
    where = {}
    for group, items in groups:
        frames = [(n, f) for n, (_, fs) in enumerate(items) for f in fs]
        starts = {k for k in range(len(frames)) if k == 0 or frames[k][0] != frames[k - 1][0]}
        placed_pages = pack([(w, h) for (_, (w, h, _)) in frames], starts) if frames else []
        for number, (side, placed) in enumerate(placed_pages):
            name = group if number == 0 else "%s_%d" % (group, number)
            at = {i: (x, y) for i, x, y in placed}
            entries = []
            for item, (entry_name, fs) in enumerate(items):
                spots = [(k, frames[k][1]) for k in range(len(frames)) if frames[k][0] == item and k in at]
                if not spots:
                    continue
                if len(spots) != len(fs):
                    raise AtlasError("the frames of %s do not fit one page" % entry_name)
                where[(group, entry_name)] = (name, len(entries))
                entries.append((entry_name, [(f[0], f[1], at[k][0], at[k][1]) for k, f in spots]))
            files.append((folder + name + ".png", _compose(side, [f for _, f in frames], placed)))
            files.append((folder + name + ".meta", meta_bytes(side, side, entries)))
    return files, where


def _grouped(records, kind):
    groups = {}
    for record in records:
        frames = pictures.record_frames(record)
        if frames:
            groups.setdefault(record.get("page", DEFAULT_PAGE), []).append(((kind, record["index"]), frames))
    return groups


def build_entries(description, sprite_count, background_count, room_count):
    """(name, bytes) pairs of the pages, level atlases and both tables."""
    sprites = description.get("sprites", [])
    backgrounds = description.get("backgrounds", [])
    levels = description.get("level_atlases", [])
    in_level = {("sprites", i) for level in levels for i in level.get("sprites", [])}
    in_level |= {("backgrounds", i) for level in levels for i in level.get("backgrounds", [])}

    groups = {}
    for kind, records in (("sprites", sprites), ("backgrounds", backgrounds)):
        for page, items in _grouped([r for r in records if (kind, r["index"]) not in in_level], kind).items():
            groups.setdefault(page, []).extend(items)
    group_list = [(page, [("%s%d" % (k[0][0], k[1]), f) for k, f in items]) for page, items in sorted(groups.items())]
    files, where = build_pages("Atlases/", group_list)
    page_names = sorted({name for name, _ in where.values()})
    page_index = {name: n for n, name in enumerate(page_names)}
    sprite_refs = [(-1, -1)] * sprite_count
    background_refs = [(-1, -1)] * background_count
    for (group, entry_name), (page, entry) in where.items():
        index = int(entry_name[1:])
        refs = sprite_refs if entry_name[0] == "s" else background_refs
        if index >= len(refs):
            raise AtlasError("%s %d lies beyond the table" % (entry_name[0], index))
        refs[index] = (page_index[page], entry)

    by_index = {("sprites", r["index"]): r for r in sprites}
    by_index.update({("backgrounds", r["index"]): r for r in backgrounds})
    room_levels = [-1] * room_count
    sprite_entries, background_entries, level_names = [], [], []
    for number, level in enumerate(levels):
        items = []
        for kind in ("sprites", "backgrounds"):
            for index in level.get(kind, []):
                record = by_index.get((kind, index))
                frames = pictures.record_frames(record) if record else []
                if not frames:
                    raise AtlasError("level atlas %s: %s %d has no picture" % (level["name"], kind, index))
                items.append(("%s%d" % (kind[0], index), frames))
        level_files, level_where = build_pages("Atlases/Levels/", [(level["name"], items)])
        if len({page for page, _ in level_where.values()}) > 1:
            raise AtlasError("level atlas %s does not fit one page" % level["name"])
        files += level_files
        level_names.append(level["name"])
        s_row, b_row = [-1] * sprite_count, [-1] * background_count
        for (_, entry_name), (_, entry) in level_where.items():
            row = s_row if entry_name[0] == "s" else b_row
            row[int(entry_name[1:])] = entry
        sprite_entries.append(s_row)
        background_entries.append(b_row)
        for room in level.get("rooms", []):
            if not 0 <= room < room_count:
                raise AtlasError("level atlas %s: room %d is outside the rooms" % (level["name"], room))
            room_levels[room] = number

    files.append(("GL/%s_atlases.bin" % APPLICATION, atlas_table(page_names, sprite_refs, background_refs)))
    files.append(("GL/%s_level_atlases.bin" % APPLICATION,
                  level_table(level_names, room_levels, sprite_entries, background_entries, sprite_count,
                              background_count)))
    return files


def button_entries():
    """The controller button pictures on one page, every name in both
    sizes."""
    items = []
    for name in BUTTON_NAMES:
        for suffix, side in BUTTON_SIZES:
            recipe = {"fill": pictures.name_colour(name), "outline": 0xFFFFFF}
            items.append((name + suffix, [pictures.draw_frame(side, side, recipe, 0)]))
    files, where = build_pages("Atlases/", [("button_images", items)])
    if len({page for page, _ in where.values()}) != 1:
        raise AtlasError("the button pictures do not fit one page")
    png = [data for name, data in files if name.endswith(".png")][0]
    meta = [data for name, data in files if name.endswith(".meta")][0]
    return [("Atlases/button_images.png", png), ("Atlases/button_images_meta.bin", meta)]
