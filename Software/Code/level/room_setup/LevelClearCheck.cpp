#include "Software/Code/level/room_setup/LevelClearCheck.h"

#include "Software/Code/level/room_setup/LevelClearPositions.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::room_setup::ClearCounted;
using qwv2::room_setup::ClearIndex;
using qwv2::room_setup::ClearPosition;
using qwv2::room_setup::kClearPositions;

// The base set: every enemy, downed enemy, enemy bullet and dead body (an
// object's count takes in its descendants').
constexpr ObjectId kLevelClearBase[] = {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objEnemyBullet,
                                        ObjectId::objDeadBody};
// The level-clear banner a group creates at its third clear.
constexpr double kLevelClearGroupThird = 3.0;

double level_clear_count_of(ObjectId object)
{
    Value index(ToIndex(object)), count;
    gml::instance_number(count.out(), index.get());
    return count.Number();
}

double level_clear_count(const ClearCounted& counted)
{
    double n = 0.0;
    if (counted.base)
        for (ObjectId object : kLevelClearBase) n += level_clear_count_of(object);
    for (int32_t i = 0; i < counted.alsoCount; ++i) n += level_clear_count_of(counted.also[static_cast<size_t>(i)]);
    return n;
}

bool level_clear_flag_clear(GMLInstance* self) { return get(self, VariableId::enemies_cleared) == 0.0; }

// Sets the flag first, so that the created objects' create events find the
// level cleared and nothing is created twice.
bool level_clear_claim(GMLInstance* self, const ClearCounted& counted)
{
    if (level_clear_count(counted) != 0.0 || !level_clear_flag_clear(self)) return false;
    set(self, VariableId::enemies_cleared, 1.0);
    return true;
}

void level_clear_position(GMLInstance* self, const ClearPosition& position)
{
    if (!level_clear_claim(self, position.counted)) return;
    create(0.0, 0.0, position.made);
    // Where the controller stands once the banner's create event has run.
    if (position.alarmAtController)
        create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerAlarmTrigger);
}

// The three-room group: its first room drops the invisible passable
// blockers while the level is not yet clear; each cleared room of the group
// counts, and the third creates the level-clear banner.
void level_clear_room_group(GMLInstance* self, const ClearPosition& position, bool firstRoom)
{
    if (firstRoom) {
        with_object(ObjectId::objDoorPassableBlockerC, [](GMLInstance* blocker) {
            if (get(blocker, Builtin::visible) == 0.0) gml::instance_destroy(blocker);
        });
    }
    if (!level_clear_claim(self, position.counted)) return;
    GMLValue* clears = global(GlobalSlot::global_997);
    gml::value_add_assign_real(clears, 1.0);
    create(0.0, 0.0,
           gml::value_number(clears) == kLevelClearGroupThird ? ObjectId::objLevelClearBanner : position.made);
}

void level_clear_chain(GMLInstance* self, const ClearIndex& index, bool hard)
{
    const bool flagWasClear = level_clear_flag_clear(self);
    // A play-tested editor level clears in whatever room it is played.
    if (flagWasClear && exists(ObjectId::objTestPlayLoader)) {
        if (level_clear_claim(self, qwv2::room_setup::kBase)) create(0.0, 0.0, ObjectId::objLevelClearBanner);
    }
    const int32_t room = current_room();
    if (room < 0 || room >= qwv2::room_setup::kRoomIndexCapacity) return;
    const int32_t found = index[static_cast<size_t>(room)];
    if (found < 0 || (!flagWasClear && found < qwv2::room_setup::kClearPositionsAfterGuard)) return;
    const ClearPosition& position = kClearPositions[static_cast<size_t>(found)];
    if (position.roomGroup)
        level_clear_room_group(self, position, room == (hard ? position.hard[0] : position.normal[0]));
    else level_clear_position(self, position);
}

// The "NORMAL" chain.
void level_clear_check_normal(GMLInstance* self)
{
    level_clear_chain(self, qwv2::room_setup::kNormalClearIndex, false);
}

}  // namespace

gml::GMLValue* level_clear_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    if (global_number(GlobalSlot::hard_mode) == 0.0) level_clear_check_normal(self);
    if (global_number(GlobalSlot::hard_mode) == 1.0) level_clear_chain(self, qwv2::room_setup::kHardClearIndex, true);
    return gml::value_init_real(result, 0.0);
}
