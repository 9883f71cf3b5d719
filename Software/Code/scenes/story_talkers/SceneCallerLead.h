// objSceneCallerLead (object 2128): the caller of the walk-out scene, drawn
// as legs under a body. It comes in from 64 pixels above its place (down to
// y 32, left to x 400, down-left to x 288 or y 144, then left and down to
// (232, 184)), turns toward (208, 186) and after 20 steps works the nearest
// frame prop (object 2122) up to its frame 4, talks through dialogues 0 to
// 11, plays the work backwards (the partner, 2127, sent off from its state
// 4), hands the scene to the room's resident (2126, its scene_state 1) and
// walks out over the top edge to y -48. While it comes in the camera keeps
// between it and its partner; from the prop on, beside the resident. The
// pushable props (2123) it walks into slide away. A partner, resident or
// prop the room lacks skips only what reads it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneCallerLead_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The camera, the room's camera limits, the pushes, then the sequence's
// blocks in order, each testing the state afresh.
void objSceneCallerLead_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs sprite 299 at step_cycle under the body, both shadows first.
