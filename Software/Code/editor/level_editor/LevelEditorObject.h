// The level editor object: one instance in the editor room holds the
// editor's state and its tables. Its create event starts a new level with
// the level settings dialog open in Level mode; its room start clears the
// play room a test run may have left.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelEditor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
