"""Drawn pictures of the controls the menus show, on transparency: a recipe
(pictures.py) names one in "pattern"; colours are 0xRRGGBB.

    "mouse"      a mouse seen from above, its cable end at the top: a light
                 body ("colour") with a dark rim ("rim") and two buttons; the
                 button the hint stands for ("button": "left" or "right")
                 lit in "lit" on even frames, so that it blinks. The body
                 keeps the picture's last two columns clear: a hint drawn
                 right in front of a label leaves a gap before its first
                 letter.
"""
from tools.content import patterns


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


PATTERNS = {"mouse": mouse}
