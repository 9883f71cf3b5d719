/*
 * Runs a scrolling ground with figures passing over it, in a forward and a reverse form that share
 * all their code through one flag. The create fills the room with figures, the step counts down to
 * new ones entering at the edge, and the draw paints two ground strips with a glow after each.
 * Scroll offsets and the glow's phase advance in the draw, so the ground's motion depends on draw
 * events and not on steps. In reverse, the colours and strips depend on which scene backdrop
 * objects exist.
 */
#include "Software/Code/world/level_overlays/PasserBackdrops.h"

#include <cmath>
#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kTile = 128;
constexpr double kStripSprite = ToIndex(SpriteId::sprite_1220);

double passer_room_w() { return gml::value_number(&gml::room_width_global()); }
double passer_room_h() { return gml::value_number(&gml::room_height_global()); }

// A colour merged from one colour toward another by a + (s - base) × k.
struct Grade {
    double from, to, k, a;
    // For a figure of speed 3.1 with base 3, k 2 and a 0.3, the share is 0.1 x 2 + 0.3 = 0.5,
    // halfway between the two colours. Faster figures lie nearer the second colour.
    double At(double s, double base) const { return merge_colour(from, to, (s - base) * k + a); }
};

// One figure kind: its object, how many at creation, its speed, lane,
// entry interval, depth, entry margin and the colours of each backdrop.
struct FigureKind {
    ObjectId object;
    VariableId countdown;
    int atCreate;
    double speedBase, speedSpread;
    double laneTop, laneSpread;
    double intervalBase, intervalSpread;
    double depthShift;
    double entryMargin;
    Grade forward, nightSky, duskSky, redSky;
};

// The initialisers are positional, so their order must match the struct's fields. The three
// countdown variables must differ, or the kinds would disturb each other's timing.
const FigureKind kKinds[] = {
    {ObjectId::objPasserA,
     VariableId::spawn_a,
     3,
     3,
     0.2,
     0,
     32,
     30,
     50,
     0,
     64,
     {kMaroon, kRed, 2, 0.3},
     {kTeal, kAqua, 2, 0.3},
     {kTeal, kAqua, 2, 0.3},
     {kFuchsia, kRed, 2, 0.3}},
    {ObjectId::objPasserB,
     VariableId::spawn_b,
     8,
     1,
     0.3,
     32,
     32,
     50,
     40,
     3,
     80,
     {kMaroon, kYellow, 2, 0.2},
     {kNavy, kTeal, 2, 0.2},
     {kFuchsia, kOrange, 2, 0.6},
     {kFuchsia, kYellow, 2, 0.2}},
    {ObjectId::objPasserC,
     VariableId::spawn_c,
     6,
     3,
     0.2,
     32,
     16,
     20,
     30,
     -2,
     64,
     {kOrange, kRed, 3, 0.3},
     {kTeal, kAqua, 3, 0.3},
     {kMaroon, kRed, 3, 0.5},
     {kOrange, kOlive, 3, 0.3}},
};

// One ground strip as a sky backdrop (or the forward backdrop) has it.
struct StripLook {
    // A strip ends at the room's bottom when height equals top; height 96 with top 112 ends 16
    // above it, and height 128 with top 112 runs 16 below it.
    double height, top;  // top: the distance above the room's bottom
    double upper, lower;
};
// The upper colour of 0 is a placeholder that passer_draw_strip replaces before drawing.
constexpr StripLook kForwardStrips[2] = {{96, 112, 0, kWhite}, {96, 96, 0, kWhite}};
constexpr double kForwardUpperShare[2] = {0.5, 0.75};
struct SkyStrips {
    ObjectId sky;
    StripLook strips[2];
};
const SkyStrips kSkyStrips[] = {
    {ObjectId::objSceneBackdropA, {{128, 128, kAqua, kBlack}, {128, 112, kAqua, kBlack}}},
    {ObjectId::objSceneBackdropB, {{128, 128, kRed, kMaroon}, {128, 112, kMaroon, kRed}}},
    {ObjectId::objSceneBackdropC, {{128, 112, kOrange, kWhite}, {128, 96, kYellow, kWhite}}},
};

// Used both for the figures present at the start and for those entering later; only x differs. The
// lane is measured up from the room's bottom, so a figure of the third kind starts between 32 and
// 48 above it.
void passer_make_figure(gml::GMLInstance* self, const FigureKind& kind, bool reverse, double x)
{
    const double y = passer_room_h() - kind.laneTop - gml::random_real(kind.laneSpread);
    const double id = create(x, y, kind.object);
    set(self, VariableId::new_inst, id);
    gml::GMLInstance* figure = instance_of(id);
    if (figure == nullptr) return;  // the instance pool is full
    const double s = kind.speedBase + gml::random_real(kind.speedSpread);
    qwv2::props::set_hspeed(figure, reverse ? -s : s);
    // Faster figures get a lower depth and so draw in front: in the first kind speed 3 gives depth
    // 0 and speed 3.1 gives -1. The base speed is taken off first, so depthShift alone sets the
    // order between the kinds.
    qwv2::props::set_depth(figure, -(s - kind.speedBase) * 10 + kind.depthShift);
    if (!reverse) {
        qwv2::props::set_image_blend(figure, kind.forward.At(s, kind.speedBase));
        return;
    }
    // These tests are not exclusive: with several backdrops present the last one sets the colour,
    // and with none the figure keeps the blend it was created with.
    if (exists(ObjectId::objSceneBackdropA)) qwv2::props::set_image_blend(figure, kind.nightSky.At(s, kind.speedBase));
    if (exists(ObjectId::objSceneBackdropB)) qwv2::props::set_image_blend(figure, kind.duskSky.At(s, kind.speedBase));
    if (exists(ObjectId::objSceneBackdropC)) qwv2::props::set_image_blend(figure, kind.redSky.At(s, kind.speedBase));
}

double passer_entry_x(const FigureKind& kind, bool reverse)
{
    // The first kind enters at -64 going forward and at the room's width plus 64 in reverse,
    // outside the room on the side it comes from.
    return reverse ? passer_room_w() + kind.entryMargin : -kind.entryMargin;
}

void passer_create_backdrop(gml::GMLInstance* self, bool reverse)
{
    // Countdowns of 0 make one figure of each kind enter on the first step, in addition to those
    // scattered below.
    for (VariableId v :
         {VariableId::spawn_a, VariableId::spawn_b, VariableId::spawn_c, VariableId::scroll_a, VariableId::scroll_b})
        set(self, v, 0);
    // These figures get a random x across the whole room, so that the scene does not open empty.
    for (const FigureKind& kind : kKinds)
        for (int n = 0; n < kind.atCreate; ++n)
            passer_make_figure(self, kind, reverse, gml::random_real(passer_room_w()));
    set(self, VariableId::dir, 0);
    Value ignored;
    savedata_flush(ignored.out());
    if (!reverse) level_jump_cancel(ignored.out());
}

void passer_step_backdrop(gml::GMLInstance* self, bool reverse)
{
    for (const FigureKind& kind : kKinds) {
        const double left = get(self, kind.countdown);
        // An interval of 2.5 is counted down on three steps, to -0.5, and the next figure enters
        // on the fourth.
        if (left > 0) {
            set(self, kind.countdown, left - 1);
            continue;
        }
        passer_make_figure(self, kind, reverse, passer_entry_x(kind, reverse));
        set(self, kind.countdown, kind.intervalBase + gml::random_real(kind.intervalSpread));
    }
}

void passer_draw_tiles(gml::GMLInstance* self, double scroll, const StripLook& look)
{
    // The two extra tiles cover the 64 shift and the scroll. In a room 640 wide there are 7 tiles,
    // which at a scroll of -128 reach from -192 to 704.
    const int tiles = static_cast<int>(std::ceil(passer_room_w() / kTile)) + 2;
    for (int i = 0; i < tiles; ++i) {
        set(self, VariableId::i, i);
        // Takes a piece one tile wide from the strip's frame 1. The four colours go clockwise from
        // the top left, so the upper colour fills the top edge and the lower one the bottom.
        gml::draw_sprite_general(Value(kStripSprite), Value(1), Value(0), Value(0), Value(kTile), Value(look.height),
                                 Value(scroll + i * kTile - 64), Value(passer_room_h() - look.top), Value(1), Value(1),
                                 Value(0), Value(look.upper), Value(look.upper), Value(look.lower), Value(look.lower),
                                 Value(1));
    }
}

void passer_draw_strip(gml::GMLInstance* self, int strip, bool reverse)
{
    const double scroll = get(self, strip == 0 ? VariableId::scroll_a : VariableId::scroll_b);
    if (!reverse) {
        // A copy, because the table is constant and the upper colour is worked out here.
        StripLook look = kForwardStrips[strip];
        look.upper = merge_colour(kBlack, kMaroon, kForwardUpperShare[strip]);
        passer_draw_tiles(self, scroll, look);
        return;
    }
    // Each sky present draws its own strip, a later one over an earlier one; with no sky object
    // nothing is drawn.
    for (const SkyStrips& sky : kSkyStrips)
        if (exists(sky.sky)) passer_draw_tiles(self, scroll, sky.strips[strip]);
}

// Keeps the offset between -128 and 0, the range that the tile count in passer_draw_tiles covers.
// Going back by exactly one tile makes the wrap invisible, because the pattern repeats every tile.
void passer_scroll(gml::GMLInstance* self, VariableId v, double by, bool reverse)
{
    double offset = get(self, v);
    if (!reverse) {
        offset += by;
        // An offset of -2 moved by 4 becomes 2 and wraps to -126.
        if (offset > 0) offset -= kTile;
    } else {
        offset -= by;
        // In reverse, -126 moved by 4 becomes -130 and wraps to -2.
        if (offset < -kTile) offset += kTile;
    }
    set(self, v, offset);
}

void passer_glow(gml::GMLInstance* self, double topShare, double sign)
{
    if (global_number(GlobalSlot::view_turn_mode) != 1) return;
    const double dir = get(self, VariableId::dir);
    gml::draw_set_blend_mode(Value(gml::bm_add));
    // The top corners are black, which adds nothing in this blend mode, so the glow fades out
    // upward. The top edge sways by up to 3 pixels, and the merge share of the bottom corners
    // swings between 0.25 and 0.75, a quarter turn apart.
    gml::draw_rectangle_colour(Value(-10), Value(passer_room_h() * topShare + gml::lengthdir_x(3, dir)),
                               Value(passer_room_w() + 10), Value(passer_room_h() + 10), Value(kBlack), Value(kBlack),
                               Value(merge_colour(kDkGray, kBlack, 0.5 + sign * gml::lengthdir_x(0.25, dir))),
                               Value(merge_colour(kDkGray, kBlack, 0.5 + sign * gml::lengthdir_x(0.25, dir + 90))),
                               Value(0));
    // Without this the next strip and everything after it would also be added to the screen.
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

// The order gives the layers: the second strip covers part of the first glow. It also scrolls
// faster, 5 against 4 a draw, and so looks nearer. The opposite signs make the two glows brighten
// in turn, and the phase moves 2 degrees a draw, a full cycle in 180 draws.
void passer_draw_backdrop(gml::GMLInstance* self, bool reverse)
{
    passer_draw_strip(self, 0, reverse);
    passer_scroll(self, VariableId::scroll_a, 4, reverse);
    passer_glow(self, 0.3, 1);
    passer_draw_strip(self, 1, reverse);
    passer_scroll(self, VariableId::scroll_b, 5, reverse);
    passer_glow(self, 0.5, -1);
    set(self, VariableId::dir, get(self, VariableId::dir) + 2);
}

// The reverse backdrop's figures leave over the room's left edge, where
// their own step never ends them: they are taken out there, so that a long
// scene does not fill the instance pool.
void passer_remove_gone_figures()
{
    // Gathered first and destroyed afterwards, so that no instance is removed while with_object is
    // still walking them.
    std::vector<gml::GMLInstance*> gone;
    for (const FigureKind& kind : kKinds)
        with_object(kind.object, [&](gml::GMLInstance* figure) {
            // The limit lies 16 beyond the entry margin, at -80 for the first kind. The speed test
            // spares figures that are moving right.
            if (get(figure, Builtin::x) < -kind.entryMargin - 16 && get(figure, Builtin::hspeed) < 0)
                gone.push_back(figure);
        });
    for (gml::GMLInstance* figure : gone) gml::instance_destroy(figure);
}

}  // namespace

void passer_backdrop_create(gml::GMLInstance* self, gml::GMLInstance*) { passer_create_backdrop(self, false); }
void passer_backdrop_step(gml::GMLInstance* self, gml::GMLInstance*) { passer_step_backdrop(self, false); }
void passer_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*) { passer_draw_backdrop(self, false); }
void passer_backdrop_reverse_create(gml::GMLInstance* self, gml::GMLInstance*) { passer_create_backdrop(self, true); }
void passer_backdrop_reverse_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    passer_step_backdrop(self, true);
    // New figures enter at the right edge, so this pass does not touch those made just before it.
    passer_remove_gone_figures();
}
void passer_backdrop_reverse_draw(gml::GMLInstance* self, gml::GMLInstance*) { passer_draw_backdrop(self, true); }
