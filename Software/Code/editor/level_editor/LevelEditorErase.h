// The level editor's right button: held, it erases what lies under the
// pointer in the current mode (items, markers, tiles of the category's
// layer, wall pieces with their joint tiles rebuilt after each, enemies);
// pressed, it turns a wall to its other orientation, turns the next item,
// marker or enemy by 90 degrees, or removes one enemy.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelEditor_RightHeld(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_RightPressed(gml::GMLInstance* self, gml::GMLInstance* other);
