/*
 * Adds up the seven score parts with script arithmetic, divides the sum by the current level's
 * target and turns the ratio into a letter. The caller's score_ratio serves as the working slot:
 * it holds the plain sum first and the ratio afterwards.
 */
#include "Software/Code/state/scores/LevelGrade.h"

#include <iterator>

#include "Software/Code/state/scores/ScoreValues.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The score parts, in the order the results screen adds them up.
constexpr GlobalSlot kScoreParts[] = {
    GlobalSlot::score_kills,    GlobalSlot::score_combo,      GlobalSlot::score_flexibility, GlobalSlot::score_mobility,
    GlobalSlot::score_boldness, GlobalSlot::score_time_bonus, GlobalSlot::score_special,
};
static_assert(std::size(kScoreParts) == 7);

// Bounds must stay in falling order, since the search stops at the first one reached.
struct GradeBound {
    double atLeast;
    const char* grade;
};

// The first bound the ratio reaches gives the grade; below the last, "F".
constexpr GradeBound kGradeBounds[] = {
    {0.9, "S"},  {0.7, "A+"}, {0.65, "A"}, {0.6, "A-"},  {0.55, "B+"}, {0.5, "B"},   {0.45, "B-"},
    {0.4, "C+"}, {0.35, "C"}, {0.3, "C-"}, {0.25, "D+"}, {0.2, "D"},   {0.15, "D-"}, {0.1, "F"},
};
constexpr const char* kLowestGrade = "F";

// A ratio of 0.68 misses 0.9 and 0.7, reaches 0.65 and gives "A".
const char* grade_of(const GMLValue* ratio)
{
    for (const GradeBound& bound : kGradeBounds)
        if (gml::value_greater_equal_real(ratio, bound.atLeast)) return bound.grade;
    return kLowestGrade;
}

}  // namespace

gml::GMLValue* level_grade(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    Value sum;
    gml::value_copy(sum.get(), global(kScoreParts[0]));
    for (size_t i = 1; i < std::size(kScoreParts); ++i) {
        Value next;
        gml::value_add(next.get(), sum.get(), global(kScoreParts[i]));
        gml::value_copy(sum.out(), next.get());
    }
    gml::GMLValue* ratio = slot(self, VariableId::score_ratio);
    gml::value_set(ratio, sum.get());

    const gml::GMLValue* target =
        qwv2::scores::global_element(GlobalSlot::level_score_targets, global_number(GlobalSlot::current_level));
    // The test keeps the reciprocal below from dividing by zero. A level without a target element
    // takes the other branch too, where the ratio 1 earns "S". A sum of 34000 against 50000 gives
    // 0.68.
    if (target != nullptr && gml::value_greater_real(target, 0.0)) {
        Value scaled;
        gml::value_multiply_real(scaled.get(), ratio, 1.0 / gml::value_number(target));
        gml::value_set(ratio, scaled.get());
    } else {
        gml::value_set_real(ratio, 1.0);
    }
    return gml::value_init_string(result, TxString(grade_of(ratio)));
}
