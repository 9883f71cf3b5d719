"""Drawn pictures of the level editor's own things: its tile sheets, its
wall pieces, its pointer icons and the texture over its screen. A recipe
names one in "pattern"; colours are 0xRRGGBB.

    "tiles"    a sheet of 16 x 16 floor tiles of one "kind": "planks",
               "rug", "checker", "bath", "stairs", "asphalt", "train",
               "grass", "litter" or "edges"; "colour" the ground. Each tile
               of the sheet is a variant of its own (the shade or the cut
               changes with the column and the row), so tiles chosen from
               the palette can be told apart.
    "wall"     a wall piece along the picture's longer side: "colour" the
               face, with "kind" "brick" (mortar joints), "plain" (a light
               top edge), "glass" (a pale, half-clear sheet) or "door" (a
               leaf with its hinge); a dark rim on the long sides.
    "cursor"   a pointer icon on transparency, by "shape": "hand" (frame 1
               closed), "bucket", "room" (a box's corner marks), "dropper"
               or "erase" (a cross); later frames pulse brighter and back.
    "tools"    the panel's tool toggles, one icon a frame on transparency:
               the room tool's corners, the pick tool's dropper, the fill
               tool's bucket and the wall box's outline.
    "arrows"   the panel's previous (frame 0, pointing left) and next
               (frame 1, pointing right) arrows in "colour".
    "choice"   a choice button: frame 0 a ring, frame 1 the dot that marks
               the chosen one, on transparency.
    "overlay"  the screen texture: opaque dark scan lines and a faint
               grain, subtracted from the screen (black leaves it as it is).
"""
import random

CLEAR = b"\0\0\0\0"

TILE_KINDS = ("planks", "rug", "checker", "bath", "stairs", "asphalt", "train", "grass", "litter", "edges")
WALL_KINDS = ("brick", "plain", "glass", "door")
CURSOR_SHAPES = ("hand", "bucket", "room", "dropper", "erase")


class EditorPatternError(ValueError):
    pass


def _rgba(colour, alpha=255):
    return bytes(((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, alpha))


def _shade(colour, share):
    """The colour darkened (share < 1) or lightened (share > 1)."""
    out = 0
    for shift in (16, 8, 0):
        channel = min(255, int(((colour >> shift) & 0xFF) * share))
        out |= channel << shift
    return out


def _put(pixels, width, height, x, y, ink):
    if 0 <= x < width and 0 <= y < height:
        pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = ink


def _rect(pixels, width, height, left, top, right, bottom, ink):
    for y in range(max(0, top), min(height, bottom + 1)):
        for x in range(max(0, left), min(width, right + 1)):
            _put(pixels, width, height, x, y, ink)


def _tile(pixels, width, height, ox, oy, kind, ground, column, row, stream):
    """One 16 x 16 tile of the kind with its corner at (ox, oy)."""
    variant = (column + 3 * row) % 5
    base = _shade(ground, 0.8 + 0.1 * variant)
    dark, light = _rgba(_shade(base, 0.6)), _rgba(_shade(base, 1.3))
    _rect(pixels, width, height, ox, oy, ox + 15, oy + 15, _rgba(base))
    if kind == "planks":
        for y in (oy + 3, oy + 7, oy + 11, oy + 15):
            _rect(pixels, width, height, ox, y, ox + 15, y, dark)
        for n, y in enumerate((oy, oy + 4, oy + 8, oy + 12)):
            cut = ox + (3 + 5 * n + variant * 3) % 16
            _rect(pixels, width, height, cut, y, cut, y + 2, dark)
    elif kind == "rug":
        _rect(pixels, width, height, ox, oy, ox + 15, oy + 1, dark)
        _rect(pixels, width, height, ox, oy + 14, ox + 15, oy + 15, dark)
        for d in range(16):
            if (d + variant) % 4 == 0:
                _put(pixels, width, height, ox + d, oy + 7, light)
                _put(pixels, width, height, ox + 7, oy + d, light)
    elif kind == "checker":
        for y in range(16):
            for x in range(16):
                if (x // 8 + y // 8 + variant) % 2:
                    _put(pixels, width, height, ox + x, oy + y, dark)
    elif kind == "bath":
        for y in range(16):
            for x in range(16):
                if x % 4 == 3 or y % 4 == 3:
                    _put(pixels, width, height, ox + x, oy + y, dark)
    elif kind == "stairs":
        for y in range(0, 16, 4):
            _rect(pixels, width, height, ox, oy + y, ox + 15, oy + y, light)
            _rect(pixels, width, height, ox, oy + y + 3, ox + 15, oy + y + 3, dark)
    elif kind == "asphalt":
        for _ in range(24):
            _put(pixels, width, height, ox + stream.randrange(16), oy + stream.randrange(16),
                 light if stream.random() < 0.5 else dark)
        if variant == 0:
            _rect(pixels, width, height, ox + 6, oy, ox + 9, oy + 15, _rgba(0xD0C040))
    elif kind == "train":
        _rect(pixels, width, height, ox, oy + 5, ox + 15, oy + 6, dark)
        _rect(pixels, width, height, ox, oy + 10, ox + 15, oy + 11, dark)
        for x in range(0, 16, 4):
            _rect(pixels, width, height, ox + x, oy, ox + x + 1, oy + 15, light)
    elif kind == "grass":
        for _ in range(20):
            x, y = stream.randrange(16), stream.randrange(15)
            _put(pixels, width, height, ox + x, oy + y, light)
            _put(pixels, width, height, ox + x, oy + y + 1, dark)
    elif kind == "litter":
        _rect(pixels, width, height, ox, oy, ox + 15, oy + 15, CLEAR)
        for _ in range(2 + variant):
            x, y = stream.randrange(12), stream.randrange(12)
            colour = stream.choice((0xE0E0D0, 0x806040, 0x40A040, 0xC04040))
            _rect(pixels, width, height, ox + x, oy + y, ox + x + 3, oy + y + 2, _rgba(colour))
    elif kind == "edges":
        # Border pieces: each column a different side or corner of a rim.
        _rect(pixels, width, height, ox, oy, ox + 15, oy + 15, CLEAR)
        side = column % 4
        rim = _rgba(base)
        if side == 0:
            _rect(pixels, width, height, ox, oy, ox + 15, oy + 3, rim)
        elif side == 1:
            _rect(pixels, width, height, ox + 12, oy, ox + 15, oy + 15, rim)
        elif side == 2:
            _rect(pixels, width, height, ox, oy + 12, ox + 15, oy + 15, rim)
        else:
            _rect(pixels, width, height, ox, oy, ox + 3, oy + 15, rim)
    # A faint joint on the right and bottom so a laid floor shows its grid.
    if kind not in ("litter", "edges"):
        joint = _rgba(_shade(base, 0.75))
        _rect(pixels, width, height, ox + 15, oy, ox + 15, oy + 15, joint)
        _rect(pixels, width, height, ox, oy + 15, ox + 15, oy + 15, joint)


def tiles(width, height, frame, recipe):
    kind = recipe.get("kind", "planks")
    if kind not in TILE_KINDS:
        raise EditorPatternError("tiles: kind %r is not one of %s" % (kind, ", ".join(TILE_KINDS)))
    if width % 16 or height % 16:
        raise EditorPatternError("tiles: a %d x %d sheet is not whole 16 x 16 tiles" % (width, height))
    ground = recipe.get("colour", 0x806040)
    stream = random.Random("%s/%d" % (kind, frame))
    pixels = bytearray(CLEAR * (width * height))
    for row in range(height // 16):
        for column in range(width // 16):
            _tile(pixels, width, height, column * 16, row * 16, kind, ground, column, row, stream)
    return bytes(pixels)


def wall(width, height, frame, recipe):
    kind = recipe.get("kind", "brick")
    if kind not in WALL_KINDS:
        raise EditorPatternError("wall: kind %r is not one of %s" % (kind, ", ".join(WALL_KINDS)))
    face = recipe.get("colour", 0x909090)
    horizontal = width >= height
    length, thick = (width, height) if horizontal else (height, width)
    pixels = bytearray(CLEAR * (width * height))

    def put(along, across, ink):
        x, y = (along, across) if horizontal else (across, along)
        _put(pixels, width, height, x, y, ink)

    alpha = 150 if kind == "glass" else 255
    body, rim = _rgba(face, alpha), _rgba(_shade(face, 0.45))
    light, dark = _rgba(_shade(face, 1.35), alpha), _rgba(_shade(face, 0.7), alpha)
    for a in range(length):
        for c in range(thick):
            ink = body
            if c in (0, thick - 1):
                ink = rim
            elif kind == "brick" and (c == thick // 2 or (a + (4 if c > thick // 2 else 0)) % 8 == 0):
                ink = dark
            elif kind == "plain" and c == 1:
                ink = light
            elif kind == "glass" and (a + c) % 9 == 0:
                ink = light
            elif kind == "door" and (a % 6 == 0):
                ink = dark
            put(a, c, ink)
    if kind == "door":
        for c in range(thick):
            put(0, c, rim)
            put(1, c, rim)
        put(length - 4, thick // 2, _rgba(0xE0C040))
    return bytes(pixels)


def _hand(pixels, width, height, ink, rim, closed):
    _rect(pixels, width, height, 3, 7, 12, 14, rim)
    _rect(pixels, width, height, 4, 8, 11, 13, ink)
    fingers = 9 if closed else 2
    for n in range(4):
        left = 4 + 2 * n
        _rect(pixels, width, height, left, fingers, left + 1, 8, ink)
    _rect(pixels, width, height, 1, 9, 3, 11, ink)


def cursor(width, height, frame, recipe):
    shape = recipe.get("shape", "hand")
    if shape not in CURSOR_SHAPES:
        raise EditorPatternError("cursor: shape %r is not one of %s" % (shape, ", ".join(CURSOR_SHAPES)))
    frames = max(1, recipe.get("frame_count", 1))
    glow = 1.0 + 0.4 * (1 - abs(2.0 * frame / frames - 1)) if shape != "hand" else 1.0
    ink = _rgba(_shade(recipe.get("colour", 0xC0C0C0), glow))
    rim = _rgba(0x101010)
    pixels = bytearray(CLEAR * (width * height))
    if shape == "hand":
        _hand(pixels, width, height, ink, rim, frame == 1)
    elif shape == "bucket":
        _rect(pixels, width, height, 3, 5, 11, 14, rim)
        _rect(pixels, width, height, 4, 6, 10, 13, ink)
        _rect(pixels, width, height, 11, 3, 13, 9, _rgba(0x40A0F0))
    elif shape == "room":
        for x0, y0, dx, dy in ((0, 0, 1, 1), (width - 1, 0, -1, 1), (0, height - 1, 1, -1),
                               (width - 1, height - 1, -1, -1)):
            for d in range(6):
                _put(pixels, width, height, x0 + dx * d, y0, ink)
                _put(pixels, width, height, x0, y0 + dy * d, ink)
    elif shape == "dropper":
        for d in range(10):
            _put(pixels, width, height, 1 + d, 14 - d, ink)
            _put(pixels, width, height, 2 + d, 14 - d, ink)
        _rect(pixels, width, height, 10, 1, 14, 5, rim)
        _rect(pixels, width, height, 11, 2, 13, 4, ink)
    else:
        for d in range(12):
            for w in (0, 1):
                _put(pixels, width, height, 2 + d + w, 2 + d, ink)
                _put(pixels, width, height, 13 - d + w, 2 + d, ink)
    return bytes(pixels)


def overlay(width, height, frame, recipe):
    stream = random.Random("overlay/%d" % frame)
    line = recipe.get("line", 28)
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            level = line if y % 2 else 0
            if stream.random() < 0.05:
                level += 12
            pixels += bytes((level, level, level, 255))
    return bytes(pixels)


def tools(width, height, frame, recipe):
    shape = ("room", "dropper", "bucket", "box")[frame % 4]
    if shape == "box":
        pixels = bytearray(CLEAR * (width * height))
        ink = _rgba(recipe.get("colour", 0xE0E0E0))
        for d in range(4, width - 4):
            for edge in (4, width - 5):
                for w in (0, 1):
                    _put(pixels, width, height, d, edge + w, ink)
                    _put(pixels, width, height, edge + w, d, ink)
        return bytes(pixels)
    return cursor(width, height, 0, dict(recipe, shape=shape))


def arrows(width, height, frame, recipe):
    from tools.content import patterns
    return patterns.arrow(width, height, 2 if frame % 2 == 0 else 0, recipe)


def choice(width, height, frame, recipe):
    pixels = bytearray(CLEAR * (width * height))
    ink = _rgba(recipe.get("colour", 0xFFFFFF))
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    outer = min(width, height) / 2.0 - 0.5
    for y in range(height):
        for x in range(width):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if (frame % 2 == 0 and outer - 1.5 <= d <= outer) or (frame % 2 == 1 and d <= outer - 3):
                _put(pixels, width, height, x, y, ink)
    return bytes(pixels)


PATTERNS = {"tools": tools, "arrows": arrows, "choice": choice, "tiles": tiles, "wall": wall, "cursor": cursor, "overlay": overlay}
