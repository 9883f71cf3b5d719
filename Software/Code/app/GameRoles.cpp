#include "Software/Code/app/GameRoles.h"

namespace {

// The game controller opens the pause screen; the screen shake lives in
// global 79. The rooms, sprites and fonts named by role are filled in with
// the game's rooms and resources.
constexpr QWV2GameRoles kRoles = {
    .neutralRoom = -1,
    .keptRoom = -1,
    .viewKeepingRooms = {},
    .flushRooms = {},
    .preloadedSprites = {},
    .preloadedFonts = {},
    .defaultFont = -1,
    .pauseObject = 38,
    .fullWindowGlobal = -1,
    .shakeGlobal = 79,
};

}  // namespace

const QWV2GameRoles& qwv2_game_roles() { return kRoles; }
