#!/usr/bin/env python3
"""Pictures of sprites and backgrounds: RGBA frames, and PNG reading and
writing with the standard library alone.

A record's frames come from "tools/content/art/<name>.png" when that file
exists (the frames side by side, each the record's width; a picture
narrower than the frames needs repeats its last frame) or else from a
drawing recipe: the record's "picture" object with "fill" and "outline"
colours (0xRRGGBB), "marks" (rectangles [x, y, width, height, colour]
drawn over the fill and outline: what tells two poses of one figure apart,
a muzzle flash at a firing pose's front, the front of a prop that shows
which way it is turned) and "number" (true: the frame number is drawn in
the top-left corner in a 3 x 5 pixel digit font), or a "pattern" drawn by
patterns.py (film grain, streaks, scratches, a cursor, a logo). Without a
"picture" the colours are taken from the record's name, so every sprite has
a recognisable placeholder; "picture": false gives none (a sprite that only
serves as a collision mask).

A frame is (width, height, bytes) with width x height x 4 bytes, rows from
the top, red, green, blue, alpha.
"""
import os
import struct
import zlib

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "art")

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

# 3 x 5 digits, one string of 15 cells per digit, rows from the top.
DIGITS = [
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111",
]


class PictureError(Exception):
    pass


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode_png(width, height, rgba):
    """An 8-bit RGBA PNG of the pixels."""
    if len(rgba) != width * height * 4:
        raise PictureError("%d bytes for a %d x %d picture" % (len(rgba), width, height))
    rows = bytearray()
    stride = width * 4
    for y in range(height):
        rows.append(0)
        rows += rgba[y * stride:(y + 1) * stride]
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return PNG_SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + \
        _chunk(b"IEND", b"")


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    """(width, height, RGBA bytes) of an 8-bit, non-interlaced PNG in RGBA,
    RGB, grey or grey with alpha."""
    if not data.startswith(PNG_SIGNATURE):
        raise PictureError("not a PNG")
    pos = len(PNG_SIGNATURE)
    header = None
    idat = bytearray()
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IHDR" and length != 13:
            raise PictureError("a header of %d bytes" % length)
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            raise PictureError("a chunk runs past the end")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None:
        raise PictureError("no header")
    width, height, depth, colour, _, _, interlace = header
    channels = {6: 4, 2: 3, 0: 1, 4: 2}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        raise PictureError("only 8-bit non-interlaced RGBA, RGB and grey pictures are read")
    try:
        raw = zlib.decompress(bytes(idat))
    except zlib.error as error:
        raise PictureError("the image data cannot be unpacked: %s" % error)
    stride = width * channels
    if len(raw) < height * (stride + 1):
        raise PictureError("the image data is short")
    out = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind not in (0, 1, 2, 3, 4):
            raise PictureError("unknown row filter %d" % kind)
        if kind != 0:  # a row without a filter is its bytes as they are
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
                else:
                    line[i] = (line[i] + _paeth(left, up, corner)) & 0xFF
        previous = line
        if channels == 4:
            out += line
            continue
        for x in range(width):
            p = line[x * channels:(x + 1) * channels]
            if channels == 3:
                out += p + b"\xff"
            elif channels == 2:
                out += bytes((p[0], p[0], p[0], p[1]))
            else:
                out += bytes((p[0], p[0], p[0], 255))
    return width, height, bytes(out)


def name_colour(name):
    """A colour taken from the name, bright enough to see on black."""
    h = zlib.crc32(name.encode("utf-8"))
    return 0x404040 | (h & 0xBFBFBF)


def draw_frame(width, height, recipe, frame):
    """One frame of a drawing recipe."""
    if "pattern" in recipe:
        from tools.content import patterns
        return patterns.draw(width, height, recipe, frame)
    fill = recipe.get("fill", 0x808080)
    outline = recipe.get("outline")
    pixels = bytearray()
    fr, fg, fb = (fill >> 16) & 0xFF, (fill >> 8) & 0xFF, fill & 0xFF
    pixels += bytes((fr, fg, fb, 255)) * (width * height)

    def put(x, y, colour):
        if 0 <= x < width and 0 <= y < height:
            i = (y * width + x) * 4
            pixels[i:i + 4] = bytes(((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 255))

    if outline is not None:
        for x in range(width):
            put(x, 0, outline)
            put(x, height - 1, outline)
        for y in range(height):
            put(0, y, outline)
            put(width - 1, y, outline)
    for mark in recipe.get("marks", ()):
        if not isinstance(mark, (list, tuple)) or len(mark) != 5 or \
                not all(isinstance(v, int) and not isinstance(v, bool) for v in mark):
            raise PictureError("a mark is [x, y, width, height, colour], not %r" % (mark,))
        left, top, across, down, colour = mark
        for y in range(top, top + down):
            for x in range(left, left + across):
                put(x, y, colour)
    if recipe.get("number"):
        ink = outline if outline is not None else 0xFFFFFF
        for n, digit in enumerate(str(frame)):
            cells = DIGITS[int(digit)]
            for cell, on in enumerate(cells):
                if on == "1":
                    put(2 + n * 4 + cell % 3, 2 + cell // 3, ink)
    return width, height, bytes(pixels)


def default_recipe(name):
    colour = name_colour(name)
    return {"fill": colour, "outline": 0xFFFFFF ^ colour, "number": True}


def split_strip(width, height, strip, frames):
    """Frames of a strip picture, each `width` wide (the last repeated when
    the strip holds fewer)."""
    sw, sh, data = strip
    if sh < height or sw < width:
        raise PictureError("a %d x %d picture is smaller than one %d x %d frame" % (sw, sh, width, height))
    have = sw // width
    out = []
    for f in range(frames):
        left = min(f, have - 1) * width
        pixels = bytearray()
        for y in range(height):
            start = (y * sw + left) * 4
            pixels += data[start:start + width * 4]
        out.append((width, height, bytes(pixels)))
    return out


def record_frames(record, art=ART):
    """The frames of a sprite or background record with a size; [] for one
    without."""
    width, height = record.get("width", 0), record.get("height", 0)
    if width <= 0 or height <= 0 or record.get("picture") is False:
        return []
    frames = max(1, record.get("frames", 1))
    name = record.get("name", "")
    path = os.path.join(art, name + ".png") if name else None
    if path and os.path.exists(path):
        with open(path, "rb") as f:
            return split_strip(width, height, decode_png(f.read()), frames)
    recipe = record.get("picture", default_recipe(name or str(record.get("index", 0))))
    if "pattern" in recipe:
        # A drawn pattern may pace an animation over the sprite's frames.
        recipe = dict(recipe, frame_count=frames)
    return [draw_frame(width, height, recipe, f) for f in range(frames)]
