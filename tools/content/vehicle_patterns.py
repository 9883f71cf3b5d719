"""Drawn pictures of the cars, seen from above on transparency and facing
right (the car's front at the picture's right edge), with the driver's door
on the upper side, the side a character steps out of.

    "car"       a car body in the recipe's "colour" (0xRRGGBB) with a dark
                rim, four tyres, a windscreen and a rear window, the roof a
                shade lighter and two headlights. The body fills the
                picture's width and "body" pixels of its height (the rest
                is room for the open door above it). "door": true draws the
                door on the upper side, opened by frame / (frames - 1) of 60
                degrees over the sprite's frames; "exhaust": true puffs a
                grey cloud behind the car that grows over the frames (the
                engine running).
    "car_door"  a door panel: a bar in "colour" with a dark rim and a
                window strip, hinged at the picture's right end (its
                origin), reaching left.
"""
import math

from tools.content import patterns


def _shade(colour, factor):
    r, g, b = (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF
    return (min(int(r * factor), 255) << 16) | (min(int(g * factor), 255) << 8) | min(int(b * factor), 255)


def _put(pixels, width, height, x, y, pixel):
    if 0 <= x < width and 0 <= y < height:
        pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = pixel


def _box(pixels, width, height, left, top, right, bottom, pixel):
    for y in range(max(top, 0), min(bottom, height - 1) + 1):
        patterns._span(pixels, width, y, left, right, pixel)


def _line(pixels, width, height, x0, y0, x1, y1, thickness, pixel):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        for dy in range(thickness):
            for dx in range(thickness):
                _put(pixels, width, height, int(cx + dx - thickness // 2), int(cy + dy - thickness // 2), pixel)


def car(width, height, frame, recipe):
    pixels = bytearray(patterns.CLEAR * (width * height))
    colour = recipe.get("colour", 0x8A2020)
    body_h = min(recipe.get("body", height), height)
    top = (height - body_h) // 2
    bottom = top + body_h - 1
    rim, roof = patterns._rgba(_shade(colour, 0.45)), patterns._rgba(_shade(colour, 1.25))
    paint, glass = patterns._rgba(colour), patterns._rgba(0x283848)
    tyre = patterns._rgba(0x161616)
    tyre_w = max(width // 7, 3)
    for x0 in (width // 6, width - width // 6 - tyre_w):
        _box(pixels, width, height, x0, top - 1, x0 + tyre_w, top + 2, tyre)
        _box(pixels, width, height, x0, bottom - 2, x0 + tyre_w, bottom + 1, tyre)
    # The body with its corners cut round.
    for y in range(top + 1, bottom):
        cut = 3 if y in (top + 1, bottom - 1) else (1 if y in (top + 2, bottom - 2) else 0)
        patterns._span(pixels, width, y, 1 + cut, width - 2 - cut, rim)
        patterns._span(pixels, width, y, 2 + cut, width - 3 - cut, paint)
    inner_top, inner_bottom = top + max(body_h // 6, 2), bottom - max(body_h // 6, 2)
    front = width - width // 4
    rear = width // 5
    _box(pixels, width, height, rear, inner_top, rear + width // 10, inner_bottom, glass)
    _box(pixels, width, height, front - width // 8, inner_top, front, inner_bottom, glass)
    _box(pixels, width, height, rear + width // 10 + 1, inner_top + 1, front - width // 8 - 1, inner_bottom - 1, roof)
    light = patterns._rgba(0xF8E890)
    _box(pixels, width, height, width - 4, top + 3, width - 3, top + 5, light)
    _box(pixels, width, height, width - 4, bottom - 5, width - 3, bottom - 3, light)
    frames = max(recipe.get("frame_count", 1), 1)
    if recipe.get("door"):
        opened = frame / (frames - 1) if frames > 1 else 0
        hinge_x, hinge_y = front - 2, top + 1
        length = width // 3
        angle = math.radians(60 * opened)
        end_x, end_y = hinge_x - length * math.cos(angle), hinge_y - length * math.sin(angle)
        if opened > 0:
            # The gap the open door leaves in the body's side.
            _box(pixels, width, height, int(hinge_x - length), top + 1, int(hinge_x), top + 2, patterns._rgba(0x101010))
        _line(pixels, width, height, hinge_x, hinge_y, end_x, end_y, 3, rim)
        _line(pixels, width, height, hinge_x, hinge_y, end_x, end_y, 1, paint)
    if recipe.get("exhaust"):
        grow = 1 + frame % max(frames, 1)
        smoke = patterns._rgba(0xA0A0A0, 150)
        for r in range(grow + 1):
            _box(pixels, width, height, 0, (top + bottom) // 2 + r - grow, min(grow, 3), (top + bottom) // 2 + grow - r, smoke)
    return bytes(pixels)


def car_door(width, height, frame, recipe):
    pixels = bytearray(patterns.CLEAR * (width * height))
    colour = recipe.get("colour", 0x8A2020)
    _box(pixels, width, height, 0, 0, width - 1, height - 1, patterns._rgba(_shade(colour, 0.45)))
    _box(pixels, width, height, 1, 0, width - 2, height - 1, patterns._rgba(colour))
    _box(pixels, width, height, width // 4, height // 2, width - 3, height // 2, patterns._rgba(0x283848))
    return bytes(pixels)


PATTERNS = {"car": car, "car_door": car_door}
