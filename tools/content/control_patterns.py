"""Drawn pictures of the controls the menus show, on transparency: a recipe
(pictures.py) names one in "pattern"; colours are 0xRRGGBB.

    "mouse"      a mouse seen from above, its cable end at the top: a light
                 body ("colour") with a dark rim ("rim") and two buttons; the
                 button the hint stands for ("button": "left" or "right")
                 lit in "lit" on even frames, so that it blinks. The body
                 keeps the picture's last two columns clear: a hint drawn
                 right in front of a label leaves a gap before its first
                 letter.
    "eye"        an open eye (the look control): the white between two lids
                 with a dark rim, the iris ("colour") and its pupil looking
                 from side to side over the frames.
    "lock_mark"  a lock-on mark round the middle: four corner brackets in
                 "colour" with a dark rim that close in on the middle and
                 open again over the frames, the middle left clear for the
                 target under it.
"""
import math

from tools.content import patterns

RIM = 0x202020


def _canvas(width, height):
    return bytearray(patterns.CLEAR * (width * height))


def _put(pixels, width, height, x, y, ink):
    if 0 <= x < width and 0 <= y < height:
        pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = ink


def mouse(width, height, frame, recipe):
    body = patterns._rgba(recipe.get("colour", 0xE0E0E0))
    rim = patterns._rgba(recipe.get("rim", 0x404040))
    lit = patterns._rgba(recipe.get("lit", 0xFF5030))
    button = recipe.get("button", "right")
    if button not in ("left", "right"):
        raise patterns.PatternError("mouse: button %r is not left or right" % button)
    pixels = _canvas(width, height)
    left, right = 0, max(2, width - 3)
    top, bottom = 0, height - 1
    middle = (left + right) // 2
    split = top + max(2, (bottom - top) * 2 // 5)
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            corner = (x in (left, right)) and (y in (top, bottom))
            if corner:
                continue
            edge = x in (left, right) or y in (top, bottom) or \
                (x in (left + 1, right - 1) and y in (top + 1, bottom - 1))
            if edge or (y == split and left < x < right) or (x == middle and top < y < split):
                ink = rim
            elif y < split and frame % 2 == 0 and ((button == "left") == (x < middle)):
                ink = lit
            else:
                ink = body
            _put(pixels, width, height, x, y, ink)
    return bytes(pixels)


def eye(width, height, frame, recipe):
    frames = max(1, recipe.get("frame_count", 1))
    white = patterns._rgba(recipe.get("white", 0xF4F0E8))
    iris = patterns._rgba(recipe.get("colour", 0x3070C0))
    pupil = patterns._rgba(0x080808)
    rim = patterns._rgba(RIM)
    pixels = _canvas(width, height)
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    half_height = height / 2.0 - 0.5

    def lid(x):
        """The half height of the eye's opening at column x."""
        return half_height * math.sin(math.pi * (x + 0.5) / width)

    look = math.sin(2 * math.pi * frame / frames) * width * 0.2
    radius = max(1.5, half_height * 0.75)
    for y in range(height):
        for x in range(width):
            opening = lid(x)
            dy = abs(y - cy)
            if dy > opening + 0.5:
                continue
            if dy > opening - 0.7 or x in (0, width - 1):
                ink = rim
            else:
                d = math.hypot(x - (cx + look), y - cy)
                ink = pupil if d <= radius * 0.45 else iris if d <= radius else white
            _put(pixels, width, height, x, y, ink)
    return bytes(pixels)


def lock_mark(width, height, frame, recipe):
    frames = max(1, recipe.get("frame_count", 1))
    ink = patterns._rgba(recipe.get("colour", 0xFF3030))
    rim = patterns._rgba(RIM)
    pixels = _canvas(width, height)
    squeeze = (1 - math.cos(2 * math.pi * frame / frames)) / 2
    inset = 1 + int(round(squeeze * min(width, height) / 8.0))
    arm = max(3, min(width, height) // 4)

    def bracket(ink, grow):
        for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
            x0 = inset if sx > 0 else width - 1 - inset
            y0 = inset if sy > 0 else height - 1 - inset
            for k in range(-grow, arm + grow):
                for t in range(-grow, 2 + grow):
                    _put(pixels, width, height, x0 + sx * k, y0 + sy * t, ink)
                    _put(pixels, width, height, x0 + sx * t, y0 + sy * k, ink)

    bracket(rim, 1)
    bracket(ink, 0)
    return bytes(pixels)


PATTERNS = {"mouse": mouse, "eye": eye, "lock_mark": lock_mark}
