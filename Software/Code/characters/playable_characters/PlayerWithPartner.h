// objPlayerWithPartner (object 1051): a walking character that plays with
// a partner (objPlayerPartner, object 1052), carried into every room by its
// own room start; an entry pose that gives control to both when it ends; a
// wake-up (alarm 1) around one scene dialogue that asks for room 16 with the
// track "\Ashfall.mp3"; and a sweep in which the two special kinds are not
// fought but replaced, with the character, by the special finisher.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create; entry_pose_done 1.
void objPlayerWithPartner_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerWithPartner_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs 424; with the stick aiming the body turns from the partner.
void objPlayerWithPartner_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// In place of the parent's: alarm 0 armed, and the partner made anew at the
// character with the first partner's sprite and ammo (nothing while paused).
void objPlayerWithPartner_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
// The wake-up: no control or aim, sprite 2887, one dialogue from index 0.
void objPlayerWithPartner_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
// The shared animation end; the entry pose's end gives control to both.
void objPlayerWithPartner_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
