// objPlayerRiser (object 1067), the character with the lying start: in rooms
// 92 and 326 it begins the level lying face down (sprite 1806) and gets up
// by itself, 60 steps still and then frames 0 to 25 at 0.125 a step, after
// which the game takes a checkpoint; in room 92 it awards achievement 20
// while the room holds no enemy, knocked-down enemy or enemy bullet and no
// item was spawned or taken since the lying start; in room 99 it starts in
// sprite 1929, in which it cannot pick up or throw. Its step frame is the
// rolling character's with contact tested first and an exit walk that
// animates whenever the sprite is not running.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create with 12 shots and a countdown of 60 (sprite 1929 as
// the base sprite in room 99), then played-character number 10.
void objPlayerRiser_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The achievement check, the lying start (which ends the step), or the frame.
void objPlayerRiser_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Glow, legs (sprite 76) and body.
void objPlayerRiser_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The camera on the character; in rooms 92 and 326, once until the level
// state is reset and not while the pause screen is open, the lying start.
void objPlayerRiser_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
// Pick up or throw with control 1, except in sprite 1929.
void objPlayerRiser_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
