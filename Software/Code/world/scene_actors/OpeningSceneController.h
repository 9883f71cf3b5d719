// objOpeningSceneController, the controller of room 7. Once the start-up
// screen has handed over (global.startup_screen_done is 1) its step puts
// the flag back to 0, so that a later entry plays the scene, and sends the
// game on to room 0. Otherwise it plays the opening scene: the title and
// its subtitle come out of black under the film grain, stay for a while
// and go back into black, and the game goes on to the room the scene leads
// to: the room the level table gives the scene when the scene was chosen
// as the first of a story (scene_first_room is room 7), the main menu
// otherwise. Enter, Escape, Space or a mouse press starts the fade-out at
// once. In any other room object 166 is the scene visitor (SceneVisitor.h):
// its create and step are the visitor's, and its sprite is drawn.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_objects {

// The steps of the whole scene when nothing is pressed: the fade-in, the
// hold and the fade-out.
constexpr double kOpeningSceneSteps = 300;

}  // namespace qwv2::level_objects

void objOpeningSceneController_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objOpeningSceneController_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objOpeningSceneController_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Enter, Escape, Space and a mouse press: the fade-out starts.
void objOpeningSceneController_Skip(gml::GMLInstance* self, gml::GMLInstance* other);
