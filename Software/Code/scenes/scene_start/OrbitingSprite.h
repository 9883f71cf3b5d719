// objOrbitingSprite (object 1027): a small animated sprite that keeps
// steering toward its target (the instance that made it), at most at speed
// 2, so that it overshoots and circles it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objOrbitingSprite_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Without a live target it drifts on as it moves.
void objOrbitingSprite_Step(gml::GMLInstance* self, gml::GMLInstance* other);
