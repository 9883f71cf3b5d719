// Whether a room still holds anyone to fight: the test the level exits, the
// room-clear collectibles and the room's other exits share, so that every
// one of them opens at the same moment.
#pragma once

namespace qwv2::characters {

// No standing enemy (the enemy family), no knocked-down enemy and no
// extra hostile left: the room is clear.
bool room_is_clear();

// No standing and no knocked-down enemy: what a touch of an exit checks
// once its step has already closed it for an extra hostile.
bool no_enemies_left();

}  // namespace qwv2::characters

namespace qwv2::characters {

// The collectibles' test: no standing enemy, no enemy bullet and no
// knocked-down enemy; with `variants`, no instance of the player-side
// variant family either.
bool room_clear_of_fire(bool variants);

}  // namespace qwv2::characters
