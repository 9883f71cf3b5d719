// The route walker scene. The walker (objSceneRouteWalker, object 1016)
// waits 60 steps, plays its first animation (switching the overlay prop's
// frame near its end), turns and walks its route (a diagonal to (208, 388),
// a stop for its second animation, up, right, up, left) with the camera on
// it, swings the nearest swinging door shut once above y 288 and walks at 2
// from there, and is removed at the route's end. The overlay prop (1008)
// draws sprite 1690 over itself. The resting player (1017) lies at the tilt
// of the tilted prop and, once no walker is left, asks the game controller
// for the closing fade into room 81, kept slow.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneRouteWalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneRouteWalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneRouteWalker_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneRouteWalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneOverlayProp_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneOverlayProp_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneRestingPlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneRestingPlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
