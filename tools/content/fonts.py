#!/usr/bin/env python3
"""Bitmap fonts from GNU Unifont.

Glyphs come from "/usr/share/unifont/unifont.hex" (Debian package
"unifont"): one line per character, "XXXX:" and the bitmap as hex, 32
digits for an 8 x 16 glyph or 64 for a 16 x 16 one, rows from the top, the
leftmost pixel in the highest bit.

A font record of the description may give "scale" (1 to 4), "charset"
(a list of [first, last] code ranges; printable ASCII by default),
"kerning" ([first, second, amount] triples), "international" (true: a
second description adds Latin Extended-A and Cyrillic) and
"international_scale" (the scale of that second description, 1 to 4; the
font's own by default: a font whose international variant the game draws
into a surface shown at a quarter of its size gives it 4). Each glyph is
trimmed to its ink, so advances are proportional (the ink width plus one
pixel at scale 1; a space keeps half the cell).

Written entries: "Fonts/<name>.fnt" (BMFont XML: a "font" root with
"info", "common", "pages", "chars" and "kernings") with the page
"Fonts/<name>_0.png" (white glyphs on transparent black), and for
international fonts "Fonts/<name>_INT.fnt" with "Fonts/<name>_INT_0.png".

"glyphs": "small" draws the font from small_font.py (a 5 x 7 cell, lines
CELL_HEIGHT of that module high) instead of Unifont, for texts that must
fit a narrow panel. Its international variant is drawn in the same cell
(small_font_international.py), at the font's scale with its tracking and
padding, on the font's own page: both descriptions give every glyph of the
font the same place and metrics, so a text the game laid out before the
language switched (and keeps drawing) reads the same after it.

"segments": true draws the digits and the colon as a seven-segment display
(a panel's readout): each digit lights its segments of an 8 x 16 cell,
two pixels thick, and the colon is two square dots.

"tracking" (pixels, 0 by default) widens every advance of the font's own
description, the space's too: a font whose texts a screen places at fixed
points (two words right-aligned at set distances) spans them as the game's
wider letters do. "padding" (pixels, 0 by default) adds that many blank
rows above and below every glyph, so a line is twice as many pixels
taller: a text drawn from its top (a grade letter drawn from a point above
the row it stands in) sits that much lower, one drawn about its middle
stays where it was. Neither changes a Unifont font's international
variant.
"""
import functools

from tools.content import atlases, pictures, small_font, small_font_international

UNIFONT = "/usr/share/unifont/unifont.hex"
ASCII = [(32, 126)]
INTERNATIONAL = [(0x00A0, 0x017F), (0x0400, 0x045F)]
CELL_HEIGHT = 16


class FontError(Exception):
    pass


def read_hex(text):
    """{code: (width, rows)} of a unifont.hex text; rows are ints."""
    glyphs = {}
    for line in text.splitlines():
        line = line.strip()
        if not line or ":" not in line:
            continue
        code, bits = line.split(":", 1)
        try:
            value = int(code, 16)
        except ValueError:
            continue
        if len(bits) == 32:
            width, digits = 8, 2
        elif len(bits) == 64:
            width, digits = 16, 4
        else:
            continue
        try:
            rows = [int(bits[i:i + digits], 16) for i in range(0, len(bits), digits)]
        except ValueError:
            continue
        glyphs[value] = (width, rows)
    return glyphs


@functools.lru_cache(maxsize=2)
def load_unifont(path=UNIFONT):
    """The glyphs of the file, read once per process (callers only read them)."""
    with open(path, encoding="ascii", errors="replace") as f:
        return read_hex(f.read())


# The lit segments of each digit: a top, b upper right, c lower right,
# d bottom, e lower left, f upper left, g middle.
SEGMENT_DIGITS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg",
                  "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def segment_glyph(lit):
    """(8, rows) of a seven-segment digit lighting the segments of `lit`."""
    grid = [[0] * 8 for _ in range(CELL_HEIGHT)]

    def fill(x0, y0, x1, y1):
        for y in range(y0, y1):
            for x in range(x0, x1):
                grid[y][x] = 1
    bars = {"a": (2, 1, 6, 3), "g": (2, 7, 6, 9), "d": (2, 13, 6, 15),
            "f": (0, 2, 2, 8), "b": (6, 2, 8, 8), "e": (0, 8, 2, 14), "c": (6, 8, 8, 14)}
    for segment in lit:
        fill(*bars[segment])
    return 8, [sum(bit << (7 - x) for x, bit in enumerate(row)) for row in grid]


def segment_glyphs(glyphs):
    """The glyphs with the digits and the colon of a seven-segment display."""
    out = dict(glyphs)
    for digit, lit in SEGMENT_DIGITS.items():
        out[ord(digit)] = segment_glyph(lit)
    colon = [0] * CELL_HEIGHT
    for y in (4, 5, 10, 11):
        colon[y] = 0b00011000
    out[ord(":")] = (8, colon)
    return out


def codes(ranges):
    return [c for first, last in ranges for c in range(first, last + 1)]


def trimmed(width, rows, scale, cell_height=CELL_HEIGHT):
    """(ink left, ink width, RGBA frame) of a glyph at the scale; a glyph
    without ink has width 0."""
    columns = [x for x in range(width) if any(row >> (width - 1 - x) & 1 for row in rows)]
    if not columns:
        return 0, 0, None
    left, right = columns[0], columns[-1]
    w = (right - left + 1) * scale
    h = cell_height * scale
    pixels = bytearray()
    for row in rows[:cell_height]:
        line = b"".join((b"\xff\xff\xff\xff" if row >> (width - 1 - x) & 1 else b"\0\0\0\0") * scale
                        for x in range(left, right + 1))
        pixels += line * scale
    return left, w, (w, h, bytes(pixels))


def _glyph_frames(name, glyphs, listed, scale, cell_height, tracking, padding):
    """(chars, frames) of the listed codes that the glyphs have: a char is
    (code, frame index or None for a blank glyph, xoffset, advance)."""
    if scale not in (1, 2, 3, 4):
        raise FontError("%s: scale %r is not 1 to 4" % (name, scale))
    for what, value in (("tracking", tracking), ("padding", padding)):
        if not isinstance(value, int) or isinstance(value, bool) or not 0 <= value <= 64:
            raise FontError("%s: %s %r is not a whole number of pixels from 0 to 64" % (name, what, value))
    chars = []
    frames = []
    for code in listed:
        if code not in glyphs:
            continue
        width, rows = glyphs[code]
        left, w, frame = trimmed(width, rows, scale, cell_height)
        if frame is None:
            # A blank glyph (the space): no picture, half a cell of advance.
            chars.append((code, None, 0, width * scale // 2 + tracking))
            continue
        chars.append((code, len(frames), left * scale, w + scale + tracking))
        frames.append(frame)
    return chars, frames


def _page(name, frames):
    """(side, {frame index: (x, y)}, PNG bytes) of one page holding the
    frames."""
    pages = atlases.pack([(f[0], f[1]) for f in frames])
    if len(pages) > 1:
        raise FontError("%s: the glyphs do not fit one page" % name)
    side, placed = pages[0] if pages else (1, [])
    at = {i: (x, y) for i, x, y in placed}
    pixels = bytearray(side * side * 4)
    for i, (x, y) in at.items():
        w, h, data = frames[i]
        for row in range(h):
            start = ((y + row) * side + x) * 4
            pixels[start:start + w * 4] = data[row * w * 4:(row + 1) * w * 4]
    return side, at, pictures.encode_png(side, side, bytes(pixels))


def _description(name, chars, frames, side, at, scale, kerning, cell_height, base, padding):
    """The BMFont XML of the chars, their frames placed on a page of the
    side."""
    line_height = cell_height * scale + 2 * padding
    out = ['<?xml version="1.0"?>', "<font>",
           '  <info face="Unifont" size="%d" bold="0" italic="0" charset="" unicode="1" stretchH="100" smooth="0" '
           'aa="1" padding="0,0,0,0" spacing="2,2"/>' % line_height,
           '  <common lineHeight="%d" base="%d" scaleW="%d" scaleH="%d" pages="1" packed="0"/>' % (
               line_height, base * scale + padding, side, side),
           '  <pages>', '    <page id="0" file="%s_0.png"/>' % name, '  </pages>',
           '  <chars count="%d">' % len(chars)]
    for code, frame, xoffset, advance in chars:
        if frame is None:
            x = y = w = h = 0
        else:
            x, y = at[frame]
            w, h = frames[frame][0], frames[frame][1]
        out.append('    <char id="%d" x="%d" y="%d" width="%d" height="%d" xoffset="%d" yoffset="%d" '
                   'xadvance="%d" page="0" chnl="15"/>' % (code, x, y, w, h, xoffset, padding, advance))
    out.append("  </chars>")
    out.append('  <kernings count="%d">' % len(kerning))
    for first, second, amount in kerning:
        out.append('    <kerning first="%d" second="%d" amount="%d"/>' % (first, second, amount))
    out += ["  </kernings>", "</font>", ""]
    return "\n".join(out).encode("utf-8")


def build_font(name, glyphs, ranges, scale=1, kerning=(), cell_height=CELL_HEIGHT, base=14, tracking=0, padding=0):
    """(fnt XML bytes, page PNG bytes) for the codes of the ranges that
    the glyphs (unifont's by default, cells of cell_height rows with the
    baseline at row base) have; tracking pixels added to every advance,
    padding blank rows above and below every glyph's cell."""
    chars, frames = _glyph_frames(name, glyphs, codes(ranges), scale, cell_height, tracking, padding)
    side, at, png = _page(name, frames)
    return _description(name, chars, frames, side, at, scale, kerning, cell_height, base, padding), png


def build_font_pair(name, glyphs, ranges, wide_ranges, scale=1, kerning=(), cell_height=CELL_HEIGHT, base=14,
                    tracking=0, padding=0):
    """(fnt XML bytes, international fnt XML bytes, page PNG bytes): a font
    and its international variant on one page, which both descriptions
    take. Every glyph of the font's ranges lies at the same place with the
    same metrics in both, so that a text laid out with one of them reads
    the same with the other's page."""
    own = set(codes(ranges))
    listed = codes(ranges) + [c for c in codes(wide_ranges) if c not in own]
    chars, frames = _glyph_frames(name, glyphs, listed, scale, cell_height, tracking, padding)
    side, at, png = _page(name, frames)
    fnt = _description(name, [c for c in chars if c[0] in own], frames, side, at, scale, kerning, cell_height, base,
                       padding)
    wide = _description(name + "_INT", chars, frames, side, at, scale, kerning, cell_height, base, padding)
    return fnt, wide, png


def build_entries(description, glyphs=None):
    """(name, bytes) pairs of every font record of the description."""
    records = description.get("fonts", [])
    if not records:
        return []
    if glyphs is None:
        glyphs = load_unifont()
    files = []
    for record in records:
        name = record["name"]
        ranges = [tuple(r) for r in record.get("charset", ASCII)]
        scale = record.get("scale", 1)
        kerning = [tuple(k) for k in record.get("kerning", [])]
        spacing = {"tracking": record.get("tracking", 0), "padding": record.get("padding", 0)}
        drawn = record.get("glyphs")
        if drawn is not None and drawn != "small":
            raise FontError("%s: glyphs %r is not \"small\"" % (name, drawn))
        wide = record.get("international_scale", scale)
        if drawn == "small" and record.get("international"):
            # The small font's international letters share its page: a text
            # laid out before the language switched still reads after it.
            if wide != scale:
                raise FontError("%s: the small font's international variant keeps its scale %d" % (name, scale))
            fnt, wide_fnt, png = build_font_pair(name, small_font_international.glyphs(INTERNATIONAL), ranges,
                                                 INTERNATIONAL, scale, kerning, small_font.CELL_HEIGHT,
                                                 small_font.BASE, **spacing)
            files += [("Fonts/%s.fnt" % name, fnt), ("Fonts/%s_0.png" % name, png),
                      ("Fonts/%s_INT.fnt" % name, wide_fnt), ("Fonts/%s_INT_0.png" % name, png)]
            continue
        if drawn == "small":
            fnt, png = build_font(name, small_font.glyphs(), ranges, scale, kerning, small_font.CELL_HEIGHT,
                                  small_font.BASE, **spacing)
        else:
            own = segment_glyphs(glyphs) if record.get("segments") else glyphs
            fnt, png = build_font(name, own, ranges, scale, kerning, **spacing)
        files += [("Fonts/%s.fnt" % name, fnt), ("Fonts/%s_0.png" % name, png)]
        if record.get("international"):
            fnt, png = build_font(name + "_INT", glyphs, ranges + INTERNATIONAL, wide, kerning)
            files += [("Fonts/%s_INT.fnt" % name, fnt), ("Fonts/%s_INT_0.png" % name, png)]
    return files
