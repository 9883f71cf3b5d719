// What the game's application names by role: rooms, sprites, fonts, an
// object and script globals that its start-up and step treat specially.
// They are game data; one table holds them. A role whose resource the
// loaded data does not have names nothing.
#pragma once

#include <cstdint>
#include <span>

struct QWV2GameRoles {
    // Entering it neither switches the level atlas nor flushes; the level
    // timer stands still in it; it is made 270 pixels high.
    int32_t neutralRoom = -1;
    // Stays resident through flushes; it is made window-sized.
    int32_t keptRoom = -1;
    // Rooms whose views keep their shape (all others get 16:9 views).
    std::span<const int32_t> viewKeepingRooms;
    // Entering or leaving one of them flushes the caches.
    std::span<const int32_t> flushRooms;
    // Sprites whose atlas pages stay loaded for good.
    std::span<const int32_t> preloadedSprites;
    // Fonts loaded at start-up and kept.
    std::span<const int32_t> preloadedFonts;
    // The font of the saving indicator's notice.
    int32_t defaultFont = -1;
    // The object whose instances open the pause screen on a pause request.
    int32_t pauseObject = -1;
    // Script globals: the full-window flag and the screen-shake strength.
    int32_t fullWindowGlobal = -1;
    int32_t shakeGlobal = -1;
    // Script globals that are the views' rectangles, in the order left, top,
    // width, height: each is the room's per-view array of that measure
    // (element 0 is the game's camera), not a value of its own.
    std::span<const int32_t> viewRectangleGlobals;
};

// The game's table.
const QWV2GameRoles& qwv2_game_roles();
