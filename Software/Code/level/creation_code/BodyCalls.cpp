/*
 * Passes plain numbers on to the game's script calls: each argument is wrapped in a Value, and a
 * local Value receives the result, which nobody reads, and releases it when the function ends. The
 * ending flag needs no wrapping, as its function takes the numbers directly.
 */
#include "Software/Code/level/creation_code/BodyCalls.h"

#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::creation_code {

using gml::script::Value;

void set_persistent_number(double value)
{
    Value result;
    persistent_number_set(result.out(), Value(value));
}

void unlock_achievement(gml::GMLInstance* self, gml::GMLInstance* other, double n)
{
    Value result;
    achievement_unlock(result.out(), self, other, Value(n));
}

void set_ending_flag(gml::GMLInstance* self, gml::GMLInstance*, double index, double value)
{
    ending_flag(self, index, value);
}

void centre_camera(gml::GMLInstance* self, gml::GMLInstance* other, double x, double y)
{
    Value result;
    camera_centre_on_point(result.out(), self, other, Value(x), Value(y));
}

}  // namespace qwv2::creation_code
