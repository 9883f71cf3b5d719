// The test play's export: the floor the editor shows is written to two
// files under "savedata:" (B + ".play", the instances as the play room must
// create them, and B + ".tiles"), the play room is set up from template
// room 152 with the loader at (0, 0) and the character's choice screen,
// and the game goes through the level title card (room 5) into it.
//
// One play room serves every test play: it is made once and reset to the
// template at each export, so exporting again and again adds no rooms.
// The level's name becomes part of a file name: only letters, digits,
// space, "-" and "_" of it are used.
#pragma once

#include <string>

namespace gml {
class GMLInstance;
}  // namespace gml

// Self is the editor: the whole export and the change to room 5.
void testplay_export(gml::GMLInstance* self);
// Writes B + ".play" and, through testplay_write_tiles, B + ".tiles";
// sets testplay_play_file and testplay_tiles_file.
void testplay_write(gml::GMLInstance* self, const std::string& base);
void testplay_write_tiles(gml::GMLInstance* self, const std::string& base);

namespace qwv2::editor {

// The level name as a file name: the characters a file name may safely
// hold (letters, digits, space, "-", "_"), every other dropped.
std::string testplay_file_name(const std::string& level_name);

// The instance file's text: six lines per instance (object to create, x,
// y, sprite, angle, frame) for the player marker, start marker, walls,
// doors (25 at x - 4, 26 at y - 4, other kinds none), obstacles, object
// markers and enemy markers, in that order; a marker writes its
// spawn_object.
std::string testplay_instances_text();

// The exported area around walls and markers, on the 32-pixel grid.
struct TestPlayArea {
    double left, top, right, bottom;
};
TestPlayArea testplay_area(double room_width, double room_height);

}  // namespace qwv2::editor
