#!/usr/bin/env python3
"""The pictures of the loading screen and the saving indicator.

Written entries:
    GL/splash_<code>.png     one 1920 x 1080 splash per language the game
                             names: "en", "fr", "de", "es", "br", "pl",
                             "ru". Each shows the game's colours with the
                             language's code in large letters (Unifont's
                             capitals) above the centre, and leaves the band
                             below the centre (where the icon turns) plain.
    Atlases/Sprites/sprSavingIcon.png, Atlases/Sprites/sprSavingIcon.meta
                             one atlas page (the .meta layout of atlases.py)
                             whose first sprite, "sprSavingIcon", holds the
                             icon's frames: a ring of segments with the lit
                             segment one step further round in each frame.
"""
import math

from tools.content import atlases, patterns, pictures

SPLASH_WIDTH = 1920
SPLASH_HEIGHT = 1080
# The language codes of the splash files, as the game names them.
SPLASH_CODES = ("en", "fr", "de", "es", "br", "pl", "ru")

ICON_NAME = "sprSavingIcon"
ICON_FOLDER = "Atlases/Sprites/"
ICON_SIZE = 32
ICON_FRAMES = 8

# The code's letters are Unifont's capitals (16 rows, the capitals on rows
# 4 to 13) with each font pixel a square of this side: 240 pixels high. The
# top of their rows lies this far above the middle, so that the letters end
# well above it.
LETTER_SCALE = 24
LETTER_ROWS_ABOVE_MIDDLE = 18
BACKGROUND_TOP = (0x18, 0x20, 0x38)
BACKGROUND_BOTTOM = (0x08, 0x0A, 0x12)
INK = (0xE8, 0xC0, 0x60)
SEGMENT_DIM = (0x50, 0x50, 0x60, 0xFF)
SEGMENT_LIT = (0xFF, 0xE0, 0x80, 0xFF)


def splash_name(code):
    return "splash_%s.png" % code


def splash_pixels(code):
    """The RGBA rows of one splash: a vertical gradient with the code's
    letters centred above the middle of the picture."""
    pixels = bytearray()
    for y in range(SPLASH_HEIGHT):
        t = y / (SPLASH_HEIGHT - 1)
        colour = bytes(round(a + (b - a) * t) for a, b in zip(BACKGROUND_TOP, BACKGROUND_BOTTOM)) + b"\xff"
        pixels += colour * SPLASH_WIDTH
    top = SPLASH_HEIGHT // 2 - LETTER_ROWS_ABOVE_MIDDLE * LETTER_SCALE
    patterns.draw_text(pixels, SPLASH_WIDTH, SPLASH_HEIGHT, code.upper(), LETTER_SCALE, top, bytes(INK) + b"\xff")
    return bytes(pixels)


def splash_entries():
    return [("GL/" + splash_name(code), pictures.encode_png(SPLASH_WIDTH, SPLASH_HEIGHT, splash_pixels(code)))
            for code in SPLASH_CODES]


def icon_frame(frame):
    """One frame: ICON_FRAMES segments on a ring, segment `frame` lit."""
    size = ICON_SIZE
    centre = (size - 1) / 2.0
    outer, inner = size / 2.0 - 1.0, size / 2.0 - 7.0
    pixels = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            dx, dy = x - centre, y - centre
            radius = math.hypot(dx, dy)
            if not inner <= radius <= outer:
                continue
            angle = (math.atan2(dx, -dy) / (2 * math.pi)) % 1.0
            position = angle * ICON_FRAMES
            segment = int(position) % ICON_FRAMES
            if position - int(position) > 0.8:  # the gap between segments
                continue
            colour = SEGMENT_LIT if segment == frame else SEGMENT_DIM
            pixels[(y * size + x) * 4:(y * size + x + 1) * 4] = bytes(colour)
    return size, size, bytes(pixels)


def icon_entries():
    frames = [icon_frame(f) for f in range(ICON_FRAMES)]
    files, where = atlases.build_pages(ICON_FOLDER, [(ICON_NAME, [(ICON_NAME, frames)])])
    if where.get((ICON_NAME, ICON_NAME)) != (ICON_NAME, 0):
        raise atlases.AtlasError("the saving icon does not fit one page")
    return files


def build_entries():
    """(name, bytes) pairs of the splash pictures and the icon's page."""
    return splash_entries() + icon_entries()
