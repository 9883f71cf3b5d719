/*
 * Walks the 27 levels and keeps the verdict in the caller's flag: it starts at 1, and one level
 * that falls short clears it for good. The achievement is unlocked only if flag is still 1 after
 * the loop.
 */
#include "Software/Code/results/ScoreTargetCheck.h"

#include "Software/Code/results/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr int kTargetLevels = 27;
constexpr double kTargetShare = 0.7;
constexpr double kScoreTargetAchievement = 3;

}  // namespace

gml::GMLValue* score_target_achievement_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace gml::script;
    using qwv2::catalogue::GlobalSlot;
    using qwv2::catalogue::VariableId;
    set(self, VariableId::flag, 1);
    set(self, VariableId::i, 0);
    // A miss does not end the loop, so the caller's i stands at 27 afterwards, whatever the
    // verdict.
    for (int level = 0; level < kTargetLevels; ++level) {
        // The script's less-than: strings against strings, else numbers.
        GMLValue* best = gml::value_element_get(global(GlobalSlot::high_scores), static_cast<uint32_t>(level));
        Value share(value_number(
                        gml::value_element_get(global(GlobalSlot::level_score_targets), static_cast<uint32_t>(level))) *
                    kTargetShare);
        // With a target of 1000 the share is 700, so a best of 699 clears the flag and a best of
        // 701 leaves it alone.
        if (gml::value_less(best, share)) set(self, VariableId::flag, 0);
        set(self, VariableId::i, get(self, VariableId::i) + 1);
    }
    Value ignored;
    if (get(self, VariableId::flag) == 1)
        achievement_unlock(ignored.out(), self, other, Value(kScoreTargetAchievement));
    return gml::value_init_real(result, 0);
}
