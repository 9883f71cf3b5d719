"""The texts of the results screen, the level select's scene panel, the
options pages and the controls screen, laid out as those screens draw them
(their positions, alignments and fonts) with the fonts the content tool
writes for the demo content: no two texts of a screen may share a pixel of
their line boxes. A font whose lines are taller than the rows a screen gives
them (a Unifont cell at twice its size in rows 20 pixels apart) fails here.
Where a screen draws pictures beside its texts, or a text in layers, the
pixels those fonts and pictures ink are laid out as well: no two of them may
touch, and a layered text reads as one shaded word."""
import functools
import math
import os
import re
import unittest
import xml.etree.ElementTree as ET

from tools.content import content_set, fonts, localization, pictures, prepare

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEFT, CENTRE, RIGHT = 0, 1, 2


@functools.lru_cache(maxsize=1)
def demo_font_files():
    """({font index: font name}, {entry name: bytes}) of the demo content's fonts."""
    description = content_set.load(prepare.DEMO)
    records = content_set.described_records(description, "fonts")
    return {r["index"]: r["name"] for r in records}, dict(fonts.build_entries({"fonts": records}))


def font_entry(font, wide):
    """The entry name of a demo font's description, its international one
    when wide."""
    names, _ = demo_font_files()
    return "Fonts/%s%s.fnt" % (names[font], "_INT" if wide else "")


@functools.lru_cache(maxsize=1)
def demo_fonts():
    """{font index: (line height, {code: advance})} of the demo content."""
    names, files = demo_font_files()
    out = {}
    for index, name in names.items():
        root = ET.fromstring(files["Fonts/%s.fnt" % name])
        advances = {int(c.get("id")): int(c.get("xadvance")) for c in root.iter("char")}
        out[index] = (int(root.find("common").get("lineHeight")), advances)
    return out


@functools.lru_cache(maxsize=None)
def font_chars(font, wide=False):
    """({code: the char's attributes}, the page) of a demo font's
    description, its international one when wide."""
    _, files = demo_font_files()
    entry = font_entry(font, wide)
    root = ET.fromstring(files[entry])
    page = pictures.decode_png(files[entry[:-len(".fnt")] + "_0.png"])
    return {int(c.get("id")): {k: int(v) for k, v in c.attrib.items()} for c in root.iter("char")}, page


@functools.lru_cache(maxsize=None)
def glyph_inks(font, wide=False):
    """{code: (xadvance, the inked pixels relative to the pen and the line's
    top)} of a demo font, read from its description and its page."""
    chars, (page_width, _, page) = font_chars(font, wide)
    out = {}
    for code, c in chars.items():
        ink = frozenset((c["xoffset"] + x, c["yoffset"] + y) for y in range(c["height"]) for x in range(c["width"])
                        if page[((c["y"] + y) * page_width + c["x"] + x) * 4 + 3])
        out[code] = (c["xadvance"], ink)
    return out


def text_ink(font, x, y, text, halign=LEFT, wide=False):
    """The pixels a one-line text drawn at (x, y) from its top inks (with
    the font's international description when wide)."""
    glyphs = glyph_inks(font, wide)
    width = sum(glyphs.get(ord(c), (0, ()))[0] for c in text)
    pen = x - (width if halign == RIGHT else width / 2 if halign == CENTRE else 0)
    ink = set()
    for c in text:
        advance, pixels = glyphs.get(ord(c), (0, ()))
        ink.update((math.floor(pen + dx), math.floor(y + dy)) for dx, dy in pixels)
        pen += advance
    return ink


@functools.lru_cache(maxsize=1)
def demo_sprites():
    description = content_set.load(prepare.DEMO)
    records = {r["index"]: r for r in content_set.described_records(description, "sprites")}
    records.update({r["index"]: r for r in description.get("sprites", [])})
    return records


@functools.lru_cache(maxsize=None)
def sprite_frames_ink(sprite):
    """The pixels any frame of a demo sprite inks, relative to its origin."""
    record = demo_sprites()[sprite]
    ink = set()
    for width, height, rgba in pictures.record_frames(record):
        ink.update((x - record.get("x_origin", 0), y - record.get("y_origin", 0))
                   for y in range(height) for x in range(width) if rgba[(y * width + x) * 4 + 3])
    return frozenset(ink)


def sprite_ink(sprite, x, y):
    return {(math.floor(x + dx), math.floor(y + dy)) for dx, dy in sprite_frames_ink(sprite)}


def touches(a, b):
    """Whether a pixel of one lies on or next to (sideways or corner to
    corner) a pixel of the other."""
    return any((px + dx, py + dy) in b for px, py in a for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def box(font, x, y, text, halign=LEFT):
    """(left, top, right, bottom) of a one-line text drawn at (x, y) aligned
    to the top, and horizontally as given."""
    height, advances = demo_fonts()[font]
    width = sum(advances.get(ord(c), 0) for c in text)
    left = x - (width if halign == RIGHT else width / 2 if halign == CENTRE else 0)
    return (left, y, left + width, y + height)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


# The results screen (room 67, 640 wide): the seven score rows' labels and
# numbers 20 pixels apart, the level score's header and line, the grade's
# label and the total time (ResultsTableDraw.cpp).
RESULTS_WIDTH = 640
RESULTS_LABELS = ["KILLS", "COMBO", "FLEXIBILITY", "MOBILITY", "BOLDNESS", "TIME BONUS", "SPECIAL"]
RESULTS = ([("label %s" % t, box(92, 32 + 4, 23 + 20 * i, t)) for i, t in enumerate(RESULTS_LABELS)] +
           [("score %d" % i, box(92, RESULTS_WIDTH - 32 + 4, 23 + 20 * i, "88888", RIGHT)) for i in range(7)] +
           [("GRADE", box(47, 32, 189, "GRADE")),
            ("LEVEL SCORE", box(47, RESULTS_WIDTH - 30, 180, "LEVEL SCORE", RIGHT)),
            ("score line", box(47, RESULTS_WIDTH - 30, 200, "88888/88000", RIGHT)),
            ("total time", box(77, RESULTS_WIDTH - 29, 224, "TOTAL TIME: 88:88.88", RIGHT))])

# The level select's scene panel (room 118, 1280 x 720), settled: the two
# records, the leaderboards hint and the grade's label, rows 20 pixels apart
# from a quarter of the height (LevelSelectPanel.cpp).
PANEL_TOP = 720 * 0.25
LEVEL_SELECT = [("best score", box(52, 248, PANEL_TOP, "BEST SCORE:88888")),
                ("best time", box(52, 248, PANEL_TOP + 20, "BEST TIME:Unknown")),
                ("leaderboards", box(52, 260 + 13, PANEL_TOP + 40, "LEADERBOARDS")),
                ("grade label", box(54, 248, PANEL_TOP + 60, "Grade:"))]

# The controls screen, capturing the Move entry's first part: the hint line,
# the bindings of each row 36 pixels apart, the prompt under the selected
# row and the action names (ControlsMenuStep.cpp, ControlsRowDraw.cpp).
CONTROLS_WIDTH = 640
BINDINGS = ["W A S D", "LMB", "RMB", "SPACE", "SHIFT", "CTRL"]
NAMES = ["Move", "Attack", "Pick Up", "Finish", "Look", "Lock On"]
CONTROLS = ([("hint", box(77, CONTROLS_WIDTH * 0.4, 8, "Click to reconfigure"))] +
            [("binding %s" % t, box(69, CONTROLS_WIDTH * 0.4, 32 + 36 * i, t)) for i, t in enumerate(BINDINGS)] +
            [("prompt", box(71, CONTROLS_WIDTH * 0.4, 36 * 0 + 55, "CHOOSE UP BUTTON"))] +
            [("name %s" % t, box(70, CONTROLS_WIDTH * 0.64, 36 * i + 24, t)) for i, t in enumerate(NAMES)] +
            [("second name", box(70, CONTROLS_WIDTH * 0.79, 36 + 24, "Interact"))])


# The scene panel's pictures among its texts (LevelSelectPanel.cpp), at
# points of the panel's slide, which moves each row right by 240 plus 60 per
# row: the record rows, then the leaderboards row with the level's icon and,
# after keyboard or mouse, the mouse hint in front of the label (a pad's
# label starts 12 pixels further left, with the button's picture), then
# "Grade:" and the grade, drawn from 29 pixels above its row. Every text is
# drawn twice, the second pass a pixel up and to the left.
LEVEL_ICON, MOUSE_HINT = 4078, 3900


def grade_texts():
    """Every grade the panel can show: the grades' table, and the mark of a
    level never scored."""
    path = os.path.join(ROOT, "Software", "Code", "menus", "level_select", "ChapterList.cpp")
    with open(path) as f:
        source = f.read()
    table = source[source.index("kGradeBounds[]"):]
    return re.findall(r'\{[\d.]+, "([^"]+)"\}', table[:table.index("};")]) + ["-"]


def two_passes(font, x, y, text):
    return text_ink(font, x, y, text) | text_ink(font, x - 1, y - 1, text)


def panel_x(slide, k):
    return slide * (k * 60 + 240) + 248


def panel_y(k):
    return PANEL_TOP + k * 20


def scene_panel(slide, grade):
    """{what: pixels} of the panel after keyboard or mouse."""
    return {
        "high score": two_passes(52, panel_x(slide, 0), panel_y(0), "HIGHSCORE: 88888"),
        "best time": two_passes(52, panel_x(slide, 1), panel_y(1), "BEST TIME: Unknown"),
        "level icon": sprite_ink(LEVEL_ICON, panel_x(slide, 2) - 1 + 6, panel_y(2) - 1 + 7),
        "mouse hint": sprite_ink(MOUSE_HINT, panel_x(slide, 2) - 1 + 13, panel_y(2) - 1),
        "leaderboards": two_passes(52, 260 + slide * 360 + 13, panel_y(2), "LEADERBOARDS"),
        "grade label": two_passes(54, panel_x(slide, 3), panel_y(3), "Grade:"),
        "grade": two_passes(53, slide * (3 * 60 + 240) + 339, panel_y(3) - 29, grade),
    }


# The level select's track line and its icon (LevelSelectPanel.cpp,
# LevelSelectDraw.cpp): the highlighted scene's track in font 52, centred
# on 24 pixels right of the room's middle, in two passes from its top at y;
# the icon (sprite 2250, the level's frame) drawn at the room's middle less
# half the line's width, at y + 8, so 24 pixels left of the line's left end.
TRACK_FONT, TRACK_ICON = 52, 2250
LEVEL_SELECT_WIDTH = 1280


def track_titles():
    """The track line of every level, as the game's table gives them."""
    path = os.path.join(ROOT, "Software", "Code", "menus", "level_select", "ChapterList.cpp")
    with open(path) as f:
        source = f.read()
    table = source[source.index("kTrackTitles[kLevelCount]"):]
    return re.findall(r'"([^"]+)"', table[:table.index("};")])


def track_line(title, y):
    """{what: pixels} of the track line and its icon drawn from y."""
    _, advances = demo_fonts()[TRACK_FONT]
    width = sum(advances.get(ord(c), 0) for c in title)
    x = LEVEL_SELECT_WIDTH / 2 + 24
    return {"line": text_ink(TRACK_FONT, x, y, title, CENTRE) | text_ink(TRACK_FONT, x - 1, y - 1, title, CENTRE),
            "icon": sprite_ink(TRACK_ICON, LEVEL_SELECT_WIDTH / 2 - width * 0.5, y + 8)}


# The options pages (room 301, 640 x 360; OptionsMenuPage.cpp and
# OptionsMenuDraw.cpp): rows 22 pixels apart from the height that centres the
# top page's six; a label drawn in three layers from x 32 (the selected one
# swaying 3 pixels either way), a value right-aligned in three layers 32
# pixels from the right edge, and the words of a setting, "ON", "/" and
# "OFF", right-aligned 92, 78 and 32 pixels from it. Under CONTENT its note,
# 18 pixels lower, and every later row of the top page 12 pixels lower; the
# sliders' tracks (sprite 3892) and knobs (sprite 3893, at both ends) on the
# controls and audio pages. The labels and values are the same in every
# language, but for the language's name; a language above the first two
# draws them with the fonts' international descriptions. The note is the
# language's text 2945: the language of id 1 draws it into the page, the
# others into a surface at the international font's size, shown at a quarter
# of it with a black outline three of the surface's pixels wide.
OPTIONS_WIDTH = 640
OPTIONS_TOP = (360 - 22 * 6) / 2
OPTIONS_FONT, NOTE_FONT = 79, 90
NOTE_TEXT = 2945
NOTE_IN_THE_PAGE = 1
SETTING = ("ON", "/", "OFF")
SETTING_FROM_RIGHT = (92, 78, 32)
SLIDER = "slider"
LANGUAGE_NAME = "language name"
OPTIONS_PAGES = [
    [("CONTENT", SETTING), ("CONTROLS", None), ("GRAPHICS", None), ("AUDIO", None), ("LANGUAGE", LANGUAGE_NAME),
     ("ACHIEVEMENTS", None)],
    [("CONTROL SCHEME", None), ("MOVEMENT MODE", ["ANALOG", "DIGITAL"]), ("CONTROLLER", SETTING),
     ("MOUSE SENSITIVTY", SLIDER)],
    [("RESOLUTION", ["1920x1080", "1280x720"]), ("FULLSCREEN", ["ON", "OFF", "BORDERLESS"]), ("VSYNC", SETTING),
     ("APPLY CHANGES", None)],
    [("MUSIC VOLUME", SLIDER), ("SFX VOLUME", SLIDER)],
]


def offered_codes():
    """The language codes the LANGUAGE row offers, as the game's table gives
    them."""
    with open(os.path.join(ROOT, "Software", "Code", "state", "files", "LanguageSettings.cpp")) as f:
        source = f.read()
    table = source[source.index("kSupported[]"):]
    return [int(n) for n in re.findall(r"\d+", table[table.index("{"):table.index("}")])]


@functools.lru_cache(maxsize=1)
def content_languages():
    """[(id, name, the CONTENT note)] of every language of the demo content
    that the LANGUAGE row offers."""
    description = content_set.load(prepare.DEMO)
    def text(value):
        return value.decode("utf-8") if isinstance(value, bytes) else value
    return [(l.id, text(l.name), text(l.texts[NOTE_TEXT])) for l in localization.description_languages(description)
            if l.code in offered_codes()]


def is_wide(language):
    """Whether a language draws with the fonts' international descriptions."""
    return language[0] > 1


def layers(x, y, text, value, language):
    """[shade, black, front]: the pixels of the three layers of an options
    text, a value's right-aligned at x."""
    offsets = ((-3, 2), (-1, 1), (0, 0)) if value else ((-3, 0), (-1, 1), (0, 2))
    return [text_ink(OPTIONS_FONT, x + dx, y + dy, text, RIGHT if value else LEFT, is_wide(language))
            for dx, dy in offsets]


def options_row_y(page, row):
    return OPTIONS_TOP + 22 * row + (12 if page == 0 and row > 0 else 0)


def note_ink(y, language):
    """The pixels of the CONTENT note under a row drawn at y."""
    identity, _, note = language
    if identity == NOTE_IN_THE_PAGE:
        return text_ink(NOTE_FONT, 32, y + 18, note)
    # A quarter of the surface's pixels, and the outline round them.
    quarter = {(math.floor(32 + px / 4), math.floor(y + 18 + py / 4))
               for px, py in text_ink(NOTE_FONT, 0, 0, note, LEFT, is_wide(language))}
    return {(px + dx, py + dy) for px, py in quarter for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1))}


def row_values(value, language):
    return [language[1]] if value == LANGUAGE_NAME else value


def options_page(page, language):
    """{what: pixels} of an options page in a language."""
    shown = {}
    for row, (label, value) in enumerate(OPTIONS_PAGES[page]):
        y = options_row_y(page, row)
        shown[label] = set().union(*(p for sway in (-3, 0, 3) for p in layers(32 + sway, y, label, False, language)))
        if value == SETTING:
            for word, from_right in zip(SETTING, SETTING_FROM_RIGHT):
                shown["%s %s" % (label, word)] = set().union(
                    *layers(OPTIONS_WIDTH - from_right, y, word, True, language))
        elif value == SLIDER:
            slider_y = OPTIONS_TOP + 8 + 22 * row
            shown[label + " slider"] = sprite_ink(3892, OPTIONS_WIDTH - 132, slider_y + 2).union(
                *(sprite_ink(3893, OPTIONS_WIDTH - 132 + 100 * v, slider_y + 3) for v in (0, 1)))
        elif value:
            shown[label + " value"] = set().union(
                *(p for text in row_values(value, language) for p in layers(OPTIONS_WIDTH - 32, y, text, True,
                                                                              language)))
        if page == 0 and row == 0:
            shown["note"] = note_ink(y, language)
    return shown


def options_texts(language):
    """(page, row, text, whether a value, x) of every options text a
    language shows."""
    for page, rows in enumerate(OPTIONS_PAGES):
        for row, (label, value) in enumerate(rows):
            yield page, row, label, False, 32
            if value == SETTING:
                for word, from_right in zip(SETTING, SETTING_FROM_RIGHT):
                    yield page, row, word, True, OPTIONS_WIDTH - from_right
            elif value and value != SLIDER:
                for text in row_values(value, language):
                    yield page, row, text, True, OPTIONS_WIDTH - 32


class ScreenTextLayoutTest(unittest.TestCase):
    def test_no_two_texts_of_a_screen_overlap(self):
        for screen, texts in (("results", RESULTS), ("level select", LEVEL_SELECT), ("controls", CONTROLS)):
            for n, (name, a) in enumerate(texts):
                for other, b in texts[n + 1:]:
                    with self.subTest(screen=screen, texts=(name, other)):
                        self.assertFalse(overlap(a, b), "%s %r and %s %r" % (name, a, other, b))

    def test_the_scene_panels_pictures_keep_clear_of_its_texts(self):
        # Wherever the panel slides and whatever the grade, the icons and
        # every text stand apart: not a pixel of one on or next to another
        # (the text layer's outline would join them).
        for slide in (0, 0.5, 1):
            for grade in grade_texts():
                shown = scene_panel(slide, grade)
                names = sorted(shown)
                for n, name in enumerate(names):
                    self.assertTrue(shown[name], name)
                    for other in names[n + 1:]:
                        with self.subTest(slide=slide, grade=grade, things=(name, other)):
                            self.assertFalse(touches(shown[name], shown[other]))
            # A pad's label starts with the button's picture 12 pixels
            # further left; the icon ends a pixel before it.
            with self.subTest(slide=slide, label="pad"):
                icon = sprite_ink(LEVEL_ICON, panel_x(slide, 2) - 1 + 6, panel_y(2) - 1 + 7)
                self.assertLess(max(x for x, _ in icon), 248 + slide * 360 - 1 + 13 - 1)

    def test_the_track_icon_stands_clear_of_the_track_line_beside_it(self):
        # Every level's track, and every level's icon (any frame): not a
        # pixel of the icon on or next to the line, whose text layer gets a
        # one-pixel outline; and the icon beside the line, not under it.
        titles = track_titles()
        self.assertEqual(len(titles), 27)
        for title in sorted(set(titles)):
            with self.subTest(title=title):
                shown = track_line(title, 600)
                self.assertTrue(shown["icon"])
                self.assertFalse(touches(shown["icon"], shown["line"]))
                rows = lambda pixels: {y for _, y in pixels}
                self.assertGreater(len(rows(shown["icon"]) & rows(shown["line"])), len(rows(shown["icon"])) // 2,
                                   "the icon stands beside the line")

    def test_the_content_has_languages_that_switch_to_the_international_fonts(self):
        # Without them the options cases below would check English alone.
        languages = content_languages()
        self.assertIn(NOTE_IN_THE_PAGE, [l[0] for l in languages])
        self.assertGreaterEqual(len([l for l in languages if is_wide(l)]), 6)

    def test_nothing_an_options_page_shows_touches_anything_else(self):
        for language in content_languages():
            for page in range(len(OPTIONS_PAGES)):
                shown = options_page(page, language)
                names = sorted(shown)
                for n, name in enumerate(names):
                    self.assertTrue(shown[name], name)
                    for other in names[n + 1:]:
                        with self.subTest(language=language[1], page=page, things=(name, other)):
                            self.assertFalse(touches(shown[name], shown[other]))

    def test_an_options_text_and_its_layers_read_as_one_shaded_word(self):
        # The shade, three pixels behind the front and two off it, meets the
        # rest of the word: next to every pixel of it that shows, toward the
        # word (sideways or aslant), a layer is drawn. A stroke too thin for
        # that leaves a gap, and its shade stands apart as a stroke of its
        # own (a slash before "ANALOG"). In every language, with the font
        # that language draws them in, every letter of which it has.
        for language in content_languages():
            glyphs = glyph_inks(OPTIONS_FONT, is_wide(language))
            for page, row, text, value, x in options_texts(language):
                shade, black, front = layers(x, options_row_y(page, row), text, value, language)
                inked = shade | black | front
                toward = -1 if value else 1
                stray = sorted((px, py) for px, py in shade - black - front
                               if (px + 1, py) not in inked and (px + 1, py + toward) not in inked)
                with self.subTest(language=language[1], page=page, text=text):
                    self.assertEqual([c for c in text if ord(c) not in glyphs], [], "letters the font lacks")
                    self.assertEqual(stray, [], "shade apart from the word")

    def test_the_words_of_a_setting_stand_evenly_apart(self):
        # "ON", "/" and "OFF" at their fixed points read as one value: the
        # gaps before and after the slash differ by two pixels at most.
        y = options_row_y(1, 2)
        for language in content_languages():
            with self.subTest(language=language[1]):
                ink = [layers(OPTIONS_WIDTH - d, y, word, True, language)[2]
                       for word, d in zip(SETTING, SETTING_FROM_RIGHT)]
                gaps = [min(x for x, _ in ink[n + 1]) - max(x for x, _ in ink[n]) - 1 for n in range(2)]
                self.assertGreaterEqual(min(gaps), 2, gaps)
                self.assertLessEqual(abs(gaps[0] - gaps[1]), 2, gaps)

    def test_an_options_text_reads_the_same_after_the_language_switched_under_it(self):
        # The game lays a text out once and keeps drawing it; when the
        # options page switches the language, the labels it keeps showing
        # are drawn with the other description's page. Every glyph of the
        # options font therefore lies at the same place of a page of the
        # same size, with the same pixels and metrics, in both.
        plain, (width, height, page) = font_chars(OPTIONS_FONT)
        wide, (wide_width, wide_height, wide_page) = font_chars(OPTIONS_FONT, wide=True)
        self.assertEqual((wide_width, wide_height), (width, height))

        def rows(picture, c):
            return [picture[(y * width + c["x"]) * 4:(y * width + c["x"] + c["width"]) * 4]
                    for y in range(c["y"], c["y"] + c["height"])]
        moved = [chr(code) for code, c in sorted(plain.items())
                 if wide.get(code) != c or rows(wide_page, c) != rows(page, c)]
        self.assertEqual(moved, [], "glyphs that another description draws otherwise")

    def test_the_prompt_lies_between_the_selected_row_and_the_next(self):
        # Whichever row is selected, its prompt fits between its binding
        # and the next row's.
        for row in range(len(BINDINGS) - 1):
            with self.subTest(row=row):
                prompt = box(71, CONTROLS_WIDTH * 0.4, 36 * row + 55, "CHOOSE ATTACK BUTTON")
                self.assertGreaterEqual(prompt[1], box(69, CONTROLS_WIDTH * 0.4, 32 + 36 * row, "LMB")[3])
                self.assertLessEqual(prompt[3], box(69, CONTROLS_WIDTH * 0.4, 32 + 36 * (row + 1), "LMB")[1])


if __name__ == "__main__":
    unittest.main()
