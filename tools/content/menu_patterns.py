"""Drawn pictures of the level select's cases and of its track line, on
transparency: a recipe (pictures.py) names one in "pattern"; colours are
0xRRGGBB.

    "record"   a music track's record, one a frame: a dark disc with its
               grooves and centre hole, its label in a colour of its own in
               every frame (the level whose track it is). The disc keeps the
               picture's last "gap" columns and rows clear (default 4): the
               level select draws it right in front of the track line.
    "entries"  the four scene cases an act's box holds, five frames a case
               (its layers; frames 0 to 4 the fourth case, 15 to 19 the
               first): a case in "colour" with a light rim, its tape window
               in "ink", and at its right end the label that shows once the
               case slides out of the box, with the scene's number: element
               n of "labels" for the n-th case.
    "tape"     the tape of an opened case lying in the case's tray: two
               reels whose spokes turn over the frames, between them the
               window, and a label in "label".
    "lid"      the lid of an opened case over its tape ("colour", the
               entries' case): frame 0 closed, its label left blank; every
               later frame swung further up on its hinge at the left edge,
               by the last frame (4) open up to its spine, the tape under
               it in view.
"""
import colorsys
import math

from tools.content import patterns

RIM = 0xD8D8D8
TAPE = 0x181818
REEL = 0xE8E8E8
TRAY = 0x505860
LABEL_GROUND = 0xE8E0C8
LABEL_TEXT = 0x202020
GLYPH_HEIGHT = 16
LID_FRAMES = 4


def _canvas(width, height):
    return bytearray(patterns.CLEAR * (width * height))


def _put(pixels, width, height, x, y, ink):
    if 0 <= x < width and 0 <= y < height:
        pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = ink


def _box(pixels, width, height, left, top, right, bottom, ink):
    """The rectangle's pixels, edges included, clipped to the picture."""
    for y in range(max(0, top), min(height, bottom + 1)):
        for x in range(max(0, left), min(width, right + 1)):
            _put(pixels, width, height, x, y, ink)


def _frame(pixels, width, height, left, top, right, bottom, ink):
    for x in range(left, right + 1):
        _put(pixels, width, height, x, top, ink)
        _put(pixels, width, height, x, bottom, ink)
    for y in range(top, bottom + 1):
        _put(pixels, width, height, left, y, ink)
        _put(pixels, width, height, right, y, ink)


def _disc(pixels, width, height, cx, cy, radius, ink):
    for y in range(height):
        for x in range(width):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                _put(pixels, width, height, x, y, ink)


def record(width, height, frame, recipe):
    gap = recipe.get("gap", 4)
    if gap < 0 or gap * 2 >= min(width, height):
        raise patterns.PatternError("record: a gap of %r leaves no disc" % (gap,))
    pixels = _canvas(width, height)
    size = min(width, height) - gap
    c = size / 2.0
    _disc(pixels, width, height, c, c, c, patterns._rgba(TAPE))
    groove = patterns._rgba(0x404040)
    for share in (0.8, 0.62):
        r = c * share
        for step in range(int(2 * math.pi * r * 2)):
            a = step / (2 * r)
            _put(pixels, width, height, int(c + math.cos(a) * r), int(c + math.sin(a) * r), groove)
    # The label's colour goes round the colour wheel with the frame.
    red, green, blue = colorsys.hsv_to_rgb((frame * 0.37) % 1.0, 0.7, 0.95)
    label = (int(red * 255) << 16) | (int(green * 255) << 8) | int(blue * 255)
    _disc(pixels, width, height, c, c, c * 0.42, patterns._rgba(label))
    _disc(pixels, width, height, c, c, max(1.0, c * 0.1), patterns.CLEAR)
    # A glint on the grooves, up and to the left.
    for k in range(3):
        _put(pixels, width, height, int(c - c * 0.55) + k, int(c - c * 0.7) + k // 2, patterns._rgba(0xA0A0A0))
    return bytes(pixels)


def _case(pixels, width, height, colour):
    """A closed case: its ground, a light rim two pixels in, the tape window."""
    _box(pixels, width, height, 0, 0, width - 1, height - 1, patterns._rgba(colour))
    _frame(pixels, width, height, 1, 1, width - 2, height - 2, patterns._rgba(RIM))


def _label(pixels, width, height, left, top, right, bottom, text):
    _box(pixels, width, height, left, top, right, bottom, patterns._rgba(LABEL_GROUND))
    if text:
        glyph_top = top + (bottom - top + 1 - GLYPH_HEIGHT) // 2
        inner = bytearray(patterns.CLEAR * ((right - left + 1) * GLYPH_HEIGHT))
        patterns.draw_text(inner, right - left + 1, GLYPH_HEIGHT, text, 1, 0, patterns._rgba(LABEL_TEXT))
        for y in range(GLYPH_HEIGHT):
            for x in range(right - left + 1):
                at = (y * (right - left + 1) + x) * 4
                if inner[at + 3]:
                    _put(pixels, width, height, left + x, glyph_top + y, bytes(inner[at:at + 4]))


def entries(width, height, frame, recipe):
    labels = recipe.get("labels", [])
    if len(labels) != 4:
        raise patterns.PatternError("entries: four labels, one a case, not %r" % (labels,))
    case = 3 - min(frame, 19) // 5
    pixels = _canvas(width, height)
    _case(pixels, width, height, recipe.get("colour", 0x202020))
    ink = patterns._rgba(recipe.get("ink", 0xE0E0E0))
    # The tape window in the middle of the part that stays in the box.
    window = (width // 8, height // 3, width * 5 // 8, height * 2 // 3)
    _frame(pixels, width, height, *window, ink)
    for cx in (window[0] + (window[2] - window[0]) // 4, window[0] + 3 * (window[2] - window[0]) // 4):
        _disc(pixels, width, height, cx, height / 2.0, (window[3] - window[1]) / 4.0, ink)
    # The label fills the right end, the part that comes out of the box.
    _label(pixels, width, height, width * 11 // 16, 4, width - 5, height - 5, labels[case])
    return bytes(pixels)


def _reel(pixels, width, height, cx, cy, radius, turn):
    _disc(pixels, width, height, cx, cy, radius, patterns._rgba(REEL))
    _disc(pixels, width, height, cx, cy, radius * 0.45, patterns._rgba(TAPE))
    hub = patterns._rgba(REEL)
    for k in range(3):
        a = turn + k * 2 * math.pi / 3
        for s in range(1, int(radius * 0.45) + 1):
            _put(pixels, width, height, int(round(cx + math.cos(a) * s)), int(round(cy + math.sin(a) * s)), hub)


def tape(width, height, frame, recipe):
    pixels = _canvas(width, height)
    _box(pixels, width, height, 0, 0, width - 1, height - 1, patterns._rgba(TRAY))
    left, top, right, bottom = width // 12, height // 8, width - 1 - width // 12, height - 1 - height // 8
    _box(pixels, width, height, left, top, right, bottom, patterns._rgba(TAPE))
    _frame(pixels, width, height, left, top, right, bottom, patterns._rgba(0x606060))
    label = patterns._rgba(recipe.get("label", LABEL_GROUND))
    _box(pixels, width, height, left + 4, top + 3, right - 4, top + (bottom - top) // 3, label)
    cy = top + (bottom - top) * 0.62
    radius = (bottom - top) * 0.2
    turn = frame * math.pi / 8
    _reel(pixels, width, height, left + (right - left) * 0.28, cy, radius, turn)
    _reel(pixels, width, height, left + (right - left) * 0.72, cy, radius, turn)
    _box(pixels, width, height, int(left + (right - left) * 0.4), int(cy - radius * 0.5),
         int(left + (right - left) * 0.6), int(cy + radius * 0.5), patterns._rgba(0x303848))
    return bytes(pixels)


def lid(width, height, frame, recipe):
    colour = recipe.get("colour", 0x202020)
    pixels = _canvas(width, height)
    # Swung up on its hinge at the left edge, the lid is seen ever narrower.
    opened = min(max(frame, 0), LID_FRAMES) / float(LID_FRAMES)
    spine = max(3, width // 16)
    reach = int(round(spine + (width - spine) * math.cos(opened * math.pi / 2)))
    reach = max(spine, min(width, reach))
    _box(pixels, width, height, 0, 0, reach - 1, height - 1, patterns._rgba(colour))
    _frame(pixels, width, height, 1, 1, reach - 2, height - 2, patterns._rgba(RIM))
    if reach == width:
        _label(pixels, width, height, width * 11 // 16, 4, width - 5, height - 5, "")
    return bytes(pixels)


PATTERNS = {"record": record, "entries": entries, "tape": tape, "lid": lid}
