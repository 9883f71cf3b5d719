// The creation of objGameController, the in-level controller that every
// level room holds: it builds the control prompts, removes a stale player
// file, prepares the level's walls and motion-planning grid, resets the
// level counters and gives the controller's transition, fade, cursor, HUD
// and view state their starting values.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objGameController_Create(gml::GMLInstance* self, gml::GMLInstance* other);
