/*
 * Awards an achievement when either of two rooms is current and a global flag is still 1. It
 * changes neither the flag nor the room, so a repeated call under the same conditions requests the
 * unlock again.
 */
#include "Software/Code/results/NoShotAchievementCheck.h"

#include "Software/Code/results/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;

constexpr double kNoShotAchievement = 22;

}  // namespace

gml::GMLValue* no_shot_achievement_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    const int32_t room = current_room();
    const bool inPair = room == ToIndex(RoomId::room_58) || room == ToIndex(RoomId::room_313);
    if (inPair && global_number(GlobalSlot::no_shot_fired) == 1.0) {
        // The unlock's own result goes into ignored, so the caller gets 0 either way.
        Value ignored, number(kNoShotAchievement);
        achievement_unlock(ignored.out(), self, other, number.get());
    }
    return gml::value_init_real(result, 0.0);
}
