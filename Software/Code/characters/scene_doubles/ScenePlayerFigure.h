// objScenePlayerFigure (1750): a player figure without control or
// animation; the story-scene controller that uses it sets its sprite,
// angle and position.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// has_control = 0; image_speed = 0.
void objScenePlayerFigure_Create(gml::GMLInstance* self, gml::GMLInstance* other);
