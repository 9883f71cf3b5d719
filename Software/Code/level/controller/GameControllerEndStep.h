// objGameController's end step: the control prompts follow the device in
// use, the level-wide counters (enemies chasing, steps the skip button is
// held, steps with danger about), the room transitions, room 2's clear
// reward, the screen shake, then the room's own set-up.
//
// A transition is asked for by setting transition_pending to 1 with its
// kind; the screen fades out by 15 a step from fade_level (0.5 a step while
// an act card finishes), and in the end step that finds fade_level at 0 or
// below the game restarts (transition_restart_game), goes to
// transition_room (transition_to_room, with an optional change of music),
// or else goes back to the level's checkpoint; without a checkpoint nothing
// is loaded and the level fades in again.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objGameController_EndStep(gml::GMLInstance* self, gml::GMLInstance* other);
