// objWakingEnemy (1877): an enemy lying dormant in its resting animation
// until the player is in the upper part of the room (y below 512); 30
// steps later it rises (sprite 3262 stepped by hand to frame 14), turning
// toward the player at most 5 degrees a step, and stands up as an armed
// enemy (object 876, sprite 3231, 24 rounds) facing the way it turned. The
// count and the rising hold while the player is at y 512 or below. A
// player bullet kills it at any moment for "400pts".
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objWakingEnemy_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objWakingEnemy_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objWakingEnemy_BulletCollision(gml::GMLInstance* self, gml::GMLInstance* other);
