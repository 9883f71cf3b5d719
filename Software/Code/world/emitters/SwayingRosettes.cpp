/*
 * Draws a ring of sprites round the instance's own sprite and moves it all on slow cosine waves.
 * Creation picks the piece count and fills the parallel ring_ arrays, one element per piece; the
 * draw reads them back, places each piece by its angle and moves its phase on. The centre has a
 * phase of its own, which also sets how fast the ring's phases run. Since the phases advance in
 * the draw and not in a step, the motion keeps time with the drawn frames.
 */
#include "Software/Code/world/emitters/SwayingRosettes.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kRingRadius = 10.0;
constexpr double kRingFrames = 6.0;
// Degrees the centre's phase gains per draw: its sway comes round after 360 / 0.78, about 462
// draws.
constexpr double kCentrePhaseStep = 0.78;

// One member's constants: the piece sprite; the sway draw (random(spread) +
// least); the piece colour (from `colourFrom` toward `colourTo` by up to
// `colourSpread`); the shimmer tint; the breathing amplitude; the centre
// colour (from `centreFrom` toward `centreTo` by `centreMix`, or by the
// centre amount itself when `centreByAmount`); the centre amount's offset.
struct RosetteLook {
    ObjectId object;
    SpriteId piece;
    double swaySpread, swayLeast;
    double colourFrom, colourTo, colourSpread;
    double shimmer, breathing;
    double centreFrom, centreTo, centreMix;
    bool centreByAmount;
    double centreOffset;
};

// centreMix counts only in rows where centreByAmount is false. The aqua row merges aqua with aqua,
// so its centre starts from plain aqua whatever the mix.
constexpr RosetteLook kRosettes[] = {
    {ObjectId::objRosetteAqua, SpriteId::sprite_1086, 8, 8, kAqua, kTeal, 0.8, kYellow, 0.025, kAqua, kAqua, 0, false,
     0.25},
    {ObjectId::objRosetteOrange, SpriteId::sprite_1086, 2, 4, kOrange, kOlive, 0.5, kAqua, 0.05, kOrange, kOlive, 0,
     true, 0.5},
    {ObjectId::objRosetteViolet, SpriteId::sprite_1086, 2, 4, kTeal, kPurple, 0.5, kBlue, 0.05, kTeal, kPurple, 0.2,
     false, 0.5},
    {ObjectId::objRosetteVioletAlt, SpriteId::sprite_2053, 2, 4, kTeal, kPurple, 0.5, kBlue, 0.05, kTeal, kPurple, 0.2,
     false, 0.5},
};

const RosetteLook& rosette_look(const GMLInstance* self)
{
    // Matched on the exact object_index; an object without a row gets the first one, the aqua
    // look.
    const double object = get(self, Builtin::object_index);
    for (const RosetteLook& look : kRosettes)
        if (object == ToIndex(look.object)) return look;
    return kRosettes[0];
}

gml::GMLValue* ring(GMLInstance* self, VariableId array, uint32_t k)
{
    return gml::value_element(slot(self, array), k);
}
double ring_at(GMLInstance* self, VariableId array, uint32_t k) { return gml::value_number(ring(self, array, k)); }
void ring_set(GMLInstance* self, VariableId array, uint32_t k, double value)
{
    gml::value_set_real(ring(self, array, k), value);
}

}  // namespace

void rosette_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    const RosetteLook& look = rosette_look(self);
    // Rounding random(8) gives 0 to 8, so the sum is whole and the casts to uint32_t here and in
    // the draw lose nothing.
    const double count = gml::round_real(gml::random_real(8.0)) + 8.0;
    set(self, VariableId::ring_count, count);
    set(self, VariableId::i, 0.0);
    const double base = gml::random_real(360.0);
    set(self, VariableId::base_angle, base);
    for (uint32_t k = 0; k < static_cast<uint32_t>(count); ++k) {
        // Even spacing from the random base: 12 pieces stand 30 degrees apart.
        ring_set(self, VariableId::ring_angle, k, base + k * (360.0 / count));
        ring_set(self, VariableId::ring_phase, k, gml::random_real(360.0));
        ring_set(self, VariableId::ring_sway, k, gml::random_real(look.swaySpread) + look.swayLeast);
        // A whole frame from 0 to 5, which the piece keeps, as the draw only reads it.
        ring_set(self, VariableId::ring_frame, k, gml::floor_real(gml::random_real(kRingFrames)));
        ring_set(self, VariableId::ring_flip, k, choose(1.0, -1.0));
        ring_set(self, VariableId::ring_colour, k,
                 merge_colour(look.colourFrom, look.colourTo, gml::random_real(look.colourSpread)));
        set(self, VariableId::i, k + 1.0);
    }
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, gml::round_real(gml::random_real(1.0)));
    set(self, VariableId::centre_phase, gml::random_real(360.0));
    set(self, VariableId::in_view, 1.0);
}

void rosette_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::in_view) <= 0.0) return;
    const RosetteLook& look = rosette_look(self);
    const double shimmer = merge_colour(look.shimmer, kWhite, 0.5);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double centrePhase = get(self, VariableId::centre_phase);
    // lengthdir_x(r, a) is r times the cosine of a, so the step swings between 0.25 and 0.75
    // degrees: 0.75 at centre phase 0, 0.5 at 90, 0.25 at 180. The pieces share it, so the offsets
    // between their phases stay as creation drew them.
    const double phaseStep = gml::lengthdir_x(0.25, centrePhase) + 0.5;
    const uint32_t count = static_cast<uint32_t>(get(self, VariableId::ring_count));
    set(self, VariableId::i, 0.0);
    for (uint32_t k = 0; k < count; ++k) {
        const double phase = ring_at(self, VariableId::ring_phase, k);
        const double angle = ring_at(self, VariableId::ring_angle, k);
        // Between 0 and 0.5, so a piece goes at most halfway to the shimmer tint, four times per
        // turn of its phase.
        const double amount = gml::lengthdir_x(0.25, 4.0 * phase) + 0.25;
        qwv2::props::draw_sprite_with(
            {static_cast<double>(ToIndex(look.piece)), ring_at(self, VariableId::ring_frame, k),
             x + gml::lengthdir_x(kRingRadius, angle), y + gml::lengthdir_y(kRingRadius, angle),
             1.0 + gml::lengthdir_x(look.breathing, 0.87 * phase), ring_at(self, VariableId::ring_flip, k),
             angle + gml::lengthdir_x(ring_at(self, VariableId::ring_sway, k), phase),
             merge_colour(ring_at(self, VariableId::ring_colour, k), shimmer, amount), 1.0});
        // The phase is left to grow past 360: 0.87 * 360 is 313.2, not a whole turn, so wrapping
        // it would make the width jump.
        ring_set(self, VariableId::ring_phase, k, phase + phaseStep);
        set(self, VariableId::i, k + 1.0);
    }
    // Spans 0 to 0.5 with offset 0.25, and 0.25 to 0.75 with offset 0.5. The orange rosette uses
    // it twice: at centre phase 0 it is 0.75, so the colour goes three quarters of the way from
    // orange to olive, then three quarters on toward the shimmer.
    const double centreAmount = gml::lengthdir_x(0.25, 4.0 * centrePhase) + look.centreOffset;
    const double centre =
        merge_colour(look.centreFrom, look.centreTo, look.centreByAmount ? centreAmount : look.centreMix);
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    const double breath = gml::lengthdir_x(0.025, 0.71 * centrePhase);
    // Added to the instance's own scale, not put in its place: a scale of 2 breathes between 1.975
    // and 2.025.
    draw.xscale += breath;
    draw.yscale += breath;
    draw.angle += gml::lengthdir_x(2.0, centrePhase);
    draw.colour = merge_colour(centre, shimmer, centreAmount);
    qwv2::props::draw_sprite_with(draw);
    set(self, VariableId::centre_phase, centrePhase + kCentrePhaseStep);
}
