// objAkimboPlayer (object 859): a gun in each hand sharing one count of
// rounds (64), a spare magazine for one reload, the guns put away when both
// are used up; its ending (alarm 1, armed by the ending trigger) puts the
// guns away, plays the ending pose around one scene dialogue and asks the
// level controller for the next room. The draw is the twins' (TwinGuns).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create; armed with 64 rounds and a magazine while enemies, a
// next-room key or the exit vehicle are in the room, else reserve_ammo 0.
void objAkimboPlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objAkimboPlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objAkimboPlayer_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The ending: first the guns go away (alarm 1 re-armed every 2 steps until
// they are), then the ending pose without control or aim.
void objAkimboPlayer_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
// The shared space action, except while the guns go away or reload.
void objAkimboPlayer_KeyPressSpace(gml::GMLInstance* self, gml::GMLInstance* other);
// Pick up or throw, with control and no cooldown, except in the gun poses.
void objAkimboPlayer_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
