// The walk-and-talk point (objWalkAndTalkPoint, 1649): a marker bobs at its
// left until the player, touching it 12 pixels to its left, presses the
// confirm action. The player is hidden and a walking figure made in its
// place walks up to y 248 and right to x 352, turns down, plays its five
// frames, speaks fourteen lines with the prop (each side animating while it
// speaks, the camera on the speaker), plays back, walks back to the player
// and hands over: the player shows again facing the way the figure faced,
// the figure goes and the scene's trigger flag is set. Its create is shared
// with the marked talk spot (2232).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void walk_talk_create(gml::GMLInstance* self, gml::GMLInstance* other);
void walk_talk_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void walk_talk_press(gml::GMLInstance* self, gml::GMLInstance* other);
void walk_talk_step(gml::GMLInstance* self, gml::GMLInstance* other);
