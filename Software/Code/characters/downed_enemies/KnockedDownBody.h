// What a knocked-down body does while it lies: objEnemyDowned (80) and the
// door's knocked body (78) share it. It slides with the blow's momentum and
// settles against walls (turned to a multiple of 90 degrees, swapped to the
// wall pose of its family, back to the floor pose when the turned heading
// proves open); against a wall a player bullet kills it (one "600pts", the
// corpse of one or of two or more bullets, every overlapping bullet caught)
// and the player's melee attack finishes it ("800pts"; sprite 3264 is
// never finished by melee). The draw turns the body by direction - 180.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void downed_body_step(gml::GMLInstance* self, gml::GMLInstance* other);
void downed_body_bullet_collision(gml::GMLInstance* self, gml::GMLInstance* other);
void downed_body_draw(gml::GMLInstance* self, gml::GMLInstance* other);
