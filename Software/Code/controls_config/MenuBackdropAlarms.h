// The alarms that keep the options, controls and achievement menus' backdrop
// populated. Each creates one backdrop piece and arms its alarm again, so a
// menu that arms the four alarms once at its create keeps its scenery and
// drifters coming for as long as it lives. The pieces move and leave the
// room by their own events; the menus paint them.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Alarm 0: a near scenery piece at (room width, 0); alarm 0 := 150 + random(350).
void menu_scenery_near_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 1: a middle scenery piece at (room width, 0); alarm 1 := 176 + random(400).
void menu_scenery_mid_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 2: a far scenery piece at (room width, 30); alarm 2 := 160 + random(40).
void menu_scenery_far_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 3: a drifter entering from the left at x -240, in the lower 70 % of
// the room; alarm 3 := 200 + random(150).
void menu_drifter_spawn(gml::GMLInstance* self, gml::GMLInstance* other);

// The first arming of the four alarms, as a menu's create does it (alarm 3
// waits 300 steps for the first drifter).
void menu_backdrop_alarms_arm(gml::GMLInstance* self);
