// objMountedPunchExecution (1343): the character sits on a downed enemy and
// beats it. A left press at frame 0 starts a punch (frames 0 to 7 at 0.5 a
// step) that lands once as its frame passes 4; the second and third landed
// punches spill blood and the second counts the kill once on the game
// controller; the first finished punch gives 1000 points; after it the next
// press plays the strike sprite once. Outside a punch the right press ends
// it: the enemy gets up (no punch shown), stays down as a corpse that is no
// kill (one), or dies (more).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMountedPunchExecution_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objMountedPunchExecution_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objMountedPunchExecution_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objMountedPunchExecution_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objMountedPunchExecution_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
