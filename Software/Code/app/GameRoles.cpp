#include "Software/Code/app/GameRoles.h"

#include "catalogue/Globals.h"
#include "catalogue/Objects.h"

namespace {

using qwv2::catalogue::ToIndex;

// The game controller opens the pause screen; the screen shake lives in its
// script global. The rooms, sprites and fonts named by role are filled in
// with the game's rooms and resources.
constexpr QWV2GameRoles kRoles = {
    .neutralRoom = -1,
    .keptRoom = -1,
    .viewKeepingRooms = {},
    .flushRooms = {},
    .preloadedSprites = {},
    .preloadedFonts = {},
    .defaultFont = -1,
    .pauseObject = ToIndex(qwv2::catalogue::ObjectId::objGameController),
    .fullWindowGlobal = -1,
    .shakeGlobal = ToIndex(qwv2::catalogue::GlobalSlot::screen_shake),
};

}  // namespace

const QWV2GameRoles& qwv2_game_roles() { return kRoles; }
