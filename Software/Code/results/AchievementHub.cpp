/*
 * Sets an achievement's flag once and reports it to the platform. The flag is set before the save
 * so that the new value can reach the file.
 */
#include "Software/Code/results/AchievementHub.h"

#include "Software/Code/progress/files/NativeSettings.h"
#include "Software/Code/progress/files/ProgressFile.h"
#include "Software/Code/progress/files/ProgressScripts.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"

gml::GMLValue* achievement_unlock(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* number)
{
    using qwv2::catalogue::GlobalSlot;
    int32_t n = gml::arg_int(number);
    // The range test comes first, so the flag array is never indexed outside 0 to 28.
    if (n >= 0 && n < 29 && qwv2::progress::progress_number(GlobalSlot::achievements, n) == 0.0) {
        gml::value_set_real(qwv2::progress::progress_element(GlobalSlot::achievements, n), 1.0);
        achievement_stats_save(result, self, other);
    }
    // Reached even if the flag was already set, so a repeated unlock is reported again without
    // another save.
    return platform_achievement_set(result, number);
}
