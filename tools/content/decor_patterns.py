"""Drawn pictures of the small decor the first act's rooms hold, seen from
above on transparency. A recipe (pictures.py) names one in "pattern";
colours are 0xRRGGBB.

    "lamp"       a lamp hanging over the floor, in light greys for the game
                 to tint: frame 0 the pool of light it throws, brightest
                 under it and fading to clear at the rim; frame 1 the lamp
                 itself, a round shade with its rim, the bulb bright in the
                 middle, opaque wide enough to hide what stands under it.
    "boxes"      a piece of the clutter a lot or a hold keeps, one kind a
                 frame: a carton taped shut, a wooden crate, an open carton
                 with what it holds, two cartons stacked askew, a crate under
                 a tarpaulin (the last for later frames); "colour" the
                 cartons' brown, "wood" the crates'.
    "plank"      a loose plank ("colour" its wood) with its grain, a knot
                 and a nail at each end.
    "spark_box"  a junction box on the floor whose torn cable sparks: a grey
                 case with its screws, vents and a warning stripe, the cable's end
                 frayed into copper strands, a spark at their tips that
                 flickers over the frames ("colour" the spark's).
    "magazine"   a gun's magazine dropped to the floor, turning end over end
                 over the frames until it rests on its side: the top round
                 at one end or the other, its spine or its side up, the
                 witness holes on the last frame ("colour" its steel).
"""
import math

from tools.content import patterns


def _canvas(width, height):
    return bytearray(patterns.CLEAR * (width * height))


def _put(pixels, width, height, x, y, colour, alpha=255):
    if 0 <= x < width and 0 <= y < height:
        i = (y * width + x) * 4
        pixels[i:i + 4] = bytes(((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, alpha))


def _rect(pixels, width, height, left, top, right, bottom, colour):
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            _put(pixels, width, height, x, y, colour)


def _frame_rect(pixels, width, height, left, top, right, bottom, fill, rim):
    _rect(pixels, width, height, left, top, right, bottom, rim)
    _rect(pixels, width, height, left + 1, top + 1, right - 1, bottom - 1, fill)


def lamp(width, height, frame, recipe):
    pixels = _canvas(width, height)
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    r = min(width, height) / 2.0
    if frame % 2 == 0:
        # The pool of light: white, its alpha falling off from the middle.
        for y in range(height):
            for x in range(width):
                d = math.hypot(x - cx, y - cy) / r
                if d < 1.0:
                    _put(pixels, width, height, x, y, 0xFFFFFF, int(230 * (1.0 - d) ** 1.3))
        return bytes(pixels)
    # The shade seen from above: a dark rim, light metal lit from the top
    # left, a ring of its folds and the bulb in the middle.
    shade_r = max(6.5, r * 0.62)
    for y in range(height):
        for x in range(width):
            dx, dy = x - cx, y - cy
            d = math.hypot(dx, dy)
            if d > shade_r:
                continue
            if d > shade_r - 1.0:
                _put(pixels, width, height, x, y, 0x505458)
            elif d < shade_r * 0.32:
                _put(pixels, width, height, x, y, 0xFFFFFF if d < shade_r * 0.2 else 0xF4F0E8)
            elif abs(d - shade_r * 0.62) < 0.6:
                _put(pixels, width, height, x, y, 0xA8ACB0)
            else:
                lit = 0.78 + 0.2 * (-(dx + dy) / (2 * shade_r))
                _put(pixels, width, height, x, y, patterns.shade(0xD8DCE0, lit))
    return bytes(pixels)


def _carton(pixels, width, height, left, top, right, bottom, brown, open_=False):
    dark = patterns.shade(brown, 0.6)
    _frame_rect(pixels, width, height, left, top, right, bottom, brown, dark)
    mid = (left + right) // 2
    if open_:
        # The flaps folded out and what the carton holds inside.
        _rect(pixels, width, height, left + 2, top + 2, right - 2, bottom - 2, patterns.shade(brown, 0.45))
        for n, x in enumerate(range(left + 3, right - 2, 3)):
            _rect(pixels, width, height, x, top + 3 + n % 2, x + 1, bottom - 4 + n % 2, 0xC8C4B8 if n % 2 else 0x6A7888)
        return
    # The tape along the seam and across it.
    _rect(pixels, width, height, mid, top + 1, mid, bottom - 1, 0xE0D0A0)
    _rect(pixels, width, height, left + 1, (top + bottom) // 2, left + 3, (top + bottom) // 2, 0xE0D0A0)


def _crate(pixels, width, height, left, top, right, bottom, wood):
    dark = patterns.shade(wood, 0.5)
    _frame_rect(pixels, width, height, left, top, right, bottom, wood, dark)
    for y in range(top + 3, bottom, 3):
        _rect(pixels, width, height, left + 1, y, right - 1, y, patterns.shade(wood, 0.72))
    for k in range(min(right - left, bottom - top) - 1):
        _put(pixels, width, height, left + 1 + k, top + 1 + k, dark)
    for x, y in ((left + 1, top + 1), (right - 1, top + 1), (left + 1, bottom - 1), (right - 1, bottom - 1)):
        _put(pixels, width, height, x, y, 0x303030)


def boxes(width, height, frame, recipe):
    brown = recipe.get("colour", 0xA87A48)
    wood = recipe.get("wood", 0x8A6030)
    pixels = _canvas(width, height)
    w, h = width - 1, height - 1
    kind = min(frame, 4)
    if kind == 0:
        _carton(pixels, width, height, 1, 2, w - 1, h - 2, brown)
    elif kind == 1:
        _crate(pixels, width, height, 1, 1, w - 1, h - 1, wood)
    elif kind == 2:
        _carton(pixels, width, height, 1, 1, w - 1, h - 1, brown, open_=True)
    elif kind == 3:
        _carton(pixels, width, height, 0, 4, w * 2 // 3, h, patterns.shade(brown, 0.9))
        _carton(pixels, width, height, w // 3, 0, w, h * 2 // 3, brown)
    else:
        _crate(pixels, width, height, 1, 1, w - 1, h - 1, wood)
        # The tarpaulin over most of it, tied down at the corners.
        tarp = recipe.get("tarp", 0x4A6A58)
        _frame_rect(pixels, width, height, 2, 2, w - 3, h - 4, tarp, patterns.shade(tarp, 0.6))
        for x in range(3, w - 3, 2):
            _put(pixels, width, height, x, h // 2, patterns.shade(tarp, 1.25))
    return bytes(pixels)


def plank(width, height, frame, recipe):
    wood = recipe.get("colour", 0x9A6A30)
    pixels = _canvas(width, height)
    long_x = width >= height
    length, thick = (width, height) if long_x else (height, width)

    def put(along, across, colour):
        _put(pixels, width, height, along if long_x else across, across if long_x else along, colour)

    dark, light = patterns.shade(wood, 0.55), patterns.shade(wood, 1.2)
    for a in range(length):
        for c in range(thick):
            edge = c in (0, thick - 1) or a in (0, length - 1)
            put(a, c, dark if edge else wood)
    # The grain: lines along it that wander, and a knot.
    for line, c in enumerate(range(2, thick - 1, 2)):
        for a in range(2, length - 2):
            if (a + 3 * line) % 9 < 6:
                put(a, c + (1 if (a // 7 + line) % 3 == 0 else 0), patterns.shade(wood, 0.78))
    knot = int(length * 0.62)
    put(knot, thick // 2, dark)
    put(knot + 1, thick // 2, patterns.shade(wood, 0.7))
    for c in range(1, thick - 1):
        put(1, c, light)
    for a in (2, length - 3):
        put(a, thick // 2, 0xC0C4C8)
    return bytes(pixels)


def spark_box(width, height, frame, recipe):
    frames = max(1, recipe.get("frame_count", 1))
    spark = recipe.get("colour", 0x80E0FF)
    pixels = _canvas(width, height)
    # The case in the upper left, its lid, screws and a warning stripe.
    left, top, right, bottom = 1, 1, width * 5 // 8, height * 5 // 8
    _frame_rect(pixels, width, height, left, top, right, bottom, 0x8A9098, 0x383C44)
    _rect(pixels, width, height, left + 2, top + 2, right - 2, bottom - 2, 0x9CA2AA)
    for x, y in ((left + 1, top + 1), (right - 1, top + 1), (left + 1, bottom - 1), (right - 1, bottom - 1)):
        _put(pixels, width, height, x, y, 0x303030)
    for y in range(top + 3, bottom - 3, 2):
        _rect(pixels, width, height, left + 3, y, right - 3, y, 0x5A6068)
    for x in range(left + 2, right - 1):
        _put(pixels, width, height, x, bottom - 2, 0xE8C020 if (x // 2) % 2 else 0x202020)
    # The cable out of its corner, torn off, and the copper strands.
    cable = [(right - 1 + k, bottom - 1 + k) for k in range(width // 5)]
    for x, y in cable:
        for t in (0, 1):
            _put(pixels, width, height, x + t, y, 0x202428)
    tip_x, tip_y = cable[-1][0] + 1, cable[-1][1] + 1
    for dx, dy in ((1, 0), (0, 1), (1, 1), (2, 1), (1, 2)):
        _put(pixels, width, height, tip_x + dx, tip_y + dy, 0xD08040)
    # The spark: brighter in some frames than in others, its rays turning.
    strength = 0.5 + 0.5 * abs(math.cos(math.pi * frame * 1.7 / max(1, frames)))
    sx, sy = tip_x + 2, tip_y + 2
    reach = 2 + int(round(3 * strength))
    for k in range(4):
        angle = k * math.pi / 2 + frame * 0.7
        for step in range(1, reach + 1):
            x, y = int(round(sx + math.cos(angle) * step)), int(round(sy + math.sin(angle) * step))
            _put(pixels, width, height, x, y, spark, int(255 * strength * (1.0 - step / (reach + 1.0))) + 40)
    _put(pixels, width, height, sx, sy, 0xFFFFFF)
    return bytes(pixels)


def magazine(width, height, frame, recipe):
    frames = max(1, recipe.get("frame_count", 1))
    steel = recipe.get("colour", 0x48505A)
    pixels = _canvas(width, height)
    # Over the frames it turns end over end and comes to rest on its side:
    # the top round at one end or the other, its spine or its side up, and
    # on the last frame the side with its witness holes.
    last = min(frame, frames - 1) == frames - 1
    flipped = frame % 4 in (1, 2) and not last
    top, bottom = 1, height - 2
    _frame_rect(pixels, width, height, 0, top, width - 1, bottom, steel, patterns.shade(steel, 0.5))
    rounds = (1, 2) if flipped else (width - 3, width - 2)
    plate = width - 1 if flipped else 0
    _rect(pixels, width, height, rounds[0], top + 1, rounds[1], bottom - 1, 0xC89838)
    _rect(pixels, width, height, plate, top, plate, bottom, patterns.shade(steel, 1.4))
    middle = (top + bottom) // 2
    if last or frame % 4 == 2:
        for x in range(3, width - 3, 2):
            _put(pixels, width, height, x, middle, patterns.shade(steel, 0.6))
    else:
        _rect(pixels, width, height, 3, top + 1, width - 4, top + 1, patterns.shade(steel, 1.3))
    return bytes(pixels)


PATTERNS = {"lamp": lamp, "boxes": boxes, "plank": plank, "spark_box": spark_box, "magazine": magazine}
