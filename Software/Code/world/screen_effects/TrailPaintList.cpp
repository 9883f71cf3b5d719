/*
 * Paints the scene's actors one object after another, so what comes later covers what came before.
 * Two tables pair an object with a painter function; run_paint_list walks the first, has the
 * tethered set piece painted, then walks the second. A painter gets one visited instance and the
 * origin, which the painters here subtract from positions except in work reserved for the room
 * trail. Some painters also write to the instance they visit (its wave phase, sprite or
 * visibility), so a run changes state, and a second run in the same step moves those animations on
 * twice.
 */
#include "Software/Code/world/screen_effects/TrailPaintList.h"

#include <span>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/screen_effects/TetherPainter.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::trails::PaintOrigin;

double paint_blend(const gml::GMLInstance* self) { return qwv2::props::slot_number(self, gml::kVarImageBlend); }

// Takes the position as final: callers subtract the origin themselves before passing x and y.
void paint_sprite(double sprite, double frame, double x, double y, double xs, double ys, double angle, double colour,
                  double alpha)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(xs), Value(ys), Value(angle),
                         Value(colour), Value(alpha));
}

// Colours hold blue in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr double kRainbow[7] = {0x0000FF, 0x40A0FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};

// Draws seven columns, each 16 pixels wide, as a glow rising from the bottom edge plus one random
// ray. The loop's working values live in the scene instance's variables and are read back from
// there, not from n.
void paint_rainbow(gml::GMLInstance* scene, const PaintOrigin& o)
{
    // Additive blending makes black add nothing, so fading a colour to black fades the glow out.
    gml::draw_set_blend_mode(Value(gml::bm_add));
    set(scene, VariableId::column_index, 0);
    for (int n = 0; n < 7; ++n) {
        const double column = get(scene, VariableId::column_index);
        // The index comes from an instance variable, so it is checked to be whole and within 0 to
        // 6 before it reaches the array. Otherwise the previous column_colour stays in use.
        if (column >= 0 && column < 7 && column == static_cast<int>(column))
            set(scene, VariableId::column_colour, kRainbow[static_cast<int>(column)]);
        const double phase = get(scene, VariableId::wave_phase);
        // The column's own colour keeps 65 percent; the other 35 is a mix of aqua and purple. That
        // mix swings between 0 and 1 on a tenth of the phase, so at 4 degrees a call one full
        // swing takes 900 calls.
        const double base = merge_colour(get(scene, VariableId::column_colour),
                                         merge_colour(kAqua, kPurple, gml::lengthdir_x(0.5, phase * 0.1) + 0.5), 0.35);
        // The amount of black runs from 0.9 to 1.0, leaving at most a tenth of the base colour.
        // The column * 20 term delays the pulse from one column to the next, so it travels
        // sideways.
        const double a = merge_colour(base, kBlack, gml::lengthdir_x(0.05, phase + column * 20) + 0.95);
        // A quarter turn ahead of the first shade, so the two bottom corners of a column don't
        // peak together.
        const double b = merge_colour(base, kBlack, gml::lengthdir_x(0.05, phase + 90 + column * 20) + 0.95);
        set(scene, VariableId::glow_colour_a, a);
        set(scene, VariableId::glow_colour_b, b);
        // Column 3, for example, starts 48 pixels right of rainbow_left.
        const double cx = get(scene, VariableId::rainbow_left) - o.x + column * 16;
        const double bottom = get(scene, VariableId::rainbow_bottom);
        // Both top corners are black and the bottom ones carry the two shades, so the column is
        // brightest at its foot.
        gml::draw_rectangle_colour(Value(cx), Value(get(scene, VariableId::rainbow_top) - o.y), Value(cx + 16),
                                   Value(bottom - o.y), Value(kBlack), Value(kBlack), Value(a), Value(b), Value(0));
        set(scene, VariableId::ray_offset, gml::random_real(16));
        const double rx = cx + get(scene, VariableId::ray_offset);
        const double colour = merge_colour(a, kBlack, gml::random_real(0.1) + 0.7);
        // The factor is applied to the room coordinate before the origin is subtracted. With a
        // bottom of 200 the ray ends between room y 80 and 140.
        const double top = bottom * (gml::random_real(0.3) + 0.4) - o.y;
        gml::draw_line_colour(Value(rx), Value(bottom - o.y), Value(rx), Value(top), Value(colour), Value(kBlack));
        set(scene, VariableId::column_index, column + 1);
    }
    // Without this reset the entries painted afterwards would be added to the picture instead of
    // covering it.
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    set(scene, VariableId::wave_phase, get(scene, VariableId::wave_phase) + 4);
}

void paint_floor(gml::GMLInstance* decals, const PaintOrigin& o)
{
    // The surface is pinned to the room's corner and drawn at half scale, so two of its pixels
    // fall on one room pixel in each direction.
    gml::draw_surface_ext(slot(decals, VariableId::floor_surface), Value(-o.x), Value(-o.y), Value(0.5), Value(0.5),
                          Value(0), Value(kWhite), Value(1));
}

void paint_corpse(gml::GMLInstance* corpse, const PaintOrigin& o)
{
    set(corpse, Builtin::visible, 0);
    // Clearing visible doesn't affect this call, which draws the sprite explicitly.
    qwv2::trails::paint_as_itself(corpse, o);
}

void paint_dead_body(gml::GMLInstance* body, const PaintOrigin& o)
{
    qwv2::trails::paint_as_itself(body, o);
    // The exact object is tested because the entry that leads here is listed under objDeadBody,
    // not under the overlay kind.
    if (!o.room || get(body, Builtin::object_index) != ToIndex(ObjectId::objDeadBodyWithOverlay)) return;
    if (get(body, VariableId::overlay_enabled) != 1) return;
    // The position is used without subtracting the origin. That holds because only the room trail
    // gets this far, and its origin is (0, 0).
    paint_sprite(get(body, VariableId::overlay_sprite), get(body, VariableId::overlay_frame), get(body, Builtin::x),
                 get(body, Builtin::y), get(body, Builtin::image_xscale), get(body, Builtin::image_yscale),
                 get(body, Builtin::image_angle), paint_blend(body), get(body, Builtin::image_alpha));
}

void paint_mafia(gml::GMLInstance* enemy, const PaintOrigin& o)
{
    // The legs go first so that the body covers them. They run at twice the body's frame: body
    // frame 1.5 gives legs frame 3.
    paint_sprite(ToIndex(SpriteId::sprite_76), get(enemy, Builtin::image_index) * 2, get(enemy, Builtin::x) - o.x,
                 get(enemy, Builtin::y) - o.y, get(enemy, Builtin::image_xscale), get(enemy, Builtin::image_yscale),
                 get(enemy, Builtin::image_angle), paint_blend(enemy), get(enemy, Builtin::image_alpha));
    qwv2::trails::paint_as_itself(enemy, o);
}

// Turns the whole figure by its direction of motion instead of image_angle, and keeps that angle
// in layer_angle.
void paint_fat(gml::GMLInstance* enemy, const PaintOrigin& o)
{
    const double dir = get(enemy, Builtin::direction);
    set(enemy, VariableId::layer_angle, dir);
    const double x = get(enemy, Builtin::x) - o.x;
    const double y = get(enemy, Builtin::y) - o.y;
    // An instance moved by a path can have speed 0, so a path index of 0 or more also counts as
    // walking. Standing still, it gets no legs.
    if (get(enemy, Builtin::speed) > 0 || get(enemy, Builtin::path_index) >= 0)
        paint_sprite(ToIndex(SpriteId::sprite_2601), get(enemy, Builtin::image_index) * 2, x, y,
                     get(enemy, Builtin::image_xscale), get(enemy, Builtin::image_yscale), dir, paint_blend(enemy), 1);
    const double sprite = get(enemy, Builtin::sprite_index);
    const double frame = get(enemy, Builtin::image_index);
    const double ys = get(enemy, VariableId::body_yscale);
    // A half-opaque black copy, one pixel right and down, serves as a shadow and must precede the
    // body.
    paint_sprite(sprite, frame, x + 1, y + 1, get(enemy, Builtin::image_xscale), ys, dir, kBlack, 0.5);
    paint_sprite(sprite, frame, x, y, get(enemy, Builtin::image_xscale), ys, dir, paint_blend(enemy),
                 get(enemy, Builtin::image_alpha));
}

// Picks the sprite anew on every call and stores it in sprite_index, so a sprite set elsewhere
// lasts only until the next paint.
void paint_common_kind(gml::GMLInstance* enemy, const PaintOrigin& o)
{
    const bool fast = get(enemy, Builtin::speed) > 1;
    const bool ending = exists(ObjectId::objCreditsRoll);
    // Speed matters only while objCreditsRoll exists; otherwise the sprite is the same at any
    // speed.
    const SpriteId sprite = ending ? (fast ? SpriteId::sprite_3235 : SpriteId::sprite_3234) : SpriteId::sprite_1768;
    set(enemy, Builtin::sprite_index, ToIndex(sprite));
    const double x = get(enemy, Builtin::x) - o.x;
    const double y = get(enemy, Builtin::y) - o.y;
    const double dir = get(enemy, Builtin::direction);
    const double frame = get(enemy, Builtin::image_index);
    const double xs = get(enemy, Builtin::image_xscale);
    const double ys = get(enemy, Builtin::image_yscale);
    paint_sprite(ToIndex(sprite), frame, x + 1, y + 1, xs, ys, dir, kBlack, 0.5);
    paint_sprite(ToIndex(sprite), frame, x, y, xs, ys, dir, paint_blend(enemy), get(enemy, Builtin::image_alpha));
}

template <int Depth>
void paint_mark_at_depth(gml::GMLInstance* mark, const PaintOrigin& o)
{
    // The mark object stands in both tables, once with depth 1 and once with -1. A mark is thus
    // painted either before or after the tether, and one with any other depth isn't painted at
    // all.
    if (qwv2::props::slot_number(mark, gml::kVarDepth) == Depth) qwv2::trails::paint_as_itself(mark, o);
}

// Every frame of the sprite laid over the others, the brightest cycling.
void paint_frame_cycle(gml::GMLInstance* piece, const PaintOrigin&)
{
    set(piece, VariableId::frame_counter, 0);
    const double sprite = get(piece, Builtin::sprite_index);
    // A sprite without frames skips the loop, which also keeps the division by n below from
    // meeting zero.
    for (double i = 0; i < qwv2::props::sprite_frames(sprite); ++i) {
        const double frame = get(piece, VariableId::frame_counter);
        const double n = qwv2::props::sprite_frames(sprite);
        // Opacity follows a cosine spread evenly over the frames. With four frames and phase 0 the
        // alphas are 1, 0.5, 0 and 0.5; at phase 90 frame 3 is the opaque one. The origin is
        // ignored, which is right only while the entry stays limited to the room trail.
        paint_sprite(sprite, frame, get(piece, Builtin::x), get(piece, Builtin::y), get(piece, Builtin::image_xscale),
                     get(piece, Builtin::image_yscale), get(piece, Builtin::image_angle), paint_blend(piece),
                     gml::lengthdir_x(0.5, get(piece, VariableId::wave_phase) + frame * (360 / n)) + 0.5);
        set(piece, VariableId::frame_counter, frame + 1);
    }
    set(piece, VariableId::wave_phase, get(piece, VariableId::wave_phase) + 2);
}

using Painter = void (*)(gml::GMLInstance* actor, const PaintOrigin& origin);

// One entry of the list: the object whose instances it visits and how each
// is painted; `where` 1: the room trail only.
struct PaintEntry {
    ObjectId object;
    Painter paint;
    // With 0 the entry is painted for both trails.
    int where;
};

// The order of the rows is the stacking order, from bottom to top, so moving a row changes what
// covers what.
const PaintEntry kPaintList[] = {
    {ObjectId::objLightWallExitScene, paint_rainbow, 0},
    {ObjectId::objFloorDecals, paint_floor, 0},
    {ObjectId::object_1861, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objSpinningFragment, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objBarrierSlice, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objWreckPiece, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objSetPieceChainDebris, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objSetPieceHitDebris, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objGorePiece, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objGorePieceAlt, qwv2::trails::paint_as_itself, 0},
    {ObjectId::object_1876, qwv2::trails::paint_as_itself, 1},
    {ObjectId::object_1875, paint_frame_cycle, 1},
    {ObjectId::objDeadBody, paint_dead_body, 0},
    {ObjectId::objSlidingBody, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objEnemyCorpse, paint_corpse, 0},
    {ObjectId::objDeadBody, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objEnemyMafiaParent, paint_mafia, 0},
    {ObjectId::objFatOnPath, paint_fat, 0},
    {ObjectId::objEnemyCommonKindParent, paint_common_kind, 0},
    {ObjectId::objPlayerTinted, qwv2::trails::paint_tinted_player, 0},
    {ObjectId::objSetPieceTarget, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objDarkFadingMark, paint_mark_at_depth<1>, 0},
    {ObjectId::objChargingHazard, qwv2::trails::paint_charging_hazard, 0},
    {ObjectId::objHazardHerald, qwv2::trails::paint_as_itself, 0},
};

// These rows lie above the tethered set piece as well as above the whole first table.
const PaintEntry kAfterTether[] = {
    {ObjectId::objDarkFadingMark, paint_mark_at_depth<-1>, 0},
    {ObjectId::object_1855, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objRosetteVioletAlt, qwv2::trails::paint_rosette, 0},
    {ObjectId::objShimmerPropBlueTwin, qwv2::trails::paint_shimmer_twin, 0},
    {ObjectId::object_1197, qwv2::trails::paint_as_itself, 0},
    {ObjectId::objSetPieceFlyby, qwv2::trails::paint_as_itself, 0},
};

void run_entries(std::span<const PaintEntry> entries, const PaintOrigin& o)
{
    for (const PaintEntry& entry : entries) {
        if (entry.where == 1 && !o.room) continue;
        // The painter runs once for each instance visited; an object with no instances costs
        // nothing more.
        with_object(entry.object, [&](gml::GMLInstance* actor) { entry.paint(actor, o); });
    }
}

}  // namespace

namespace qwv2::trails {

// Reads the instance's present values, so a painter that wants a change to show must make it
// before calling this.
void paint_as_itself(gml::GMLInstance* actor, const PaintOrigin& o)
{
    paint_sprite(get(actor, Builtin::sprite_index), get(actor, Builtin::image_index), get(actor, Builtin::x) - o.x,
                 get(actor, Builtin::y) - o.y, get(actor, Builtin::image_xscale), get(actor, Builtin::image_yscale),
                 get(actor, Builtin::image_angle), paint_blend(actor), get(actor, Builtin::image_alpha));
}

void run_paint_list(gml::GMLInstance*, gml::GMLInstance*, const PaintOrigin& origin)
{
    run_entries(kPaintList, origin);
    // Receives only the coordinates, not the room flag, so it can't tell the two trails apart.
    paint_tether_set_piece(origin.x, origin.y);
    run_entries(kAfterTether, origin);
}

}  // namespace qwv2::trails
