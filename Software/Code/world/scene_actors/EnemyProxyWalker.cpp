/*
 * Moves a walker in two modes, chosen by on_path: while a path runs the step copies its direction
 * into dir and returns, and otherwise it turns to the player and tests the walls. The bump event
 * makes the same choice, so its push reaches only a standing proxy. The draw reads dir and the
 * frame that the step leaves.
 */
#include "Software/Code/world/scene_actors/EnemyProxyWalker.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/LeggedFigureDraw.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::proxy_walker {

constexpr double kLegs = ToIndex(SpriteId::sprite_76);
constexpr double kNoticeReach = 96;
constexpr double kTurn = 10;
constexpr double kPush = 0.5;
constexpr double kDrag = 0.25;
constexpr double kMostDrift = 1.5;

double x_of(const GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const GMLInstance* i) { return get(i, Builtin::y); }
// A path id of 0 counts as none, as the path index -1 does.
bool on_path(const GMLInstance* self) { return get(self, Builtin::path_index) > 0; }

void proxy_walker_create(GMLInstance* self, GMLInstance*)
{
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::walk_path, path.Number());
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::dir, 0);
}

void proxy_walker_step(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, get(self, Builtin::path_speed) * 0.1);
    // Handled before the on_path test, so that test reads path_index after end_path has run and
    // the proxy can start standing in the same step.
    if (get(self, Builtin::path_position) == 1) {
        set(self, Builtin::image_index, 0);
        end_path(self);
    }
    if (on_path(self)) {
        set(self, VariableId::dir, get(self, Builtin::direction));
        return;
    }
    const double x = x_of(self), y = y_of(self);
    if (GMLInstance* player = qwv2::characters::first_player()) {
        const double px = x_of(player), py = y_of(player);
        if (gml::point_distance(x, y, px, py) < kNoticeReach)
            set(self, VariableId::dir,
                angle_turn_towards(get(self, VariableId::dir), gml::point_direction(x, y, px, py), kTurn));
    }
    const double hspeed = get(self, Builtin::hspeed);
    // Each axis is tested alone from the present place: with a wall to the right, hspeed 1.5
    // becomes -1.5 while vspeed stays as it was.
    if (!place_free_at(self, x + hspeed, y)) qwv2::props::set_hspeed(self, -hspeed);
    const double vspeed = qwv2::props::slot_number(self, gml::kVarVSpeed);
    if (!place_free_at(self, x, y + vspeed)) qwv2::props::set_vspeed(self, -vspeed);
}

void proxy_walker_draw(GMLInstance* self, GMLInstance*) { props::draw_in_order(proxy_walker_draws(self)); }

void proxy_walker_bump(GMLInstance* self, GMLInstance* other)
{
    // A walking proxy only notes the touch; a push would add speed of its own to the path
    // movement.
    if (on_path(self)) {
        set(self, VariableId::bumped, 1);
        return;
    }
    // Measured from the other to this one, so the push points away: another proxy to the left
    // gives 0, to the right.
    Value away(gml::point_direction(x_of(other), y_of(other), x_of(self), y_of(self))), push(kPush);
    gml::motion_add(self, away, push);
    qwv2::props::set_friction(self, kDrag);
    if (get(self, Builtin::speed) > kMostDrift) set(self, Builtin::speed, kMostDrift);
}

std::array<props::SpriteDraw, 4> proxy_walker_draws(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    const props::LeggedDraws d = props::legged_draws(self, kLegs, frame * 2, get(self, VariableId::dir));
    return {d.legsShadow, d.legs, d.bodyShadow, d.body};
}

}  // namespace qwv2::proxy_walker
