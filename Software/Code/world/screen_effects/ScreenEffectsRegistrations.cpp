// The tables of world/screen_effects/: the two trail effects and
// the five particle backdrops.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/screen_effects/ParticleBackdrops.h"
#include "Software/Code/world/screen_effects/TrailEffects.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties one event of an object, with its subtype number, to a handler, and each of the
// seven objects has four rows: create, step, draw and room end. Handlers are shared where objects
// behave alike, so a change to one reaches all objects listed with it: both trails end through
// trail_effect_room_end, and objPlacedMaroonBackdrop differs from objMaroonBackdrop in its draw
// alone. objDarkBackdrop mixes the sets, with the flashing create, the plain step and a room end
// of its own.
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
    // The particle backdrops: three creates and three steps serve the five.
    {objNeonBackdrop, gml::kEventCreate, 0, neon_backdrop_create},
    {objNeonBackdrop, gml::kEventStep, gml::kStepNormal, neon_backdrop_step},
    {objNeonBackdrop, gml::kEventDraw, 0, neon_backdrop_draw},
    {objNeonBackdrop, gml::kEventOther, gml::kOtherRoomEnd, particle_backdrop_room_end},
    {objMaroonBackdrop, gml::kEventCreate, 0, flashing_backdrop_create},
    {objMaroonBackdrop, gml::kEventStep, gml::kStepNormal, rolling_backdrop_step},
    {objMaroonBackdrop, gml::kEventDraw, 0, maroon_backdrop_draw},
    {objMaroonBackdrop, gml::kEventOther, gml::kOtherRoomEnd, particle_backdrop_room_end},
    {objDarkBackdrop, gml::kEventCreate, 0, flashing_backdrop_create},
    {objDarkBackdrop, gml::kEventStep, gml::kStepNormal, plain_backdrop_step},
    {objDarkBackdrop, gml::kEventDraw, 0, dark_backdrop_draw},
    {objDarkBackdrop, gml::kEventOther, gml::kOtherRoomEnd, dark_backdrop_room_end},
    {objPlacedMaroonBackdrop, gml::kEventCreate, 0, flashing_backdrop_create},
    {objPlacedMaroonBackdrop, gml::kEventStep, gml::kStepNormal, rolling_backdrop_step},
    {objPlacedMaroonBackdrop, gml::kEventDraw, 0, placed_maroon_backdrop_draw},
    {objPlacedMaroonBackdrop, gml::kEventOther, gml::kOtherRoomEnd, particle_backdrop_room_end},
    {objRedBackdrop, gml::kEventCreate, 0, plain_backdrop_create},
    {objRedBackdrop, gml::kEventStep, gml::kStepNormal, plain_backdrop_step},
    {objRedBackdrop, gml::kEventDraw, 0, red_particle_backdrop_draw},
    {objRedBackdrop, gml::kEventOther, gml::kOtherRoomEnd, particle_backdrop_room_end},
};

}  // namespace

// The array has static storage, so the returned tables may refer to it after this call ends. The
// empty braces leave the third member without entries. A new event row needs no change here,
// because the array's length follows from its initialiser.
SubsystemTables screen_effects_registrations() { return {"screen_effects", kScreenEffectsEvents, {}}; }

}  // namespace qwv2
