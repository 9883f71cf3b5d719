// The event handlers of the enemy objects built so far: the two chasers run
// the pathing create script and the chaser step, the common kind its own
// create and step scripts.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEnemyChaser_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyChaser_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyCommonKind_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyCommonKind_Step(gml::GMLInstance* self, gml::GMLInstance* other);
