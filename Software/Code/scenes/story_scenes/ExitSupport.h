// What the level exits of the story scenes share beside the level
// controller's own request (progress/controller/LevelExitRequest.h): the
// test that the level's enemies are all gone and the player's moves.
#pragma once

#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// No standing and no knocked-down enemy left.
bool no_enemies_left();
// Moves the player's x and y by the amounts, through their setters.
void move_player(gml::GMLInstance* player, double dx, double dy);
// Adds to an own variable of the instance.
void add_to(gml::GMLInstance* instance, catalogue::VariableId variable, double amount);

}  // namespace qwv2::story
