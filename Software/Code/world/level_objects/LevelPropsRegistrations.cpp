// The tables of the small level props with events of their own (their
// shadowed draws are in the shared level-object table).
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/level_objects/FlashProp.h"
#include "Software/Code/world/level_objects/SmallLevelProps.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objGlowPulseProp, gml::kEventCreate, 0, glow_pulse_prop_create},
    {objGlowPulseProp, gml::kEventDraw, 0, glow_pulse_prop_draw},
    {objRandomFrameProp, gml::kEventCreate, 0, random_frame_prop_create},
    {objFlashProp, gml::kEventCreate, 0, flash_prop_create},
    {objFlashProp, gml::kEventStep, gml::kStepNormal, flash_prop_step},
    {objFlashProp, gml::kEventDraw, 0, flash_prop_draw},
};

}  // namespace

SubsystemTables level_props_registrations() { return {"level_objects props", kEvents, {}, {}, {}}; }

}  // namespace qwv2
