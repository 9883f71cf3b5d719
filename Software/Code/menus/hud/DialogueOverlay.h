// The dialogue overlay and its hold-to-skip prompt, drawn by the game
// controller's HUD while a dialogue runs: black letterbox bars slide in at
// the top and bottom, a slanted band pulsing between aqua and fuchsia
// slides in from the right with the speaker's portrait, the two lines of the
// dialogue's current page are drawn in the bottom bar with a glowing front
// copy, and "HOLD [RMB] TO SKIP" (the pad's back button with a pad) shows in
// the top-left corner. A change of speaker slides the band out and back in
// with the new portrait; the end of the dialogue slides everything out.
// skip_prompt_variant is room 211's form (no bar overhang, no sway on the
// settled portrait, the band's figures and the second portrait drawn in
// front of the band, the prompt lower).
#pragma once

#include <string>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::hud {

// What one frame of the overlay draws, worked out from the game
// controller's state (which the working-out advances by one frame).
struct DialogueOverlayFrame {
    bool settled = false;  // a dialogue with its speaker's portrait in the band
    bool bars = false;     // the letterbox bars (drawn whenever bar_height > 0)
    double barHeight = 0;  // the top bar's height; the bottom bar is 1.5 times it
    bool band = false;     // the slanted band with the portrait
    double bandWidth = 0;
    double bandColour = 0;
    double bandEdgeAngle = 15;
    double portraitSprite = 0;
    double portraitFrame = 0;
    double portraitScaleX = 1, portraitScaleY = 1;
    bool portraitSways = true;
    bool text = false;  // the page's lines (only with the bars fully in)
    std::string upperLine, lowerLine;
    double textColour = 0;  // the back copy
    double glowColour = 0;  // the front copy
    bool prompt = false;
    std::string promptText;
    double promptY = 33;
};

// Advances the overlay of the game controller by one frame and says what
// that frame draws; `variant` is room 211's form.
DialogueOverlayFrame dialogue_overlay_frame(gml::GMLInstance* controller, bool variant);
// Draws the frame (in screen coordinates of view 0).
void dialogue_overlay_draw(gml::GMLInstance* controller, const DialogueOverlayFrame& frame, bool variant);

}  // namespace qwv2::hud

// The overlay's frame: advanced and drawn.
gml::GMLValue* skip_prompt(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Room 211's form of it.
gml::GMLValue* skip_prompt_variant(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
