/*
 * Each drifter keeps two separate things: its built-in motion, which create sets and step turns
 * back one axis at a time, and draw_angle, which step eases and draw uses in place of the
 * instance's own angle. Step takes the tilt from the horizontal speed it had before any turn, so a
 * new tilt is aimed for from the following step.
 */
#include "Software/Code/scenes/story_cars/SlowDrifters.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using gml::GMLInstance;
using qwv2::catalogue::VariableId;

constexpr double kDrifterSpeed = 0.1;
// On a diagonal at speed 0.1, hspeed is about 0.071 either way, so the angle aimed at is only
// about 0.28 degrees from zero.
constexpr double kDrifterTiltPerHspeed = 4;
constexpr double kDrifterTurnStep = 0.05;
constexpr double kDrifterLookAhead = 3;
constexpr double kDrifterShadowAlpha = 0.2;

}  // namespace

void slow_drifter_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::direction, qwv2::props::choose_of({315, 225, 135, 45}));
    set(self, Builtin::speed, kDrifterSpeed);
    set(self, VariableId::draw_angle, gml::random_real(360));
}

void slow_drifter_step(GMLInstance* self, GMLInstance*)
{
    const double hspeed = qwv2::props::slot_number(self, gml::kVarHSpeed);
    set(self, VariableId::draw_angle,
        angle_turn_towards(get(self, VariableId::draw_angle), hspeed * kDrifterTiltPerHspeed, kDrifterTurnStep));
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Both axes are tested from the same unmoved position, so in a corner both can turn in one
    // step.
    if (!place_free_at(self, x + hspeed * kDrifterLookAhead, y)) qwv2::props::set_hspeed(self, -hspeed);
    const double vspeed = qwv2::props::slot_number(self, gml::kVarVSpeed);
    if (!place_free_at(self, x, y + vspeed * kDrifterLookAhead)) qwv2::props::set_vspeed(self, -vspeed);
}

void slow_drifter_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.angle = get(self, VariableId::draw_angle);
    qwv2::props::SpriteDraw faint = qwv2::props::in_shadow(draw);
    // Set on the copy only, so the body drawn over it keeps its own alpha.
    faint.alpha = kDrifterShadowAlpha;
    qwv2::props::draw_sprite_with(faint);
    qwv2::props::draw_sprite_with(draw);
}
