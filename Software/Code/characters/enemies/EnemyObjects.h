// The create and step handlers of the common enemy kind: its own create and
// step scripts.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEnemyCommonKind_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyCommonKind_Step(gml::GMLInstance* self, gml::GMLInstance* other);
