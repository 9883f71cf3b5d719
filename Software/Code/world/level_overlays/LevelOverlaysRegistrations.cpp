// The level overlays' tables: the restart prompt's drawer, the obstacle
// draw layer, the speed streak, the smoke streaks, the darkening overlays,
// the shade overlay, the spot-ring light and the passer backdrops.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/DarkeningOverlays.h"
#include "Software/Code/world/level_overlays/ObstacleDrawLayer.h"
#include "Software/Code/world/level_overlays/PasserBackdrops.h"
#include "Software/Code/world/level_overlays/RestartPromptDrawer.h"
#include "Software/Code/world/level_overlays/ShadeOverlay.h"
#include "Software/Code/world/level_overlays/SmokeStreaks.h"
#include "Software/Code/world/level_overlays/SpeedStreak.h"
#include "Software/Code/world/level_overlays/SpotRingLight.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // The restart prompt's drawer: the room at a third of a surface three
    // times its size under pulsing corners, the HUD and the frame's end.
    {objRestartPromptDrawer, gml::kEventCreate, 0, objRestartPromptDrawer_Create},
    {objRestartPromptDrawer, gml::kEventStep, gml::kStepNormal, objRestartPromptDrawer_Step},
    {objRestartPromptDrawer, gml::kEventOther, gml::kOtherRoomStart, objRestartPromptDrawer_RoomStart},
    {objRestartPromptDrawer, gml::kEventOther, gml::kOtherRoomEnd, objRestartPromptDrawer_RoomEnd},
    {objObstacleDrawLayer, gml::kEventDraw, 0, obstacle_draw_layer_draw},
    // The speed streak (its outside-room event is the shared destroy-self).
    {objSpeedStreak, gml::kEventCreate, 0, speed_streak_create},
    {objSpeedStreak, gml::kEventStep, gml::kStepNormal, speed_streak_step},
    // The smoke streaks and their drifting puffs.
    {objSmokeStreakHorizontal, gml::kEventStep, gml::kStepNormal, smoke_streak_horizontal_step},
    {objSmokeStreakHorizontal, gml::kEventDraw, 0, smoke_streak_horizontal_draw},
    {objSmokeStreakVertical, gml::kEventStep, gml::kStepNormal, smoke_streak_vertical_step},
    {objSmokeStreakVertical, gml::kEventDraw, 0, smoke_streak_vertical_draw},
    // The overlays that darken a rectangle: the band, the tinted rectangle
    // (its create is the scene effects' phase at 0), the shade with its mask.
    {objDarknessBand, gml::kEventDraw, 0, darkness_band_draw},
    {objShadeOverlay, gml::kEventCreate, 0, shade_overlay_create},
    {objShadeOverlay, gml::kEventStep, gml::kStepNormal, shade_overlay_step},
    {objShadeOverlay, gml::kEventDraw, 0, shade_overlay_draw},
    {objShadeOverlay, gml::kEventOther, gml::kOtherRoomEnd, shade_overlay_room_end},
    // The spot-ring light.
    {objSpotRingLight, gml::kEventCreate, 0, spot_ring_light_create},
    {objSpotRingLight, gml::kEventDraw, 0, spot_ring_light_draw},
    // The passer backdrops, forward and reverse.
    {objPasserBackdrop, gml::kEventCreate, 0, passer_backdrop_create},
    {objPasserBackdrop, gml::kEventStep, gml::kStepNormal, passer_backdrop_step},
    {objPasserBackdrop, gml::kEventDraw, 0, passer_backdrop_draw},
    {objPasserBackdropReverse, gml::kEventCreate, 0, passer_backdrop_reverse_create},
    {objPasserBackdropReverse, gml::kEventStep, gml::kStepNormal, passer_backdrop_reverse_step},
    {objPasserBackdropReverse, gml::kEventDraw, 0, passer_backdrop_reverse_draw},
};

}  // namespace

SubsystemTables level_overlays_registrations() { return {"level_overlays", kEvents, {}, {}, {}}; }

}  // namespace qwv2
