// The scene visitor, objRunSceneController (object 999): it runs its room's
// scene by itself: in from beyond the right edge to the waypoint, a looping
// gesture there, up to the scene's listener, eleven dialogue parts with its
// poses and flashes between them, back down to the height it came at, off
// the left edge, and the level controller's change to room 5 with
// "\Dash.mp3".
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Beyond the right edge facing left, 120 steps before the scene starts.
void objSceneVisitor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The scene's states in ascending order; a waypoint, listener, flash
// overlay or level controller the room lacks skips what reads it.
void objSceneVisitor_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs and body, each after its shadow, and the overlays of two poses.
void objSceneVisitor_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
