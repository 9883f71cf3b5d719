// The end of room 224's set piece (object 1919): 60 steps after the host
// and both kinds of target are gone it records the level time, stops the
// level timer, starts "\Ashfall.mp3" silently, checks achievement 10 and asks
// the game controller for its level-end transition to room 67 (the next room
// becomes 212). While the transition runs the camera scrolls up ever faster,
// the controller's counter falls by 0.5 a step instead of 15 and the new
// track fades in over 200 steps. Without a game controller the ending still
// records the time and scrolls, but requests no transition.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void set_piece_ending_create(gml::GMLInstance* self, gml::GMLInstance* other);
void set_piece_ending_step(gml::GMLInstance* self, gml::GMLInstance* other);
