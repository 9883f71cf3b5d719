/*
 * Draws props that bob while the player stands at a set spot, and starts one dialogue per prop on
 * a press from close by. The create clears used and dir; each draw advances dir as the bob phase,
 * while an accepted press sets used, which blocks later presses and also hides the lower prop's
 * marker.
 */
#include "Software/Code/world/interaction_points/TalkProps.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/world/interaction_points/TalkSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::characters::MaskTest;

// The upper prop's bob and press tests use different offsets, 16 and 11 pixels up, so bobbing
// alone does not mean a press will be accepted.
constexpr MaskTest kAboveBobSpot{1, 1, 0, -16};
constexpr MaskTest kAbovePressSpot{1, 1, 0, -11};
constexpr MaskTest kBelowSpot{1, 1, 0, 16};
constexpr double kTalkPropBobStep = 4;

// Shadow, the body bobbed by a pixel while the player is at the spot, and
// the phase on.
void draw_talk_prop(GMLInstance* self, const MaskTest& spot)
{
    qwv2::props::draw_shadow_of(self, 1);
    const bool there = qwv2::characters::player_meets(self, spot);
    set(self, VariableId::shift_y, there ? gml::lengthdir_y(1, get(self, VariableId::dir)) : 0.0);
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.y += get(self, VariableId::shift_y);
    qwv2::props::draw_sprite_with(body);
    set(self, VariableId::dir, get(self, VariableId::dir) + kTalkPropBobStep);
}

}  // namespace

// The random value is rounded down to a whole frame from 0 to 4, so 3.7 gives frame 3, and speed 0
// keeps it there.
void talk_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, std::floor(gml::random_real(5)));
    set(self, VariableId::used, 0.0);
    set(self, VariableId::dir, 0.0);
}

void talk_prop_above_draw(GMLInstance* self, GMLInstance*) { draw_talk_prop(self, kAboveBobSpot); }

void talk_prop_below_draw(GMLInstance* self, GMLInstance*)
{
    // Runs first so the marker lies over the body. It also advances dir, so the marker uses the
    // new phase, swinging between 14 and 18 pixels below the prop's y.
    draw_talk_prop(self, kBelowSpot);
    if (get(self, VariableId::used) == 0.0)
        draw_marker_sprite(1, get(self, Builtin::x),
                           get(self, Builtin::y) + 16 + gml::lengthdir_x(2, get(self, VariableId::dir)), 0);
}

void talk_prop_above_press(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::used) != 0.0 || !qwv2::characters::player_meets(self, kAbovePressSpot)) return;
    qwv2::interaction::start_dialogue(self, other, 6);
    set(self, VariableId::used, 1.0);
}

void talk_prop_below_press(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::used) != 0.0 || !qwv2::characters::player_meets(self, kBelowSpot)) return;
    qwv2::interaction::start_dialogue(self, other, 0);
    set(self, VariableId::used, 1.0);
    // Set on the press itself, without waiting for the dialogue to close.
    set_global(GlobalSlot::objective_done, 1.0);
}
