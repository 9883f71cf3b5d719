#!/usr/bin/env python3
"""The pictures of the loading screen and the saving indicator.

Written entries:
    GL/splash_<code>.png     one 1920 x 1080 splash per language the game
                             names: "en", "fr", "de", "es", "br", "pl",
                             "ru". Each is the game's loading screen: its
                             title "QUILLWAVE 2" in large letters over the
                             game's colours, "SECOND TIDE" under it, a wave
                             drawn across, and the language's word for
                             loading above the band below the centre, which
                             it leaves plain (the icon turns there). The
                             letters are Unifont's, each font pixel a square.
    Atlases/Sprites/sprSavingIcon.png, Atlases/Sprites/sprSavingIcon.meta
                             one atlas page (the .meta layout of atlases.py)
                             whose first sprite, "sprSavingIcon", holds the
                             icon's frames: a ring of segments with the lit
                             segment one step further round in each frame.
"""
import functools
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

BACKGROUND_TOP = (0x18, 0x20, 0x38)
BACKGROUND_BOTTOM = (0x08, 0x0A, 0x12)
# The title, each font pixel a square of TITLE_SCALE, from the row
# TITLE_TOP down; its shadow lies SHADOW pixels down and right.
TITLE = "QUILLWAVE"
TITLE_NUMBER = "2"
TITLE_SCALE = 12
TITLE_TOP = 250
SHADOW = 8
INK = (0xE8, 0xC0, 0x60)
NUMBER_INK = (0x50, 0xD8, 0xC8)
SHADOW_INK = (0x40, 0x18, 0x30)
SUBTITLE = "S E C O N D   T I D E"
SUBTITLE_SCALE = 4
SUBTITLE_TOP = 470
SUBTITLE_INK = (0x78, 0xB8, 0xD8)
WAVE_MIDDLE = 610
WAVE_INK = (0x30, 0x58, 0x80)
# The loading word, in capitals; from its top row, with the capitals on
# Unifont's rows 4 to 13, they end above the icon's band (the icon, 128
# pixels high at this size, turns 328 pixels below the middle).
LOADING_WORDS = {"en": "LOADING", "fr": "CHARGEMENT", "de": "LADEN", "es": "CARGANDO", "br": "CARREGANDO",
                 "pl": "\u0141ADOWANIE", "ru": "\u0417\u0410\u0413\u0420\u0423\u0417\u041a\u0410"}
LOADING_SCALE = 3
LOADING_TOP = 730
LOADING_INK = (0xFF, 0xE0, 0x80)
SEGMENT_DIM = (0x50, 0x50, 0x60, 0xFF)
SEGMENT_LIT = (0xFF, 0xE0, 0x80, 0xFF)


def splash_name(code):
    return "splash_%s.png" % code


def _title(pixels, dx, dy, ink, number_ink):
    """The title and its number, the pair centred across the picture."""
    glyphs = patterns._glyphs()
    cell = lambda text: sum(glyphs.get(ord(c), (8, []))[0] for c in text) * TITLE_SCALE
    gap = 8 * TITLE_SCALE
    left = (SPLASH_WIDTH - cell(TITLE) - gap - cell(TITLE_NUMBER)) // 2 + dx
    patterns.draw_text(pixels, SPLASH_WIDTH, SPLASH_HEIGHT, TITLE, TITLE_SCALE, TITLE_TOP + dy, bytes(ink) + b"\xff",
                       left=left)
    patterns.draw_text(pixels, SPLASH_WIDTH, SPLASH_HEIGHT, TITLE_NUMBER, TITLE_SCALE, TITLE_TOP + dy,
                       bytes(number_ink) + b"\xff", left=left + cell(TITLE) + gap)


@functools.lru_cache(maxsize=1)
def splash_ground():
    """The RGBA rows every splash shares: the gradient, the title with its
    shadow, the subtitle and the wave."""
    pixels = bytearray()
    for y in range(SPLASH_HEIGHT):
        t = y / (SPLASH_HEIGHT - 1)
        colour = bytes(round(a + (b - a) * t) for a, b in zip(BACKGROUND_TOP, BACKGROUND_BOTTOM)) + b"\xff"
        pixels += colour * SPLASH_WIDTH
    _title(pixels, SHADOW, SHADOW, SHADOW_INK, SHADOW_INK)
    _title(pixels, 0, 0, INK, NUMBER_INK)
    patterns.draw_text(pixels, SPLASH_WIDTH, SPLASH_HEIGHT, SUBTITLE, SUBTITLE_SCALE, SUBTITLE_TOP,
                       bytes(SUBTITLE_INK) + b"\xff")
    wave = bytes(WAVE_INK) + b"\xff"
    for x in range(SPLASH_WIDTH):
        y = int(round(WAVE_MIDDLE + 14 * math.sin(x / 60.0)))
        for row in range(y - 2, y + 2):
            patterns._span(pixels, SPLASH_WIDTH, row, x, x, wave)
    return bytes(pixels)


def splash_pixels(code):
    """The RGBA rows of one splash: the shared ground with the language's
    loading word centred under the wave."""
    pixels = bytearray(splash_ground())
    patterns.draw_text(pixels, SPLASH_WIDTH, SPLASH_HEIGHT, LOADING_WORDS[code], LOADING_SCALE, LOADING_TOP,
                       bytes(LOADING_INK) + b"\xff")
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
