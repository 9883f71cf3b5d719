// The level editor's left-button release: it lets go of a marker moved with
// Ctrl, fills a dragged tile rectangle (and walls it in with the room tool),
// and lays a dragged wall run or wall box, a new piece giving way where a
// piece of its orientation already stands, then rebuilds the joint tiles.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelEditor_LeftRelease(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::editor {

// The wall objects of a room or wall box by wall kind: along the sides and
// along the top and bottom.
struct BoxWalls {
    double vertical, horizontal;
};
BoxWalls box_walls(double wall_kind);

}  // namespace qwv2::editor
