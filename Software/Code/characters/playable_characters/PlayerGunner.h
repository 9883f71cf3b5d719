// objPlayerGunner (object 324): guns with magazines refilled from the
// reserve by reloads that start by themselves, a right button that holsters
// and draws the gun (unless a full ammunition crate in reach takes the
// press), the automatic weapon's firing loop stopped on release or when dry,
// its idle pose, the phone-call opening (alarm 1) around the room's scene
// dialogues, and both buttons blocked while a hold marker exists.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create, the shots of the placed weapon, played character 11.
void objPlayerGunner_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerGunner_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The walking characters' draw with the legs of pose 3083 turning with the
// body.
void objPlayerGunner_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The phone call: no control, sprite 1277 and the room's dialogue count.
void objPlayerGunner_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerGunner_GlobalLeftHeld(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerGunner_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
