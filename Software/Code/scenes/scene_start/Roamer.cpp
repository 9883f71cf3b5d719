/*
 * Picks a heading now and then and turns image_angle toward it in fixed steps. The movement
 * direction is then copied from image_angle, so the sprite travels the way it faces and curves
 * into a new heading. The speed set in create is not touched again.
 */
#include "Software/Code/scenes/scene_start/Roamer.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kRoamerSpeed = 1.0;
constexpr double kRoamerFrameSpeed = 0.15;
constexpr double kRoamerTurn = 10.0;
constexpr double kRoamerRepickChance = 80.0;

}  // namespace

void objRoamer_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::heading, 0.0);
    set(self, Builtin::speed, kRoamerSpeed);
    set(self, Builtin::image_speed, kRoamerFrameSpeed);
}

void objRoamer_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Rounding gives 2 for values from about 1.5 to 2.5, a stretch of 1 in 80, hence the average
    // of one pick in 80 steps.
    if (gml::round_real(gml::random_real(kRoamerRepickChance)) == 2.0) {
        Value anywhere(gml::random_real(360.0));
        Value middle(gml::point_direction(get(self, Builtin::x), get(self, Builtin::y),
                                          gml::value_number(&gml::room_width_global()) / 2,
                                          gml::value_number(&gml::room_height_global()) / 2));
        Value heading;
        // The middle is passed twice, which gives it two chances in three. Both angles are worked
        // out before the choice.
        gml::choose_3(heading.out(), anywhere.get(), middle.get(), middle.get());
        set(self, VariableId::heading, heading.Number());
    }
    // The turn goes the numeric way, never wrapped.
    const double heading = get(self, VariableId::heading);
    // Turning stops once the angle is within 10 degrees. From 0 toward 35 it goes 10, 20, 30 and
    // stays, since 30 is not below 25. A turn from 0 to 350 likewise climbs through the whole
    // range to 340.
    if (get(self, Builtin::image_angle) < heading - kRoamerTurn)
        set(self, Builtin::image_angle, get(self, Builtin::image_angle) + kRoamerTurn);
    // Cannot undo the turn above in the same step: an angle below heading - 10 is still below the
    // heading after adding 10.
    if (get(self, Builtin::image_angle) > heading + kRoamerTurn)
        set(self, Builtin::image_angle, get(self, Builtin::image_angle) - kRoamerTurn);
    set(self, Builtin::direction, get(self, Builtin::image_angle));
}
