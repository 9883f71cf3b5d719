// The stream weapon's shot (objMouseGunShot, 326) and the sparks it throws
// (objShotSpark, 327). A shot turns its image toward the shot fired before
// it by the same shooter (its prev_shot), so that one stream reads as one
// band; it swells, flickers between white and orange, throws a spark one
// step in three, ends 30 steps after it was made (the shared destroy at
// alarm 0) or bursts into sparks and burst effects at a door, a wall or an
// obstacle. A spark spins, slows and ends with its animation. Neither draws
// itself: the shot glow layer draws them.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMouseGunShot_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objMouseGunShot_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The collision with a swing door, a secondary wall or a solid obstacle.
void objMouseGunShot_HitWall(gml::GMLInstance* self, gml::GMLInstance* other);
void objShotSpark_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objShotSpark_Step(gml::GMLInstance* self, gml::GMLInstance* other);
