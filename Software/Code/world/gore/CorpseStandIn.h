// Least form of the enemy corpse (objEnemyCorpse, 51) until the gore
// subsystem completes it: it lies still at its frame and draws its sprite.
// It has its own create, step and draw so that it takes none of the weapon
// parent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEnemyCorpse_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyCorpse_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyCorpse_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
