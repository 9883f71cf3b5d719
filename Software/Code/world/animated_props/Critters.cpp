/*
 * Drives two unrelated small animals, each through an alarm that picks what to do next, an
 * animation end that lets a pose come to rest, and a step that reacts to the nearby player. The
 * handlers share no data of their own: they read the instance's speed and sprite to tell resting,
 * walking and flight apart. The speed thresholds therefore matter, since a fleeing animal must
 * stay at or above the value that its other handlers test.
 */
#include "Software/Code/world/animated_props/Critters.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::props::set_alarm;
using qwv2::props::slot_number;

// The wandering critter's rectangle and paces.
constexpr double kWanderFlee = 48.0;
// Negative because y grows downwards, so this is a climb. Its size of 1.5 also has to stay at or
// above kWanderSlow, which is how the other code recognises flight.
constexpr double kWanderFleeRise = -1.5;
constexpr double kWanderFleeFlap = 0.25;
constexpr double kWanderLeft = 180.0, kWanderRight = 276.0, kWanderTop = 8.0, kWanderBottom = 48.0;
constexpr double kWanderSlow = 1.0;
constexpr double kRestFlap = 0.1, kWalkSpeed = 0.5, kWalkFlap = 0.15;

// The fleeing critter's reach and paces.
constexpr double kFleeReach = 96.0;
// Flight starts at 2 and gains 0.1 a step, reaching 5 after about 30 steps. The flap rate is a
// tenth of the speed, so it goes from about 0.2 to 0.5.
constexpr double kFleeTakeOff = 2.0, kFleeTop = 5.0, kFleeGain = 0.1, kFleeFlapShare = 0.1;
constexpr double kCritterPlay = 0.125;
constexpr double kRoomOutside = 30.0;

// The first player character, or null.
GMLInstance* first_player() { return first_instance(ObjectId::objPlayerParent); }

double distance_to(GMLInstance* self, GMLInstance* other)
{
    return gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), get(other, Builtin::x),
                               get(other, Builtin::y));
}

double hspeed(const GMLInstance* self) { return slot_number(self, gml::kVarHSpeed); }
double vspeed(const GMLInstance* self) { return slot_number(self, gml::kVarVSpeed); }

}  // namespace

void wandering_critter_alarm(GMLInstance* self, GMLInstance*)
{
    // A critter in flight moves at 1.5, so it is left alone and the alarm is not set again.
    if (!(get(self, Builtin::speed) < kWanderSlow)) return;
    // The random number lies between 0 and 1 and is rounded, so resting and walking are about
    // equally likely.
    if (gml::round_real(gml::random_real(1.0)) == 0.0) {
        set(self, Builtin::image_speed, kRestFlap);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_2766));
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::speed, 0.0);
        set_alarm(self, 0, gml::random_real(200.0) + 100.0);
        return;
    }
    set(self, Builtin::direction, std::floor(gml::random_real(4.0)) * 90.0);
    set(self, Builtin::speed, kWalkSpeed);
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_2767));
    set(self, Builtin::image_speed, kWalkFlap);
    // A walk lasts 30 to 90 steps, which at speed 0.5 covers 15 to 45 pixels, against 100 to 300
    // steps for a rest.
    set_alarm(self, 0, gml::random_real(60.0) + 30.0);
}

void wandering_critter_animation_end(GMLInstance* self, GMLInstance*)
{
    // The resting sprite plays once and then holds, while the walking sprite goes on looping.
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_2766)) set(self, Builtin::image_speed, 0.0);
}

void wandering_critter_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_player();
    if (player != nullptr && distance_to(self, player) < kWanderFlee) {
        qwv2::props::set_vspeed(self, kWanderFleeRise);
        qwv2::props::set_hspeed(self, 0.0);
        set(self, Builtin::image_speed, kWanderFleeFlap);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_2767));
    }
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Taking the absolute value always points the speed back inside. Merely flipping the sign
    // would turn the critter round again on every step it is still outside.
    if (x < kWanderLeft) qwv2::props::set_hspeed(self, std::abs(hspeed(self)));
    if (x > kWanderRight) qwv2::props::set_hspeed(self, -std::abs(hspeed(self)));
    if (y > kWanderBottom) qwv2::props::set_vspeed(self, -std::abs(vspeed(self)));
    // The top edge holds only a slow critter. One walking up at 0.5 is turned back above y 8,
    // while one fleeing at 1.5 flies on out.
    if (y < kWanderTop && get(self, Builtin::speed) < kWanderSlow)
        qwv2::props::set_vspeed(self, std::abs(vspeed(self)));
    set(self, Builtin::image_angle, get(self, Builtin::direction));
}

void fleeing_critter_alarm(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::speed) > 0.0) return;
    // Listed four times among seven choices, so walking comes up four times in seven and each of
    // the other three sprites once in seven.
    const double walking = ToIndex(SpriteId::sprite_1213);
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of(
            {static_cast<double>(ToIndex(SpriteId::sprite_1210)), static_cast<double>(ToIndex(SpriteId::sprite_1211)),
             static_cast<double>(ToIndex(SpriteId::sprite_1212)), walking, walking, walking, walking}));
    if (get(self, Builtin::sprite_index) == walking) {
        set(self, Builtin::direction, gml::random_real(360.0));
        set(self, Builtin::speed, 1.0);
        set(self, Builtin::image_angle, get(self, Builtin::direction));
    }
    set(self, Builtin::image_speed, kCritterPlay);
}

void fleeing_critter_animation_end(GMLInstance* self, GMLInstance*)
{
    // In flight the animation keeps looping. Otherwise the critter stops and waits 80 to 200
    // steps; the speed must be 0 by then, because the alarm ignores a moving critter.
    if (get(self, Builtin::speed) >= kFleeTakeOff) return;
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::speed, 0.0);
    set_alarm(self, 0, gml::random_real(120.0) + 80.0);
}

void fleeing_critter_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_player();
    if (player != nullptr && distance_to(self, player) < kFleeReach) {
        set(self, Builtin::direction,
            gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                                 get(self, Builtin::y)));
        // Only a standing critter is given the take-off speed, so one already in flight keeps what
        // it has gained.
        if (get(self, Builtin::speed) == 0.0) set(self, Builtin::speed, kFleeTakeOff);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1214));
    }
    // Read after the take-off above, so acceleration begins on the same step: 2 becomes 2.1 and
    // the flap rate 0.21. A critter walking at 1 stays below the threshold and is not sped up.
    const double speed = get(self, Builtin::speed);
    if (speed >= kFleeTakeOff) {
        if (speed < kFleeTop) set(self, Builtin::speed, speed + kFleeGain);
        set(self, Builtin::image_speed, get(self, Builtin::speed) * kFleeFlapShare);
        set(self, Builtin::image_angle, get(self, Builtin::direction));
    }
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    // The margin lets the critter get 30 pixels past an edge before it is removed. In a room 320
    // wide that means x above 350 or below -30. This comes last, so nothing here uses the instance
    // afterwards.
    if (x > width + kRoomOutside || x < -kRoomOutside || y < -kRoomOutside || y > height + kRoomOutside)
        gml::instance_destroy(self);
}
