"""The small font's international letters: Latin-1, Latin Extended-A and
Cyrillic in small_font.py's 5 x 7 cell, for the fonts drawn with it whose
international variant the game switches to in the other languages.

A letter that Unicode writes as a base letter and a mark is made of the two:
the base letter as small_font.py or DRAWN below draws it and the mark in the
rows above or below it. A capital under a mark is drawn in its short form
(SHORT_CAPITALS, five rows under the mark and a blank row), a lower-case i or j
without its dot. The rest is drawn here in small_font.py's notation (rows from
the top of the capitals, "#" lit, rows past the seventh below the baseline);
RAISED gives the few letters whose marks sit beside an ascender, as whole
cells from the cell's top row.

glyphs(ranges) gives them with small_font.py's own as fonts.py takes them:
{code: (width, rows)}.
"""
import unicodedata

from tools.content import small_font

RING = 0x030A
# Marks by their combining code: (the rows they take, counted from the cell's
# top for marks above and from the row under the baseline for marks below,
# and whether they go below).
MARKS = {
    0x0300: ([".#...", "..#.."], False),  # grave
    0x0301: (["...#.", "..#.."], False),  # acute
    0x0302: (["..#..", ".#.#."], False),  # circumflex
    0x0303: ([".##.#", "#..#."], False),  # tilde
    0x0304: ([".....", ".###."], False),  # macron
    0x0306: ([".#.#.", ".###."], False),  # breve
    0x0307: ([".....", "..#.."], False),  # dot above
    0x0308: ([".....", ".#.#."], False),  # diaeresis
    RING: (["..#..", ".#.#.", "..#.."], False),  # ring, resting on the letter
    0x030B: (["..#.#", ".#.#."], False),  # double acute
    0x030C: ([".#.#.", "..#.."], False),  # caron
    0x0327: (["..#..", ".#..."], True),  # cedilla
    0x0328: (["...#.", "...##"], True),  # ogonek
}

# The capitals a mark stands over, five rows tall.
SHORT_CAPITALS = {
    "A": ".###. #...# ##### #...# #...#",
    "C": ".#### #.... #.... #.... .####",
    "D": "####. #...# #...# #...# ####.",
    "E": "##### #.... ####. #.... #####",
    "G": ".#### #.... #..## #...# .####",
    "H": "#...# #...# ##### #...# #...#",
    "I": ".###. ..#.. ..#.. ..#.. .###.",
    "J": "..### ...#. ...#. #..#. .##..",
    "K": "#..#. #.#.. ##... #.#.. #..#.",
    "L": "#.... #.... #.... #.... #####",
    "N": "#...# ##..# #.#.# #..## #...#",
    "O": ".###. #...# #...# #...# .###.",
    "R": "####. #...# ####. #..#. #...#",
    "S": ".#### #.... .###. ....# ####.",
    "T": "##### ..#.. ..#.. ..#.. ..#..",
    "U": "#...# #...# #...# #...# .###.",
    "W": "#...# #...# #.#.# #.#.# .#.#.",
    "Y": "#...# .#.#. ..#.. ..#.. ..#..",
    "Z": "##### ...#. ..#.. .#... #####",
    "\u0413": "##### #.... #.... #.... #....",  # GHE
    "\u0415": "##### #.... ####. #.... #####",  # IE
    "\u0406": ".###. ..#.. ..#.. ..#.. .###.",  # BYELORUSSIAN-UKRAINIAN I
    "\u0418": "#...# #..## #.#.# ##..# #...#",  # I
    "\u041A": "#..#. #.#.. ##... #.#.. #..#.",  # KA
    "\u0423": "#...# #...# .#### ....# .###.",  # U
}

# The lower-case letters whose dot a mark takes the place of.
DOTLESS = {"i": "\u0131", "j": "\u0237", "\u0456": "\u0131", "\u0458": "\u0237"}

# Letters and signs drawn whole, in small_font.py's notation.
DRAWN = {
    # Latin-1's signs.
    "\u00A0": None,  # no-break space: a space
    "\u00A1": "..#.. ..... ..#.. ..#.. ..#.. ..#.. ..#..",
    "\u00A2": "..#.. .###. #.#.. #.#.. #.#.# .###. ..#..",
    "\u00A3": "..##. .#..# .#... ###.. .#... .#..# #.##.",
    "\u00A4": "..... #...# .###. .#.#. .###. #...# .....",
    "\u00A5": "#...# .#.#. ..#.. ##### ..#.. ##### ..#..",
    "\u00A6": "..#.. ..#.. ..#.. ..... ..#.. ..#.. ..#..",
    "\u00A7": ".###. #.... .###. #...# .###. ....# .###.",
    "\u00A8": ".#.#. ..... ..... ..... ..... ..... .....",
    "\u00A9": ".###. #...# #.### #.#.# #.### #...# .###.",
    "\u00AA": ".###. ....# .#### #...# .#### ..... #####",
    "\u00AB": "..... ..#.# .#.#. #.#.. .#.#. ..#.# .....",
    "\u00AC": "..... ..... ##### ....# ....# ..... .....",
    "\u00AD": "..... ..... ..... .###. ..... ..... .....",  # soft hyphen
    "\u00AE": ".###. #...# ##.## ###.# ##.## #...# .###.",
    "\u00AF": "##### ..... ..... ..... ..... ..... .....",
    "\u00B0": ".##.. #..#. #..#. .##.. ..... ..... .....",
    "\u00B1": "..#.. ..#.. ##### ..#.. ..#.. ..... #####",
    "\u00B2": ".##.. #..#. ..#.. .#... ####. ..... .....",
    "\u00B3": "###.. ...#. .##.. ...#. ###.. ..... .....",
    "\u00B4": "...#. ..#.. ..... ..... ..... ..... .....",
    "\u00B5": "..... ..... #...# #...# #...# #..## ###.# #.... #....",
    "\u00B6": ".#### ###.# ###.# .##.# ..#.# ..#.# ..#.#",
    "\u00B7": "..... ..... ..... ..#.. ..... ..... .....",
    "\u00B8": "..... ..... ..... ..... ..... ..... ..... ..#.. .#...",
    "\u00B9": ".#... ##... .#... .#... ###.. ..... .....",
    "\u00BA": ".###. #...# #...# #...# .###. ..... #####",
    "\u00BB": "..... #.#.. .#.#. ..#.# .#.#. #.#.. .....",
    "\u00BC": "#.... #...# #..#. ..#.. .#..# #..## ....#",
    "\u00BD": "#.... #...# #..#. ..#.. .#.## #...# ...##",
    "\u00BE": "##... .#..# ##.#. ..#.. .#..# #..## ....#",
    "\u00BF": "..#.. ..... ..#.. .#... #.... #...# .###.",
    "\u00D7": "..... #...# .#.#. ..#.. .#.#. #...# .....",
    "\u00F7": "..... ..#.. ..... ##### ..... ..#.. .....",
    # Latin letters without a base letter and a mark.
    "\u00C6": ".#### #.#.. #.#.. ####. #.#.. #.#.. #.###",
    "\u00D0": ".###. .#..# .#..# ###.# .#..# .#..# .###.",
    "\u00D8": ".###. #..## #.#.# #.#.# #.#.# ##..# .###.",
    "\u00DE": "#.... ####. #...# #...# ####. #.... #....",
    "\u00DF": ".##.. #..#. #..#. #.##. #...# #...# #.##.",
    "\u00E6": "..... ..... ##.#. ..#.# ##### #.#.. ##.##",
    "\u00F0": ".#.#. ..#.. .#.#. ....# .#### #...# .###.",
    "\u00F8": "..... ..... .###. #..## #.#.# ##..# .###.",
    "\u00FE": "..... #.... #.... ####. #...# #...# ####. #.... #....",
    "\u0110": ".###. .#..# .#..# ###.# .#..# .#..# .###.",
    "\u0111": "....# ..### .##.# #..## #...# #...# .####",
    "\u0126": "#...# ##### #...# ##### #...# #...# #...#",
    "\u0127": "#.... ###.. #.##. ##..# #...# #...# #...#",
    "\u0131": "..... ..... .##.. ..#.. ..#.. ..#.. .###.",
    "\u0132": "#...# #...# #...# #...# #...# #.#.# #..#.",
    "\u0133": "#...# ..... #...# #...# #...# #...# #...# ....# ..##.",
    "\u0138": "..... ..... #..#. #.#.. ##... #.#.. #..#.",
    "\u013F": "#.... #.... #.... #..#. #.... #.... #####",
    "\u0140": ".##.. ..#.. ..#.. ..#.# ..#.. ..#.. .###.",
    "\u0141": ".#... .#... .#.#. .##.. ##... .#... .####",
    "\u0142": ".##.. ..#.. ..#.# ..##. .##.. ..#.. .###.",
    "\u0149": "#.... #.... ..... #.##. ##..# #...# #...#",
    "\u014A": "#.##. ##..# #...# #...# #...# #...# #...# ....# ..##.",
    "\u014B": "..... ..... #.##. ##..# #...# #...# #...# ....# ..##.",
    "\u0152": ".#### #.#.. #.#.. #.### #.#.. #.#.. .####",
    "\u0153": "..... ..... .#.#. #.#.# #.### #.#.. .#.##",
    "\u0166": "##### ..#.. ..#.. .###. ..#.. ..#.. ..#..",
    "\u0167": ".#... .#... ###.. .#... ###.. .#..# ..##.",
    "\u017F": "..##. .#..# .#... .#... .#... .#... .#...",
    "\u0237": "..... ..... ..##. ...#. ...#. ...#. ...#. #..#. .##..",  # dotless j, the base of j with a mark
    # Cyrillic capitals.
    "\u0402": "####. .#... .#... .###. .#..# .#..# .#.#.",
    "\u0404": ".###. #...# #.... ###.. #.... #...# .###.",
    "\u0405": small_font.GLYPHS["S"],
    "\u0406": small_font.GLYPHS["I"],
    "\u0408": small_font.GLYPHS["J"],
    "\u0409": ".##.. #.#.. #.#.. #.##. #.#.# #.#.# #.##.",
    "\u040A": "#.#.. #.#.. #.#.. ####. #.#.# #.#.# #.##.",
    "\u040B": "###.. .#... .###. .#..# .#..# .#..# .#..#",
    "\u040F": "#...# #...# #...# #...# #...# #...# ##### ..#..",
    "\u0410": small_font.GLYPHS["A"],
    "\u0411": "##### #.... #.... ####. #...# #...# ####.",
    "\u0412": small_font.GLYPHS["B"],
    "\u0413": "##### #.... #.... #.... #.... #.... #....",
    "\u0414": ".###. .#.#. .#.#. .#.#. .#.#. .#.#. ##### #...#",
    "\u0415": small_font.GLYPHS["E"],
    "\u0416": "#.#.# #.#.# .###. ..#.. .###. #.#.# #.#.#",
    "\u0417": ".###. #...# ....# ..##. ....# #...# .###.",
    "\u0418": "#...# #...# #..## #.#.# ##..# #...# #...#",
    "\u041A": small_font.GLYPHS["K"],
    "\u041B": "..### .#..# .#..# .#..# .#..# .#..# #...#",
    "\u041C": small_font.GLYPHS["M"],
    "\u041D": small_font.GLYPHS["H"],
    "\u041E": small_font.GLYPHS["O"],
    "\u041F": "##### #...# #...# #...# #...# #...# #...#",
    "\u0420": small_font.GLYPHS["P"],
    "\u0421": small_font.GLYPHS["C"],
    "\u0422": small_font.GLYPHS["T"],
    "\u0423": "#...# #...# #...# .#### ....# #...# .###.",
    "\u0424": "..#.. .###. #.#.# #.#.# #.#.# .###. ..#..",
    "\u0425": small_font.GLYPHS["X"],
    "\u0426": "#..#. #..#. #..#. #..#. #..#. #..#. ##### ....#",
    "\u0427": "#...# #...# #...# .#### ....# ....# ....#",
    "\u0428": "#.#.# #.#.# #.#.# #.#.# #.#.# #.#.# #####",
    "\u0429": "#.#.# #.#.# #.#.# #.#.# #.#.# #.#.# ##### ....#",
    "\u042A": "##... .#... .#... .###. .#..# .#..# .###.",
    "\u042B": "#...# #...# #...# ##..# #.#.# #.#.# ##..#",
    "\u042C": "#.... #.... #.... ####. #...# #...# ####.",
    "\u042D": ".###. #...# ....# ..### ....# #...# .###.",
    "\u042E": "#..#. #.#.# #.#.# ###.# #.#.# #.#.# #..#.",
    "\u042F": ".#### #...# #...# .#### ..#.# .#..# #...#",
    # Cyrillic small letters.
    "\u0430": small_font.GLYPHS["a"],
    "\u0431": "...## .##.. #.... ####. #...# #...# .###.",
    "\u0432": "..... ..... ####. #...# ####. #...# ####.",
    "\u0433": "..... ..... ##### #.... #.... #.... #....",
    "\u0434": "..... ..... .###. .#.#. .#.#. .#.#. ##### #...#",
    "\u0435": small_font.GLYPHS["e"],
    "\u0436": "..... ..... #.#.# #.#.# .###. #.#.# #.#.#",
    "\u0437": "..... ..... ####. ....# .###. ....# ####.",
    "\u0438": "..... ..... #...# #..## #.#.# ##..# #...#",
    "\u043A": "..... ..... #..#. #.#.. ##... #.#.. #..#.",
    "\u043B": "..... ..... ..### .#..# .#..# .#..# #...#",
    "\u043C": "..... ..... #...# ##.## #.#.# #...# #...#",
    "\u043D": "..... ..... #...# #...# ##### #...# #...#",
    "\u043E": small_font.GLYPHS["o"],
    "\u043F": "..... ..... ##### #...# #...# #...# #...#",
    "\u0440": small_font.GLYPHS["p"],
    "\u0441": small_font.GLYPHS["c"],
    "\u0442": "..... ..... ##### ..#.. ..#.. ..#.. ..#..",
    "\u0443": small_font.GLYPHS["y"],
    "\u0444": "..#.. ..#.. .###. #.#.# #.#.# #.#.# .###. ..#.. ..#..",
    "\u0445": small_font.GLYPHS["x"],
    "\u0446": "..... ..... #..#. #..#. #..#. #..#. ##### ....#",
    "\u0447": "..... ..... #...# #...# .#### ....# ....#",
    "\u0448": "..... ..... #.#.# #.#.# #.#.# #.#.# #####",
    "\u0449": "..... ..... #.#.# #.#.# #.#.# #.#.# ##### ....#",
    "\u044A": "..... ..... ##... .#... .###. .#..# .###.",
    "\u044B": "..... ..... #...# #...# ##..# #.#.# ##..#",
    "\u044C": "..... ..... #.... #.... ####. #...# ####.",
    "\u044D": "..... ..... .###. ....# ..### ....# .###.",
    "\u044E": "..... ..... #..#. #.#.# ###.# #.#.# #..#.",
    "\u044F": "..... ..... .#### #...# .#### .#..# #...#",
    "\u0452": ".#... ####. .#... .###. .#..# .#..# .#.#.",
    "\u0454": "..... ..... .###. #.... ###.. #.... .###.",
    "\u0455": small_font.GLYPHS["s"],
    "\u0456": small_font.GLYPHS["i"],
    "\u0458": small_font.GLYPHS["j"],
    "\u0459": "..... ..... .##.. #.#.. #.##. #.#.# #.##.",
    "\u045A": "..... ..... #.#.. #.#.. ####. #.#.# #.##.",
    "\u045B": ".#... ####. .#... .###. .#..# .#..# .#..#",
    "\u045F": "..... ..... #...# #...# #...# #...# ##### ..#..",
}

# Letters whose marks sit beside an ascender or a descender: whole cells, from
# the cell's top row (the row above the capitals).
RAISED = {
    "\u010F": "....# ....# ...#. .###. #..#. #..#. #..#. .###.",  # d with caron
    "\u0123": "..#.. ..#.. ..... .#### #...# #...# #...# .#### ....# .###.",  # g with cedilla
    "\u0125": "...#. ..#.# #.... #.##. ##..# #...# #...# #...#",  # h with circumflex
    "\u013A": "....# ...#. .##.. ..#.. ..#.. ..#.. ..#.. .###.",  # l with acute
    "\u013D": "..... #..#. #..#. #.... #.... #.... #.... #####",  # L with caron
    "\u013E": "..... .##.# ..#.# ..#.. ..#.. ..#.. ..#.. .###.",  # l with caron
    "\u0165": "...#. .#.#. .#... ###.. .#... .#... .#..# ..##.",  # t with caron
}


class GlyphError(Exception):
    pass


def _row(text):
    return int(text.replace("#", "1").replace(".", "0"), 2)


def _cell(rows):
    """Rows of a cell, padded below to the cell's height."""
    if len(rows) > small_font.CELL_HEIGHT:
        raise GlyphError("%d rows do not fit a cell" % len(rows))
    return rows + [0] * (small_font.CELL_HEIGHT - len(rows))


def _drawn(char):
    """The cell of a letter drawn whole, here or by small_font.py."""
    if char in RAISED:
        return _cell([_row(r) for r in RAISED[char].split()])
    drawing = DRAWN[char] if char in DRAWN else small_font.GLYPHS.get(char)
    if drawing is None:
        return None
    return small_font.glyph_rows(drawing)


def _marked(char):
    """The cell of a base letter and a mark, or None for a letter Unicode
    does not write so."""
    parts = unicodedata.decomposition(char).split()
    if len(parts) != 2 or parts[0].startswith("<") or int(parts[1], 16) not in MARKS:
        return None
    base, mark = chr(int(parts[0], 16)), int(parts[1], 16)
    rows, below = MARKS[mark]
    if below:
        cell = _drawn(base)
        top = small_font.BASE
    else:
        if base in SHORT_CAPITALS:
            cell = [0, 0, 0] + [_row(r) for r in SHORT_CAPITALS[base].split()]
            cell = _cell(cell)
        else:
            cell = _drawn(DOTLESS.get(base, base))
        top = 0
    if cell is None:
        raise GlyphError("U+%04X: no drawing of its letter U+%04X" % (ord(char), ord(base)))
    cell = list(cell)
    # A mark above leaves a blank row between it and its letter, but for the
    # ring, which rests on it.
    start = top if below else 0
    end = start + len(rows) + (0 if below or mark == RING else 1)
    if any(cell[start:end]):
        raise GlyphError("U+%04X: its letter reaches into the rows of its mark" % ord(char))
    for n, text in enumerate(rows):
        cell[top + n] |= _row(text)
    return cell


def glyphs(ranges):
    """{code: (width, rows)} of printable ASCII and the codes of the
    international ranges ([first, last] pairs)."""
    out = small_font.glyphs()
    for first, last in ranges:
        for code in range(first, last + 1):
            char = chr(code)
            if char in DRAWN and DRAWN[char] is None:
                out[code] = (small_font.SPACE_WIDTH, [0] * small_font.CELL_HEIGHT)
                continue
            cell = _drawn(char) if (char in DRAWN or char in RAISED) else _marked(char)
            if cell is None:
                raise GlyphError("U+%04X (%s) has no drawing" % (code, unicodedata.name(char, "?")))
            out[code] = (small_font.WIDTH, cell)
    return out
