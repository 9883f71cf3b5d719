// The scene shooter (objSceneShooter, object 2170): an armed figure that
// stands still and every 15 to 30 steps looks for the nearest scene walker
// (2172) or, with none left, the player; a target nearer than 320 pixels
// and in sight turns it, and with its weapon ready it fires eight enemy
// bullets over 12 degrees (eight impacts at a second-kind wall right at the
// muzzle instead), a shake and one spent piece sideways. Once the level's
// objective is done it does nothing, and a room entered after that shows
// it in its other pose.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_shooter_create(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_shooter_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_shooter_step(gml::GMLInstance* self, gml::GMLInstance* other);
