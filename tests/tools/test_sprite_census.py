"""The sprite census: every family of sprites that a level or a menu shows
is drawn as what it is, by a picture of its own, and every sprite that the
game steps through to a given frame has that many frames."""
import collections
import math
import os
import re
import unittest

from tools.content import catalogue_tool, content_set, fonts, pictures, prepare

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# family: (the pattern that draws it, a recipe field that tells it apart or
# None, the sprites).
FAMILIES = {
    # The two-gun character's poses: its guns together, spread, reloaded, put
    # away, then unarmed, and its ending, the way room 66's car brings it.
    "playable character": ("figure", "mask", (570, 12, 9, 13, 126, 1583, 1584, 1585, 1586, 19, 20, 22, 2396, 1780,
                                              1773, 1837, 1827, 1775, 462, 2888, 2752)),
    "enemy": ("figure", None, (572, 579, 580, 533, 1551, 2294, 1118, 2289, 2596)),
    "legs": ("legs", None, (101, 76, 300, 424, 1236, 3600, 299, 1554, 2296)),
    "body": ("body", None, (18, 1598, 1640, 1772, 28, 296, 1462, 213, 1460, 231, 1455, 581, 1165, 3175)),
    "blood": ("blood", None, (82, 83, 124, 836, 837, 577, 1663, 2740, 3572, 105, 109, 3415, 3251, 3252)),
    "glass": ("pane", None, (573, 574, 663, 10, 1996, 1997)),
    # The doors, and the one the controls screen's Interact preview opens.
    "door": ("door", None, (596, 597, 568, 806, 807, 1684)),
    # The props, and the telephone that rings in the tutorial.
    "prop": ("prop", None, (620, 660, 661, 655, 787, 1601, 703)),
    "weapon": ("weapon", None, (1070, 1071, 1072, 1073, 1074, 990, 992, 993, 997, 999, 916, 917)),
    "card": ("card", "texts", (2251, 3957, 2913, 2658, 2659, 2256, 1524, 2390)),
    # The level select's act boxes hold four scene cases each; a picked case
    # opens onto its tape under a lid that swings up, the same pictures for
    # every chapter (the first card opens onto a tape of its own, which looks
    # the same: every card leaves with the other); the track line's record,
    # one a level.
    "scene case": ("entries", "labels", (2252, 2258, 2259, 2260, 2261, 2262)),
    "opened case's tape": ("tape", None, (2249, 2269)),
    "opened case's lid": ("lid", None, (2268,)),
    "track icon": ("record", None, (2250,)),
    # The unlock screens' box and pile, drawn piece over piece: no name.
    "unlock box": ("card", None, (706, 707)),
    "portrait": ("portrait", None, (1915, 1278, 283, 3799, 391)),
    # The piece a character wears over its head, by the choice screens.
    "worn piece": ("worn", "colours", (1523,)),
    # The devices and breakables: a monitor, a vending machine, a terminal,
    # a server rack, a console, a fuse box, a ceiling light, boards, a tank.
    "device": ("device", "shape", (3335, 431, 3339, 417, 430, 3341, 3246, 3053, 3337, 1958, 1961, 374, 2876, 3087,
                                   3088, 3089, 1509, 3336, 1979, 1967, 2877, 1974, 2263, 2264, 2265, 2266, 2267)),
    # The main menu's passers-by along the horizon (sprites 3 to 6) and the
    # figures drifting across its sky (sprite 7).
    "menu passer-by": ("silhouette", "kind", (3, 4, 5, 6, 7)),
    # The posts that pass by the scene cards' and interludes' roadside.
    "roadside post": ("silhouette", "kind", (84,)),
    # The HUD's picture of the weapon held, one kind a frame.
    "weapon icon": ("icons", "kinds", (1265,)),
    # The suns of the options pages and of the scene cards and interludes,
    # and their skylines.
    "sun": ("glow", None, (3800, 86)),
    "skyline": ("skyline", None, (604, 605)),
    # The lit marker of the level exit zones, and the shimmering lights the
    # lots and halls hold, which the props tint: light on the floor, no
    # square to take for an exit.
    "exit marker": ("exit_marker", None, (543,)),
    "shimmering light": ("glow", None, (3807,)),
    # The first act's decor: the lamps that pulse over its lots and halls
    # (a pool of light and a shade, which the props tint), the clutter
    # still on one of its frames, the planks turned at random, the box whose
    # cable sparks and the gear a trooper drops.
    "pulse lamp": ("lamp", None, (3793,)),
    "clutter": ("boxes", None, (3758,)),
    "plank": ("plank", None, (3770,)),
    "spark box": ("spark_box", None, (1085,)),
    "dropped gear": ("magazine", None, (312,)),
    # The people who stand and talk: the one the talk after COLD PRESS walks
    # up to and LAST TAKE's host; the tutorial's practice enemies.
    "talker": ("figure", None, (630, 1603)),
    "practice enemy": ("figure", None, (700, 701)),
    # The act card's emblem, which the card tints.
    "act card emblem": ("emblem", None, (1700,)),
    # The level select's hint before its leaderboards label: the mouse
    # button that opens them.
    "mouse hint": ("mouse", "button", (3900,)),
    # The controls screen's previews of looking and of the lock-on.
    "look preview": ("eye", None, (3804,)),
    "lock-on mark": ("lock_mark", None, (72,)),
}

# Frames the game steps through: (sprite, at least, what needs them).
NEEDED_FRAMES = [
    (28, 4, "the knocked-down body gets up"),
    (231, 4, "the stun attacker's body gets up"),
    (1455, 4, "a knocked-down body gets up"),
    (3228, 8, "the fat kind bursts to frame 7"),
    (3725, 6, "the bulletproof chaser opens to frame 5"),
    (3288, 6, "the bulletproof kind opens to frame 5"),
    (1166, 6, "a death ends on its frame event at 5"),
    (1266, 4, "a death ends on its frame event at 3"),
    (3009, 5, "the stationary gunner is raised over frames 0 to 4"),
    (706, 5, "the unlock box: bottom, body, top, lid and lid top"),
    (707, 6, "the unlock pile's six parts"),
    (258, 13, "the carry-over overlay"),
    (2229, 80, "the talk scene's long animation"),
    (573, 3, "a pane: whole, cracked, broken"),
    (574, 3, "a pane: whole, cracked, broken"),
    (837, 4, "the blood spurt"),
    (1772, 13, "the run-down body"),
    (13, 2, "the bat swing"),
    (101, 16, "a stride of the legs"),
    (2567, 8, "a pose that acts when frame 7 is reached"),
    (3858, 4, "a pose that acts when frame 3 is reached"),
    (1979, 2, "a broken device shows frame 0 or 1"),
    (1978, 2, "a broken device shows frame 0 or 1"),
    (1967, 2, "a broken device shows frame 0 or 1"),
    (2877, 2, "the broken sparking device keeps the frame its melee break chose"),
    (2159, 4, "the large device's quarter pieces, frames 0 to 3"),
    (2160, 4, "the twin's quarter pieces, frames 0 to 3"),
    (1974, 9, "the broken fixture plays to frame 8"),
    (1972, 9, "the fixture's break overlay plays to frame 8"),
    (1975, 2, "the container's wreck draws frames 0 and 1"),
    (1874, 24, "the spilled puddle spreads to frame 23"),
    (2263, 4, "a knockable prop: standing, knocked, shot, shot hard"),
    (2264, 4, "a knockable prop: standing, knocked, shot, shot hard"),
    (2265, 4, "a knockable prop: standing, knocked, shot, shot hard"),
    (2266, 4, "a knockable prop: standing, knocked, shot, shot hard"),
    (2267, 4, "a knockable prop: standing, knocked, shot, shot hard"),
    (3776, 34, "the set piece's finishing move plays frames 0 to 33"),
    (1523, 4, "a worn piece of each kind the choice screens give"),
    (3766, 34, "the set piece's victim is drawn at the finisher's frame, up to 33"),
    (543, 2, "the exit zone's animation runs by itself"),
    (3793, 2, "the pulse lamp draws its pool of light and then its shade"),
    (3758, 5, "the clutter is still on a frame below 5"),
    (3900, 2, "the mouse hint blinks over two frames"),
    (1808, 17, "the dodge roll plays frames 0 to 16"),
]

# What a test play of an editor level as the crew shows, from the character
# choice to the car that takes the player away, for the first character (the
# one a new player has) and the gang the crew's levels hold: the sprite and
# the pattern that draws it.
TEST_PLAY_SPRITES = {
    391: ("portrait", "the character choice's portraits"),
    392: ("car", "the car, parked, its door opening"),
    473: ("car", "the car with its engine running"),
    326: ("figure", "the first character walking"),
    319: ("figure", "its punch"),
    1808: ("figure", "its dodge roll"),
    202: ("figure", "the gang's patrol with a club"),
    193: ("figure", "the patrol swinging"),
    296: ("body", "a gangster knocked down"),
    347: ("figure", "the finisher over him"),
    346: ("body", "the body under the finisher"),
    351: ("body", "the corpse the finisher leaves"),
    1072: ("weapon", "the club he drops"),
    4061: ("arrow", "the pointer at the screen's edge toward an aim outside the view"),
    578: ("crosshair", "the cursor"),
}


# The crawlers' finishers: every sprite the kit's pose tables and the
# faction table can hand out, and the frames the code steps through. The
# stepped executions run their own sprite to frame 7 (the throw-off) or 11
# and draw the body under them at the same frame; the corpse keeps it.
STEPPED_TO = {"throw-off": 7, "spray": 11, "bloodless": 11}
FINISHER_FRAMES = [
    (3810, STEPPED_TO["bloodless"] + 1, "the turner's finishing pose"),
    (3825, STEPPED_TO["bloodless"] + 1, "the roller's finishing pose"),
    (3826, STEPPED_TO["bloodless"] + 1, "the sleeper's finishing pose"),
    (3827, STEPPED_TO["spray"] + 1, "the akimbo character's finishing pose"),
    (3828, 13, "the rush character's finishing pose, its overlay offsets up to frame 12"),
    (3829, STEPPED_TO["throw-off"] + 1, "the partner's finishing pose"),
    (3836, 13, "the dual wielder's finishing pose, its overlay offsets up to frame 12"),
    (3837, STEPPED_TO["bloodless"] + 1, "the base variant's finishing pose"),
    (3838, STEPPED_TO["bloodless"] + 1, "the riser's finishing pose"),
    (3839, STEPPED_TO["bloodless"] + 1, "the gun discarder's finishing pose"),
    (3849, STEPPED_TO["spray"] + 1, "the use-key character's finishing pose"),
    (3850, STEPPED_TO["bloodless"] + 1, "the prison variant's finishing pose"),
    (3851, STEPPED_TO["bloodless"] + 1, "the guard variant's finishing pose"),
    (3852, STEPPED_TO["bloodless"] + 1, "the gunner's finishing pose"),
    (3853, STEPPED_TO["bloodless"] + 1, "the gunner's finishing pose with the flamethrower"),
] + [(body, STEPPED_TO["spray"] + 1, "a body under a finisher, drawn at its frame")
     for body in (3811, 3814, 3816, 3818, 3820, 3821, 3824, 3830, 3831, 3832, 3833, 3854)] + [
    (crawler, 14, "a crawler crawls on frames above 12") for crawler in (3812, 3813, 3815, 3817, 3819, 3822, 3823)]


# The frame-driven strikes' own sprites, by the execution object the
# finisher tables pair them with; each steps its sprite to its end frame.
FRAME_DRIVEN = {
    "objExecutionShakingStrike": (1801, 1834, 333, 1444, 2555),
    "objExecutionShakingStrikeLong": (2371,),
    "objExecutionWideSprayStrike": (350, 334, 1826, 1299, 1427, 1805, 2377, 2428, 3622, 2559),
    "objExecutionSideSprayStrike": (1802, 1824, 336, 2420, 3620, 1441, 2342, 1473, 1180, 2557),
}


# The press-driven gore swings' own sprites: a press swings through frame 5
# (the blow) to the animation end, which needs more frames than that.
GORE_SWINGS = (3281, 1800, 1803, 1823, 1825, 2873, 332, 2859, 2418, 2419, 3619, 3625, 2373, 1439, 1440, 3363, 1469,
               1472, 2554, 2558, 2556)
GORE_SWING_FRAMES = 6


# The gore strikes' own sprites: the blow lands once the sprite reaches its
# strike frame, as the strikes' table gives it, before the animation end.
GORE_STRIKES = {"objExecutionGoreStrike": (1836, 2566, 1474), "objExecutionGoreStrikeFast": (2376,)}


def gore_strike_frames():
    """The strike frame of each gore strike, by its table."""
    with open(os.path.join(ROOT, "Software", "Code", "characters", "executions", "GoreStrikeExecutions.cpp")) as f:
        source = f.read()
    body = source[source.index("kGoreStrikeFrames[]"):]
    return {name: int(frame) for name, frame in re.findall(r"\{ObjectId::(\w+), (\d+)\}", body[:body.index(";")])}


def overlay_frames():
    """The frames each sprite's overlay offsets cover, by the overlay table."""
    with open(os.path.join(ROOT, "Software", "Code", "state", "tables", "WeaponTables.cpp")) as f:
        source = f.read()
    body = source[source.index("kOverlayGroups[]"):]
    body = body[:body.index("};")]
    return {int(sprite): int(frames) for sprites, frames in re.findall(r"\{\{([-\d, ]+)\},\s*(\d+),", body)
            for sprite in sprites.split(",") if int(sprite) >= 0}


def frame_strike_ends():
    """The end frame of each frame-driven strike, as its table gives it."""
    with open(os.path.join(ROOT, "Software", "Code", "characters", "executions", "FrameDrivenStrikes.cpp")) as f:
        source = f.read()
    body = source[source.index("kFrameStrikes[]"):]
    body = body[:body.index("};")]
    return {name: float(end) for name, end in re.findall(r"ObjectId::(\w+),\s*[\d.]+,\s*([\d.]+),", body)}


def source_table(path, start, end):
    """The sprite numbers a table of the game's source names, in order."""
    with open(os.path.join(ROOT, *path.split("/"))) as f:
        source = f.read()
    body = source[source.index(start):]
    found = re.findall(r"sprite_(\d+)|\{On::Parent, \d+, (\d+)\}", body[:body.index(end)])
    return [int(named or listed) for named, listed in found]


def restored_sprites():
    """The caller sprites of the hand-back table's rows."""
    with open(os.path.join(ROOT, "Software", "Code", "state", "tables", "WeaponTables.cpp")) as f:
        source = f.read()
    body = source[source.index("kRestoreEntries[]"):]
    body = body[:body.index("};")]
    return {int(n) for pair in re.findall(r"\{(-?\d+), (-?\d+)\}\}", body) for n in pair if int(n) >= 0}


EXECUTIONS = os.path.join(ROOT, "Software", "Code", "characters", "executions")


def execution_source(name):
    with open(os.path.join(EXECUTIONS, name)) as f:
        return f.read()


def constant(source, name):
    """A named number of an execution's source."""
    return float(re.search(r"\b%s = ([\d.]+)[,;]" % name, execution_source(source)).group(1))


def table_rows(source, table, row):
    """The rows of a table of an execution's source that match a pattern."""
    body = execution_source(source)
    body = body[body.index(table):]
    return re.findall(row, body[:body.index("};")])


def stepped_frames():
    """Frames each execution's own sprite needs, by the execution: a sprite
    the code steps to frame f needs f + 1 frames (the frame shown), one
    whose strike at f must be followed by an animation end needs f + 2, and
    one whose strike waits for a frame past f needs f + 2 as well."""
    reach = lambda frame: int(frame) + 1
    then_end = lambda frame: int(frame) + 2
    runtime = {name: (float(frame), strict == "true") for name, frame, strict in
               table_rows("RuntimePlayedStrikes.cpp", "kRuntimeStrikes[]", r"ObjectId::(\w+), ([\d.]+), (true|false),")}
    needs = {name: then_end(frame) if strict else reach(frame) for name, (frame, strict) in runtime.items()}
    needs["objExecutionShotVolley"] = reach(constant("RuntimePlayedStrikes.cpp", "kVolleyRearmFrame"))
    for name, speed, end, strikes in table_rows("MultiStrikeExecutions.cpp", "kMultiStrikes[]",
                                                r"ObjectId::(\w+),\s*([\d.]+),\s*([\d.]+),\s*\{([\d, ]+)\}"):
        # A strike played by the runtime ends at the animation end after
        # its last strike; the others step to their end frame.
        last = max(float(n) for n in strikes.split(","))
        needs[name] = reach(float(end)) if float(speed) > 0 else then_end(last)
    for name, end in table_rows("SteppedExecutions.cpp", "kStepped[]", r"\{ObjectId::(\w+), ([\d.]+), \{"):
        needs[name] = reach(float(end))
    for name, end in frame_strike_ends().items():
        needs[name] = reach(end)
    for name, frame in gore_strike_frames().items():
        needs[name] = then_end(frame)
    needs.update({
        "objExecutionBlowsThenFinisher": reach(constant("PressDrivenExecutions.cpp", "kReadyFrame")),
        # A press shows frame 1; the animation end follows it.
        "objExecutionPressStrikes": then_end(1),
        "objExecutionPressSwings": reach(constant("PressDrivenExecutions.cpp", "kSwingStrikeHigh")),
        "objExecutionPressGoreSwings": GORE_SWING_FRAMES,
        "objExecutionAnimEndStrike": then_end(constant("FrameTimedSingleStrikes.cpp", "kAnimEndStrikeFrame")),
        "objExecutionBodyRelease": reach(constant("FrameTimedSingleStrikes.cpp", "kReleaseEndFrame")),
        "objExecutionSingleSpurt": reach(constant("SpurtAndHandoverExecutions.cpp", "kSpurtEnd")),
        "objExecutionFlungCorpse": then_end(constant("SpurtAndHandoverExecutions.cpp", "kFlungStrike")),
        "objExecutionPressBlows": reach(constant("BurstAndBlowsExecutions.cpp", "kBlowEnd")),
        "objExecutionBurstStrike": then_end(constant("BurstAndBlowsExecutions.cpp", "kBurstStrikeFrame")),
        "objMountedPunchExecution": reach(constant("MountedPunchExecution.cpp", "kMountedPunchEnd")),
        "objMountedPunchExecution strikes": reach(constant("MountedPunchExecution.cpp", "kMountedStrikeEnd")),
        "objShortExecution": reach(constant("ShortExecution.cpp", "kShortLastFrame")),
        "objExecutionBloodBurst": reach(constant("ExecutionBloodBurst.cpp", "kBurstFrame")),
        "objFinisherWithBloodBurst": then_end(constant("FinisherWithBloodBurst.cpp", "kFinisherBlowFrame")),
        "objExecutionBodyThrow": reach(constant("BleedingExecutions.cpp", "kThrowEnd")),
    })
    for sprite, end in (("2098", "kPummelSwingEnd"), ("3787", "kPummelInterludeEnd"),
                        ("2144", "kPummelFinishFirstEnd"), ("2145", "kPummelFinishLastEnd")):
        needs["objPummelExecution " + sprite] = reach(constant("PummelExecution.cpp", end))
    for _, sprite, end in table_rows("BleedingExecutions.cpp", "kBleedVariants[]", r"ObjectId::(\w+), (\d+), ([\d.]+),"):
        needs["slow bleed " + sprite] = reach(float(end))
    return needs


# The executor's sprites the other tables hand out, by the execution (or the
# execution's own part) that plays them; the pummel's and the slow bleeds'
# rows are one sprite each.
EXECUTOR_SPRITES = {
    "objExecutionShot": (1437, 2344),
    "objExecutionShotVolley": (1438, 2343),
    "objExecutionEarlyStrike": (3910,),
    "objExecutionLateStrike": (22,),
    "objExecutionBlowsThenFinisher": (347, 1804, 2421, 3621, 3717),
    "objExecutionPressStrikes": (2372,),
    "objExecutionPressSwings": (20, 19, 1581),
    "objExecutionAnimEndStrike": (2374,),
    "objExecutionDoubleStrike": (1471,),
    "objExecutionCuedDoubleStrike": (1470,),
    "objExecutionQuickDoubleStrike": (292, 2375),
    "objExecutionTripleStrike": (2378,),
    # 1252 and 2343 are also the gore strike's when the character has no rounds.
    "objExecutionGoreStrike": (1252, 467),
    "objExecutionGoreStrikeFast": (2437,),
    "objExecutionPressGoreSwings": (3713, 3716, 335),
    "objExecutionSideSprayStrike": (1181, 3715),
    "objExecutionWideSprayStrike": (3718,),
    "objExecutionTwoStageStrike": (2271,),
    "objExecutionSingleSpurt": (3628, 3714),
    "objExecutionFlungCorpse": (2942, 4000, 2195),
    "objExecutionPressBlows": (2430,),
    "objExecutionBurstStrike": (3929,),
    "objFinisherWithBloodBurst": (4074,),
    "objMountedPunchExecution": (3279, 2281, 2467, 2282),
    "objMountedPunchExecution strikes": (3788, 3789, 3790),
    "objShortExecution": (2283,),
    "objExecutionBloodBurst": (1298, 2345),
    "objExecutionBodyRelease": (2943, 1809),
    "objExecutionBodyThrow": (2895, 2189),
    "objPummelExecution 2098": (2098,),
    "objPummelExecution 3787": (3787,),
    "objPummelExecution 2144": (2144,),
    "objPummelExecution 2145": (2145,),
    "objExecutionSteppedThrowOff": (2210,),
    "objExecutionSteppedBloodless": (2211, 2212),
    "objExecutionSteppedSpray": (2213,),
    "slow bleed 1765": (1765,),
    "slow bleed 1748": (1748,),
    "slow bleed 1749": (1749,),
}


def choice_source(path):
    with open(os.path.join(ROOT, *path.split("/"))) as f:
        return f.read()


def handed_out_sprites():
    """Every executor sprite the finisher tables, the special finishers,
    the Space-key victim's character choices and the hand-back table name."""
    source = choice_source("Software/Code/characters/player_behaviour/FinisherChoice.cpp")
    def table(name):
        body = source[source.index(name):]
        return body[:body.index("};")]
    special = re.findall(r"\{\d+, \d+, (\d+), \d+, (\d+)\}", table("kSpecialFinishers[]"))
    rules = re.findall(r"Choice::\w+, (\d+)(?:, (\d+))?", table("kSpriteRules[]"))
    choices = choice_source("Software/Code/kit/characters/CharacterChecks.cpp")
    choices = choices[choices.index("kCharacterChoices[]"):]
    kicks = re.findall(r"obj\w+, obj\w+, sprite\(sprite_(\d+)\)", choices[:choices.index("};")])
    found = {int(n) for row in special + rules for n in row if n and int(n) > 0}
    return found | {int(n) for n in kicks} | restored_sprites()


# The rooms of the first act's road (docs/first-act.md) in both modes, with
# their story rooms, NEW GAME's room once the game is finished and the
# tutorial the level select opens.
ROAD_ROOMS = (2, 15, 11, 12, 66, 182, 63, 58, 62, 243, 65, 68, 69, 70, 71, 72, 20, 76, 74, 282,
              311, 312, 313, 314, 315, 316, 318, 319)
# The objects placed there whose sprite is not what a player sees of them.
NOT_THEIR_SPRITE = {
    9: "a wall draws its segments",
    124: "a stair draws its arrow",
    663: "the rain controller draws its drops",
    824: "the code of rooms 58 and 313 hides the toggle wall",
}


# The act boxes of the level select, normal and hard, with the scene cases
# they hold (the act-label sprites), rows 1 to 6; the layers of each case,
# first case first; how far the chosen case slides out.
ACT_BOXES = [(2251, 2252), (2913, 2258), (2914, 2259), (2915, 2260), (2916, 2261), (2917, 2262),
             (3957, 2252), (3958, 2258), (3959, 2259), (3960, 2260), (3961, 2261), (3962, 2262)]
CASE_LAYERS = [range(16, 21), range(11, 16), range(6, 11), range(1, 6)]
BOX_LAYERS = 22
SLIDE_OUT = 32


def case_pixel(cases, point, layer, slide):
    """Where a pixel of a case's picture lands in the stack (the box's
    origin at 0, 0) when the case's layer is drawn slid out by slide."""
    return (math.floor(-layer * 0.5 + slide - cases["x_origin"] + point[0]),
            math.floor(-layer * 0.5 - cases["y_origin"] + point[1]))


def stacked_act_box(box, cases, chosen):
    """{pixel: (what, layer)} of the topmost thing drawn there when the act's
    box is stacked with one case chosen (the others inside, all open)."""
    shown = {}
    box_frames, case_frames = pictures.record_frames(box), pictures.record_frames(cases)

    def draw(rgba, width, height, x, y, what):
        for i in range(0, len(rgba), 4):
            if rgba[i + 3]:
                shown[(math.floor(x + i // 4 % width), math.floor(y + i // 4 // width))] = what
    for layer in range(BOX_LAYERS):
        w, h, rgba = box_frames[layer]
        draw(rgba, w, h, -layer * 0.5 - box["x_origin"], -layer * 0.5 - box["y_origin"], ("box", layer))
        if 0 < layer < BOX_LAYERS - 1:
            case = next(n for n, layers in enumerate(CASE_LAYERS) if layer in layers)
            slide = SLIDE_OUT if case == chosen else 0
            w, h, rgba = case_frames[layer - 1]
            draw(rgba, w, h, -layer * 0.5 + slide - cases["x_origin"], -layer * 0.5 - cases["y_origin"],
                 ("case" if case == chosen else "other case", layer))
    return shown


def described_sprites():
    description = content_set.load(prepare.DEMO)
    catalogue = catalogue_tool.load()
    records = {r["index"]: r for r in content_set.described_records(description, "sprites", catalogue)}
    records.update({r["index"]: r for r in description.get("sprites", [])})
    return records, catalogue


class SpriteCensusTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sprites, cls.catalogue = described_sprites()

    def recipe(self, sprite):
        self.assertIn(sprite, self.sprites, "sprite %d has no content" % sprite)
        recipe = self.sprites[sprite].get("picture")
        self.assertIsInstance(recipe, dict, "sprite %d has no drawing of its own" % sprite)
        return recipe

    def test_every_family_is_drawn_as_what_it_is(self):
        families_of = collections.defaultdict(list)
        for family, (pattern, mark, members) in FAMILIES.items():
            for sprite in members:
                families_of[sprite].append(family)
                with self.subTest(family=family, sprite=sprite):
                    recipe = self.recipe(sprite)
                    self.assertEqual(recipe.get("pattern"), pattern)
                    if mark is not None:
                        self.assertTrue(recipe.get(mark), "a %s carries its %s" % (family, mark))
        # A masked figure is a playable character, never an enemy.
        for sprite in FAMILIES["enemy"][2]:
            self.assertNotIn("mask", self.recipe(sprite), sprite)
        self.assertEqual({s: f for s, f in families_of.items() if len(f) > 1}, {}, "a sprite in two families")

    def test_no_two_families_share_a_picture(self):
        drawn = {}
        for family, (_, _, members) in FAMILIES.items():
            for sprite in members:
                for w, h, pixels in pictures.record_frames(self.sprites[sprite]):
                    drawn.setdefault(pixels, set()).add(family)
        self.assertEqual([sorted(f) for f in drawn.values() if len(f) > 1], [])

    def test_what_a_test_play_as_the_crew_shows_is_drawn_as_what_it_is(self):
        # No numbered box, no plain box and no sprite without a picture: the
        # punch and the corpse left nothing on the floor, the roll and the
        # pointer were boxes. A pose the character strikes or rolls in moves
        # from frame to frame.
        for sprite, (pattern, what) in TEST_PLAY_SPRITES.items():
            with self.subTest(sprite=sprite, what=what):
                self.assertEqual(self.recipe(sprite).get("pattern"), pattern)
                self.assertTrue(pictures.record_frames(self.sprites[sprite]))
        for sprite in (319, 1808):
            with self.subTest(moving=sprite):
                self.assertGreater(len({p for _, _, p in pictures.record_frames(self.sprites[sprite])}), 2)
        # The pointer is drawn turned by its direction plus a quarter: in
        # its picture it points up, the way the top edge's target lies.
        (w, h, rgba), = pictures.record_frames(self.sprites[4061])
        inked = lambda row: sum(1 for x in range(w) if rgba[4 * (row * w + x) + 3])
        self.assertLess(inked(h // 4), inked(3 * h // 4), "narrower at the top: pointing up")

    def test_the_exit_marker_is_lit_and_moving_and_the_act_emblem_a_round_one_for_tinting(self):
        # The exit zone's marker: bright light over a floor that shows
        # through, another picture in every frame. The act card's emblem:
        # greys that the card's colours tint, round, with windows through it.
        frames = pictures.record_frames(self.sprites[543])
        self.assertEqual(len({p for _, _, p in frames}), len(frames), "every frame moves on")
        for w, h, rgba in frames:
            alphas = rgba[3::4]
            self.assertGreater(sum(1 for a in alphas if a < 128), w * h // 4, "the floor shows through")
            self.assertGreater(max(max(rgba[i:i + 3]) for i in range(0, len(rgba), 4) if rgba[i + 3] == 255), 200)
        (w, h, rgba), = pictures.record_frames(self.sprites[1700])
        inked = [(i // 4 % w, i // 4 // w) for i in range(0, len(rgba), 4) if rgba[i + 3]]
        self.assertTrue(all(rgba[4 * (y * w + x)] == rgba[4 * (y * w + x) + 1] == rgba[4 * (y * w + x) + 2]
                            for x, y in inked), "greys only")
        inside = {(x, y) for x, y in inked}
        for corner in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
            self.assertNotIn(corner, inside, "round, not a square")
        holes = [(x, y) for y in range(h // 4, 3 * h // 4) for x in range(w // 4, 3 * w // 4) if (x, y) not in inside]
        self.assertGreater(len(holes), w * h // 50, "windows through the reel")

    def test_a_picked_scene_case_shows_its_number_where_it_slides_out_of_its_act_box(self):
        # The level select stacks an act's box as 22 layers, one frame of its
        # picture each, every layer half a pixel up and to the left of the
        # one under it; layers 1 to 20 also draw a layer of a scene case
        # (frames 0 to 19 of the case picture; layers 16 to 20 the first
        # case, 1 to 5 the fourth). The chosen case is drawn 32 pixels out
        # to the right (the wobble at its middle), the others inside. What
        # tells the cases apart has to show on the chosen one.
        for box, cases in ACT_BOXES:
            for chosen in range(4):
                with self.subTest(box=box, cases=cases, chosen=chosen):
                    shown = stacked_act_box(self.sprites[box], self.sprites[cases], chosen)
                    top = CASE_LAYERS[chosen][-1]
                    own = pictures.record_frames(self.sprites[cases])[top - 1][2]
                    other = pictures.record_frames(self.sprites[cases])[CASE_LAYERS[(chosen + 1) % 4][-1] - 1][2]
                    w, h = self.sprites[cases]["width"], self.sprites[cases]["height"]
                    telling = [(i // 4 % w, i // 4 // w) for i in range(0, len(own), 4)
                               if own[i:i + 4] != other[i:i + 4] and own[i + 3]]
                    self.assertTrue(telling, "the cases look alike")
                    hidden = [p for p in telling if shown.get(case_pixel(self.sprites[cases], p, top, SLIDE_OUT)) != ("case", top)]
                    self.assertEqual(hidden, [], "the act's box hides what tells the case apart")

    def test_the_opened_case_shows_its_tape_as_its_lid_swings_up(self):
        # The opened case draws its tape, then its lid over it at the same
        # place, both at the same frame (0 to 4) as it opens: closed, the
        # lid covers the whole tape; open, the tape is in view.
        lid = pictures.record_frames(self.sprites[2268])
        for tape_sprite in (2269, 2249):
            tape = pictures.record_frames(self.sprites[tape_sprite])
            seen = []
            for frame in range(5):
                (_, _, under), (_, _, over) = tape[frame], lid[frame]
                inked = [i for i in range(3, len(under), 4) if under[i]]
                seen.append(sum(1 for i in inked if over[i] < 255) / len(inked))
            with self.subTest(tape=tape_sprite, seen=seen):
                self.assertEqual(seen[0], 0, "the closed lid covers the tape")
                self.assertEqual(seen, sorted(seen), "the lid opens further every frame")
                self.assertGreater(seen[-1], 0.9, "the opened case shows its tape")

    def test_no_room_of_the_first_acts_road_shows_a_placeholder(self):
        # Every object placed there that shows its sprite shows a picture
        # drawn as what it is: no numbered square, no plain box.
        description = content_set.load(prepare.DEMO)

        def merged(kind):
            records = content_set._catalogue_content(description, kind,
                                                     content_set.catalogue_records(self.catalogue, kind))
            return {r["index"]: r for r in records + list(description.get(kind, []))}
        objects, rooms = merged("objects"), merged("rooms")
        shown = collections.defaultdict(set)
        for room in ROAD_ROOMS:
            for instance in rooms[room].get("instances", []):
                record = objects.get(instance["object"], {})
                if instance["object"] in NOT_THEIR_SPRITE or record.get("sprite", -1) < 0 or not record.get(
                        "visible", 1):
                    continue
                shown[record["sprite"]].add((room, instance["object"]))
        self.assertGreater(len(shown), 20)
        for sprite, where in sorted(shown.items()):
            with self.subTest(sprite=sprite, rooms_and_objects=sorted(where)[:4]):
                recipe = self.sprites.get(sprite, {}).get("picture")
                self.assertIsInstance(recipe, dict, "the name's colours and the frame number")
                self.assertIn("pattern", recipe, "a plain box")

    def test_the_pulse_lamp_is_a_pool_of_light_and_a_shade_in_greys_for_the_tints(self):
        # The two layers the pulse props tint: frame 0 the light the lamp
        # throws, strongest under it and clear at its rim; frame 1 its shade,
        # opaque over the companion the prop places under it. Greys only, so
        # that the tints show as the props' colours.
        record, companion = self.sprites[3793], self.sprites[3805]
        (w, h, pool), (_, _, shade) = pictures.record_frames(record)
        ox, oy = record["x_origin"], record["y_origin"]

        def alpha(rgba, x, y):
            return rgba[4 * (y * w + x) + 3]
        self.assertGreater(alpha(pool, ox, oy), 200)
        self.assertGreater(alpha(pool, ox, oy), alpha(pool, ox + w // 4, oy))
        self.assertEqual([alpha(pool, x, y) for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1))], [0] * 4)
        hidden = [(x, y) for y in range(oy - companion["y_origin"], oy - companion["y_origin"] + companion["height"])
                  for x in range(ox - companion["x_origin"], ox - companion["x_origin"] + companion["width"])]
        self.assertEqual([p for p in hidden if alpha(shade, *p) < 255], [], "the companion shows under the shade")
        for frame, rgba in (("pool", pool), ("shade", shade)):
            with self.subTest(frame=frame):
                tinted = [rgba[i:i + 3] for i in range(0, len(rgba), 4) if rgba[i + 3]]
                self.assertEqual([c for c in tinted if max(c) - min(c) > 24], [], "colours the tint would not show")

    def test_the_clutter_shows_another_thing_on_every_frame_and_none_is_a_plain_box(self):
        # The prop stays on one of its frames, picked at random: each is
        # another piece, drawn in more than a fill and its outline.
        frames = pictures.record_frames(self.sprites[3758])
        self.assertEqual(len({p for _, _, p in frames}), len(frames))
        for n, (_, _, rgba) in enumerate(frames):
            with self.subTest(frame=n):
                self.assertGreaterEqual(len({rgba[i:i + 3] for i in range(0, len(rgba), 4) if rgba[i + 3]}), 3)

    def test_a_locked_character_reads_as_its_silhouette(self):
        # The character select draws a locked character's preview in black:
        # the head and shoulders alone, on clear ground, not a black card.
        for frame, (w, h, rgba) in enumerate(pictures.record_frames(self.sprites[391])):
            with self.subTest(frame=frame):
                inked = [(i // 4 % w, i // 4 // w) for i in range(0, len(rgba), 4) if rgba[i + 3]]
                self.assertLess(len(inked), w * h * 0.7)
                for corner in ((0, 0), (w - 1, 0)):
                    self.assertNotIn(corner, inked)

                def span(row):
                    xs = [x for x, y in inked if y == row]
                    return max(xs) - min(xs) + 1 if xs else 0
                self.assertLess(span(h // 3), span(h - 1), "a head narrower than the shoulders")

    def test_the_poses_of_a_playable_character_differ(self):
        # Walking, a bat, a pistol, a shotgun and the shotgun firing.
        poses = (12, 9, 1583, 1584, 1585)
        first = [pictures.record_frames(self.sprites[s])[0][2] for s in poses]
        self.assertEqual(len(set(first)), len(poses))
        swing = pictures.record_frames(self.sprites[13])
        self.assertEqual(len({p for _, _, p in swing}), len(swing), "each frame of a swing is another moment")

    def test_the_hud_tells_the_weapons_apart_and_the_passers_by_move(self):
        # The sub-images the HUD shows (0 to 5 and 7) are each another
        # weapon's, but for 7, the same long gun as 6.
        icons = [p for _, _, p in pictures.record_frames(self.sprites[1265])]
        shown = [icons[i] for i in (0, 1, 2, 3, 4, 5, 7)]
        self.assertEqual(len(set(shown)), len(shown))
        for sprite in (3, 4, 5, 6, 7):
            with self.subTest(sprite=sprite):
                frames = pictures.record_frames(self.sprites[sprite])
                self.assertGreater(len({p for _, _, p in frames}), 1, "its frames move")
                w, h, first = frames[0]
                lit = sum(1 for i in range(3, len(first), 4) if first[i])
                self.assertLess(lit, w * h * 0.6, "a figure, not a filled box")

    def test_blood_is_red_and_bodies_lie_in_it(self):
        def opaque(sprite):
            for _, _, pixels in pictures.record_frames(self.sprites[sprite]):
                for i in range(0, len(pixels), 4):
                    if pixels[i + 3]:
                        yield tuple(pixels[i:i + 3])
        for sprite in FAMILIES["blood"][2]:
            with self.subTest(blood=sprite):
                colours = list(opaque(sprite))
                self.assertTrue(colours)
                self.assertEqual([c for c in colours if not c[0] > 2 * max(c[1], c[2])], [], "no blue specks")
        for sprite in FAMILIES["body"][2]:
            with self.subTest(body=sprite):
                (red, green, blue), _ = collections.Counter(opaque(sprite)).most_common(1)[0]
                self.assertGreater(red, 2 * max(green, blue), "the pool is the body's commonest colour")

    def test_the_set_piece_finisher_shows_the_finishing_move_that_hands_the_character_back(self):
        # Object 2201 plays its own sprite, which the hand-back table turns
        # into the unarmed character of object 35 at the finish.
        description = content_set.load(prepare.DEMO)
        objects = {r["index"]: r for r in content_set.described_records(description, "objects", self.catalogue)}
        self.assertEqual(objects[2201].get("sprite"), 3776)
        self.assertGreaterEqual(len(pictures.record_frames(self.sprites[3776])), 34)
        self.assertEqual(self.recipe(3776).get("pattern"), "figure")
        self.assertEqual(self.recipe(3766).get("pattern"), "body")

    def test_every_frame_count_the_game_needs_is_there(self):
        for sprite, least, why in NEEDED_FRAMES:
            with self.subTest(sprite=sprite, why=why):
                self.assertGreaterEqual(len(pictures.record_frames(self.sprites[sprite])), least)
        # The catalogue's own frame counts hold for the content that draws them.
        given = [r for r in self.catalogue["sprites"]["records"] if "frames" in r and r["index"] in self.sprites]
        self.assertTrue(given)
        for record in given:
            with self.subTest(catalogued=record["index"]):
                self.assertGreaterEqual(len(pictures.record_frames(self.sprites[record["index"]])), record["frames"])

    def test_an_enemy_drawn_walking_is_drawn_attacking(self):
        # The pose an enemy's fire or swing switches its sprite to: without a
        # picture the enemy vanishes while it attacks and after its kill.
        with open(os.path.join(ROOT, "Software", "Code", "kit", "characters", "SpriteCounterpart.cpp")) as f:
            source = f.read()
        table = source[source.index("kPairs[]"):]
        pairs = [(int(a), int(b)) for a, b in re.findall(r"\{(\d+), (\d+)\}", table[:table.index("};")])]
        drawn = [(key, pose) for key, pose in pairs if pose and pictures.record_frames(self.sprites.get(key, {}))]
        self.assertGreater(len(drawn), 20)
        for key, pose in drawn:
            with self.subTest(walking=key, attacking=pose):
                frames = pictures.record_frames(self.sprites.get(pose, {}))
                self.assertGreaterEqual(len(frames), 2, "no attack animation")

    def test_every_sprite_a_crawlers_finisher_can_be_handed_has_its_frames(self):
        poses = source_table("Software/Code/kit/choices/ObjectChoices.cpp", "kPoseSprites[]", "};")
        seconds = source_table("Software/Code/kit/choices/ObjectChoices.cpp", "kSecondPoses[]", "};")
        factions = source_table("Software/Code/characters/player_behaviour/BodySprites.cpp", "kFaction[]", "};")
        self.assertEqual((len(poses), len(seconds), len(factions)), (15, 20, 7))
        needed = {sprite: least for sprite, least, _ in FINISHER_FRAMES}
        self.assertEqual(sorted(set(poses + seconds + factions) - set(needed)), [], "a handed-out sprite unchecked")
        for sprite, least, why in FINISHER_FRAMES:
            with self.subTest(sprite=sprite, why=why):
                recipe = self.recipe(sprite)
                self.assertGreaterEqual(len(pictures.record_frames(self.sprites[sprite])), least)
                self.assertIn(recipe.get("pattern"), ("figure", "body"))
        # A finishing pose shows the character and hands it back at the end.
        restored = restored_sprites()
        for sprite in poses:
            with self.subTest(pose=sprite):
                self.assertEqual(self.recipe(sprite).get("pattern"), "figure")
                self.assertIn("mask", self.recipe(sprite))
                self.assertIn(sprite, restored, "no character comes back after this pose")
                self.assertEqual(self.sprites[sprite].get("x_origin"), self.sprites[3776]["x_origin"])
                self.assertEqual(self.sprites[sprite].get("y_origin"), self.sprites[3776]["y_origin"])

    def test_every_strike_and_swing_sprite_has_the_frames_it_steps_through(self):
        ends = frame_strike_ends()
        self.assertEqual(len(ends), 5)
        restored = restored_sprites()
        for name, sprites in FRAME_DRIVEN.items():
            for sprite in sprites:
                with self.subTest(execution=name, sprite=sprite):
                    self.assertGreaterEqual(len(pictures.record_frames(self.sprites[sprite])), ends[name] + 1)
                    self.assertEqual(self.recipe(sprite).get("pattern"), "figure")
                    self.assertIn(sprite, restored, "no character comes back after this strike")
        for sprite in GORE_SWINGS:
            with self.subTest(execution="objExecutionPressGoreSwings", sprite=sprite):
                self.assertGreaterEqual(len(pictures.record_frames(self.sprites[sprite])), GORE_SWING_FRAMES)
                self.assertEqual(self.recipe(sprite).get("pattern"), "figure")
                self.assertIn(sprite, restored, "no character comes back after this swing")

        strikes = gore_strike_frames()
        self.assertEqual(sorted(strikes), sorted(GORE_STRIKES))
        for name, sprites in GORE_STRIKES.items():
            for sprite in sprites:
                with self.subTest(execution=name, sprite=sprite):
                    # The strike frame shown, and a frame after it before the end.
                    self.assertGreaterEqual(len(pictures.record_frames(self.sprites[sprite])), strikes[name] + 2)
                    self.assertIn(sprite, restored, "no character comes back after this strike")

    def test_every_executor_sprite_handed_out_is_drawn_with_the_frames_its_execution_steps_through(self):
        needs = stepped_frames()
        self.assertEqual(sorted(set(EXECUTOR_SPRITES) - set(needs)), [], "an execution without its frames")
        checked = {s for s, _, _ in FINISHER_FRAMES} | {s for ss in FRAME_DRIVEN.values() for s in ss}
        checked |= set(GORE_SWINGS) | {s for ss in GORE_STRIKES.values() for s in ss}
        checked.add(3776)  # the set piece's, checked with its victim above
        listed = {s for ss in EXECUTOR_SPRITES.values() for s in ss}
        handed = handed_out_sprites()
        self.assertGreater(len(handed), 120)
        self.assertEqual(sorted(handed - checked - listed), [], "a handed-out sprite unchecked")
        for name, sprites in EXECUTOR_SPRITES.items():
            for sprite in sprites:
                with self.subTest(execution=name, sprite=sprite):
                    recipe = self.recipe(sprite)
                    self.assertEqual(recipe.get("pattern"), "figure", "the executor is a person")
                    self.assertTrue(recipe.get("strike") or recipe.get("swing"), "the executor strikes")
                    self.assertGreaterEqual(len(pictures.record_frames(self.sprites[sprite])), needs[name])
        # The pummel's finishing victim is drawn at its frame.
        victim = constant("PummelExecution.cpp", "kPummelFinishVictim")
        self.assertEqual(self.recipe(int(victim)).get("pattern"), "body")
        self.assertGreater(len(pictures.record_frames(self.sprites[int(victim)])),
                           constant("PummelExecution.cpp", "kPummelFinishVictimFrame"))

    def test_an_executor_is_drawn_at_the_characters_place_and_its_blows_draw_blood(self):
        # The executions draw their sprite where the character stood, as the
        # set piece's finisher; a figure that strikes is spattered red.
        for sprite in sorted({s for ss in EXECUTOR_SPRITES.values() for s in ss}):
            with self.subTest(sprite=sprite):
                record = self.sprites[sprite]
                self.assertEqual((record.get("width"), record.get("height")), (32, 20))
                self.assertEqual((record.get("x_origin"), record.get("y_origin")),
                                 (self.sprites[3776]["x_origin"], self.sprites[3776]["y_origin"]))
                if not self.recipe(sprite).get("strike"):
                    continue
                last = pictures.record_frames(record)[-1][2]
                reds = [last[i:i + 3] for i in range(0, len(last), 4)
                        if last[i + 3] and last[i] > 2 * max(last[i + 1], last[i + 2]) and last[i] > 90]
                self.assertTrue(reds, "no blood on the last frame")

    def test_an_execution_sprite_has_every_frame_its_overlay_offsets_cover(self):
        checked = [s for s, _, _ in FINISHER_FRAMES] + [s for ss in FRAME_DRIVEN.values() for s in ss]
        checked += list(GORE_SWINGS) + [s for ss in GORE_STRIKES.values() for s in ss]
        covered = overlay_frames()
        self.assertTrue(set(checked) & set(covered))
        for sprite in checked:
            if sprite in covered:
                with self.subTest(sprite=sprite):
                    self.assertGreaterEqual(len(pictures.record_frames(self.sprites[sprite])), covered[sprite])


# The controls screen's layout: an action's name is written at y = 24 + 36 x
# row in the action font; the previews of its row are drawn centred 24 pixels
# lower (y = 48 + 36 x row). (row, first-column name, the preview columns
# drawn unturned on that line: pickup and its alternative; finish, the
# finish's underlay and the roll; the target and the moving target.)
CONTROL_ROWS = [(2, "Pick Up", (3, 4)), (3, "Finish", (8, 9, 10)), (5, "Lock On", (11, 12))]
ACTION_FONT = 70
# The previews every character's screen draws with sprites of their own
# (ControlsMenuDraw.cpp): (row, first-column name, sprite, angle). The
# Interact preview's prop stands turned a quarter, so its length is what
# rises above the line.
FIXED_PREVIEWS = [(1, "Interact", 1684, -90), (4, "Look", 3804, 0), (5, "Lock On", 72, 0)]


def preview_table():
    """The controls screen's preview sprites per character, as the game's
    table gives them (the no-preview mark left out as None)."""
    path = os.path.join(ROOT, "Software", "Code", "kit", "controls", "ControlTables.cpp")
    with open(path) as f:
        source = f.read()
    body = source[source.index("kPreviewSprites[kCharacterCount]"):]
    body = body[body.index("{") + 1:body.index("};")]
    rows = re.findall(r"\{([^{}]*)\}", body)
    return [[None if v.strip() == "N" else int(v) for v in row.split(",")] for row in rows]


def name_bottom(glyphs, scale, row, name):
    """The lowest pixel row, plus one, that an action's name inks."""
    ink = max(i for ch in name for i, bits in enumerate(glyphs[ord(ch)][1]) if bits)
    return 24 + 36 * row + (ink + 1) * scale


class ControlsScreenTest(unittest.TestCase):
    def test_every_fixed_preview_is_drawn_and_keeps_off_the_name_above_it(self):
        sprites, catalogue = described_sprites()
        description = content_set.load(prepare.DEMO)
        font = {r["index"]: r for r in content_set.described_records(description, "fonts", catalogue)}[ACTION_FONT]
        glyphs = fonts.load_unifont()
        for row, name, sprite, angle in FIXED_PREVIEWS:
            with self.subTest(name=name, sprite=sprite):
                record = sprites.get(sprite, {})
                self.assertIsInstance(record.get("picture"), dict, "no drawing of its own")
                self.assertTrue(pictures.record_frames(record))
                above = record.get("y_origin", 0) if angle == 0 else \
                    max(record.get("x_origin", 0), record["width"] - record.get("x_origin", 0))
                self.assertGreaterEqual(48 + 36 * row - above, name_bottom(glyphs, font.get("scale", 1), row, name))

    def test_no_preview_covers_the_name_above_it(self):
        sprites, catalogue = described_sprites()
        description = content_set.load(prepare.DEMO)
        font = {r["index"]: r for r in content_set.described_records(description, "fonts", catalogue)}[ACTION_FONT]
        scale = font.get("scale", 1)
        glyphs = fonts.load_unifont()
        table = preview_table()
        self.assertEqual(len(table), 16)
        checked = 0
        for row, name, columns in CONTROL_ROWS:
            lowest = name_bottom(glyphs, scale, row, name)
            icon_line = 48 + 36 * row
            for character, previews in enumerate(table):
                for column in columns:
                    sprite = previews[column]
                    if sprite is None or not sprites.get(sprite, {}).get("width"):
                        continue
                    with self.subTest(name=name, character=character, sprite=sprite):
                        top = icon_line - sprites[sprite].get("y_origin", 0)
                        self.assertGreaterEqual(top, lowest, "the preview reaches into the name")
                        checked += 1
        self.assertGreater(checked, 10)


if __name__ == "__main__":
    unittest.main()
