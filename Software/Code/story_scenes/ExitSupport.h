// What the level exits of the story scenes share beside the level
// controller's own request (progress/controller/LevelExitRequest.h): the
// track of the coming scene, the test that the level's enemies are all gone
// and the player's moves.
#pragma once

#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// Writes the track path into the controller's track of the coming scene.
void set_exit_track(gml::GMLInstance* controller, const char* file);
// No standing and no knocked-down enemy left.
bool no_enemies_left();
// Moves the player's x and y by the amounts, through their setters.
void move_player(gml::GMLInstance* player, double dx, double dy);
// Adds to an own variable of the instance.
void add_to(gml::GMLInstance* instance, catalogue::VariableId variable, double amount);

}  // namespace qwv2::story
