// The level settings window: the level's name (upper case, ten letters at
// most), its character from a list of nine with the enemy factions it
// allows, and its music track from a drop-down list of 21. OK writes the
// choices into the level and adjusts what is placed; CANCEL writes nothing.
// The draw finds the button and the track row under the pointer, which the
// press then acts on.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEditorLevelSettings_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorLevelSettings_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorLevelSettings_KeyDown(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorLevelSettings_LeftHeld(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorLevelSettings_LeftPressed(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorLevelSettings_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::editor {

// The window's regions for the pointer, strict on every edge, for a window
// of w x h centred in a room of the size.
struct SettingsPoint {
    double x, y, room_w, room_h, w, h;
};
// The character row under the point (0 to count - 1), -1 outside the list.
double settings_character_at(const SettingsPoint& p, double count);
bool settings_over_name(const SettingsPoint& p);
bool settings_over_track_selector(const SettingsPoint& p);
// The button under the point: 0 OK, 1 CANCEL, -1 none.
double settings_button_at(const SettingsPoint& p);
// The track of the open list under the point, -1 none; rows start at the
// floor of scroll and ten are shown.
double settings_track_at(const SettingsPoint& p, double scroll);

}  // namespace qwv2::editor
