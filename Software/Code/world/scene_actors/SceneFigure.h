// The scene figure (objSceneFigure, object 159): a still figure placed in
// story rooms, drawn by the runtime's default drawing. Its create stops its
// animation; in room 9 it hides the scene markers (object 165) and faces
// down; in room 242 it hides the markers and takes their solidity away, and
// hides itself. Elsewhere the markers stay as they are.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::scene_figure {

void scene_figure_create(gml::GMLInstance* self, gml::GMLInstance* other);

}  // namespace qwv2::scene_figure
