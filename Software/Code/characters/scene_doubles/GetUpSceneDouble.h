// objGetUpSceneDouble (object 1320): placed in a scene room where
// objPlayerGunner (324) would stand. With the camera on a point 30 right of
// and 16 above it, it plays dialogues 5 to 9 one after the other; then it
// gets up (frames to 5 at 0.2 a step, knocking away the objKnockedProp (1309)
// props it touches once past frame 2), changes to sprite 533, turns to face
// left, walks left to x 336 and there is replaced by objPlayerGunner showing
// sprite 533. From the get-up on the camera follows the double itself. Its
// draw is the runtime's default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0, state 0, push_pending 1, has_control 0, ammo 0.
void objGetUpSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The dialogues, the get-up, the turn, the walk and the camera, in order.
void objGetUpSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);
