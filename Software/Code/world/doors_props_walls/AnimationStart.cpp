/*
 * Waits on its own alarm 0 and then sets alarm 1 on the player instances, trying again each step
 * while no player exists.
 */
#include "Software/Code/world/doors_props_walls/AnimationStart.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kTriggerDelay = 120;
constexpr double kPlayerAlarmSteps = 2;

}  // namespace

void player_alarm_trigger_create(GMLInstance* self, GMLInstance*) { qwv2::props::set_alarm(self, 0, kTriggerDelay); }

void player_alarm_trigger_alarm(GMLInstance* self, GMLInstance*)
{
    if (!::player_exists()) {
        qwv2::props::set_alarm(self, 0, 1);
        return;
    }
    // Alarm 0 is not set again on this path, so the trigger acts once.
    with_object(qwv2::catalogue::ObjectId::objPlayerParent,
                [](GMLInstance* player) { qwv2::props::set_alarm(player, 1, kPlayerAlarmSteps); });
}
