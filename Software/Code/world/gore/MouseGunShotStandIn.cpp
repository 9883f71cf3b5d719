/*
 * Keeps a shot's image pointed at the shot it is linked to. Create clears stream_link and sets
 * alarm 0, so a link must be stored after Create; Step then looks it up anew each time, following
 * the linked shot as it moves.
 */
#include "Software/Code/world/gore/MouseGunShotStandIn.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kShotNoLink = -1234.0;
constexpr int32_t kShotLifeSteps = 30;

}  // namespace

void objMouseGunShot_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::stream_link, kShotNoLink);
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, 0, kShotLifeSteps);
}

void objMouseGunShot_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double link = get(self, VariableId::stream_link);
    // With no link, or once the linked shot is gone, the image keeps its last angle.
    if (!exists(static_cast<int32_t>(link))) return;
    GMLInstance* before = instance_of(link);
    if (before == nullptr) return;
    set(self, Builtin::image_angle,
        gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(before, Builtin::x),
                             get(before, Builtin::y)));
}
