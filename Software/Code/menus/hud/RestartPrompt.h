// The game controller's restart prompt after the player's death: a black
// box that slides up from below the screen's bottom edge with "PRESS R TO
// RESTART" (the restart button's image in place of R when the last input
// came from a gamepad) drawn over it twice in swaying, shifting colours.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Draws the prompt for the controller in screen coordinates: its
// restart_box_width grows by 4 up to 64, prompt_device takes the last
// input device, and the box and the two layers of text follow prompt_wave.
void restart_prompt_draw(gml::GMLInstance* self);

// The same box and text for a device already read (the HUD's redraw reads
// it once for every controller): only restart_box_width changes.
void restart_prompt_draw_box(gml::GMLInstance* self, bool gamepad);
