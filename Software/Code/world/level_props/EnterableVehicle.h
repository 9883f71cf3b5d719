// The enterable vehicle (objEnterableVehicle, 1049): a level exit the player
// walks into once the level's scripted sequence is done. Its door swings
// open while the player is near and shuts when it walks away; a touch takes
// the player over, pulls it to the seat and hides it, and 31 steps after it
// is seated the level-end transition starts toward the next room with its
// music. A vehicle part (1050) is made with it at its place and angle.
// A next room that does not exist (a room outside the room tables) starts
// no transition: the player stays seated rather than be sent nowhere.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enterable_vehicle_create(gml::GMLInstance* self, gml::GMLInstance* other);
void enterable_vehicle_step(gml::GMLInstance* self, gml::GMLInstance* other);
void enterable_vehicle_draw(gml::GMLInstance* self, gml::GMLInstance* other);
