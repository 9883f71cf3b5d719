/*
 * Walks the set piece's instances and draws them with an origin subtracted, so one routine serves
 * both the screen and the room target. For each central figure the body goes down first, then the
 * tethers from both sides, then the figure's flash; actors, touch targets and swarm pieces follow
 * on top. Painting is also what advances the animation: flash scales shrink, splash frames count
 * up and wave phases move on, all stored in the instances. Each further call in a step therefore
 * speeds these up. Chain positions are kept in room coordinates in the actors' own variables, and
 * the origin comes off only at the draw.
 */
#include "Software/Code/world/screen_effects/TetherPainter.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kLinkSpacing = 22;
constexpr double kAnchorOffset = 16;
constexpr double kFlashDecay = 0.025;
constexpr double kSplashStep = 0.5;
constexpr double kSplashEnd = 8;
// Degrees of wave between neighbouring links, so 18 links carry one full wave.
constexpr double kWavePerLink = 20;
constexpr double kLinkSprite = ToIndex(SpriteId::sprite_3155);
constexpr double kSplashSprite = ToIndex(SpriteId::sprite_3161);

struct Origin {
    double x, y;
};

double image_blend(const gml::GMLInstance* self) { return qwv2::props::slot_number(self, gml::kVarImageBlend); }

void draw_itself_at(gml::GMLInstance* self, double px, double py)
{
    gml::draw_sprite_ext(Value(get(self, Builtin::sprite_index)), Value(get(self, Builtin::image_index)), Value(px),
                         Value(py), Value(get(self, Builtin::image_xscale)), Value(get(self, Builtin::image_yscale)),
                         Value(get(self, Builtin::image_angle)), Value(image_blend(self)),
                         Value(get(self, Builtin::image_alpha)));
}

// Fog with start and end both 0 floods the whole silhouette with the colour, and additive blending
// then lays it over what is already there. Black adds nothing, so callers set the flash's strength
// through the brightness of the colour. The position must be the one the body was drawn at, or the
// flash slips off it.
void flash(gml::GMLInstance* self, double colour, double px, double py)
{
    gml::draw_set_blend_mode(Value(gml::bm_add));
    gml::d3d_set_fog(Value(1), Value(colour), Value(0), Value(0));
    draw_itself_at(self, px, py);
    gml::d3d_set_fog(Value(0), Value(0), Value(0), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

// Turns the extra scale into brightness: image_xscale 1.25 gives a half-way grey, 1.5 gives full
// white.
double plain_flash(gml::GMLInstance* self)
{
    return merge_colour(kBlack, kWhite, (get(self, Builtin::image_xscale) - 1) * 2);
}

// Takes the same step off both scales, while callers test only image_xscale to see whether a flash
// is still running. A flash that starts at 1.5 lasts about 20 paints.
void shrink(gml::GMLInstance* self)
{
    set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) - kFlashDecay);
    set(self, Builtin::image_xscale, get(self, Builtin::image_xscale) - kFlashDecay);
}

// Draws one link at the chain's working point and moves that point 22 pixels along the bent
// direction. The heading is taken afresh toward the actor for every link, so the sideways bends do
// not add up and the chain still closes in on its end.
void link_step(gml::GMLInstance* actor, const Origin& o)
{
    const double x = get(actor, Builtin::x);
    const double y = get(actor, Builtin::y);
    const double wx = get(actor, VariableId::work_x);
    const double wy = get(actor, VariableId::work_y);
    const double remaining = gml::point_distance(wx, wy, x, y);
    set(actor, VariableId::remaining_distance, remaining);
    // A tether whose actor stands on its anchor has no length: the wave is
    // spent at once rather than divided by zero.
    const double length = get(actor, VariableId::tether_length);
    // The wave is strongest at the anchor and dies out toward the actor. With a length of 220 the
    // first link gets 220 / 440 = 0.5, a link half way along 0.25, and one at the actor 0. The
    // clamp matters when a bent chain has strayed far from its end.
    double scale = length > 0 ? remaining * (1 / (length * 2)) : 0;
    if (scale > 1) scale = 1;
    set(actor, VariableId::wave_scale, scale);
    // The cosine of the phase times the amplitude, in degrees: amplitude 30 at phase 0 and scale
    // 0.5 turns the link by 15.
    const double bend =
        gml::lengthdir_x(get(actor, VariableId::wave_amplitude), get(actor, VariableId::wave_phase)) * scale;
    set(actor, VariableId::wave_angle, bend);
    const double dir = gml::point_direction(wx, wy, x, y);
    set(actor, VariableId::link_direction, dir);
    gml::draw_sprite_ext(Value(kLinkSprite), Value(get(actor, VariableId::link_frame)), Value(wx - o.x),
                         Value(wy - o.y), Value(1), Value(1), Value(dir + bend), Value(kWhite), Value(1));
    set(actor, VariableId::work_x, wx + gml::lengthdir_x(kLinkSpacing, dir + bend));
    set(actor, VariableId::work_y, wy + gml::lengthdir_y(kLinkSpacing, dir + bend));
    // A killed actor's phase stands still, so its links all take the same point of the wave and
    // the chain stops travelling.
    if (get(actor, VariableId::killed) == 0)
        set(actor, VariableId::wave_phase, get(actor, VariableId::wave_phase) + kWavePerLink);
    set(actor, VariableId::link_index, get(actor, VariableId::link_index) + 1);
}

// Lays one actor's whole chain, starting beside the anchor by the given offset. link_step() raises
// wave_phase for each link, so the phase for the next paint is worked out beforehand and put back
// at the end. The net change is just the advance, 3 or 4 degrees, and 0 once killed is 1, however
// many links were drawn.
void tether_pass(gml::GMLInstance* actor, gml::GMLInstance* anchor, double offset, double advance, const Origin& o)
{
    const double px = get(anchor, Builtin::x) + offset;
    const double py = get(anchor, Builtin::y);
    const double x = get(actor, Builtin::x);
    const double y = get(actor, Builtin::y);
    set(actor, VariableId::link_index, 0);
    set(actor, VariableId::link_direction, gml::point_direction(px, py, x, y));
    set(actor, VariableId::work_x, px);
    set(actor, VariableId::work_y, py);
    set(actor, VariableId::next_wave_phase,
        get(actor, VariableId::wave_phase) + (1 - get(actor, VariableId::killed)) * advance);
    set(actor, VariableId::tether_length, gml::point_distance(px, py, x, y));
    // With fixed_links set exactly link_count links are drawn, whether or not they reach the
    // actor. Frame 1 is the first link, 2 the last and 0 those between; a chain of one link gets
    // frame 2, because the last-link test comes second.
    if (get(actor, VariableId::fixed_links) != 0) {
        for (double n = 0; n < get(actor, VariableId::link_count); ++n) {
            const double index = get(actor, VariableId::link_index);
            set(actor, VariableId::link_frame, index == 0 ? 1 : 0);
            if (index == get(actor, VariableId::link_count) - 1) set(actor, VariableId::link_frame, 2);
            link_step(actor, o);
        }
    } else {
        // A ceiling on the loop, since a strongly bent chain might never come within 22 pixels of
        // the actor. A distance of 100 gives ceil(4.55) + 4 = 9 links at most.
        const double most = std::ceil(gml::point_distance(x, y, px, py) * (1 / kLinkSpacing)) + 4;
        while (gml::point_distance(get(actor, VariableId::work_x), get(actor, VariableId::work_y), x, y) >
                   kLinkSpacing &&
               get(actor, VariableId::link_index) < most) {
            set(actor, VariableId::link_frame, get(actor, VariableId::link_index) == 0 ? 1 : 0);
            link_step(actor, o);
        }
        // One unbent link, stretched or squeezed, closes the gap that is left: 11 pixels gives a
        // horizontal scale of 0.5. An actor within 22 pixels of its anchor gets this piece alone.
        const double wx = get(actor, VariableId::work_x);
        const double wy = get(actor, VariableId::work_y);
        gml::draw_sprite_ext(Value(kLinkSprite), Value(0), Value(wx - o.x), Value(wy - o.y),
                             Value(gml::point_distance(wx, wy, x, y) * (1 / kLinkSpacing)), Value(1),
                             Value(gml::point_direction(wx, wy, x, y)), Value(kWhite), Value(1));
    }
    set(actor, VariableId::wave_phase, get(actor, VariableId::next_wave_phase));
}

// The shake lives in the figure's work_x and work_y and moves only its body and flash;
// tether_pass() reads the anchor's plain position, so the chains hold still. The anchor is used
// without a null test, which rests on this being called from a loop over that same object.
void paint_central(gml::GMLInstance* figure, const Origin& o)
{
    const double xs = get(figure, Builtin::image_xscale);
    // The shake spans 8 pixels either way per unit of extra scale, so image_xscale 1.5 moves the
    // figure by up to 4.
    if (get(figure, VariableId::stage) == 2) {
        set(figure, VariableId::work_x, gml::random_real(xs - 1) * 16 - (xs - 1) * 8);
        set(figure, VariableId::work_y, gml::random_real(xs - 1) * 16 - (xs - 1) * 8);
    } else {
        set(figure, VariableId::work_x, 0);
        set(figure, VariableId::work_y, 0);
    }
    const double px = get(figure, Builtin::x) + get(figure, VariableId::work_x) - o.x;
    const double py = get(figure, Builtin::y) + get(figure, VariableId::work_y) - o.y;
    draw_itself_at(figure, px, py);
    // Every tether hangs from the first central figure.
    gml::GMLInstance* anchor = first_instance(ObjectId::objSetPieceController);
    with_object(ObjectId::objSetPieceRightActor,
                [&](gml::GMLInstance* actor) { tether_pass(actor, anchor, kAnchorOffset, 3, o); });
    with_object(ObjectId::objSetPieceLeftActor,
                [&](gml::GMLInstance* actor) { tether_pass(actor, anchor, -kAnchorOffset, 4, o); });
    if (get(figure, Builtin::image_xscale) <= 1) return;
    // Before stage 2 the flash is white and wears off through shrink(). From stage 2 on the scale
    // is left alone here, so shake and flash keep the strength the scale gives them.
    if (get(figure, VariableId::stage) < 2) {
        flash(figure, plain_flash(figure), px, py);
        shrink(figure);
        return;
    }
    // Held in constants so that the order of the two random draws is fixed; C++ does not order the
    // evaluation of a call's arguments. The tint lies between white and a yellow-to-lime mix, and
    // reaches full brightness at image_xscale 3.
    const double r1 = gml::random_real(1);
    const double r2 = gml::random_real(1);
    flash(figure,
          merge_colour(kBlack, merge_colour(kWhite, merge_colour(kYellow, kLime, r2), r1),
                       (get(figure, Builtin::image_xscale) - 1) * 0.5),
          px, py);
}

void paint_actor(gml::GMLInstance* actor, const Origin& o)
{
    const double px = get(actor, Builtin::x) - o.x;
    const double py = get(actor, Builtin::y) - o.y;
    draw_itself_at(actor, px, py);
    const double splash = get(actor, VariableId::splash_frame);
    // From frame 0 the splash runs through 0, 0.5 and so on to 7.5, which is 16 paints. At 8 it
    // stays finished until something resets splash_frame.
    if (splash < kSplashEnd) {
        gml::draw_sprite_ext(Value(kSplashSprite), Value(splash), Value(px), Value(py),
                             Value(get(actor, Builtin::image_xscale)), Value(get(actor, Builtin::image_yscale)),
                             Value(get(actor, Builtin::image_angle)), Value(image_blend(actor)),
                             Value(get(actor, Builtin::image_alpha)));
        set(actor, VariableId::splash_frame, splash + kSplashStep);
    }
    if (get(actor, Builtin::image_xscale) > 1) {
        flash(actor, plain_flash(actor), px, py);
        shrink(actor);
    }
}

}  // namespace

namespace qwv2::trails {

// The central figures must come first: their pass also draws the tethers, which the actors' bodies
// then cover at the ends.
void paint_tether_set_piece(double originX, double originY)
{
    const Origin o{originX, originY};
    with_object(ObjectId::objSetPieceController, [&](gml::GMLInstance* figure) { paint_central(figure, o); });
    with_object(ObjectId::objSetPieceRightActor, [&](gml::GMLInstance* actor) { paint_actor(actor, o); });
    with_object(ObjectId::objSetPieceLeftActor, [&](gml::GMLInstance* actor) { paint_actor(actor, o); });
    for (ObjectId plain : {ObjectId::objSetPieceTouchTarget, ObjectId::objSetPieceSwarmPiece})
        with_object(plain, [&](gml::GMLInstance* piece) {
            draw_itself_at(piece, get(piece, Builtin::x) - o.x, get(piece, Builtin::y) - o.y);
        });
}

}  // namespace qwv2::trails

gml::GMLValue* paint_tether_set_piece_screen(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    qwv2::trails::paint_tether_set_piece(gml::room_array_number(gml::kViewXView, 0),
                                         gml::room_array_number(gml::kViewYView, 0));
    return result;
}

gml::GMLValue* paint_tether_set_piece_room(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    qwv2::trails::paint_tether_set_piece(0, 0);
    return result;
}
