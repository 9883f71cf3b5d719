// objBodyDragger (object 1461): the character that carries a dead body off
// to close a scene. It walks the path its creator gave it to the body,
// picks the body up (sprite 2591 up to frame 11, turning toward it), drags
// it along the motion grid toward (576, 208) 30 px ahead of itself, leaving
// drops behind every body, and 150 steps into the drag ends the scene:
// achievement 11's check, "\Ashfall.mp3", and a slow closing toward room 67
// with room 286 next, while the view drifts upward ever faster and the new
// track fades in with the closing. A missing body or game controller leaves
// its uses out.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objBodyDragger_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objBodyDragger_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs (sprite 76) and body, each over its shadow, turned by body_angle.
void objBodyDragger_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
