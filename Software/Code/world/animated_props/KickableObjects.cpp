/*
 * Runs a prop that is kicked about, bounces off solids and drops particles as it hops. Draw and
 * step share the hop through two fields: draw lifts the body by the current phase, stores that
 * phase as the previous one and advances it, and step compares the pair to see whether a landing
 * was passed. The shedding therefore counts on one draw between two steps, since the same pair
 * would otherwise be counted again.
 */
#include "Software/Code/world/animated_props/KickableObjects.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/handlers/Kickables.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::slot_number;

constexpr double kStartFriction = 0.05;
constexpr double kDriftFriction = 0.005, kDriftBelow = 0.7;
constexpr double kRollShare = 0.5;
constexpr double kLookAhead = 2.0;
constexpr double kHopAdvance = 20.0, kHopSlowing = 5.0, kHopHeight = 2.0;
constexpr double kSheds = 7.0;

// Landing points are 90 and 270 because the lift follows the cosine of the phase, which is zero
// there. Previous 85 and current 90 shed nothing yet; the next pair, 90 and 95, does, so landing
// exactly on the point counts once.
void shed_past(GMLInstance* self, double landing)
{
    if (get(self, VariableId::prev_hop_phase) <= landing && get(self, VariableId::hop_phase) > landing) {
        set(self, VariableId::shed_count, get(self, VariableId::shed_count) + 1);
        create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objHitParticle);
    }
}

}  // namespace

void kickable_shedding_create(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_friction(self, kStartFriction);
    set(self, VariableId::hop_phase, 0.0);
    set(self, Builtin::sprite_index, choose(ToIndex(SpriteId::sprite_342), ToIndex(SpriteId::sprite_345)));
    set(self, VariableId::shed_count, 0.0);
    set(self, VariableId::prev_hop_phase, 0.0);
}

void kickable_shedding_player_contact(GMLInstance* self, GMLInstance* other)
{
    if (!::player_exists() || other == nullptr) return;
    // Contact with a player who stands still must not kick the prop.
    if (std::abs(get(other, VariableId::move_hspeed)) > 0 || std::abs(get(other, VariableId::move_vspeed)) > 0)
        qwv2::kick::knock_away_from_player(self);
}

void kickable_shedding_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1.0);
    const double speed = get(self, Builtin::speed), phase = get(self, VariableId::hop_phase);
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    // At speed 3 and phase 0 the lift is 6 px; at speed 0 it is nothing, though the phase still
    // runs.
    body.y -= std::abs(gml::lengthdir_x(speed * kHopHeight, phase));
    qwv2::props::draw_sprite_with(body);
    set(self, VariableId::prev_hop_phase, phase);
    // A faster prop takes longer hops: 20 degrees a draw at rest, 5 at speed 3.
    double next = phase + kHopAdvance - speed * kHopSlowing;
    if (next > 360.0) next -= 360.0;
    set(self, VariableId::hop_phase, next);
}

void kickable_shedding_step(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double hspeed = slot_number(self, gml::kVarHSpeed);
    // Each axis is tested alone, two steps of travel ahead, so a wall turns back one component and
    // a corner both.
    if (!place_free_at(self, x + hspeed * kLookAhead, y)) qwv2::props::set_hspeed(self, -hspeed);
    const double vspeed = slot_number(self, gml::kVarVSpeed);
    if (!place_free_at(self, x, y + vspeed * kLookAhead)) qwv2::props::set_vspeed(self, -vspeed);
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_speed, speed * kRollShare);
    // From speed 3 the strong friction takes 46 steps down to 0.7; the weak one then lets it drift
    // for up to 140 more.
    qwv2::props::set_friction(self, speed < kDriftBelow ? kDriftFriction : kStartFriction);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    // One check covers both calls: the phase gains at most 20 a draw, so a single step cannot pass
    // both landings and overrun the limit.
    if (get(self, VariableId::shed_count) < kSheds) {
        shed_past(self, 90.0);
        shed_past(self, 270.0);
    }
}
