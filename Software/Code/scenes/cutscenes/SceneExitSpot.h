// The scene exit spot (objSceneExitSpot, object 1992) of story room 249:
// once the talk spot twin has armed it (talk_state 1) it shows a swaying
// marker while the player has control, and when the player walks into its
// mask shifted 36 px right it takes over: every instance non-solid, the
// player facing left and guided a pixel a step onto the place object 1991
// marks, its last animation played there, ending flag 1 set to 1 and the
// screen closed toward the title card of the next scene. Writes to the
// player or the game controller do nothing when that instance is missing;
// without object 1991 there is no place to guide to and the spot waits.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneExitSpot_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneExitSpot_Step(gml::GMLInstance* self, gml::GMLInstance* other);
