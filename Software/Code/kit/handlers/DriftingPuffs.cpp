/*
 * Animates a puff by hand: the create event stops the built-in animation and sets frame_step, and
 * the step then advances image_index by it, grows the puff and destroys it at its last frame. The
 * draw shows the puff with up to two fainter or darker copies trailing behind, worked out from the
 * current frame and speed, so no past positions are stored.
 */
#include "Software/Code/kit/handlers/DriftingPuffs.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kPuffFrameStep = 0.2;
constexpr double kPuffGrowth = 0.005;
constexpr double kPuffWhite = 16777215;
constexpr double kPuffSilver = 12632256;
constexpr double kPuffGrey = 8421504;
constexpr double kPuffDarkGrey = 4210752;

// One copy of the puff: `back` frames earlier, `back` steps of hspeed behind.
void draw_copy(const GMLInstance* self, double back, double colour, double alpha)
{
    // With an hspeed of 1.5, the copy two frames back lies 3 pixels behind. Vertical speed is not
    // counted.
    qwv2::props::draw_sprite_with({.sprite = get(self, Builtin::sprite_index),
                                   .frame = get(self, Builtin::image_index) - back,
                                   .x = get(self, Builtin::x) - gml::read_hspeed(self) * back,
                                   .y = get(self, Builtin::y),
                                   .xscale = get(self, Builtin::image_xscale),
                                   .yscale = get(self, Builtin::image_yscale),
                                   .angle = get(self, Builtin::image_angle),
                                   .colour = colour,
                                   .alpha = alpha});
}

}  // namespace

// Rounding random(1) gives 0 or 1, which becomes a yscale of -1 or 1, so about half the puffs are
// flipped.
void drifting_puff_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::frame_step, kPuffFrameStep);
    set(self, Builtin::image_yscale, gml::round_real(gml::random_real(1)) * 2 - 1);
    set(self, Builtin::image_speed, 0.0);
}

void puff_step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // A sprite of 8 frames advances while the index is below 7, about 35 steps from frame 0.
    if (frame < qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1)
        set(self, Builtin::image_index, frame + get(self, VariableId::frame_step));
    else gml::instance_destroy(self);
    set(self, Builtin::image_xscale, get(self, Builtin::image_xscale) + kPuffGrowth);
    // Growth follows the sign, so a flipped puff goes from -1 to -1.005 and gets larger like the
    // others.
    const double yscale = get(self, Builtin::image_yscale);
    set(self, Builtin::image_yscale, yscale + qwv2::props::sign_of(yscale) * kPuffGrowth);
}

void drifting_puff_draw(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // The oldest copy comes first so that newer ones cover it. The frame tests keep a copy's frame
    // above 0: at 2.4 the copy two back shows 0.4.
    if (frame > 2) draw_copy(self, 2, merge_colour(kPuffGrey, kPuffDarkGrey, gml::random_real(0.5)), 0.25);
    if (frame > 1) draw_copy(self, 1, merge_colour(kPuffSilver, kPuffGrey, gml::random_real(1)), 0.5);
    draw_copy(self, 0, merge_colour(kPuffWhite, kPuffSilver, gml::random_real(1)), 0.5);
}
