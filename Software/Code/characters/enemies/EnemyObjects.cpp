/*
 * Forwards the create and step events of one enemy kind to the common_kind scripts, passing self
 * alone.
 */
#include "Software/Code/characters/enemies/EnemyObjects.h"

#include "Software/Code/characters/enemies/CommonKind.h"

void objEnemyCommonKind_Create(gml::GMLInstance* self, gml::GMLInstance*) { common_kind_create(self); }
void objEnemyCommonKind_Step(gml::GMLInstance* self, gml::GMLInstance*) { common_kind_step(self); }
