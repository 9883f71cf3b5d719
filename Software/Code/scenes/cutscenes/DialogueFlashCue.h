// The dialogue flash cue (objDialogueFlashCue, object 1974): 60 steps
// after the dialogue shows the page whose upper line reads "GUESS IT'LL
// MAKE THE PRESS HAPPY," it flashes the screen white through the game
// controller and shows every instance of objects 165 and 159; 10 steps
// later those fade by 0.01 a step, each destroyed once it has faded.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// cue_state 0, cue_timer 60.
void objDialogueFlashCue_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objDialogueFlashCue_Step(gml::GMLInstance* self, gml::GMLInstance* other);
