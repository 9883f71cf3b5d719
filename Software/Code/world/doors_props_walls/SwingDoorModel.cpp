/*
 * Turns a touch on a door into a new swing speed. The contact events pick the rule of their door
 * kind and hand it to one of two entry routines, which refuse solid or fast doors and note who
 * pushed. The rest goes through push_from, which plays the sound and stores the speed that
 * apply_push_rule chose from the two positions. Nothing here turns the door; a contact leaves just
 * swing_speed and pushed behind for the door's step.
 */
#include "Software/Code/world/doors_props_walls/SwingDoorModel.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::doors {

// Example with rule A, hinge (100, 100), angle 0. A pusher at (90, 95) is on the far side and
// before the hinge in y, so the speed is -7 with a fixed sense. One at (120, 110) is not on the
// far side; the probe's y is 100, 110 is not before it, and the speed is 7.
PushResult apply_push_rule(const PushRule& rule, GMLInstance* door, double px, double py)
{
    const double x = get(door, Builtin::x);
    const double y = get(door, Builtin::y);
    // Far side along one axis, halves and probe along the other.
    const double hingeFar = rule.horizontal ? x : y;
    const double pusherFar = rule.horizontal ? px : py;
    const double hingeCross = rule.horizontal ? y : x;
    const double pusherCross = rule.horizontal ? py : px;
    const bool farSide = rule.farSideIsPast ? hingeFar < pusherFar : hingeFar > pusherFar;
    // Both comparisons are strict, so a pusher exactly level with the hinge matches neither half
    // and is judged by the probe.
    if (farSide && pusherCross < hingeCross) return {rule.firstHalf, true};
    if (farSide && pusherCross > hingeCross) return {rule.secondHalf, true};
    // The probe turns with the door, so the same pusher position can give the other sense once the
    // door has swung.
    const double direction = get(door, Builtin::image_angle) + rule.probeTurn;
    const double probe = hingeCross + (rule.horizontal ? gml::lengthdir_y(rule.probeLength, direction)
                                                       : gml::lengthdir_x(rule.probeLength, direction));
    const bool nearProbe = rule.probePast ? pusherCross > probe : pusherCross < probe;
    return {nearProbe ? rule.nearProbe : rule.otherwise, false};
}

void play_door_sound() { play_sound(ToIndex(SoundId::sound_9)); }

// The shift is added to the present position, so a second call would move the hinge again. The
// angle is left as it was placed.
void create_at_rest(GMLInstance* door, double dx, double dy)
{
    set(door, VariableId::swing_speed, 0.0);
    set(door, Builtin::x, get(door, Builtin::x) + dx);
    set(door, Builtin::y, get(door, Builtin::y) + dy);
    set(door, VariableId::pushed, 0.0);
}

namespace {

void push_from(GMLInstance* door, GMLInstance* pusher, const PushRule& rule)
{
    // Must be read before the new speed is stored: the rules' speeds of 7 and 8 are above the
    // threshold and would silence the sound. The push then replaces the old speed instead of
    // adding to it.
    if (std::fabs(get(door, VariableId::swing_speed)) < kSoundBelow) play_door_sound();
    const PushResult push = apply_push_rule(rule, door, get(pusher, Builtin::x), get(pusher, Builtin::y));
    set(door, VariableId::swing_speed, push.speed);
}

}  // namespace

// Unlike pusher_push, this marks the door before the speed check, so a player touching a door that
// is still swinging fast is recorded even though the push is refused.
void player_push(GMLInstance* door, GMLInstance* pusher, const PushRule& rule)
{
    if (get(door, Builtin::solid) == 1.0) return;
    set(door, VariableId::pushed, 1.0);
    // At exactly 3.5 a push is still taken, but without the sound, which needs a speed below 2.
    if (std::fabs(get(door, VariableId::swing_speed)) > kRefuseAbove) return;
    push_from(door, pusher, rule);
}

void pusher_push(GMLInstance* door, GMLInstance* pusher, const PushRule& rule)
{
    if (get(door, Builtin::solid) == 1.0) return;
    if (std::fabs(get(door, VariableId::swing_speed)) > kRefuseAbove) return;
    set(door, VariableId::pushed, 2.0);
    push_from(door, pusher, rule);
}

}  // namespace qwv2::doors

void swing_door_create_h(GMLInstance* self, GMLInstance*) { qwv2::doors::create_at_rest(self, 0.0, 4.0); }

void swing_door_create_v(GMLInstance* self, GMLInstance*) { qwv2::doors::create_at_rest(self, 4.0, 0.0); }

void swing_door_a_push(GMLInstance* self, GMLInstance* other)
{
    qwv2::doors::player_push(self, other, qwv2::doors::kPushRuleA);
}

void swing_door_a_pusher_contact(GMLInstance* self, GMLInstance* other)
{
    qwv2::doors::player_push(self, other, qwv2::doors::kPushRuleA);
}

void swing_door_a_mirrored_push(GMLInstance* self, GMLInstance* other)
{
    qwv2::doors::player_push(self, other, qwv2::doors::kPushRuleAMirrored);
}

void swing_door_a_mirrored_pusher_contact(GMLInstance* self, GMLInstance* other)
{
    qwv2::doors::player_push(self, other, qwv2::doors::kPushRuleAMirrored);
}

void swing_door_b_push(GMLInstance* self, GMLInstance* other)
{
    qwv2::doors::player_push(self, other, qwv2::doors::kPushRuleB);
}

void swing_door_b_mirrored_push(GMLInstance* self, GMLInstance* other)
{
    qwv2::doors::player_push(self, other, qwv2::doors::kPushRuleBMirrored);
}

// Marks the door with 2, and just when the push is taken, whereas the same contact on the A kinds
// goes through player_push and leaves 1.
void swing_door_b_mirrored_pusher_contact(GMLInstance* self, GMLInstance* other)
{
    qwv2::doors::pusher_push(self, other, qwv2::doors::kPushRuleBMirrored);
}
