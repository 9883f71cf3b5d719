// The pause menu's controls screen (objPauseControlsMenu): one panel over
// the pause room listing the current character's entries with their
// bindings on the device kind used last. Up and Down move the selection
// (stepping over an entry the character lacks), Enter captures a new
// binding for the selected entry, Escape saves the bindings and gives the
// room a new pause menu. Its input filter answers Enter, Escape, Up and Down
// from the menu actions.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The rows (five without the look entry when an XInput-class pad is there),
// the labels, the prompts, the title with its line of dashes.
void objPauseControlsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Clears the leave guard once accept is let go; follows the last device, or
// runs the capture.
void objPauseControlsMenu_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseControlsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseControlsMenu_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseControlsMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseControlsMenu_KeyUp(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseControlsMenu_KeyDown(gml::GMLInstance* self, gml::GMLInstance* other);
