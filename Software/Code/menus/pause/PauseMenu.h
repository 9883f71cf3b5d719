// The pause menu (objPauseMenu): six tape-deck entries under "MENU" over
// the pause screen: PLAY resumes the level, REWIND restarts it from its
// restart point (dark and skipped without one, or after a pause in a
// dialogue), CONFIG opens the controls screen, MUSIC and SFX are volume
// sliders (A lowers, D raises by a tenth), EJECT leaves for the level
// editor during a test play and restarts the game otherwise. Its input
// filter answers Up, Down, A, D and Enter from the menu actions, so W and S
// reach it only through Up and Down, and a left click acts as Enter.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPauseMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseMenu_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Enter: the selected entry's action.
void objPauseMenu_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other);
// S and W: the next and previous entry, with wrap.
void objPauseMenu_KeyS(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseMenu_KeyW(gml::GMLInstance* self, gml::GMLInstance* other);
// A and D: the selected slider's volume a tenth down or up.
void objPauseMenu_KeyA(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseMenu_KeyD(gml::GMLInstance* self, gml::GMLInstance* other);
