// What the level exits of the story scenes share: the level controller they
// ask, the path of a track as the controller plays it, and the test that
// the level's enemies are all gone.
#pragma once

#include <string>

#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// The first objGameController instance, null when the room has none (an
// exit then asks nobody and the room stays).
gml::GMLInstance* level_controller();
// working_directory followed by the file name ("\Ashfall.mp3").
std::string track_path(const char* file);
// Writes the track path into the controller's track of the coming scene.
void set_exit_track(gml::GMLInstance* controller, const char* file);
// No standing and no knocked-down enemy left.
bool no_enemies_left();
// Moves the player's x and y by the amounts, through their setters.
void move_player(gml::GMLInstance* player, double dx, double dy);
// Adds to an own variable of the instance.
void add_to(gml::GMLInstance* instance, catalogue::VariableId variable, double amount);

}  // namespace qwv2::story
