#include "Software/Code/base/GameRoles.h"

#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"

namespace {

using qwv2::catalogue::ToIndex;

using qwv2::catalogue::GlobalSlot;

constexpr int32_t kViewRectangleGlobals[] = {ToIndex(GlobalSlot::camera_left), ToIndex(GlobalSlot::camera_top),
                                             ToIndex(GlobalSlot::camera_width), ToIndex(GlobalSlot::camera_height)};

// The pause room is the neutral room: the level timer stands still there and
// entering it keeps the level's atlas. The game controller opens the pause
// screen; the screen shake lives in its script global; the start-up screen
// raises the window flag; the camera globals are the views' rectangles. The game data names no other room, sprite or
// font for a role: those roles name nothing.
constexpr QWV2GameRoles kRoles = {
    .neutralRoom = ToIndex(qwv2::catalogue::RoomId::rmPause),
    .keptRoom = -1,
    .viewKeepingRooms = {},
    .flushRooms = {},
    .preloadedSprites = {},
    .preloadedFonts = {},
    .defaultFont = -1,
    .pauseObject = ToIndex(qwv2::catalogue::ObjectId::objGameController),
    .fullWindowGlobal = ToIndex(qwv2::catalogue::GlobalSlot::window_flag),
    .shakeGlobal = ToIndex(qwv2::catalogue::GlobalSlot::screen_shake),
    .viewRectangleGlobals = kViewRectangleGlobals,
};

}  // namespace

const QWV2GameRoles& qwv2_game_roles() { return kRoles; }
