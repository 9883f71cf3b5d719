// objRestartPromptDrawer (990): takes over the frame for the rest of its
// room. Automatic drawing is off while it exists; each step it renders the
// room into a surface three times the room's size, lays that picture on
// the screen at a third of its size additively under four corner colours
// that pulse between dark grey and white out of step, draws the HUD with
// its restart prompt over it and ends the frame itself. A lost surface is
// made again; the room end frees it and turns automatic drawing back on.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objRestartPromptDrawer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objRestartPromptDrawer_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objRestartPromptDrawer_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
void objRestartPromptDrawer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
