// The tables of menus/hud/: the stand-alone HUD display's events.
#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/hud/HudDisplay.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kHudEvents[] = {
    // The stand-alone HUD display (object 308).
    {objHudDisplay, gml::kEventCreate, 0, objHudDisplay_Create},
    {objHudDisplay, gml::kEventDraw, 0, objHudDisplay_Draw},
};

}  // namespace

SubsystemTables hud_registrations() { return {.name = "hud", .events = kHudEvents}; }

}  // namespace qwv2
