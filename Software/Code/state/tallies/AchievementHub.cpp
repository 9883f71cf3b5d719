/*
 * Turns a passed number into a held flag, a notice, a save and a platform report.
 * achievement_unlock and achievement_all_check call each other: a newly set flag leads to the
 * check, and a full set leads to the award of achievement 0. The check then runs once more and
 * asks for 0 again, but flag 0 is set by then, so the calls end with a platform report.
 */
#include "Software/Code/state/tallies/AchievementHub.h"

#include <cmath>

#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr int kAchievements = 29;
constexpr double kAllHeldAchievement = 0;

}  // namespace

gml::GMLValue* achievement_unlock(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* number)
{
    using namespace gml::script;
    using qwv2::catalogue::GlobalSlot;
    using qwv2::catalogue::ObjectId;
    using qwv2::catalogue::VariableId;
    // An array passed counts by its element 0.
    const double passed = number != nullptr ? gml::value_number(gml::value_scalar(number)) : 0.0;
    const double whole = std::trunc(passed);
    // Written as a negated range so that NaN is turned away too. 28.9 passes as 28 and -0.5 as 0,
    // while 29 and -1 do not pass.
    if (!(whole >= 0 && whole < kAchievements)) return gml::neutral_result(result);
    const auto n = static_cast<int32_t>(whole);
    if (qwv2::progress::progress_number(GlobalSlot::achievements, n) == 0.0) {
        const double notice = create(0, 0, ObjectId::objAchievementNamesDisplay);
        set(self, VariableId::last_created, notice);
        gml::value_set_real(variable_of(notice, VariableId::achievement_shown), passed);
        // Set before the check below, which reads this flag; with flag 0 still clear, the award of
        // 0 would call itself without end.
        gml::value_set_real(qwv2::progress::progress_element(GlobalSlot::achievements, n), 1.0);
        achievement_all_check(self, other);
        Value ignored;
        achievement_stats_save(ignored.out(), self, other);
    }
    return platform_achievement_set(result, Value(passed));
}

void achievement_all_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    bool allHeld = true;
    set(self, VariableId::i, 1);
    // Starts at 1 because entry 0 is the award itself; the caller's i ends at 29.
    for (int k = 1; k < kAchievements; ++k) {
        if (qwv2::progress::progress_number(qwv2::catalogue::GlobalSlot::achievements,
                                            static_cast<int32_t>(get(self, VariableId::i))) == 0.0)
            allHeld = false;
        set(self, VariableId::i, get(self, VariableId::i) + 1);
    }
    Value ignored;
    if (allHeld) achievement_unlock(ignored.out(), self, other, Value(kAllHeldAchievement));
}
