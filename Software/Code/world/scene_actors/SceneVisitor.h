// Object 166 outside room 7 (where it is the opening scene's controller): a
// figure of the story scenes, facing down and still. Only in room 9 does it
// act: it walks down into view until y 96, says dialogue part 1 and, once
// that has ended, prepares the first scene of the first act ("BELOW DECK")
// and asks the game controller for its level-end transition to room 82 with
// "\Whiteout.mp3"; after the start-up screen's choice that leads to room 7
// it goes to room 0 instead. Without a game controller (or the story room's
// player) the values it would write there are left alone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_visitor_create(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_visitor_step(gml::GMLInstance* self, gml::GMLInstance* other);
