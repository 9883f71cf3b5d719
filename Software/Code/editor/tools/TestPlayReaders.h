// The test-play readers: they rebuild the exported floor in the play room
// from the instance file (named by testplay_instances_file) and a tile file.
// A position read becomes (x - testplay_left + 32, y - testplay_top + 32).
// Records naming an object, sprite or background the loaded tables do not
// hold are skipped, and so are records of objects a level may not hold
// (anything but the characters' player and scene-start objects, walls,
// doors, obstacles, the children of the sight blocker and the scene actors,
// the enemy palette's and the object browser's objects;
// one message says how many), as are records with a line that is not a number and a
// record cut short (TestPlayRecords.h); a file that does not open gives
// nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gml {
class GMLInstance;
}  // namespace gml

// Creates each recorded instance (its create event runs first), then sets
// its sprite, direction, frame and, for children of 39 and 1585, its
// image_angle (a scene actor's companion_id instance too); a scene-start
// controller turns the first companion piece (766). created_id of self
// names the instance last made.
void testplay_read_instances(gml::GMLInstance* self, gml::GMLInstance* other);
// Adds each recorded tile to the room: 16 x 16, or 8 x 8 at depth -99 and
// below. The name has ".qwv" replaced by ".tiles".
void testplay_read_tiles(gml::GMLInstance* self, gml::GMLInstance* other, const std::string& name);

namespace qwv2::editor {

// The same over a file's text (the readers read the file, then these).
// The number of records skipped as objects a level may not hold.
int32_t testplay_create_instances(gml::GMLInstance* self, std::string_view text);
void testplay_add_tiles(std::string_view text);

}  // namespace qwv2::editor
