/*
 * Compares every level's high score with 70 percent of its target and unlocks the achievement when
 * none falls short.
 */
#include "Software/Code/menus/results/ScoreTargetCheck.h"

#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

constexpr int kLevels = 27;
constexpr double kTargetShare = 0.7;
constexpr double kScoreTargetAchievement = 3;

}  // namespace

gml::GMLValue* score_target_achievement_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    set(self, VariableId::flag, 1);
    // The loop runs on after a miss, so i ends at 27 whatever the outcome.
    for (int i = 0; i < kLevels; ++i) {
        set(self, VariableId::i, i);
        const auto element = static_cast<uint32_t>(i);
        Value needed(gml::value_number(gml::value_element_get(global(GlobalSlot::level_score_targets), element)) *
                     kTargetShare);
        // Only a strictly lower score fails: with a target of 10000, 6999 clears the flag and 7000
        // leaves it.
        if (gml::value_less(gml::value_element_get(global(GlobalSlot::high_scores), element), needed.get()))
            set(self, VariableId::flag, 0);
    }
    set(self, VariableId::i, kLevels);
    if (get(self, VariableId::flag) == 1) {
        Value number(kScoreTargetAchievement);
        achievement_unlock(result, self, other, number.get());
    }
    // The caller gets 0 whether or not the unlock ran.
    return gml::value_init_real(result, 0.0);
}
