/*
 * Puts five static_ variables of the calling instance back to fixed starting values, whatever they
 * held before.
 */
#include "Software/Code/scenes/story_scenes/LevelCountersReset.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

// The steps a static frame is held at the start.
constexpr double kLevelCountersStaticHold = 3;

}  // namespace

// Writes to self alone and ignores the second instance, so it can be run again at any time to
// restart the counters.
gml::GMLValue* level_counters_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using gml::script::set;
    using qwv2::catalogue::VariableId;
    set(self, VariableId::static_x, 0);
    set(self, VariableId::static_y, 0);
    set(self, VariableId::static_frame, 0);
    set(self, VariableId::static_hold, kLevelCountersStaticHold);
    set(self, VariableId::static_time, 0);
    return gml::value_init_real(result, 0);
}
