/*
 * Tints props with colours that swing on a phase advanced by each draw, and moves one prop's
 * frames by the player's distance. The creates start the phase at 0 and add a companion instance;
 * the draws mix a tint from the phase, draw, then advance it. The approach step writes only
 * image_index, which its draw reads.
 */
#include "Software/Code/world/static_props/PulseGlowProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

// A full pulse takes 120 draws (360 / 3). The slow weight runs at 0.7 of that speed, about 171
// draws, so the two drift apart. The phase is left to grow because a wrap at 360 would make the
// slow one jump.
constexpr double kPulseStep = 3.0;
constexpr double kSlowPulse = 0.7;
constexpr double kApproachReach = 96.0;
constexpr double kFrameRun = 0.2;
constexpr double kTopFrame = 3.0;

void create_with_companion(GMLInstance* self, ObjectId companionObject)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::pulse_phase, 0.0);
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), companionObject);
    set(self, VariableId::companion, id);
    GMLInstance* companion = instance_of(id);
    // Scale and angle are copied this once; later changes to the prop do not reach the companion.
    if (companion == nullptr) return;
    set(companion, Builtin::image_xscale, get(self, Builtin::image_xscale));
    set(companion, Builtin::image_yscale, get(self, Builtin::image_yscale));
    set(companion, Builtin::image_angle, get(self, Builtin::image_angle));
}

// The slow weight, 0.25 to 0.75, of the pulse's first layer.
double slow_weight(double phase) { return 0.5 + gml::lengthdir_x(0.25, phase * kSlowPulse); }

// Frame and tint are changed on a copy of the draw, so the instance keeps its own values.
void draw_tinted(GMLInstance* self, double frame, double tint)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.frame = frame;
    draw.colour = tint;
    qwv2::props::draw_sprite_with(draw);
}

void advance_pulse(GMLInstance* self)
{
    set(self, VariableId::pulse_phase, get(self, VariableId::pulse_phase) + kPulseStep);
}

}  // namespace

void pulse_prop_create(GMLInstance* self, GMLInstance*) { create_with_companion(self, ObjectId::object_669); }
void pulse_prop_alt_create(GMLInstance* self, GMLInstance*) { create_with_companion(self, ObjectId::object_671); }

void pulse_prop_two_layer_draw(GMLInstance* self, GMLInstance*)
{
    const double phase = get(self, VariableId::pulse_phase);
    const double cold =
        merge_colour(merge_colour(kTeal, kAqua, 0.2), merge_colour(kBlue, kWhite, 0.5), slow_weight(phase));
    draw_tinted(self, 0.0, cold);
    // This weight covers the full range: orange at phase 0, white at phase 180, which is 60 draws
    // later.
    const double warm = merge_colour(kWhite, kOrange, 0.5 + gml::lengthdir_x(0.5, phase));
    draw_tinted(self, 1.0, warm);
    // Advanced once, after both layers, so that they share the same phase.
    advance_pulse(self);
}

void approach_pulse_prop_draw(GMLInstance* self, GMLInstance*)
{
    const double phase = get(self, VariableId::pulse_phase);
    const double tint =
        merge_colour(merge_colour(kRed, kYellow, 0.2), merge_colour(kFuchsia, kOrange, 0.5), slow_weight(phase));
    draw_tinted(self, get(self, Builtin::image_index), tint);
    advance_pulse(self);
}

void approach_pulse_prop_step(GMLInstance* self, GMLInstance*)
{
    // Without a player the frame stays where it is and does not run back.
    if (!player_exists()) return;
    const GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    const double d = gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                         get(player, Builtin::y));
    const double frame = get(self, Builtin::image_index);
    // Running from 0 to 3 takes about 15 steps. Out of reach the frame falls by the same amount,
    // and 0.2 or less goes straight to 0 so that it never turns negative.
    if (d < kApproachReach) {
        if (frame < kTopFrame) set(self, Builtin::image_index, frame + kFrameRun);
    } else {
        set(self, Builtin::image_index, frame > kFrameRun ? frame - kFrameRun : 0.0);
    }
}
