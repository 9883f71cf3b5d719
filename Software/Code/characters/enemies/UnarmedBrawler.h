// The unarmed brawler's handlers (objUnarmedBrawler, 42): its create, the
// step that runs its behaviour script (BrawlerStep) only while no dead body
// lies in the room and a player character exists, and the end of its punch,
// which mirrors the body and holds the fighting stance on frame 1.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void brawler_create(gml::GMLInstance* self, gml::GMLInstance* other);
void brawler_step_gate(gml::GMLInstance* self, gml::GMLInstance* other);
void brawler_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
