// The scene pickup item (objScenePickupItem, 1216): an item in a story room
// that floats still over its shadow until the scene makes it available
// (state 1); then it bobs, a marker sways 12 pixels to its right, and a
// confirm press from there takes it. Its create and left press are the
// marked pickups'.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_pickup_item_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_pickup_take(gml::GMLInstance* self, gml::GMLInstance* other);
