// The scene select screen (objSceneIntroCard): eleven scenes in a list, a
// highlight moved with Up and Down, and once a scene is confirmed the
// "SKIP INTRO" prompt (NO first; Left and Right flip it). The second confirm
// writes the scene's route (its rooms, title texts, act texts, location
// descriptor and track) into the shared globals; the closing wipe fades the
// music out, then the track starts and the scene's start room is entered.
// The eleventh entry can be lit but is never confirmed.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneIntroCard_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The music reset and the screen's own track.
void objSceneIntroCard_GameStart(gml::GMLInstance* self, gml::GMLInstance* other);
// Paints the list into menu_surface and releases the light strips.
void objSceneIntroCard_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Composes the frame, runs the wipes and, at the end of the closing one,
// the music change and the room change.
void objSceneIntroCard_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneIntroCard_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other);
// Left and Right: flip the prompt's answer while it is open.
void objSceneIntroCard_KeySide(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneIntroCard_KeyUp(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneIntroCard_KeyDown(gml::GMLInstance* self, gml::GMLInstance* other);

// Writes the route of a scene (0 to 9) for an answer: playIntro false is
// "YES" (skip the intro rooms).
void scene_select_write_route(int scene, bool playIntro);
// The location descriptor the screen writes at its creation.
void scene_select_write_opening_place();
// The list's titles, by entry.
const char* scene_select_title(int scene);
constexpr int kSceneSelectEntries = 11;

// The light strip of the scene select (objSceneIntroLight): 0 drift and a
// random side at creation; the screen moves and draws it.
void objSceneIntroLight_Create(gml::GMLInstance* self, gml::GMLInstance* other);
