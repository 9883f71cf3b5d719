// The floor-part copy tool (made after an added floor's copy question is
// answered YES): a left drag begun in the 160-pixel strip at the room's
// right edge marks a rectangle on the 16-pixel grid and collects the tiles
// wholly inside it and the walls and placed items whose origin lies inside
// it; while the right button is held the part follows the pointer, and its
// release pastes it, keeping only the pasted part on the floor. A paste is
// refused unless the whole pasted rectangle lies inside the world view
// (left of the palette panel). Self is the tool.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void floor_copy_create(gml::GMLInstance* self, gml::GMLInstance* other);
void floor_copy_step(gml::GMLInstance* self, gml::GMLInstance* other);
void floor_copy_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void floor_copy_left_press(gml::GMLInstance* self, gml::GMLInstance* other);
void floor_copy_right_press(gml::GMLInstance* self, gml::GMLInstance* other);
void floor_copy_left_release(gml::GMLInstance* self, gml::GMLInstance* other);
void floor_copy_right_release(gml::GMLInstance* self, gml::GMLInstance* other);
