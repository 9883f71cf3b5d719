// The tutorial's line of instruction: in rooms 2 and 8 one line centred
// near the bottom of the screen, chosen from what the player has done; each
// new line flashes red behind and swells for a moment. The tutorial's
// stage (global tutorial_stage, 0 to 10) moves one step at a time, and its
// last step unlocks achievement 19.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// One drawn frame; self is a level controller, whose tutorial_text,
// tutorial_text_prev, prompt_flash, tutorial_timer and input_device it
// keeps. Outside rooms 2 and 8 it draws nothing but keeps the timer and the
// change detection running. No result.
gml::GMLValue* tutorial_prompt_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::hud {

// How the line is drawn in a W x H view: the box behind it, the box's
// colour, the scale of both copies, the shadow's colour and the line's.
struct TutorialPromptLook {
    double left, top, right, bottom;
    double boxColour;
    double scale;
    double shadowColour;
    double textColour;
};
TutorialPromptLook tutorial_prompt_look(double flash, double wave, double textWidth, double w, double h);

}  // namespace qwv2::hud
