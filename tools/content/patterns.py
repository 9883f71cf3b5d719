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
                 above what it marks points at it; "turn": n starts the
                 round n quarters on (1: up in frame 0, for an arrow that is
                 drawn turned by the game).
    "volume"     the pieces of a volume slider on transparency, in white:
                 frame 0 an empty bar (its outline), frame 1 a full bar
                 (both 4 pixels wide at the left), frame 2 a note (music),
                 frame 3 a speaker (sound effects).

    "figure"     a person seen from above on transparency, facing right:
                 the shoulders in the recipe's "colour" (the clothes) with a
                 dark rim, the arms reaching forward, what the hands hold
                 ("held": "none", "gun", "long", "club" or "blade") and the
                 head, "head" the hair's colour and "skin" the face's and
                 the hands' (0xRRGGBB each). A playable character wears an
                 animal mask ("mask", its colour: ears and a snout over
                 the head); "swing": true sweeps what it holds from one
                 side to the other over the sprite's frames (an attack),
                 "flash": true draws a muzzle flash in front of the gun
                 in the first half of the frames (a firing pose); "roll": n
                 turns the whole figure once round over its first n frames
                 (a dodge roll), upright again in the frames after them
                 (getting up).
                 A finishing move over a body on the floor: "strike": n
                 drives the hands down and forward n times over the
                 frames (blows), "bloodied": true spatters red on the
                 hands and the floor in front, more drops frame by frame
                 (seeded by "seed").

    "weapon"     a weapon on the floor on transparency, pointing right, by
                 its "shape" ("pistol", "long" for shotguns and rifles,
                 "bat", "blade", "bottle"): "colour" its body, "grip" its
                 handle or stock (0xRRGGBB each).

    "worn"       a piece worn over the head on transparency, facing right,
                 one kind a frame (a cap, a band, dark glasses, a mask), in
                 the frame's colour of "colours" (0xRRGGBB each).

    "icons"      a weapon seen from the side on transparency, pointing
                 right, one kind a frame as "kinds" lists them ("pistol",
                 "smg", "shotgun", "rifle", "flamer", "magazine", "shells";
                 the last for later frames), light metal ("colour") with a
                 dark rim and a wooden stock or grip where it has one: the
                 HUD's picture of the weapon held.

    "silhouette" a passer-by seen from the side on transparency, walking
                 left, in "colour" (default white): "kind" "walker" (a
                 person whose legs and arms swing over the frames), "tall"
                 (a thin one in a long coat), "dog" (trotting), "car" (its
                 wheels turning) or "bird" (seen from below, its wings
                 beating from up in frame 0 to down in the middle frame and
                 back); or a post passing by the roadside, "post", one kind
                 a frame: a street lamp, a telephone pole with its crossbar,
                 a road sign and a double lamp.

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


def shade(colour, share):
    """The colour 0xRRGGBB darkened (share < 1) or lightened toward white
    (share > 1)."""
    out = 0
    for shift in (16, 8, 0):
        c = (colour >> shift) & 0xFF
        c = int(c * share) if share <= 1 else int(c + (255 - c) * (share - 1))
        out |= max(0, min(255, c)) << shift
    return out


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


def draw_text(pixels, width, height, text, scale, top, ink, left=None):
    """The text in Unifont glyphs at the scale, centred across the width
    or from the given left end."""
    glyphs = _glyphs()
    cells = []
    for character in text:
        cell_width, rows = glyphs.get(ord(character), (8, [0] * 16))
        cells.append((cell_width, rows))
    total = sum(w for w, _ in cells) * scale
    x = (width - total) // 2 if left is None else left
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
    turn = (frame + recipe.get("turn", 0)) % 4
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


# What a figure holds: (length along the facing as a share of the width,
# thickness in pixels, colour); None holds nothing.
HELD = {"none": None, "gun": (0.5, 2, 0x303030), "long": (0.62, 2, 0x505050), "club": (0.55, 3, 0x8A5A2A),
        "blade": (0.42, 1, 0xD8D8D8)}


def _turned(width, height, pixels, angle):
    """The frame turned by the angle (radians) about its middle, nearest
    pixel: what falls outside is cut off, what comes in is clear."""
    out = bytearray(CLEAR * (width * height))
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    c, s = math.cos(angle), math.sin(angle)
    for y in range(height):
        for x in range(width):
            sx = int(round(cx + (x - cx) * c + (y - cy) * s))
            sy = int(round(cy - (x - cx) * s + (y - cy) * c))
            if 0 <= sx < width and 0 <= sy < height:
                out[(y * width + x) * 4:(y * width + x) * 4 + 4] = pixels[(sy * width + sx) * 4:(sy * width + sx) * 4 + 4]
    return bytes(out)


def figure(width, height, frame, recipe):
    """A person seen from above, facing right: the shoulders in the
    clothes' colour with a dark rim, the arms reaching forward, what the
    hands hold, and the head (hair over skin) on top."""
    roll = recipe.get("roll", 0)
    if roll:
        if not isinstance(roll, int) or roll < 1:
            raise PatternError("a figure rolls over a whole number of frames, not %r" % (roll,))
        upright = figure(width, height, 0, dict(recipe, roll=0))
        return _turned(width, height, upright, 2 * math.pi * frame / roll) if frame < roll else upright
    held = recipe.get("held", "none")
    if held not in HELD:
        raise PatternError("a figure holds one of %s, not %r" % (", ".join(sorted(HELD)), held))
    clothes = _rgba(recipe.get("colour", 0x808080))
    skin = _rgba(recipe.get("skin", 0xE0B090))
    hair = _rgba(recipe.get("head", 0x302018))
    rim = _rgba(0x101010)
    pixels = bytearray(CLEAR * (width * height))

    def put(x, y, ink):
        if 0 <= x < width and 0 <= y < height:
            pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = ink

    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    # The shoulders: an ellipse narrow along the facing, wide across it.
    across, along = height * 0.47, width * 0.3
    for y in range(height):
        for x in range(width):
            d = ((x - cx) / along) ** 2 + ((y - cy) / across) ** 2
            if d <= 1.0:
                put(x, y, rim if d > 0.78 else clothes)
    # The arms: forward from both shoulders; a holder's hands meet in front.
    reach = int(cx + width * (0.3 if HELD[held] else 0.22))
    blows = int(recipe.get("strike", 0))
    if blows > 0:
        # Each blow reaches out and back: the hands farthest at its middle.
        frames = max(2, recipe.get("frame_count", 2))
        reach += int(round(width * 0.14 * abs(math.sin(math.pi * blows * frame / frames))))
    hands_y = [int(cy)] if HELD[held] and held == "gun" else [int(cy - across * 0.6), int(cy + across * 0.6)]
    for side, shoulder_y in enumerate((int(cy - across * 0.7), int(cy + across * 0.7))):
        hand_y = hands_y[min(side, len(hands_y) - 1)]
        for x in range(int(cx), reach + 1):
            t = (x - cx) / max(reach - cx, 1)
            y = int(round(shoulder_y + (hand_y - shoulder_y) * t))
            put(x, y, clothes if t < 0.6 else skin)
            put(x, y + (1 if shoulder_y < cy else -1), clothes if t < 0.6 else skin)
    # What the hands hold, from the leading hand forward; a swing turns it
    # about the hand from -70 to +70 degrees over the frames.
    if HELD[held]:
        share, thick, colour = HELD[held]
        ink = _rgba(colour)
        y0 = hands_y[-1] if held != "gun" else hands_y[0]
        length = max(2, int(width * share))
        flash_length = max(2, width // 6) if recipe.get("flash") else 0
        length = max(2, min(length, width - reach - flash_length))
        angle = 0.0
        if recipe.get("swing"):
            frames = max(2, recipe.get("frame_count", 2))
            angle = math.radians(-70 + 140 * min(frame, frames - 1) / (frames - 1))
        for step in range(length):
            x = reach + step * math.cos(angle)
            y = y0 + step * math.sin(angle)
            for t in range(thick):
                put(int(round(x)), int(round(y)) - thick // 2 + t, ink)
            if held in ("gun", "long"):
                # A light edge, so that a dark gun shows on a dark floor.
                put(int(round(x)), int(round(y)) - thick // 2 - 1, _rgba(0xB8B8C0))
        if flash_length and frame < max(1, recipe.get("frame_count", 1) // 2):
            tip = reach + length
            flash = _rgba(0xFFE040)
            for dx in range(flash_length):
                for dy in range(-(1 + dx // 2), 2 + dx // 2):
                    put(tip + dx, y0 + dy, flash)
    if recipe.get("bloodied"):
        _spatter(put, width, height, reach, cy, frame, recipe)
    # The head: hair over most of it, the skin of the face at its front.
    radius = min(width, height) * 0.2
    mask = recipe.get("mask")
    face = _rgba(mask) if mask is not None else skin
    top = _rgba(mask) if mask is not None else hair
    for y in range(height):
        for x in range(width):
            d = math.hypot(x - cx, y - cy)
            if d <= radius + 0.5:
                put(x, y, rim if d > radius - 0.5 else (face if x - cx > radius * 0.35 else top))
    if mask is not None:
        # Ears at the back of the head and a snout with a dark nose in front.
        for side in (-1, 1):
            for r in range(2):
                put(int(round(cx - radius * 0.6)) - r, int(round(cy + side * (radius + r * 0.5))), face)
        snout = int(round(cx + radius))
        put(snout, int(cy), face)
        put(snout + 1, int(cy), rim)
        put(snout, int(cy) + 1, face)
    return bytes(pixels)


# The blood of a finishing move: dark and bright red.
SPATTER = (0x8A0A0A, 0xC01818)


def _spatter(put, width, height, reach, cy, frame, recipe):
    """Red drops about the hands and on the floor in front of them; frame n
    keeps the drops of the frames before it and adds its own."""
    frames = max(1, recipe.get("frame_count", 1))
    stream = random.Random("%s/spatter" % recipe.get("seed", 0))
    drops = [(stream.random(), stream.random(), stream.random()) for _ in range(6 + width // 2)]
    shown = int(len(drops) * (frame + 1) / frames)
    for along, across, shade in drops[:shown]:
        x = int(round(reach - 2 + along * (width - reach + 1)))
        y = int(round(cy + (across - 0.5) * height * 0.8))
        ink = _rgba(SPATTER[0] if shade < 0.6 else SPATTER[1])
        put(x, y, ink)
        if shade > 0.8:
            put(x + 1, y, ink)


# The weapon shapes on the floor, pointing right: per shape its parts as
# (left, top, right, bottom) shares of the picture and whether the part
# takes the second colour (wood, a handle).
WEAPON_SHAPES = {
    "pistol": (((0.0, 0.0, 1.0, 0.5), False), ((0.0, 0.5, 0.4, 1.0), True)),
    "long": (((0.3, 0.15, 1.0, 0.65), False), ((0.0, 0.1, 0.38, 0.9), True)),
    "bat": (((0.0, 0.25, 0.35, 0.75), True), ((0.3, 0.1, 0.7, 0.9), False), ((0.65, 0.0, 1.0, 1.0), False)),
    "blade": (((0.0, 0.0, 0.4, 1.0), True), ((0.4, 0.0, 1.0, 0.7), False)),
    "bottle": (((0.0, 0.0, 0.65, 1.0), False), ((0.65, 0.2, 1.0, 0.8), False)),
}


def weapon(width, height, frame, recipe):
    """A weapon lying on the floor, seen from above and pointing right, in
    its shape's parts: "colour" the metal, glass or wood of its body,
    "grip" (0xRRGGBB) its handle, stock or grip."""
    shape = recipe.get("shape")
    if shape not in WEAPON_SHAPES:
        raise PatternError("a weapon's shape is one of %s, not %r" % (", ".join(sorted(WEAPON_SHAPES)), shape))
    body = _rgba(recipe.get("colour", 0xA0A0A0))
    grip = _rgba(recipe.get("grip", 0x6A4020))
    pixels = bytearray(CLEAR * (width * height))
    for (left, top, right, bottom), second in WEAPON_SHAPES[shape]:
        x0, x1 = int(round(left * width)), max(int(round(right * width)) - 1, int(round(left * width)))
        y0, y1 = int(round(top * height)), max(int(round(bottom * height)) - 1, int(round(top * height)))
        for y in range(max(y0, 0), min(y1, height - 1) + 1):
            _span(pixels, width, y, x0, x1, grip if second else body)
    return bytes(pixels)


def worn(width, height, frame, recipe):
    """A piece a character wears over its head, seen from above and facing
    right, one kind a frame: "colours" (0xRRGGBB, one a frame, the last
    repeated) the piece's own; frame 0 a cap with its peak forward, 1 a
    band across, 2 dark glasses, 3 a mask over the whole head."""
    colours = recipe.get("colours") or [0x404040]
    ink = _rgba(colours[min(frame, len(colours) - 1)])
    rim = _rgba(0x101010)
    pixels = bytearray(CLEAR * (width * height))
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    kind = frame % 4
    for y in range(height):
        for x in range(width):
            d = ((x - cx) / (width * 0.4)) ** 2 + ((y - cy) / (height * 0.5)) ** 2
            if kind == 0:
                on = d <= 1.0 or (x >= width * 0.7 and abs(y - cy) < height * 0.3)
            elif kind == 1:
                on = d <= 1.0 and abs(x - cx) < width * 0.15
            elif kind == 2:
                on = x >= width * 0.6 and (abs(y - cy) > height * 0.1 or x >= width - 2)
            else:
                on = d <= 1.0 and not (x >= width * 0.6 and abs(y - cy) > height * 0.15 and abs(y - cy) < height * 0.4)
            if on:
                edge = d > 0.7 and kind in (0, 3)
                pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = rim if edge else ink
    return bytes(pixels)


# The weapon icons' parts per kind: (left, top, right, bottom) shares of the
# picture and whether the part is wood.
ICON_KINDS = {
    "pistol": (((0.15, 0.2, 0.75, 0.5), False), ((0.15, 0.5, 0.35, 0.95), False)),
    "smg": (((0.1, 0.2, 0.9, 0.5), False), ((0.35, 0.5, 0.5, 1.0), False), ((0.6, 0.5, 0.7, 0.8), False)),
    "shotgun": (((0.0, 0.3, 0.35, 0.8), True), ((0.3, 0.15, 1.0, 0.5), False), ((0.4, 0.5, 0.75, 0.75), True)),
    "rifle": (((0.0, 0.25, 0.3, 0.8), True), ((0.25, 0.15, 1.0, 0.5), False), ((0.45, 0.5, 0.6, 1.0), False)),
    "flamer": (((0.0, 0.1, 0.4, 0.9), False), ((0.4, 0.3, 1.0, 0.65), False), ((0.5, 0.65, 0.62, 1.0), True)),
    "magazine": (((0.35, 0.05, 0.65, 0.95), False),),
    "shells": (((0.15, 0.2, 0.35, 0.8), False), ((0.4, 0.2, 0.6, 0.8), False), ((0.65, 0.2, 0.85, 0.8), False)),
}


def icons(width, height, frame, recipe):
    """A weapon from the side, the kind of the frame's entry of "kinds"."""
    kinds = recipe.get("kinds") or ["pistol"]
    kind = kinds[min(frame, len(kinds) - 1)]
    if kind not in ICON_KINDS:
        raise PatternError("a weapon icon is one of %s, not %r" % (", ".join(sorted(ICON_KINDS)), kind))
    metal = _rgba(recipe.get("colour", 0xD8D8E0))
    wood = _rgba(recipe.get("grip", 0x9A6030))
    rim = _rgba(0x101010)
    lit = [[None] * width for _ in range(height)]
    for (left, top, right, bottom), is_wood in ICON_KINDS[kind]:
        for y in range(int(round(top * height)), max(int(round(bottom * height)), int(round(top * height)) + 1)):
            for x in range(int(round(left * width)), max(int(round(right * width)), int(round(left * width)) + 1)):
                if 0 <= x < width and 0 <= y < height:
                    lit[y][x] = wood if is_wood else metal
    pixels = bytearray(CLEAR * (width * height))
    for y in range(height):
        for x in range(width):
            if lit[y][x] is None:
                continue
            edge = any(not (0 <= x + dx < width and 0 <= y + dy < height) or lit[y + dy][x + dx] is None
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = rim if edge else lit[y][x]
    return bytes(pixels)


SILHOUETTE_KINDS = ("walker", "tall", "dog", "car", "bird", "post")


def silhouette(width, height, frame, recipe):
    """A passer-by from the side, walking left; its limbs or wheels move
    over the frames."""
    kind = recipe.get("kind", "walker")
    if kind not in SILHOUETTE_KINDS:
        raise PatternError("a silhouette is one of %s, not %r" % (", ".join(SILHOUETTE_KINDS), kind))
    ink = _rgba(recipe.get("colour", 0xFFFFFF))
    frames = max(1, recipe.get("frame_count", 4))
    phase = 2 * math.pi * frame / frames
    pixels = bytearray(CLEAR * (width * height))

    def put(x, y):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < width and 0 <= y < height:
            pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = ink

    def line(x0, y0, x1, y1, thick=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0), 1) * 2)
        for i in range(steps + 1):
            t = i / steps
            for d in range(thick):
                put(x0 + (x1 - x0) * t + d - thick // 2, y0 + (y1 - y0) * t)

    def disc(cx, cy, r):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    put(x, y)

    w, h = width, height
    if kind in ("walker", "tall"):
        cx = w / 2.0
        head = max(2.0, w * (0.16 if kind == "walker" else 0.22))
        disc(cx - 1, head + 1, head)
        hip, shoulder = h * 0.58, head * 2 + 2
        body = max(2, int(w * (0.3 if kind == "walker" else 0.5)))
        for y in range(int(shoulder), int(hip) + 1):
            line(cx - body / 2, y, cx + body / 2, y)
        if kind == "tall":
            # A long coat to below the knees.
            for y in range(int(hip), int(h * 0.8)):
                spread = body / 2 + (y - hip) * 0.15
                line(cx - spread, y, cx + spread, y)
        swing = math.sin(phase) * w * 0.25
        line(cx, hip, cx + swing, h - 1, 2)
        line(cx, hip, cx - swing, h - 1, 2)
        line(cx, shoulder + 1, cx - swing * 0.8, hip, 2)
    elif kind == "dog":
        body_top, body_bottom = h * 0.4, h * 0.65
        for y in range(int(body_top), int(body_bottom)):
            line(w * 0.2, y, w * 0.8, y)
        disc(w * 0.15, h * 0.32, h * 0.14)
        line(w * 0.05, h * 0.36, w * 0.0, h * 0.42, 2)
        line(w * 0.8, body_top, w * 0.98, h * 0.2, 1)
        trot = math.sin(phase) * w * 0.08
        for hip_x in (w * 0.28, w * 0.72):
            line(hip_x, body_bottom, hip_x + trot, h - 1, 2)
            line(hip_x, body_bottom, hip_x - trot, h - 1, 2)
    elif kind == "car":
        wheel = h * 0.2
        for y in range(int(h * 0.45), int(h - wheel)):
            line(0, y, w - 1, y)
        for y in range(int(h * 0.12), int(h * 0.45)):
            t = (y - h * 0.12) / (h * 0.33)
            line(w * (0.3 - 0.12 * t), y, w * (0.72 + 0.1 * t), y)
        for wx in (w * 0.2, w * 0.78):
            disc(wx, h - wheel - 1, wheel)
            # A dark spoke that turns with the frames.
            a = phase / 2
            for r in range(int(wheel)):
                x, y = int(round(wx + r * math.cos(a))), int(round(h - wheel - 1 + r * math.sin(a)))
                if 0 <= x < w and 0 <= y < h:
                    pixels[(y * w + x) * 4:(y * w + x) * 4 + 4] = CLEAR
    elif kind == "post":
        cx = w / 2.0
        pole = max(2, int(w * 0.08))
        for y in range(int(h * 0.1), h):
            line(cx - pole / 2, y, cx + pole / 2, y)
        post = frame % 4
        if post in (0, 3):
            for side in ((1,) if post == 0 else (-1, 1)):
                arm = cx + side * w * 0.35
                line(cx, h * 0.12, arm, h * 0.1, 2)
                for y in range(int(h * 0.1), int(h * 0.16)):
                    line(arm - w * 0.1, y, arm + w * 0.1, y)
        elif post == 1:
            for y in (h * 0.14, h * 0.22):
                line(cx - w * 0.4, y, cx + w * 0.4, y, 1)
                line(cx - w * 0.4, y + 1, cx + w * 0.4, y + 1, 1)
        else:
            for y in range(int(h * 0.12), int(h * 0.32)):
                line(cx - w * 0.3, y, cx + w * 0.3, y)
    else:
        cx, cy = w / 2.0, h / 2.0
        disc(cx, cy, max(1.5, h * 0.08))
        line(cx - w * 0.12, cy, cx + w * 0.12, cy, 2)
        lift = math.cos(phase) * h * 0.4
        for side in (-1, 1):
            tip_x = cx + side * w * 0.45
            elbow_x = cx + side * w * 0.22
            line(cx, cy, elbow_x, cy - lift * 0.6, 2)
            line(elbow_x, cy - lift * 0.6, tip_x, cy - lift * 0.2 + h * 0.05, 1)
    return bytes(pixels)


PATTERNS = {"grain": grain, "streak": streak, "scratch": scratch, "crosshair": crosshair, "logo": logo,
            "captions": captions, "volume": volume, "lattice": lattice,
            "arrow": arrow, "figure": figure, "weapon": weapon, "worn": worn, "icons": icons,
            "silhouette": silhouette}


def draw(width, height, recipe, frame):
    """One frame of a pattern recipe: (width, height, RGBA bytes)."""
    from tools.content import (control_patterns, decor_patterns, editor_patterns, menu_patterns, scenery_patterns,
                               sign_patterns, vehicle_patterns)
    name = recipe.get("pattern")
    drawer = (PATTERNS.get(name) or scenery_patterns.PATTERNS.get(name) or editor_patterns.PATTERNS.get(name)
              or vehicle_patterns.PATTERNS.get(name) or control_patterns.PATTERNS.get(name)
              or sign_patterns.PATTERNS.get(name) or decor_patterns.PATTERNS.get(name)
              or menu_patterns.PATTERNS.get(name))
    if drawer is None:
        raise PatternError("unknown picture pattern %r" % name)
    return width, height, drawer(width, height, frame, recipe)
