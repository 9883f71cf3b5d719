// objStrikerSceneAnchor (object 1469): the anchor placed where the player
// stands in the strike scene. Its create puts objSceneStriker (1472) at its
// own position and angle; it then stays where it is, drawn with the shared
// shadowed draw, and the scene's walking shooter reads its position.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0; the striker made at its position, with its angle.
void objStrikerSceneAnchor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
