"""The texts of the results screen, the level select's scene panel and the
controls screen, laid out as those screens draw them (their positions,
alignments and fonts) with the fonts the content tool writes for the demo
content: no two texts of a screen may share a pixel of their line boxes.
A font whose lines are taller than the rows a screen gives them (a Unifont
cell at twice its size in rows 20 pixels apart) fails here."""
import functools
import unittest
import xml.etree.ElementTree as ET

from tools.content import content_set, fonts, prepare

LEFT, CENTRE, RIGHT = 0, 1, 2


@functools.lru_cache(maxsize=1)
def demo_fonts():
    """{font index: (line height, {code: advance})} of the demo content."""
    description = content_set.load(prepare.DEMO)
    records = content_set.described_records(description, "fonts")
    by_name = {r["name"]: r["index"] for r in records}
    out = {}
    for name, data in fonts.build_entries({"fonts": records}):
        base = name[len("Fonts/"):-len(".fnt")] if name.endswith(".fnt") else None
        if base not in by_name:
            continue
        root = ET.fromstring(data)
        advances = {int(c.get("id")): int(c.get("xadvance")) for c in root.iter("char")}
        out[by_name[base]] = (int(root.find("common").get("lineHeight")), advances)
    return out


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


class ScreenTextLayoutTest(unittest.TestCase):
    def test_no_two_texts_of_a_screen_overlap(self):
        for screen, texts in (("results", RESULTS), ("level select", LEVEL_SELECT), ("controls", CONTROLS)):
            for n, (name, a) in enumerate(texts):
                for other, b in texts[n + 1:]:
                    with self.subTest(screen=screen, texts=(name, other)):
                        self.assertFalse(overlap(a, b), "%s %r and %s %r" % (name, a, other, b))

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
