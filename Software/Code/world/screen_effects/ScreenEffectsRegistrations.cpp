// The screen and scene effects subsystem's tables: the two trail effects.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/screen_effects/TrailEffects.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kScreenEffectsEvents[] = {
    // The trail over view 0 and the trail over the whole room.
    {objTrailEffect, gml::kEventCreate, 0, trail_effect_create},
    {objTrailEffect, gml::kEventStep, gml::kStepNormal, trail_effect_step},
    {objTrailEffect, gml::kEventDraw, 0, trail_effect_draw},
    {objTrailEffect, gml::kEventOther, gml::kOtherRoomEnd, trail_effect_room_end},
    {objRoomTrailEffect, gml::kEventCreate, 0, room_trail_effect_create},
    {objRoomTrailEffect, gml::kEventStep, gml::kStepNormal, room_trail_effect_step},
    {objRoomTrailEffect, gml::kEventDraw, 0, room_trail_effect_draw},
    {objRoomTrailEffect, gml::kEventOther, gml::kOtherRoomEnd, trail_effect_room_end},
};

}  // namespace

SubsystemTables screen_effects_registrations() { return {"screen_effects", kScreenEffectsEvents, {}}; }

}  // namespace qwv2
