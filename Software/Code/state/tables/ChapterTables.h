// The chapter tables: for each of the 27 levels, in normal and hard mode and
// on the direct and the story path, the rooms, the texts of its cards and its
// music; the level select and the level jump select a level through them.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Runs the table of the current hard_mode (0 normal, 1 hard; any other value
// does nothing) for the level: resets the level state, stores the level in
// current_level and, for a level 0 to 26, its rooms, texts and track. A path
// of 0 takes the direct rows, any other the story rows.
void chapter_info_select(gml::GMLInstance* self, gml::GMLInstance* other, const gml::GMLValue* level,
                         const gml::GMLValue* path);

// The level whose story road opens with the room: the story row's first
// room, or the act's room the act card leads to when the row opens an act.
// A room that is also the level's own room or its direct road's first room
// is no opening. -1 for any other room.
int chapter_intro_level(int room);

// The level whose own room (the direct row's, normal or hard) the room is:
// the room a level's play begins in. -1 for any other room.
int chapter_level_of_room(int room);

// Fills global.level_score_targets: 28 elements, the 27 levels' targets and 100.
gml::GMLValue* level_score_targets_init(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
