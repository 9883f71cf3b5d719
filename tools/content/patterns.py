"""Drawn pictures for sprites whose role a filled box does not show: a
picture recipe (pictures.py) with a "pattern" names one of these.

    "grain"      opaque black with light specks (a film-grain tile; it is
                 drawn in the darkening blend mode, where black leaves the
                 picture alone); "density" is the share of speck pixels,
                 and every frame has specks of its own.
    "streak"     a light horizontal streak on transparency, brightest in
                 the middle and fading to its ends; each frame is thinner
                 or shorter than the one before.
    "scratch"    a light vertical scratch on transparency, broken by gaps
                 that differ from frame to frame.
    "crosshair"  an aim cursor on transparency: a ring around the middle
                 and four ticks whose gap widens from frame to frame.
    "logo"       a wordmark on transparency: an emblem ("ring" or
                 "triangle") above the recipe's "text" in large letters,
                 both in the recipe's "colour" (0xRRGGBB).
    "captions"   one line of text per frame on transparency: frame n shows
                 element n of the recipe's "texts" (the last one for later
                 frames) in Unifont at scale 1, centred, in "colour".
    "lattice"    a light diamond on transparency whose corners touch the
                 middles of the tile's edges, so that tiled copies join
                 into a lattice of diagonal lines (a backdrop pattern that
                 is drawn tinted over a gradient).
    "arrow"      a filled arrowhead on transparency in the recipe's "colour"
                 (0xRRGGBB) with a black rim, pointing right in frame 0,
                 up in frame 1, left in frame 2 and down in frame 3 (and so
                 on round), so that a marker drawn below, to the right of or
                 above what it marks points at it.
    "volume"     the pieces of a volume slider on transparency, in white:
                 frame 0 an empty bar (its outline), frame 1 a full bar
                 (both 4 pixels wide at the left), frame 2 a note (music),
                 frame 3 a speaker (sound effects).

Specks and gaps come from a random stream seeded by the recipe's "seed"
and the frame number, so the same recipe always gives the same pixels.
Every function returns the RGBA bytes of one frame, rows from the top.
"""
import math
import random

CLEAR = b"\0\0\0\0"


class PatternError(ValueError):
    pass


def _rgba(colour, alpha=255):
    return bytes(((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, alpha))


def _span(pixels, width, y, left, right, pixel):
    """Pixels left..right (inclusive, clipped) of row y set to the pixel."""
    left, right = max(left, 0), min(right, width - 1)
    if right >= left:
        start = (y * width + left) * 4
        pixels[start:start + (right - left + 1) * 4] = pixel * (right - left + 1)


def grain(width, height, frame, recipe):
    density = recipe.get("density", 0.06)
    if not 0 <= density <= 1:
        raise PatternError("grain: density %r is not between 0 and 1" % density)
    stream = random.Random("%s/%d" % (recipe.get("seed", 0), frame))
    pixels = bytearray(b"\0\0\0\xff" * (width * height))
    for _ in range(int(round(width * height * density))):
        x, y = stream.randrange(width), stream.randrange(height)
        level = stream.randrange(64, 192)
        i = (y * width + x) * 4
        pixels[i:i + 3] = bytes((level, level, level))
    return bytes(pixels)


def streak(width, height, frame, recipe):
    pixels = bytearray(CLEAR * (width * height))
    middle = (height - 1) / 2.0
    length = width * (1.0 - 0.15 * frame)
    left = (width - length) / 2.0
    for y in range(height):
        # Thinner frames drop the outer rows first.
        across = 1.0 - abs(y - middle) / (middle + 1.0) * (1.0 + 0.5 * frame)
        if across <= 0:
            continue
        for x in range(width):
            along = max(0.0, 1.0 - abs((x - left) / max(length - 1.0, 1.0) * 2.0 - 1.0))
            alpha = int(255 * along * across)
            if alpha > 0:
                i = (y * width + x) * 4
                pixels[i:i + 4] = bytes((255, 255, 255, alpha))
    return bytes(pixels)


def scratch(width, height, frame, recipe):
    stream = random.Random("%s/%d" % (recipe.get("seed", 0), frame))
    pixels = bytearray(CLEAR * (width * height))
    middle = width // 2
    y = 0
    while y < height:
        run = stream.randrange(4, max(5, height // 3))
        if stream.random() < 0.75:
            for row in range(y, min(height, y + run)):
                _span(pixels, width, row, middle, middle, b"\xff\xff\xff\xff")
                if width > 2:
                    _span(pixels, width, row, middle - 1, middle - 1, b"\xff\xff\xff\x60")
                    _span(pixels, width, row, middle + 1, middle + 1, b"\xff\xff\xff\x60")
        y += run + stream.randrange(1, 4)
    return bytes(pixels)


def crosshair(width, height, frame, recipe):
    pixels = bytearray(CLEAR * (width * height))
    ink = b"\xff\xff\xff\xff"
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    radius = min(width, height) / 2.0 - 3
    gap = 2 + frame
    _ring(pixels, width, height, cx, cy, radius - 1.5, radius, ink)
    centre_x, centre_y = int(round(cx)), int(round(cy))
    for y in range(height):
        if abs(y - cy) >= gap and abs(y - cy) <= radius + 2:
            _span(pixels, width, y, centre_x, centre_x, ink)
        if abs(y - cy) < 1:
            _span(pixels, width, y, 0, int(math.floor(cx - gap)), ink)
            _span(pixels, width, y, int(math.ceil(cx + gap)), width - 1, ink)
    _span(pixels, width, centre_y, centre_x, centre_x, ink)
    return bytes(pixels)


def _ring(pixels, width, height, cx, cy, inner, outer, ink):
    """An annulus around (cx, cy), drawn row by row as spans."""
    for y in range(height):
        dy = abs(y - cy)
        if dy > outer:
            continue
        half_outer = math.sqrt(outer * outer - dy * dy)
        if dy < inner:
            half_inner = math.sqrt(inner * inner - dy * dy)
            _span(pixels, width, y, int(round(cx - half_outer)), int(round(cx - half_inner)), ink)
            _span(pixels, width, y, int(round(cx + half_inner)), int(round(cx + half_outer)), ink)
        else:
            _span(pixels, width, y, int(round(cx - half_outer)), int(round(cx + half_outer)), ink)


def _triangle(pixels, width, height, cx, top, bottom, thickness, ink):
    """The outline of an upward triangle with its apex at (cx, top)."""
    rise = bottom - top
    for y in range(max(0, int(top)), min(height, int(bottom) + 1)):
        half = (y - top) * 0.6
        if y > bottom - thickness:
            _span(pixels, width, y, int(cx - half), int(cx + half), ink)
            continue
        edge = thickness * 1.2
        _span(pixels, width, y, int(cx - half), int(cx - half + edge), ink)
        _span(pixels, width, y, int(cx + half - edge), int(cx + half), ink)
    # A small flame-like notch inside, so that the emblem reads as a kiln.
    inner_top = top + rise * 0.45
    for y in range(int(inner_top), int(bottom - thickness * 2)):
        half = (y - inner_top) * 0.35
        _span(pixels, width, y, int(cx - half), int(cx + half), ink)


def _glyphs():
    from tools.content import fonts
    return fonts.load_unifont()


def draw_text(pixels, width, height, text, scale, top, ink):
    """The text in Unifont glyphs at the scale, centred across the width."""
    glyphs = _glyphs()
    cells = []
    for character in text:
        cell_width, rows = glyphs.get(ord(character), (8, [0] * 16))
        cells.append((cell_width, rows))
    total = sum(w for w, _ in cells) * scale
    x = (width - total) // 2
    for cell_width, rows in cells:
        for row_number, bits in enumerate(rows):
            for column in range(cell_width):
                if bits >> (cell_width - 1 - column) & 1:
                    left = x + column * scale
                    for y in range(top + row_number * scale, top + (row_number + 1) * scale):
                        if 0 <= y < height:
                            _span(pixels, width, y, left, left + scale - 1, ink)
        x += cell_width * scale


def logo(width, height, frame, recipe):
    text = recipe.get("text", "")
    if not text:
        raise PatternError("logo: no text")
    ink = _rgba(recipe.get("colour", 0xFFFFFF))
    pixels = bytearray(CLEAR * (width * height))
    scale = max(1, min(width * 3 // 4 // (8 * len(text)), height // 3 // 16))
    text_top = height - height // 8 - 16 * scale
    emblem_bottom = text_top - height // 16
    emblem_top = height // 10
    cx = width / 2.0
    emblem = recipe.get("emblem", "ring")
    if emblem == "ring":
        outer = (emblem_bottom - emblem_top) / 2.0
        cy = emblem_top + outer
        _ring(pixels, width, height, cx, cy, outer * 0.82, outer, ink)
        _ring(pixels, width, height, cx, cy, outer * 0.45, outer * 0.6, ink)
    elif emblem == "triangle":
        _triangle(pixels, width, height, cx, emblem_top, emblem_bottom, max(4, height // 40), ink)
    else:
        raise PatternError("logo: unknown emblem %r" % emblem)
    draw_text(pixels, width, height, text, scale, text_top, ink)
    return bytes(pixels)


def captions(width, height, frame, recipe):
    texts = recipe.get("texts", [])
    if not texts:
        raise PatternError("captions: no texts")
    pixels = bytearray(CLEAR * (width * height))
    text = texts[min(frame, len(texts) - 1)]
    draw_text(pixels, width, height, text, 1, max(0, (height - 16) // 2), _rgba(recipe.get("colour", 0xFFFFFF)))
    return bytes(pixels)


def volume(width, height, frame, recipe):
    pixels = bytearray(CLEAR * (width * height))
    ink = b"\xff\xff\xff\xff"
    bottom = height - 1
    if frame == 0:
        _span(pixels, width, 0, 0, 3, ink)
        _span(pixels, width, bottom, 0, 3, ink)
        for y in range(1, bottom):
            _span(pixels, width, y, 0, 0, ink)
            _span(pixels, width, y, 3, 3, ink)
    elif frame == 1:
        for y in range(height):
            _span(pixels, width, y, 0, 3, ink)
    elif frame == 2:
        # A note: a stem, a flag and a head.
        for y in range(0, bottom - 1):
            _span(pixels, width, y, 5, 5, ink)
        _span(pixels, width, 0, 5, 8, ink)
        _span(pixels, width, 1, 7, 8, ink)
        for y in range(bottom - 2, height):
            _span(pixels, width, y, 2, 5, ink)
    else:
        # A speaker: a box, a cone and a wave.
        middle = height // 2
        for y in range(height):
            reach = abs(y - middle)
            if reach <= 1:
                _span(pixels, width, y, 0, 2, ink)
            if reach <= 3:
                _span(pixels, width, y, 3, 6 - max(0, reach - 1), ink)
            if 1 <= reach <= 3:
                _span(pixels, width, y, 8, 8, ink)
    return bytes(pixels)


def arrow(width, height, frame, recipe):
    colour = recipe.get("colour", 0xFFFFFF)
    ink = bytes(((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 255))
    rim = b"\0\0\0\xff"
    pixels = bytearray(CLEAR * (width * height))
    # An arrowhead pointing right in unit square coordinates (u along the
    # point, v across it), turned a quarter to the left per frame.
    turn = frame % 4
    for y in range(height):
        for x in range(width):
            fx, fy = (x + 0.5) / width, (y + 0.5) / height
            u, v = [(fx, fy), (1 - fy, fx), (1 - fx, 1 - fy), (fy, 1 - fx)][turn]
            half = 0.5 * (1 - u)
            if abs(v - 0.5) > half or u < 0.08:
                continue
            edge = abs(v - 0.5) > half - 0.14 or u < 0.2 or u > 0.9
            pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = rim if edge else ink
    return bytes(pixels)


def lattice(width, height, frame, recipe):
    pixels = bytearray(CLEAR * (width * height))
    ink = _rgba(0xFFFFFF, 160)
    half_w, half_h = width / 2.0, height / 2.0
    for y in range(height):
        # The diamond's left and right edge on this row, one pixel wide.
        reach = abs(y + 0.5 - half_h) / half_h * half_w
        for x in (int(reach), width - 1 - int(reach)):
            _span(pixels, width, y, x, x, ink)
    return bytes(pixels)


PATTERNS = {"grain": grain, "streak": streak, "scratch": scratch, "crosshair": crosshair, "logo": logo,
            "captions": captions, "volume": volume, "lattice": lattice,
            "arrow": arrow}


def draw(width, height, recipe, frame):
    """One frame of a pattern recipe: (width, height, RGBA bytes)."""
    name = recipe.get("pattern")
    if name not in PATTERNS:
        raise PatternError("unknown picture pattern %r" % name)
    return width, height, PATTERNS[name](width, height, frame, recipe)
