#include "Software/Code/app/GameRoles.h"

#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"

namespace {

using qwv2::catalogue::ToIndex;

// The pause room is the neutral room: the level timer stands still there and
// entering it keeps the level's atlas. The game controller opens the pause
// screen; the screen shake lives in its script global; the start-up screen
// raises the window flag. The game data names no other room, sprite or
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
};

}  // namespace

const QWV2GameRoles& qwv2_game_roles() { return kRoles; }
