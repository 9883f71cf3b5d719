/*
 * Moves a piece of scenery with the background and reuses it: once it has left on the left side,
 * step sends it back to the right with a fresh look instead of creating another. Create stores the
 * first height, which step needs for each return, and both share the scale routine. Draw adds sway
 * and pulse to a copy, so the stored angle and scales stay as they were set.
 */
#include "Software/Code/world/animated_props/PassingScenery.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kSceneryGoneLeft = -32;
constexpr double kSceneryWrapExtra = 64;
constexpr double kSceneryHeightSpread = 6;
constexpr double kScenerySway = 2;
constexpr double kSceneryPulse = 0.025;
constexpr double kSceneryPulseRate = 0.71;
constexpr double kScenerySwayStep = 0.78;
constexpr double kSceneryShadow = 3;

// The scroll of the room's first background layer: the speed the scene's
// player character sets and changes.
double scenery_scroll() { return gml::room_array_number(gml::kBackgroundHSpeed, 0); }

// A new look: x scale 0.9 to 1, y scale 0.9 to 1 mirrored half the time
// (the 0.1 part drawn before the side).
void scenery_new_scales(GMLInstance* self)
{
    set(self, Builtin::image_xscale, gml::random_real(0.1) + 0.9);
    const double part = gml::random_real(0.1);
    // The rounded draw is 0 or 1, which becomes -1 or 1.
    const double side = gml::round_real(gml::random_real(1)) * 2 - 1;
    set(self, Builtin::image_yscale, side * (part + 0.9));
}

}  // namespace

// The height is stored before the random shift is applied. Storing it afterwards would centre
// later returns on an already shifted height.
void passing_scenery_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, VariableId::base_y, get(self, Builtin::y));
    set(self, VariableId::sway_phase, gml::random_real(360));
    scenery_new_scales(self);
    set(self, Builtin::y, get(self, Builtin::y) + gml::random_real(kSceneryHeightSpread) - kSceneryHeightSpread / 2);
}

void passing_scenery_step(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::x, get(self, Builtin::x) + scenery_scroll());
    // The new height is taken from the stored one, not the current one, so shifts do not add up
    // over many returns. In a room 320 wide, x = -40 becomes 344, which keeps the distance by
    // which it overshot the edge.
    if (get(self, Builtin::x) >= kSceneryGoneLeft) return;
    set(self, Builtin::y,
        get(self, VariableId::base_y) - kSceneryHeightSpread / 2 + gml::random_real(kSceneryHeightSpread));
    const double width = gml::value_number(&gml::room_width_global());
    set(self, Builtin::x, get(self, Builtin::x) + width + kSceneryWrapExtra);
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, VariableId::sway_phase, gml::random_real(360));
    scenery_new_scales(self);
}

void passing_scenery_draw(GMLInstance* self, GMLInstance*)
{
    const double phase = get(self, VariableId::sway_phase);
    const double sway = gml::lengthdir_x(kScenerySway, phase);
    // The pulse runs at 0.71 of the sway's phase, so the two drift apart. The phase is left to
    // grow past 360, because a wrap there would make the pulse jump.
    const double pulse = gml::lengthdir_x(kSceneryPulse, phase * kSceneryPulseRate);
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.xscale += pulse;
    body.yscale += pulse;
    body.angle += sway;
    body.colour = 0xFFFFFF;
    // Taken from the body after the sway and pulse, so that the shadow moves with it.
    qwv2::props::SpriteDraw shadow = qwv2::props::in_shadow(body);
    shadow.x += kSceneryShadow;
    shadow.y += kSceneryShadow;
    qwv2::props::draw_sprite_with(shadow);
    qwv2::props::draw_sprite_with(body);
    set(self, VariableId::sway_phase, phase + kScenerySwayStep);
}
