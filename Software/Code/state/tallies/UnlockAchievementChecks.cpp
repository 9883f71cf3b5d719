/*
 * Runs one shared scan for achievements 5 to 8, which differ only in their flag array, number of
 * entries and achievement number. The scan works in the caller's check_flag and i, and a full
 * array goes on to achievement_unlock.
 */
#include "Software/Code/state/tallies/UnlockAchievementChecks.h"

#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::GlobalSlot;

// The count must fit the array, as it alone bounds the scan. The result is neutral whether or not
// the award was made.
gml::GMLValue* unlocks_all_set_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                     GlobalSlot unlocks, int count, double achievement)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    set(self, VariableId::check_flag, 1);
    set(self, VariableId::i, 0);
    // Does not stop at a gap: with a count of 4 it reads entries 0 to 3 and leaves i at 4.
    for (int k = 0; k < count; ++k) {
        const auto entry = static_cast<int32_t>(get(self, VariableId::i));
        if (qwv2::progress::progress_number(unlocks, entry) == 0.0) set(self, VariableId::check_flag, 0);
        set(self, VariableId::i, get(self, VariableId::i) + 1);
    }
    if (get(self, VariableId::check_flag) == 1) {
        Value ignored;
        // Must follow the loop, because a new award runs achievement_all_check, which counts in
        // the same i. An achievement already held gets no second notice.
        achievement_unlock(ignored.out(), self, other, Value(achievement));
    }
    return gml::neutral_result(result);
}

}  // namespace

gml::GMLValue* achievement5_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    return unlocks_all_set_check(result, self, other, GlobalSlot::crew_unlocks, 4, 5);
}
gml::GMLValue* achievement6_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    return unlocks_all_set_check(result, self, other, GlobalSlot::weapon_unlocks, 5, 6);
}
gml::GMLValue* achievement7_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    return unlocks_all_set_check(result, self, other, GlobalSlot::viper_unlocks, 3, 7);
}
gml::GMLValue* achievement8_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    return unlocks_all_set_check(result, self, other, GlobalSlot::heir_unlocks, 3, 8);
}
