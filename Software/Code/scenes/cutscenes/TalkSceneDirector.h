// objTalkSceneDirector (object 1315): a character whose step runs a whole
// talk scene in scene_step (0 to 12): the approach within 64 px below the
// line y 320 with dialogues 0 to 2, the player walked to its mark while the
// click target (1316) turns through its two short animations, the walker
// (1321) brought down to the player, the player's hand-over animation, the
// click target's long animation with dialogues 3 and 4, control given back,
// and the wait for the click on the click target. Every use of the player,
// the click target or the walker is left out while it has no instance; the
// body's turn is accepted at its target or a whole turn away from it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0.125; scene_step := 0.
void objTalkSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objTalkSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// In state 0 only: image_speed := 0.125.
void objTalkSceneDirector_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// In state 0 only: one chance in four of switching between the idle sprites.
void objTalkSceneDirector_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::dialogue {

// Whether two angles name the same direction: equal, or apart by whole turns.
bool same_direction(double a, double b);

}  // namespace qwv2::dialogue
