// The shooter of the red-pulse scene (objSceneShooter, object 1788): still
// on its first frame until the director sets its trigger_mode to 1; then it
// plays its animation once at 0.2 a step and, on the one step whose advance
// carries the frame past 2 (landing on 2 exactly is not past it), fires one
// enemy bullet straight up and drifts up together with the drift props.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneShooter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneShooter_Step(gml::GMLInstance* self, gml::GMLInstance* other);
