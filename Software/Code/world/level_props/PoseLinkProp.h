// The prop tied to a player character's starting pose in room 63
// (objPoseLinkProp): it plays its first frames and makes the first
// character of object 763 show the same frame; once the game controller's
// transition timer reaches 180 it switches the character to its follow-on
// animation (sprite 1384), plays that to frame 22 and hands control back
// with sprite 1243, 3 px lower. At creation it centres the camera on the
// player and moves itself 1 px up.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void pose_link_create(gml::GMLInstance* self, gml::GMLInstance* other);
void pose_link_step(gml::GMLInstance* self, gml::GMLInstance* other);
