#include "Software/Code/state/tables/ChapterTables.h"

#include <iterator>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The score each level is graded against; 0: the level has no target.
constexpr double kScoreTargets[] = {
    0,      100000, 121000, 151000, 203000, 281000, 263000, 257000, 182000, 175000, 165000, 400000, 500000, 195000,
    200000, 225000, 400000, 305000, 234000, 229000, 400000, 265000, 296000, 223000, 360000, 0,      160000,
};
static_assert(std::size(kScoreTargets) == 27);
// The array's length; the element past the levels keeps the fill value.
constexpr int kTargetSlots = 28;
constexpr double kFillTarget = 100;

}  // namespace

gml::GMLValue* level_score_targets_init(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::GMLValue* targets = global(GlobalSlot::level_score_targets);
    for (int i = 0; i < kTargetSlots; ++i) gml::value_set_real(gml::value_element(targets, i), kFillTarget);
    if (self != nullptr) set(self, VariableId::loop_index, kTargetSlots);
    for (size_t level = 0; level < std::size(kScoreTargets); ++level)
        gml::value_set_real(gml::value_element(targets, static_cast<uint32_t>(level)), kScoreTargets[level]);
    return gml::value_init_real(result, 0.0);
}
