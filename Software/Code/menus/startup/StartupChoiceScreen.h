// objStartupChoiceScreen, the object of the start-up room. Every start it
// loads the progress and settings files; when a censorship setting is
// stored it leaves for the next room at once. Otherwise it shows a title, a
// two-line subtitle and two options side by side (the second selected), lets
// the player toggle them with A, D, Left and Right and confirm with Enter or
// a left click, stores the choice as the censorship setting (the first
// option 1, the second 0), fades out, starts "\Sensor.mp3" and enters
// room 7. A file the start found damaged is told first, in a notice of its
// own (DamageNotice.h) that Enter or a click closes: then the choice, or on
// a start with the setting stored the next room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Start-up loading, the censorship test and the screen's surfaces.
void objStartupChoiceScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Renders the texts into the surfaces, advances the animation, runs the
// fade-out and the hand-over.
void objStartupChoiceScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Background, the surfaces with their outlines, the fade, grain and
// vignette.
void objStartupChoiceScreen_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Confirms the selected option (once).
void objStartupChoiceScreen_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other);
// A and D both toggle the selection until it is confirmed.
void objStartupChoiceScreen_KeyA(gml::GMLInstance* self, gml::GMLInstance* other);
void objStartupChoiceScreen_KeyD(gml::GMLInstance* self, gml::GMLInstance* other);
// Left does what A does, Right what D does.
void objStartupChoiceScreen_KeyLeft(gml::GMLInstance* self, gml::GMLInstance* other);
void objStartupChoiceScreen_KeyRight(gml::GMLInstance* self, gml::GMLInstance* other);
// Frees both surfaces.
void objStartupChoiceScreen_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
