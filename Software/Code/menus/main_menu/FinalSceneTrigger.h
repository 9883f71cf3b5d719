// The final-scene unlock trigger objFinalSceneTrigger (object 2179), placed
// in the final scene with its frame 1. A use (the global left press) while
// the scene's player objFinalScenePlayer (object 1048) stands at it, 8
// pixels below its mask sprFinalTriggerMask, takes the player over for its
// use animation, unlocks achievement 23 and the secret level (flag 26 of the
// current difficulty, written to its level file) and sets ending flag 0. Its
// step plays the animation at 0.15 frames per step, gives the cue as the
// player's frame passes 3 (its own frame 0, so it is spent; sndFinalCue;
// objFinalSceneActor reset into mode 7), hands control back at frame 8, and
// fades the music with the level controller's exit countdown. Its room end,
// unless the room is left for the pause screen, waits a second and starts
// "\Intermezzo.mp3".
//
// The level file is never without its unlocks: the 27 lines go into
// "<file>.new" beside it first, and only when that copy reads back whole is
// the file itself rewritten and the copy removed; a write that cannot open
// leaves the old file as it was.
#pragma once

#include "catalogue/Globals.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::front {

// Writes the 27 flags into the level file of that name (without its
// backslash), through the instance's file and i, by way of the whole copy
// beside it; the old file stays when the copy cannot be written.
void level_file_replace(gml::GMLInstance* self, const char* file, catalogue::GlobalSlot flags);

}  // namespace qwv2::front

void objFinalSceneTrigger_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objFinalSceneTrigger_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objFinalSceneTrigger_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objFinalSceneTrigger_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
