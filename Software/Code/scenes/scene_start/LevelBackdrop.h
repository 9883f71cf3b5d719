// The animated backdrop of the room-edge controllers: a four-colour
// gradient over the view, 60 pixels beyond it on every side, whose corners
// drift through each controller's palette, under a tinted tiled pattern.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The draw of objLevelMusicWarm, objLevelMusicDark and
// objLevelMusicPlayerCheck, each with its row of the backdrop table.
void level_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::scene_start {

// The filled rectangle from the camera's corner less 60 to its far corner
// plus 60, with the corner colours top-left, top-right, bottom-right,
// bottom-left.
void draw_view_backdrop(double topLeft, double topRight, double bottomRight, double bottomLeft);

}  // namespace qwv2::scene_start
