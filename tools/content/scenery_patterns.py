"""Drawn pictures of the things a level holds and of the cards that name
them, on transparency: what patterns.py's "figure" and "weapon" do for
people and guns, these do for the rest. A recipe names one in "pattern";
colours are 0xRRGGBB.

    "body"      a person lying on the floor seen from above, head to the
                right: "colour" the clothes, "head" the hair, "skin", over a
                red pool ("blood", default dark red) that spreads frame by
                frame; with "rise" the frames instead show the body drawing
                itself up, the pool left behind.
    "blood"     a splash of blood: an irregular pool with drops around it,
                different in every frame ("colour" default dark red).
    "jet"       a jet of blood from the origin at the left toward the right:
                a stream of drops that reaches further frame by frame and
                thins out in the last frames ("colour" default dark red).
    "pool"      a pool of blood that spreads from a small spot in frame 0
                to the whole picture in the last frame ("colour").
    "pane"      a glass pane: a pale, half-clear sheet in a light frame with
                a glint across it; frame 1 shows cracks, later frames the
                broken pane (the frame with a few shards left in it).
    "door"      a door seen from above along the picture's longer side: a
                wooden leaf ("colour") with its grain, the hinge at the start
                and the handle ("handle") near the free end.
    "prop"      furniture by "shape": "crate" (planks and a cross brace),
                "table" (a top with a rim and what lies on it), "plant" (a pot
                and leaves), "barrel" (rings seen from above), "sofa" (a seat
                with arms and a back); small things to take: "bag" (a tied
                sack), "keys" (a ring with two keys), "ammo_box" (an open box
                of rounds), "stand" (a round stand seen from above), "phone"
                (a desk telephone with its receiver and dial).
    "card"      a framed card: "colour" its ground, a drawn "motif" ("sun",
                "star", "skull", "wave", "mask", "box" or "tape") in "ink",
                and below it the name of frame n, element n of "texts" (the
                last one for later frames).
    "legs"      a walker's legs from above, drawn under the body: two shoes
                ("colour" the trousers) that swing forward and back in turn
                over the frames of one stride.
    "portrait"  a head and shoulders seen from the front in a frame: the face
                ("skin"), the hair ("head"), the eyes and the clothes
                ("colour"); with "masks" each frame wears an animal mask of
                its own (a snout and ears in the frame's colour of the list),
                and "texts" names each frame below it. "cutout": true leaves
                out the frame and its ground: the head and shoulders alone on
                transparency, which a screen that tints a locked choice black
                shows as the character's silhouette.
    "glow"      a soft round light, brightest at the centre and fading to
                clear at the rim ("colour", default white); over the frames it
                grows ("grow") or shrinks and fades ("fade"), and "spikes"
                gives it that many short rays (a spark, a speck of dust).
    "skyline"   a strip of roofs, towers and windows against clear sky, the
                buildings "colour" with lit windows ("windows"); frame 1 and
                later a lower row of houses and trees (a ground strip).
    "moon"      a full moon with its darker seas on clear sky.
    "device"    an electronic device or breakable thing by "shape", intact
                or, with "state" "damaged" or "broken", cracked and dark:
                "monitor" (a screen on a stand, its picture moving frame by
                frame), "vending" (a vending machine: a lit front of rows of
                cans and a coin panel), "terminal" (a screen over a keyboard),
                "server" (a rack whose lights blink by frame), "console" (a
                panel of buttons and a lever), "fusebox" (a box with a
                warning stripe and a switch), "fixture" (a round ceiling
                light and its glow; broken, its shade shattered), "flash"
                (the break's burst of light that dies over the frames),
                "barrier" (boards along the picture's longer side), "tank" (a
                water tank's liquid: blue, lighter each frame as it sways),
                "tank_body" (the tank's empty shell), "wreck" (frame 0 the
                shell burst open, frame 1 the last of the liquid), "spray"
                (a jet of liquid that flickers by frame), "shard" (a bent
                piece of casing, turned by frame), "quarter" (frame n one
                corner of a casing), "chair", "bin", "lamp", "bottles",
                "stool" (knockable props: frame 0 standing, 1 knocked over,
                2 and 3 shot, the last the worst), "bucket" (standing, then
                tipped over).
    "link"      a chain link along the picture's width: frame 0 a middle
                link, frame 1 the first with a ring at its start, frame 2 the
                last with a hook at its end ("colour", default steel grey).
"""
import math
import random

from tools.content import patterns

RED = 0x8A0A0A


def _canvas(width, height):
    return bytearray(patterns.CLEAR * (width * height))


def _put(pixels, width, height, x, y, ink):
    if 0 <= x < width and 0 <= y < height:
        pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = ink


def _ellipse(pixels, width, height, cx, cy, rx, ry, ink, rim=None, rim_share=0.75):
    for y in range(max(0, int(cy - ry - 1)), min(height, int(cy + ry + 2))):
        for x in range(max(0, int(cx - rx - 1)), min(width, int(cx + rx + 2))):
            d = ((x - cx) / max(rx, 0.5)) ** 2 + ((y - cy) / max(ry, 0.5)) ** 2
            if d <= 1.0:
                _put(pixels, width, height, x, y, rim if rim is not None and d > rim_share else ink)


def _rect(pixels, width, height, left, top, right, bottom, ink):
    for y in range(max(0, int(top)), min(height, int(bottom) + 1)):
        patterns._span(pixels, width, y, int(left), int(right), ink)


def _line(pixels, width, height, x0, y0, x1, y1, ink, thick=1):
    steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for s in range(steps + 1):
        t = s / max(steps, 1)
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        for k in range(thick):
            _put(pixels, width, height, int(round(x)), int(round(y + k - thick // 2)), ink)


def _pool(pixels, width, height, cx, cy, rx, ry, colour, stream):
    """An irregular pool of blood: overlapping blobs around the middle."""
    ink = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.7))
    _ellipse(pixels, width, height, cx, cy, rx, ry, ink, dark, 0.8)
    for _ in range(5):
        a = stream.random() * 2 * math.pi
        bx, by = cx + math.cos(a) * rx * 0.7, cy + math.sin(a) * ry * 0.7
        _ellipse(pixels, width, height, bx, by, rx * (0.3 + 0.3 * stream.random()),
                 ry * (0.3 + 0.3 * stream.random()), ink)


def body(width, height, frame, recipe):
    clothes = recipe.get("colour", 0x606060)
    skin = patterns._rgba(recipe.get("skin", 0xE0B090))
    hair = patterns._rgba(recipe.get("head", 0x302018))
    blood = recipe.get("blood", RED)
    rim = patterns._rgba(0x101010)
    stream = random.Random("%s/body" % recipe.get("seed", 0))
    pixels = _canvas(width, height)
    frames = max(1, recipe.get("frame_count", 4))
    rising = bool(recipe.get("rise"))
    spread = 0.8 + 0.2 * min(frame, frames - 1) / max(frames - 1, 1)
    cx, cy = width * 0.5, height * 0.5
    if rising:
        spread = 0.9
    _pool(pixels, width, height, cx, cy, width * 0.44 * spread, height * 0.5 * spread, blood, stream)
    # Rising: the body draws together toward its middle frame by frame.
    gather = min(frame, frames - 1) / max(frames - 1, 1) if rising else 0.0
    length = width * (0.86 - 0.4 * gather)
    left = cx - length / 2
    # Legs to the left, apart.
    trousers = patterns._rgba(patterns.shade(clothes, 0.6))
    _line(pixels, width, height, left + length * 0.42, cy - height * 0.1, left, cy - height * 0.3, trousers, 2)
    _line(pixels, width, height, left + length * 0.42, cy + height * 0.1, left + 1, cy + height * 0.3, trousers, 2)
    # Arms flung out from the shoulders.
    sleeve = patterns._rgba(clothes)
    shoulder = left + length * 0.72
    reach = height * (0.48 - 0.25 * gather)
    _line(pixels, width, height, shoulder, cy - height * 0.2, shoulder - length * 0.12, cy - reach, sleeve, 2)
    _line(pixels, width, height, shoulder, cy + height * 0.2, shoulder + length * 0.05, cy + reach, sleeve, 2)
    _put(pixels, width, height, int(shoulder - length * 0.12), int(cy - reach), skin)
    _put(pixels, width, height, int(shoulder + length * 0.05), int(cy + reach), skin)
    # The torso and the head at the right.
    _ellipse(pixels, width, height, left + length * 0.6, cy, length * 0.2, height * 0.26, sleeve, rim, 0.8)
    head_r = max(1.5, min(width, height) * 0.2)
    _ellipse(pixels, width, height, left + length * 0.86, cy, head_r, head_r, hair, rim, 0.8)
    _ellipse(pixels, width, height, left + length * 0.86 + head_r * 0.35, cy, head_r * 0.5, head_r * 0.6, skin)
    return bytes(pixels)


def blood(width, height, frame, recipe):
    colour = recipe.get("colour", RED)
    stream = random.Random("%s/%d/blood" % (recipe.get("seed", 0), frame))
    pixels = _canvas(width, height)
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    _pool(pixels, width, height, cx, cy, width * 0.32, height * 0.32, colour, stream)
    ink = patterns._rgba(colour)
    for _ in range(max(2, (width * height) // 40)):
        a = stream.random() * 2 * math.pi
        r = 0.35 + 0.13 * stream.random()
        _put(pixels, width, height, int(cx + math.cos(a) * width * r), int(cy + math.sin(a) * height * r), ink)
    return bytes(pixels)


def jet(width, height, frame, recipe):
    colour = recipe.get("colour", RED)
    stream = random.Random("%s/%d/jet" % (recipe.get("seed", 0), frame))
    pixels = _canvas(width, height)
    frames = max(1, recipe.get("frame_count", 4))
    grown = (frame + 1) / frames
    reach = max(2, int(width * min(1.0, grown * 1.4)))
    thinning = max(0.0, grown - 0.7) / 0.3
    ink = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.7))
    cy = (height - 1) / 2.0
    for x in range(reach):
        if stream.random() < thinning:
            continue
        spread = 1 + x * height / (2.5 * max(1, width))
        y = int(round(cy + (stream.random() - 0.5) * spread))
        _put(pixels, width, height, x, y, ink if x < reach * 0.6 else dark)
        if x < reach * 0.5:
            _put(pixels, width, height, x, int(cy), ink)
    return bytes(pixels)


def pool(width, height, frame, recipe):
    colour = recipe.get("colour", RED)
    stream = random.Random("%s/pool" % recipe.get("seed", 0))
    pixels = _canvas(width, height)
    frames = max(1, recipe.get("frame_count", 4))
    spread = 0.25 + 0.75 * min(frame, frames - 1) / max(frames - 1, 1)
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    _pool(pixels, width, height, cx, cy, width * 0.36 * spread, height * 0.36 * spread, colour, stream)
    return bytes(pixels)


def pane(width, height, frame, recipe):
    glass = patterns._rgba(recipe.get("colour", 0xA8D8F0), 140)
    edge = patterns._rgba(0xE8F4FF)
    glint = patterns._rgba(0xFFFFFF, 220)
    crack = patterns._rgba(0xFFFFFF, 255)
    pixels = _canvas(width, height)
    stream = random.Random("%s/%d/pane" % (recipe.get("seed", 0), frame))
    broken = frame >= 2
    for y in range(height):
        for x in range(width):
            border = x in (0, width - 1) or y in (0, height - 1)
            if border:
                _put(pixels, width, height, x, y, edge)
            elif not broken:
                _put(pixels, width, height, x, y, glass)
    if broken:
        # A few shards left in the frame along its long edges.
        for _ in range(max(2, (width + height) // 6)):
            x, y = stream.randrange(width), stream.randrange(height)
            _put(pixels, width, height, x, y, glass)
        return bytes(pixels)
    # The glint: a short diagonal across the sheet.
    long_side = max(width, height)
    for s in range(long_side // 3):
        t = 0.25 + s / long_side
        _put(pixels, width, height, int(t * width), int((1 - t) * height), glint)
    if frame == 1:
        cx, cy = stream.randrange(1, max(2, width - 1)), stream.randrange(1, max(2, height - 1))
        for _ in range(5):
            a = stream.random() * 2 * math.pi
            _line(pixels, width, height, cx, cy, cx + math.cos(a) * long_side, cy + math.sin(a) * long_side, crack)
    return bytes(pixels)


def door(width, height, frame, recipe):
    wood = recipe.get("colour", 0xA8743A)
    leaf = patterns._rgba(wood)
    grain = patterns._rgba(patterns.shade(wood, 0.75))
    rim = patterns._rgba(patterns.shade(wood, 0.45))
    handle = patterns._rgba(recipe.get("handle", 0xE0C050))
    pixels = _canvas(width, height)
    along_x = width >= height
    length, thick = (width, height) if along_x else (height, width)

    def at(u, v, ink):  # u along the leaf, v across it
        x, y = (u, v) if along_x else (v, u)
        _put(pixels, width, height, x, y, ink)

    for u in range(length):
        for v in range(thick):
            edge = v in (0, thick - 1) or u in (0, length - 1)
            line = thick > 4 and v == thick // 2 and (u // 3) % 3 != 0
            at(u, v, rim if edge else (grain if line else leaf))
    # The hinge at the start, the handle near the free end.
    for v in range(thick):
        at(0, v, rim)
        at(1, v, rim)
    hx = max(2, length - 1 - max(2, length // 6))
    for v in range(max(0, thick // 2 - 1), min(thick, thick // 2 + 1) + 1):
        at(hx, v, handle)
        at(hx - 1, v, handle)
    return bytes(pixels)


def _crate(pixels, width, height, colour):
    wood = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.55))
    _rect(pixels, width, height, 0, 0, width - 1, height - 1, wood)
    for y in range(height):
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1) or y % 4 == 3:
                _put(pixels, width, height, x, y, dark)
    _line(pixels, width, height, 1, 1, width - 2, height - 2, dark)
    _line(pixels, width, height, width - 2, 1, 1, height - 2, dark)


def _table(pixels, width, height, colour):
    top = patterns._rgba(colour)
    rim = patterns._rgba(patterns.shade(colour, 0.5))
    _rect(pixels, width, height, 0, 0, width - 1, height - 1, rim)
    _rect(pixels, width, height, 1, 1, width - 2, height - 2, top)
    # What lies on it: a paper and a cup.
    _rect(pixels, width, height, width * 0.2, height * 0.25, width * 0.45, height * 0.7, patterns._rgba(0xF0F0E8))
    _ellipse(pixels, width, height, width * 0.7, height * 0.5, max(1, min(width, height) * 0.15),
             max(1, min(width, height) * 0.15), patterns._rgba(0xF8F8F8), patterns._rgba(0x503020), 0.4)


def _plant(pixels, width, height, colour):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    _ellipse(pixels, width, height, cx, cy, width * 0.3, height * 0.3, patterns._rgba(0x8A4A2A),
             patterns._rgba(0x502814), 0.7)
    leaf = patterns._rgba(colour if colour != 0xA8743A else 0x3A9A3A)
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        _ellipse(pixels, width, height, cx + math.cos(a) * width * 0.28, cy + math.sin(a) * height * 0.28,
                 width * 0.16, height * 0.16, leaf)


def _barrel(pixels, width, height, colour):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    ink = patterns._rgba(colour)
    ring = patterns._rgba(patterns.shade(colour, 0.5))
    _ellipse(pixels, width, height, cx, cy, width / 2.0 - 0.5, height / 2.0 - 0.5, ink, ring, 0.8)
    patterns._ring(pixels, width, height, cx, cy, min(width, height) * 0.22, min(width, height) * 0.3, ring)


def _sofa(pixels, width, height, colour):
    seat = patterns._rgba(colour)
    frame = patterns._rgba(patterns.shade(colour, 0.55))
    _rect(pixels, width, height, 0, 0, width - 1, height - 1, frame)
    arm = max(1, width // 6)
    back = max(1, height // 3)
    _rect(pixels, width, height, arm, back, width - 1 - arm, height - 1, seat)
    _line(pixels, width, height, width // 2, back, width // 2, height - 1, frame)


def _bag(pixels, width, height, colour):
    cx = (width - 1) / 2.0
    cloth = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.55))
    _ellipse(pixels, width, height, cx, height * 0.6, width * 0.45, height * 0.38, cloth, dark, 0.8)
    # The knot at the neck, tied with a cord.
    _ellipse(pixels, width, height, cx, height * 0.18, width * 0.16, height * 0.14, dark)
    _line(pixels, width, height, cx - width * 0.2, height * 0.3, cx + width * 0.2, height * 0.3, dark)


def _keys(pixels, width, height, colour):
    metal = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.5))
    ring = min(width, height) * 0.28
    patterns._ring(pixels, width, height, width * 0.3, height * 0.35, ring * 0.6, ring, dark)
    for k, (dx, dy) in enumerate(((0.55, 0.55), (0.7, 0.3))):
        _line(pixels, width, height, width * 0.35, height * 0.4, width * dx + width * 0.2, height * dy + height * 0.1,
              metal, 2)
        _rect(pixels, width, height, width * dx + width * 0.1, height * dy + height * 0.1, width * dx + width * 0.25,
              height * dy + height * 0.22, metal)


def _ammo_box(pixels, width, height, colour):
    case = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.5))
    _rect(pixels, width, height, 0, 0, width - 1, height - 1, dark)
    _rect(pixels, width, height, 1, 1, width - 2, height - 2, case)
    # Rounds lying in it, brass tips in a row.
    brass = patterns._rgba(0xD8B040)
    for k in range(1, width - 2, 3):
        _rect(pixels, width, height, k, height * 0.3, k + 1, height * 0.7, brass)


def _stand(pixels, width, height, colour):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    wood = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.5))
    _ellipse(pixels, width, height, cx, cy, width * 0.45, height * 0.45, wood, dark, 0.75)
    _ellipse(pixels, width, height, cx, cy, width * 0.12, height * 0.12, dark)


def _phone(pixels, width, height, colour):
    body = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.5))
    _rect(pixels, width, height, width * 0.1, height * 0.3, width * 0.9, height * 0.9, body)
    # The receiver across the top and the dial.
    _rect(pixels, width, height, 0, height * 0.1, width - 1, height * 0.3, dark)
    patterns._ring(pixels, width, height, (width - 1) / 2.0, height * 0.6, min(width, height) * 0.12,
                   min(width, height) * 0.22, dark)


PROP_SHAPES = {"crate": _crate, "table": _table, "plant": _plant, "barrel": _barrel, "sofa": _sofa, "bag": _bag,
               "keys": _keys, "ammo_box": _ammo_box, "stand": _stand, "phone": _phone}


def prop(width, height, frame, recipe):
    shape = recipe.get("shape")
    if shape not in PROP_SHAPES:
        raise patterns.PatternError("a prop's shape is one of %s, not %r" % (", ".join(sorted(PROP_SHAPES)), shape))
    pixels = _canvas(width, height)
    PROP_SHAPES[shape](pixels, width, height, recipe.get("colour", 0xA8743A))
    return bytes(pixels)


def _motif(pixels, width, height, motif, cx, cy, r, ink):
    if motif == "sun":
        _ellipse(pixels, width, height, cx, cy, r * 0.5, r * 0.5, ink)
        for k in range(8):
            a = k * math.pi / 4
            _line(pixels, width, height, cx + math.cos(a) * r * 0.65, cy + math.sin(a) * r * 0.65,
                  cx + math.cos(a) * r, cy + math.sin(a) * r, ink, 2)
    elif motif == "star":
        points = [(cx + math.cos(k * math.pi / 5 - math.pi / 2) * (r if k % 2 == 0 else r * 0.42),
                   cy + math.sin(k * math.pi / 5 - math.pi / 2) * (r if k % 2 == 0 else r * 0.42)) for k in range(10)]
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            _line(pixels, width, height, x0, y0, x1, y1, ink, 2)
    elif motif == "skull":
        _ellipse(pixels, width, height, cx, cy - r * 0.15, r * 0.75, r * 0.7, ink)
        _rect(pixels, width, height, cx - r * 0.4, cy + r * 0.3, cx + r * 0.4, cy + r * 0.8, ink)
        hole = patterns.CLEAR
        _ellipse(pixels, width, height, cx - r * 0.3, cy - r * 0.1, r * 0.18, r * 0.2, hole)
        _ellipse(pixels, width, height, cx + r * 0.3, cy - r * 0.1, r * 0.18, r * 0.2, hole)
    elif motif == "wave":
        for row in range(3):
            y0 = cy - r * 0.5 + row * r * 0.5
            prev = None
            for s in range(int(2 * r) + 1):
                x = cx - r + s
                y = y0 + math.sin(s / max(r, 1) * 2 * math.pi) * r * 0.18
                if prev:
                    _line(pixels, width, height, prev[0], prev[1], x, y, ink, 2)
                prev = (x, y)
    elif motif == "mask":
        _ellipse(pixels, width, height, cx, cy, r * 0.7, r * 0.85, ink)
        _ellipse(pixels, width, height, cx - r * 0.5, cy - r * 0.75, r * 0.22, r * 0.3, ink)
        _ellipse(pixels, width, height, cx + r * 0.5, cy - r * 0.75, r * 0.22, r * 0.3, ink)
        _ellipse(pixels, width, height, cx - r * 0.28, cy - r * 0.15, r * 0.14, r * 0.12, patterns.CLEAR)
        _ellipse(pixels, width, height, cx + r * 0.28, cy - r * 0.15, r * 0.14, r * 0.12, patterns.CLEAR)
    elif motif == "box":
        _rect(pixels, width, height, cx - r, cy - r * 0.6, cx + r, cy + r * 0.7, ink)
        _rect(pixels, width, height, cx - r * 0.85, cy - r * 0.45, cx + r * 0.85, cy + r * 0.55, patterns.CLEAR)
        _line(pixels, width, height, cx - r, cy - r * 0.1, cx + r, cy - r * 0.1, ink, 2)
        _rect(pixels, width, height, cx - r * 0.2, cy - r * 0.3, cx + r * 0.2, cy + r * 0.1, ink)
    elif motif == "tape":
        _rect(pixels, width, height, cx - r, cy - r * 0.6, cx + r, cy + r * 0.6, ink)
        patterns._ring(pixels, width, height, cx - r * 0.45, cy, 0, r * 0.25, patterns.CLEAR)
        patterns._ring(pixels, width, height, cx + r * 0.45, cy, 0, r * 0.25, patterns.CLEAR)
    else:
        raise patterns.PatternError("a card's motif is one of box, mask, skull, star, sun, tape, wave, not %r"
                                    % (motif,))


def _texts_of(recipe, frame):
    texts = recipe.get("texts", [])
    return texts[min(frame, len(texts) - 1)] if texts else ""


def _fit_text(pixels, width, height, text, top):
    """The name in Unifont at scale 1, shortened to what the width holds."""
    if not text:
        return
    most = max(1, (width - 4) // 8)
    patterns.draw_text(pixels, width, height, text[:most], 1, top, patterns._rgba(0xFFFFFF))


def card(width, height, frame, recipe):
    ground = recipe.get("colour", 0x203050)
    ink = patterns._rgba(recipe.get("ink", 0xF0D060))
    pixels = bytearray(patterns._rgba(ground) * (width * height))
    rim = patterns._rgba(patterns.shade(ground, 1.6))
    for y in range(height):
        for x in range(width):
            if min(x, y, width - 1 - x, height - 1 - y) in (0, 2):
                _put(pixels, width, height, x, y, rim)
    text = _texts_of(recipe, frame)
    text_room = 18 if text and height >= 40 else 0
    r = max(2.0, min(width * 0.3, (height - text_room) * 0.32))
    _motif(pixels, width, height, recipe.get("motif", "star"), width / 2.0, (height - text_room) / 2.0 + 1, r, ink)
    if text_room:
        _fit_text(pixels, width, height, text, height - text_room)
    return bytes(pixels)


def portrait(width, height, frame, recipe):
    clothes = patterns._rgba(recipe.get("colour", 0x405070))
    skin = patterns._rgba(recipe.get("skin", 0xE0B090))
    hair = patterns._rgba(recipe.get("head", 0x302018))
    if recipe.get("cutout"):
        pixels = _canvas(width, height)
    else:
        pixels = bytearray(patterns._rgba(recipe.get("ground", 0x181820)) * (width * height))
        rim = patterns._rgba(0xD0D0D0)
        for y in range(height):
            for x in range(width):
                if min(x, y, width - 1 - x, height - 1 - y) == 0:
                    _put(pixels, width, height, x, y, rim)
    text = _texts_of(recipe, frame)
    text_room = 17 if text and height >= 48 else 0
    bottom = height - 1 - text_room
    cx = (width - 1) / 2.0
    head_r = min(width * 0.24, (bottom) * 0.24)
    head_y = bottom * 0.42
    # The shoulders, then the head with its hair and eyes.
    _ellipse(pixels, width, height, cx, bottom, width * 0.42, bottom * 0.3, clothes)
    _ellipse(pixels, width, height, cx, head_y, head_r, head_r * 1.15, skin, patterns._rgba(0x101010), 0.9)
    masks = recipe.get("masks")
    eye = patterns._rgba(0x101010)
    if masks:
        colour = masks[frame % len(masks)]
        mask = patterns._rgba(colour)
        _ellipse(pixels, width, height, cx, head_y, head_r, head_r * 1.15, mask, patterns._rgba(0x101010), 0.9)
        _ellipse(pixels, width, height, cx - head_r * 0.75, head_y - head_r * 1.05, head_r * 0.3, head_r * 0.4, mask)
        _ellipse(pixels, width, height, cx + head_r * 0.75, head_y - head_r * 1.05, head_r * 0.3, head_r * 0.4, mask)
        _ellipse(pixels, width, height, cx, head_y + head_r * 0.45, head_r * 0.45, head_r * 0.3,
                 patterns._rgba(patterns.shade(colour, 0.6)))
    else:
        for y in range(int(head_y - head_r * 1.2), int(head_y - head_r * 0.35)):
            dy = abs(y - head_y)
            half = math.sqrt(max(0.0, (head_r * 1.05) ** 2 - dy * dy * 0.8))
            patterns._span(pixels, width, y, int(cx - half), int(cx + half), hair)
    for side in (-1, 1):
        _ellipse(pixels, width, height, cx + side * head_r * 0.38, head_y, max(0.8, head_r * 0.12),
                 max(0.8, head_r * 0.14), eye)
    if text_room:
        _fit_text(pixels, width, height, text, height - text_room)
    return bytes(pixels)


def legs(width, height, frame, recipe):
    trousers = patterns._rgba(recipe.get("colour", 0x303040))
    shoe = patterns._rgba(0x181818)
    pixels = _canvas(width, height)
    frames = max(1, recipe.get("frame_count", 1))
    phase = math.sin(2 * math.pi * frame / frames) if frames > 1 else 0.0
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    for side in (-1, 1):
        step = side * phase * width * 0.3
        y = cy + side * height * 0.2
        _line(pixels, width, height, cx, y, cx + step, y, trousers, 3)
        _ellipse(pixels, width, height, cx + step, y, max(1.5, width * 0.24), max(1.5, height * 0.13), shoe)
    return bytes(pixels)


def glow(width, height, frame, recipe):
    colour = recipe.get("colour", 0xFFFFFF)
    frames = max(1, recipe.get("frames", 1))
    share = frame / max(1, frames - 1) if frames > 1 else 0.0
    pixels = _canvas(width, height)
    cx, cy = (width - 1) / 2, (height - 1) / 2
    radius = min(width, height) / 2
    if recipe.get("grow"):
        radius *= 0.3 + 0.7 * share
    strength = 1.0 - share * 0.9 if recipe.get("fade") else 1.0
    r, g, b = (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF
    for y in range(height):
        for x in range(width):
            d = math.hypot(x - cx, y - cy) / max(radius, 0.5)
            if d < 1.0:
                a = int(255 * strength * (1.0 - d) ** 1.5)
                if a > 0:
                    _put(pixels, width, height, x, y, bytes((r, g, b, a)))
    for k in range(recipe.get("spikes", 0)):
        angle = k * 2 * math.pi / recipe["spikes"] + share
        _line(pixels, width, height, int(cx), int(cy), int(cx + math.cos(angle) * radius),
              int(cy + math.sin(angle) * radius), bytes((r, g, b, int(200 * strength))))
    return bytes(pixels)


def skyline(width, height, frame, recipe):
    stream = random.Random(recipe.get("seed", 1221) + frame)
    ink = patterns._rgba(recipe.get("colour", 0x202028))
    lit = patterns._rgba(recipe.get("windows", 0xF0D070))
    pixels = _canvas(width, height)
    x = 0
    while x < width:
        across = stream.randint(10, 28) if frame == 0 else stream.randint(14, 24)
        tall = stream.randint(height // 3, height - 4) if frame == 0 else stream.randint(height // 5, height // 2)
        top = height - tall
        _rect(pixels, width, height, x, top, x + across - 2, height - 1, ink)
        if frame == 0:
            for wy in range(top + 3, height - 3, 5):
                for wx in range(x + 2, x + across - 4, 4):
                    if stream.random() < 0.35:
                        _rect(pixels, width, height, wx, wy, wx + 1, wy + 1, lit)
        else:
            for k in range(6):
                _line(pixels, width, height, x + k, top - k, x + across - 2 - k, top - k, ink)
            if stream.random() < 0.5:
                _ellipse(pixels, width, height, x + across, height - tall // 2, 5, 7, ink)
        x += across
    return bytes(pixels)


def moon(width, height, frame, recipe):
    pixels = _canvas(width, height)
    cx, cy, r = (width - 1) / 2, (height - 1) / 2, min(width, height) / 2 - 1
    _ellipse(pixels, width, height, cx, cy, r, r, patterns._rgba(0xF4F0E0), patterns._rgba(0xD8D4C4), 0.85)
    stream = random.Random(1219)
    for _ in range(7):
        a, d = stream.random() * 2 * math.pi, stream.random() * r * 0.6
        _ellipse(pixels, width, height, cx + math.cos(a) * d, cy + math.sin(a) * d, r * 0.18, r * 0.14,
                 patterns._rgba(0xC8C2B0))
    return bytes(pixels)


def link(width, height, frame, recipe):
    steel = recipe.get("colour", 0xA0A4AC)
    ink, dark = patterns._rgba(steel), patterns._rgba(patterns.shade(steel, 0.6))
    pixels = _canvas(width, height)
    cy = (height - 1) / 2
    _ellipse(pixels, width, height, (width - 1) / 2, cy, width / 2 - 1, height / 2 - 1, ink, dark, 0.5)
    _ellipse(pixels, width, height, (width - 1) / 2, cy, width / 2 - 4, max(1, height / 2 - 3), patterns.CLEAR)
    if frame == 1:
        _ellipse(pixels, width, height, 2, cy, 2, 2, dark)
    if frame == 2:
        _line(pixels, width, height, width - 3, int(cy), width - 1, int(cy) + 3, dark, 2)
    return bytes(pixels)


def _frames_of(recipe):
    return max(1, int(recipe.get("frame_count", 1)))


def fan(width, height, frame, recipe):
    """A turning fan or wheel seen from above: a hub and blades a step round per frame."""
    metal = recipe.get("colour", 0x9098A0)
    pixels = _canvas(width, height)
    cx, cy, r = (width - 1) / 2, (height - 1) / 2, min(width, height) / 2 - 1
    _ellipse(pixels, width, height, cx, cy, r, r, patterns._rgba(patterns.shade(metal, 0.35)), patterns._rgba(patterns.shade(metal, 0.2)), 0.85)
    turn = 2 * math.pi * frame / _frames_of(recipe) / 3
    for blade in range(3):
        a = turn + blade * 2 * math.pi / 3
        _line(pixels, width, height, cx, cy, cx + math.cos(a) * (r - 1), cy + math.sin(a) * (r - 1),
              patterns._rgba(metal), max(1, int(r // 3)))
    _ellipse(pixels, width, height, cx, cy, max(1, r / 4), max(1, r / 4), patterns._rgba(patterns.shade(metal, 1.4)))
    return bytes(pixels)


def critter(width, height, frame, recipe):
    """A small creature from above, facing right: body, head, a tail, legs (or wings) moved per frame."""
    fur = recipe.get("colour", 0x506070)
    ink, dark = patterns._rgba(fur), patterns._rgba(patterns.shade(fur, 0.55))
    pixels = _canvas(width, height)
    cx, cy = (width - 1) / 2, (height - 1) / 2
    wings = recipe.get("wings", False)
    swing = math.sin(2 * math.pi * frame / _frames_of(recipe))
    if wings:
        span = height / 2 - 1
        for side in (-1, 1):
            _line(pixels, width, height, cx, cy, cx - 2 - swing * 2, cy + side * span * (0.4 + 0.6 * abs(swing)), dark, 2)
    else:
        for dx in (-width / 5, width / 6):
            for side in (-1, 1):
                _line(pixels, width, height, cx + dx, cy, cx + dx + swing * 2 * side, cy + side * (height / 2 - 1), dark)
        _line(pixels, width, height, 1, cy + swing, cx - width / 4, cy, dark)
    _ellipse(pixels, width, height, cx, cy, width / 4, height / 5, ink, dark, 0.7)
    _ellipse(pixels, width, height, cx + width / 4, cy, max(1, width / 8), max(1, height / 7), ink)
    _put(pixels, width, height, int(cx + width / 4 + 1), int(cy - 1), patterns._rgba(0x101010))
    return bytes(pixels)


def slide_door(width, height, frame, recipe):
    """A sliding door from above, closed at frame 0 and fully open at the last frame."""
    wood = recipe.get("colour", 0x6A7A8A)
    pixels = _canvas(width, height)
    frames = _frames_of(recipe)
    opened = frame / max(1, frames - 1)
    rim = patterns._rgba(patterns.shade(wood, 0.45))
    _rect(pixels, width, height, 0, 0, width - 1, 1, rim)
    _rect(pixels, width, height, 0, height - 2, width - 1, height - 1, rim)
    leaf = int((width - 2) * (1 - opened))
    if leaf > 0:
        _rect(pixels, width, height, 1, 2, leaf, height - 3, patterns._rgba(wood))
        _rect(pixels, width, height, leaf, 2, leaf, height - 3, rim)
    return bytes(pixels)


def drop(width, height, frame, recipe):
    """A rain drop or a splash ring that grows with the frame."""
    water = patterns._rgba(recipe.get("colour", 0xE0C8A0))
    pixels = _canvas(width, height)
    cx, cy = (width - 1) / 2, (height - 1) / 2
    if recipe.get("splash"):
        r = 1 + (min(width, height) / 2 - 2) * (frame + 1) / _frames_of(recipe)
        _ellipse(pixels, width, height, cx, cy, r, r, patterns.CLEAR, water, 0.55)
    else:
        _ellipse(pixels, width, height, cx, cy, width / 2 - 0.5, height / 2 - 0.5, water)
    return bytes(pixels)


def leaf(width, height, frame, recipe):
    """A blade of grass or a leaf pointing along +x, its green chosen by the frame."""
    greens = (0x2E8B3A, 0x3A9A40, 0x24702E, 0x4AA850, 0x2A7A34, 0x38904A, 0x206028, 0x50B060)
    pixels = _canvas(width, height)
    ink = patterns._rgba(greens[frame % len(greens)])
    cy = (height - 1) / 2
    _ellipse(pixels, width, height, (width - 1) / 2, cy, width / 2 - 0.5, max(0.6, height / 3), ink)
    return bytes(pixels)


def _dot(pixels, width, height, x, y, ink):
    _put(pixels, width, height, int(round(x)), int(round(y)), ink)


def _device_screen(pixels, width, height, left, top, right, bottom, frame, frames, state, glow=0x40C0FF):
    """A screen: lit with a moving band of its picture, or cracked and dark."""
    if state == "intact":
        _rect(pixels, width, height, left, top, right, bottom, patterns._rgba(patterns.shade(glow, 0.45)))
        band = top + (bottom - top) * ((frame % frames) + 0.5) / frames
        _rect(pixels, width, height, left, band - 1, right, band, patterns._rgba(glow))
        for y in range(int(top) + 1, int(bottom), 2):
            _line(pixels, width, height, left + 1, y, left + (right - left) * 0.6, y, patterns._rgba(patterns.shade(glow, 0.75)))
    else:
        _rect(pixels, width, height, left, top, right, bottom, patterns._rgba(0x101418))
        crack = patterns._rgba(0x98A0B0)
        cx, cy = (left + right) / 2.0, (top + bottom) / 2.0
        for a in (0.4, 1.9, 3.3, 4.8) if state == "broken" else (0.7, 3.6):
            _line(pixels, width, height, cx, cy, cx + math.cos(a) * (right - left) * 0.6,
                  cy + math.sin(a) * (bottom - top) * 0.6, crack)
        if state == "broken" and frame % 2 == 0:
            _ellipse(pixels, width, height, cx, cy, 1.5, 1.5, patterns._rgba(0xFFF0A0))


def _device_case(pixels, width, height, colour, state):
    case = colour if state == "intact" else patterns.shade(colour, 0.55)
    _rect(pixels, width, height, 0, 0, width - 1, height - 1, patterns._rgba(patterns.shade(case, 0.5)))
    _rect(pixels, width, height, 1, 1, width - 2, height - 2, patterns._rgba(case))


def _scorch(pixels, width, height, state):
    if state != "broken":
        return
    soot = patterns._rgba(0x181410, 200)
    rnd = random.Random(width * 31 + height)
    for _ in range(width * height // 10):
        _dot(pixels, width, height, rnd.randrange(width), rnd.randrange(height), soot)


def _monitor(pixels, width, height, colour, frame, frames, state):
    _rect(pixels, width, height, width * 0.35, height * 0.78, width * 0.65, height - 1, patterns._rgba(patterns.shade(colour, 0.5)))
    _rect(pixels, width, height, 0, 0, width - 1, height * 0.78, patterns._rgba(patterns.shade(colour, 0.6)))
    _device_screen(pixels, width, height, 2, 2, width - 3, height * 0.78 - 2, frame, frames, state)


def _vending(pixels, width, height, colour, frame, frames, state):
    _device_case(pixels, width, height, colour, state)
    glass_right = width * 0.68
    if state != "broken":
        _rect(pixels, width, height, 2, 2, glass_right, height - 4, patterns._rgba(0xD8F0FF))
        cans = (0xE03030, 0x30A0E0, 0xF0C020, 0x40C040)
        rows = max(2, int((height - 6) // 5))
        for r in range(rows):
            for c in range(max(1, int((glass_right - 3) // 3))):
                _rect(pixels, width, height, 3 + 3 * c, 3 + 5 * r, 4 + 3 * c, 6 + 5 * r,
                      patterns._rgba(cans[(r + c + frame) % len(cans)]))
        if state == "damaged":
            crack = patterns._rgba(0x505860)
            _line(pixels, width, height, glass_right * 0.3, 3, glass_right * 0.7, height * 0.5, crack)
            _line(pixels, width, height, glass_right * 0.7, height * 0.5, glass_right * 0.4, height - 5, crack)
    else:
        _rect(pixels, width, height, 2, 2, glass_right, height - 4, patterns._rgba(0x283038))
        _device_screen(pixels, width, height, 3, 3, glass_right - 1, height - 5, frame, frames, state)
    # The coin panel and the slot for the can.
    _rect(pixels, width, height, glass_right + 2, 3, width - 3, height * 0.4, patterns._rgba(0x202020))
    light = 0x40FF60 if state == "intact" and frame % 2 == 0 else 0x602020
    _rect(pixels, width, height, glass_right + 2, height * 0.45, glass_right + 3, height * 0.45 + 1, patterns._rgba(light))
    _rect(pixels, width, height, 3, height - 3, width - 4, height - 2, patterns._rgba(0x101010))
    _scorch(pixels, width, height, state)


def _terminal(pixels, width, height, colour, frame, frames, state):
    _device_case(pixels, width, height, colour, state)
    _device_screen(pixels, width, height, 2, 2, width - 3, height * 0.55, frame, frames, state, 0x60FF80)
    keys = patterns._rgba(patterns.shade(colour, 1.5) if state == "intact" else 0x303030)
    for y in range(int(height * 0.62), height - 2, 2):
        for x in range(2, width - 2, 2):
            _dot(pixels, width, height, x, y, keys)
    _scorch(pixels, width, height, state)


def _server(pixels, width, height, colour, frame, frames, state):
    _device_case(pixels, width, height, colour, state)
    for y in range(2, height - 2, 3):
        _line(pixels, width, height, 2, y, width - 3, y, patterns._rgba(patterns.shade(colour, 0.4)))
        on = state == "intact" and (y + frame) % 2 == 0
        _dot(pixels, width, height, width - 4, y + 1, patterns._rgba(0x40FF40 if on else 0x503020))
        _dot(pixels, width, height, width - 6, y + 1, patterns._rgba(0xFFA020 if state == "intact" and frame % 3 == y % 3 else 0x402010))
    _scorch(pixels, width, height, state)


def _console(pixels, width, height, colour, frame, frames, state):
    _device_case(pixels, width, height, colour, state)
    buttons = (0xE03030, 0x30C030, 0xF0D020, 0x3080F0)
    for k in range(6):
        bx = 3 + (k % 3) * (width - 6) / 3.0
        by = 3 + (k // 3) * (height * 0.35)
        lit = state == "intact" and (k + frame) % 3 != 0
        _ellipse(pixels, width, height, bx + 1, by + 1, 1.2, 1.2,
                 patterns._rgba(buttons[k % 4] if lit else patterns.shade(buttons[k % 4], 0.3)))
    lever = height * 0.75
    _line(pixels, width, height, width * 0.2, lever, width * 0.8, lever, patterns._rgba(0x202020), 2)
    _rect(pixels, width, height, width * (0.3 + 0.1 * (frame % 3)), lever - 2, width * (0.3 + 0.1 * (frame % 3)) + 2,
          lever + 1, patterns._rgba(0xD0D0D0))
    _scorch(pixels, width, height, state)


def _fusebox(pixels, width, height, colour, frame, frames, state):
    _device_case(pixels, width, height, colour, state)
    for x in range(1, width - 1):
        ink = 0xF0C000 if (x // 2) % 2 == 0 else 0x202020
        _dot(pixels, width, height, x, 2, patterns._rgba(ink))
        _dot(pixels, width, height, x, 3, patterns._rgba(ink))
    _rect(pixels, width, height, width * 0.35, height * 0.4, width * 0.65, height * 0.8, patterns._rgba(0x303030))
    up = state == "intact"
    _rect(pixels, width, height, width * 0.42, height * (0.45 if up else 0.6), width * 0.58, height * (0.58 if up else 0.75),
          patterns._rgba(0xE02020 if up else 0x602020))
    if state == "intact" and frame % 2 == 0:
        _dot(pixels, width, height, width - 3, height - 3, patterns._rgba(0x40FF40))
    _scorch(pixels, width, height, state)


def _fixture(pixels, width, height, colour, frame, frames, state):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    r = min(width, height) / 2.0 - 0.5
    if state == "intact":
        warm = 0.85 + 0.15 * math.cos(2 * math.pi * frame / frames)
        for y in range(height):
            for x in range(width):
                d = math.hypot(x - cx, y - cy) / r
                if d <= 1:
                    _dot(pixels, width, height, x, y, patterns._rgba(colour, int(200 * (1 - d) * warm)))
        _ellipse(pixels, width, height, cx, cy, r * 0.45, r * 0.45, patterns._rgba(0xFFFFF0), patterns._rgba(0xB0A890), 0.7)
    else:
        _ellipse(pixels, width, height, cx, cy, r * 0.45, r * 0.45, patterns._rgba(0x404038), patterns._rgba(0x202020), 0.7)
        rnd = random.Random(frame + 7)
        for _ in range(10 + frame):
            a = rnd.random() * 2 * math.pi
            d = r * (0.4 + 0.6 * rnd.random())
            _dot(pixels, width, height, cx + math.cos(a) * d, cy + math.sin(a) * d, patterns._rgba(0xE8ECF0))


def _flash(pixels, width, height, colour, frame, frames, state):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    life = 1.0 - frame / float(max(1, frames))
    r = (min(width, height) / 2.0 - 0.5) * (0.4 + 0.6 * frame / float(max(1, frames)))
    for y in range(height):
        for x in range(width):
            d = math.hypot(x - cx, y - cy) / max(r, 0.5)
            if d <= 1:
                _dot(pixels, width, height, x, y, patterns._rgba(colour, int(255 * (1 - d) * life)))


def _barrier(pixels, width, height, colour, frame, frames, state):
    along_x = width >= height
    length = width if along_x else height
    wood = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.5))
    _rect(pixels, width, height, 0, 0, width - 1, height - 1, dark)
    _rect(pixels, width, height, 1, 1, width - 2, height - 2, wood)
    for k in range(8, length - 1, 8):
        if along_x:
            _line(pixels, width, height, k, 0, k, height - 1, dark)
        else:
            _line(pixels, width, height, 0, k, width - 1, k, dark)
    nail = patterns._rgba(0xC0C0C0)
    for k in range(4, length - 1, 8):
        _dot(pixels, width, height, k if along_x else width // 2, height // 2 if along_x else k, nail)


def _tank(pixels, width, height, colour, frame, frames, state):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    sway = 0.6 * math.sin(2 * math.pi * frame / frames)
    _ellipse(pixels, width, height, cx + sway, cy, width / 2.0 - 2, height / 2.0 - 2, patterns._rgba(colour),
             patterns._rgba(patterns.shade(colour, 1.4)), 0.7)
    _ellipse(pixels, width, height, cx - width * 0.15 + sway, cy - height * 0.15, 1.5, 1.5, patterns._rgba(0xE8F8FF))


def _tank_body(pixels, width, height, colour, frame, frames, state):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    _ellipse(pixels, width, height, cx, cy, width / 2.0 - 0.5, height / 2.0 - 0.5, patterns._rgba(0xB8C8D0, 160),
             patterns._rgba(0x607078), 0.85)
    _rect(pixels, width, height, cx - 1, 0, cx + 1, 2, patterns._rgba(0x3060C0))


def _wreck(pixels, width, height, colour, frame, frames, state):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    if frame == 0:
        patterns._ring(pixels, width, height, cx, cy, min(width, height) * 0.3, min(width, height) / 2.0 - 0.5,
                       patterns._rgba(0x809098))
        edge = patterns._rgba(0x404850)
        for a in range(0, 360, 60):
            ra = math.radians(a)
            _line(pixels, width, height, cx + math.cos(ra) * width * 0.25, cy + math.sin(ra) * height * 0.25,
                  cx + math.cos(ra) * width * 0.48, cy + math.sin(ra) * height * 0.48, edge)
    else:
        _pool(pixels, width, height, cx, cy, width * 0.3, height * 0.25, colour, random.Random(3))


def _spray(pixels, width, height, colour, frame, frames, state):
    rnd = random.Random(frame * 13 + 5)
    for x in range(width):
        spread = 0.5 + x * 0.35
        for _ in range(2):
            y = (height - 1) / 2.0 + (rnd.random() - 0.5) * spread
            _dot(pixels, width, height, x, y, patterns._rgba(colour, 220 - x * 8 if 220 - x * 8 > 40 else 40))


def _shard(pixels, width, height, colour, frame, frames, state):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    a = frame * math.pi / max(1, frames)
    ex, ey = math.cos(a) * width * 0.45, math.sin(a) * height * 0.45
    _line(pixels, width, height, cx - ex, cy - ey, cx + ex, cy + ey, patterns._rgba(colour), 2)
    _dot(pixels, width, height, cx + ex, cy + ey, patterns._rgba(patterns.shade(colour, 1.5)))


def _quarter(pixels, width, height, colour, frame, frames, state):
    case = patterns._rgba(colour)
    edge = patterns._rgba(patterns.shade(colour, 0.5))
    w, h = width - 1, height - 1
    left = frame in (1, 2)
    top = frame in (0, 2)
    for y in range(height):
        for x in range(width):
            inside = (x + y <= w + h - 2) if (left and top) else True
            if inside:
                _dot(pixels, width, height, x, y, case)
    for k in range(width):
        _dot(pixels, width, height, k, 0 if top else h, edge)
    for k in range(height):
        _dot(pixels, width, height, 0 if left else w, k, edge)
    _line(pixels, width, height, 0, h if top else 0, w, 0 if top else h, edge)


def _knockable(kind):
    def draw(pixels, width, height, colour, frame, frames, state):
        cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
        ink = patterns._rgba(colour)
        dark = patterns._rgba(patterns.shade(colour, 0.5))
        down = frame >= 1
        holes = 0 if frame < 2 else (2 if frame == 2 else 5)
        if kind == "chair":
            _rect(pixels, width, height, width * 0.2, height * 0.2, width * 0.8, height * 0.8, ink)
            if down:
                _rect(pixels, width, height, width * 0.2, height * 0.8, width * 0.8, height - 1, dark)
            else:
                _rect(pixels, width, height, width * 0.2, height * 0.1, width * 0.8, height * 0.25, dark)
        elif kind == "bin":
            if down:
                _ellipse(pixels, width, height, cx, cy, width * 0.45, height * 0.3, ink, dark, 0.8)
                _ellipse(pixels, width, height, width * 0.85, cy, width * 0.12, height * 0.28, dark)
            else:
                _ellipse(pixels, width, height, cx, cy, width * 0.4, height * 0.4, ink, dark, 0.75)
        elif kind == "lamp":
            _ellipse(pixels, width, height, cx, cy, width * 0.2, height * 0.2, dark)
            if down:
                _line(pixels, width, height, cx, cy, width - 2, cy, dark, 2)
                _ellipse(pixels, width, height, width - 3, cy, 2.5, 3, ink)
            else:
                _ellipse(pixels, width, height, cx, cy, width * 0.38, height * 0.38, ink, dark, 0.85)
        elif kind == "bottles":
            for k in range(3):
                bx = width * (0.25 + 0.25 * k)
                if down:
                    _line(pixels, width, height, bx - 2, height * 0.6 + k, bx + 3, height * 0.6 + k - 2, ink, 2)
                else:
                    _ellipse(pixels, width, height, bx, cy, 1.8, 1.8, ink, dark, 0.6)
        else:  # stool
            if down:
                _rect(pixels, width, height, width * 0.15, height * 0.4, width * 0.85, height * 0.6, ink)
                _line(pixels, width, height, width * 0.2, height * 0.6, width * 0.1, height * 0.9, dark)
                _line(pixels, width, height, width * 0.8, height * 0.6, width * 0.9, height * 0.9, dark)
            else:
                _ellipse(pixels, width, height, cx, cy, width * 0.35, height * 0.35, ink, dark, 0.7)
        rnd = random.Random(frame * 17 + width)
        for _ in range(holes):
            _dot(pixels, width, height, rnd.uniform(width * 0.25, width * 0.75), rnd.uniform(height * 0.25, height * 0.75),
                 patterns._rgba(0x101010))
    return draw


def _bucket(pixels, width, height, colour, frame, frames, state):
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    ink = patterns._rgba(colour)
    dark = patterns._rgba(patterns.shade(colour, 0.5))
    if frame == 0:
        _ellipse(pixels, width, height, cx, cy, width * 0.4, height * 0.4, ink, dark, 0.75)
        _ellipse(pixels, width, height, cx, cy, width * 0.28, height * 0.28, patterns._rgba(0x6A4020))
    else:
        _rect(pixels, width, height, width * 0.15, height * 0.3, width * 0.75, height * 0.7, ink)
        _ellipse(pixels, width, height, width * 0.8, cy, width * 0.12, height * 0.22, dark)


DEVICE_SHAPES = {"monitor": _monitor, "vending": _vending, "terminal": _terminal, "server": _server,
                 "console": _console, "fusebox": _fusebox, "fixture": _fixture, "flash": _flash,
                 "barrier": _barrier, "tank": _tank, "tank_body": _tank_body, "wreck": _wreck, "spray": _spray,
                 "shard": _shard, "quarter": _quarter, "chair": _knockable("chair"), "bin": _knockable("bin"),
                 "lamp": _knockable("lamp"), "bottles": _knockable("bottles"), "stool": _knockable("stool"),
                 "bucket": _bucket}
DEVICE_STATES = ("intact", "damaged", "broken")


def device(width, height, frame, recipe):
    shape = recipe.get("shape")
    if shape not in DEVICE_SHAPES:
        raise patterns.PatternError("a device's shape is one of %s, not %r" % (", ".join(sorted(DEVICE_SHAPES)), shape))
    state = recipe.get("state", "intact")
    if state not in DEVICE_STATES:
        raise patterns.PatternError("a device's state is one of %s, not %r" % (", ".join(DEVICE_STATES), state))
    pixels = _canvas(width, height)
    DEVICE_SHAPES[shape](pixels, width, height, recipe.get("colour", 0x607080), frame, _frames_of(recipe), state)
    return bytes(pixels)


PATTERNS = {"legs": legs, "body": body, "blood": blood, "jet": jet, "pool": pool, "pane": pane, "door": door, "prop": prop,
            "card": card, "portrait": portrait, "glow": glow, "skyline": skyline, "moon": moon, "link": link,
            "fan": fan, "critter": critter, "slide_door": slide_door, "drop": drop, "leaf": leaf,
            "device": device}
