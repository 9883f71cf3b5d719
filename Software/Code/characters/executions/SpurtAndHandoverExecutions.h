// Three executions of patterns of their own. objExecutionSingleSpurt (2107)
// steps 0.2 a frame, spurts once sideways 12 px ahead as its frame reaches
// 4 and past frame 7 leaves an animated corpse. objExecutionFlungCorpse
// (1290), played by the runtime at 0.2, strikes at frame 5 by flinging the
// victim's body off as a sliding corpse and hands back at its animation
// end. objExecutionSceneHandover (1844), made by a scene object, steps 0.1
// a frame on top of the runtime's animation and at frame 8 hands over to a
// new playable character of object 1347 41 px ahead, with no corpse and no
// points.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objExecutionSingleSpurt_Step(gml::GMLInstance* self, gml::GMLInstance* other);

void objExecutionFlungCorpse_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionFlungCorpse_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionFlungCorpse_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionFlungCorpse_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);

void objExecutionSceneHandover_Step(gml::GMLInstance* self, gml::GMLInstance* other);
