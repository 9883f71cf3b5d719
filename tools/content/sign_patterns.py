"""Drawn signs and emblems, on transparency: pictures that mark a place in
a level or head a card. A recipe (pictures.py) names one in "pattern";
colours are 0xRRGGBB.

    "exit_marker"  a lit exit marker on the floor: a glowing frame in
                   "colour" round a faint lit pad, four arrowheads that
                   point in at its middle and move in from the edges over
                   the frames, and a bright spot at the middle; the frame's
                   light swells and fades once over the frames. The floor
                   shows through between them.
    "emblem"       the emblem of an act card: a film reel seen face on, in
                   shades of "colour" (a light grey by default) for the card
                   to tint: an outer rim of film with its perforations, a
                   disc with six round windows and a hub, lit from the top
                   left.
"""
import math

from tools.content import patterns


def _canvas(width, height):
    return bytearray(patterns.CLEAR * (width * height))


def _blend(pixels, width, height, x, y, colour, alpha):
    """The colour laid over what the pixel holds, with the alpha (0 to 1)."""
    if not (0 <= x < width and 0 <= y < height) or alpha <= 0:
        return
    i = (y * width + x) * 4
    a = min(1.0, alpha)
    below = pixels[i + 3] / 255.0
    out = a + below * (1 - a)
    for c, shift in enumerate((16, 8, 0)):
        value = (colour >> shift) & 0xFF
        mixed = (value * a + pixels[i + c] * below * (1 - a)) / out
        pixels[i + c] = max(0, min(255, int(round(mixed))))
    pixels[i + 3] = int(round(out * 255))


def _lighter(colour, share):
    return sum(int(((colour >> s) & 0xFF) + (255 - ((colour >> s) & 0xFF)) * share) << s for s in (16, 8, 0))


def exit_marker(width, height, frame, recipe):
    frames = max(1, recipe.get("frame_count", 1))
    colour = recipe.get("colour", 0x30F060)
    lit = _lighter(colour, 0.35)
    bright = _lighter(colour, 0.75)
    pixels = _canvas(width, height)
    phase = frame / float(frames)
    swell = 0.5 - 0.5 * math.cos(2 * math.pi * phase)
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    half = min(width, height) / 2.0
    # The pad: a faint light that is strongest along the frame.
    for y in range(height):
        for x in range(width):
            edge = max(abs(x - cx), abs(y - cy)) / half
            if edge <= 0.82:
                _blend(pixels, width, height, x, y, colour, 0.16 + 0.3 * edge * edge * (0.6 + 0.4 * swell))
    # The frame, two pixels thick, its corners brightest.
    for y in range(height):
        for x in range(width):
            ring = max(abs(x - cx), abs(y - cy))
            if half - 3.0 <= ring < half - 1.0:
                corner = abs(x - cx) > half * 0.6 and abs(y - cy) > half * 0.6
                _blend(pixels, width, height, x, y, bright if corner else lit, 0.75 + 0.25 * swell)
    # Four arrowheads pointing in, moving in from the frame toward the
    # middle and fading as they go: each a chevron two pixels thick.
    travel = half * 0.4
    size = max(2.0, half * 0.25)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        reach = half - 4.5 - size - travel * phase
        tip_x, tip_y = cx - dx * reach, cy - dy * reach
        for y in range(height):
            for x in range(width):
                u = (x - tip_x) * dx + (y - tip_y) * dy  # ahead of the tip
                v = (x - tip_x) * dy + (y - tip_y) * dx  # across it
                behind = -u - abs(v)
                if 0 <= behind < 2.0 and abs(v) <= size:
                    _blend(pixels, width, height, x, y, bright, 1.0 - 0.45 * phase)
    # The spot at the middle.
    for y in range(height):
        for x in range(width):
            d = math.hypot(x - cx, y - cy)
            if d <= 2.2:
                _blend(pixels, width, height, x, y, bright, 1.0)
            elif d <= 4.0:
                _blend(pixels, width, height, x, y, colour, 0.5 * (4.0 - d) / 1.8)
    return bytes(pixels)


def emblem(width, height, frame, recipe):
    light = recipe.get("colour", 0xF0F0F0)
    channels = [(light >> shift) & 0xFF for shift in (16, 8, 0)]
    pixels = _canvas(width, height)
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    r = min(width, height) / 2.0 - 1
    perforations = 24
    window_r = r * 0.17
    third = math.pi / 3

    def to_window(dx, dy):
        """The distance to the middle of the nearest of the six windows,
        which stand round the hub a sixth of a turn apart."""
        a = math.pi / 2 + round((math.atan2(dy, dx) - math.pi / 2) / third) * third
        return math.hypot(dx - math.cos(a) * r * 0.46, dy - math.sin(a) * r * 0.46)

    for y in range(height):
        dy = y - cy
        for x in range(width):
            dx = x - cx
            d = math.hypot(dx, dy)
            if d > r:
                continue
            if d > r * 0.86:
                # The outer rim, a band of film with its perforations.
                angle = (math.atan2(dy, dx) / (2 * math.pi)) % 1.0
                if (angle * perforations) % 1.0 < 0.4 and r * 0.895 < d < r * 0.955:
                    continue
                base = 1.0 if d < r * 0.97 else 0.7
            elif d > r * 0.78:
                base = 0.55  # the groove between the rim and the disc
            elif d < r * 0.08:
                continue  # the spindle's hole
            elif d < r * 0.18:
                base = 1.0 if d > r * 0.11 else 0.6  # the hub
            elif d < r * 0.29 - 2 or d > r * 0.63 + 2:
                base = 0.85  # the disc, where no window reaches
            else:
                window = to_window(dx, dy)
                if window <= window_r:
                    continue
                base = 0.6 if window <= window_r + 2 else 0.85  # a window's rim, or the disc
            # Lit from the top left: lighter there, darker toward the bottom right.
            share = max(0.45, min(1.0, base - 0.25 * (dx + dy) / (2 * r)))
            i = (y * width + x) * 4
            pixels[i:i + 4] = bytes((int(channels[0] * share), int(channels[1] * share), int(channels[2] * share), 255))
    return bytes(pixels)


PATTERNS = {"exit_marker": exit_marker, "emblem": emblem}
