// objPatrolLookout (1880), a special enemy outside the enemy family. It
// opens its level with a 160-step look at itself while the player and the
// enemies are held, a dialogue and a checkpoint; then walks a closed loop
// through the room's objPatrolWaypoint (1881) markers on the motion grid
// and looks for the player every sixth step. Seeing him it stops, turns to
// him and plays its alarm, which at frame 4 alerts every enemy and clears
// the level's never-spotted flag. A lookout in a room without waypoints
// stands where it is and keeps watching.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPatrolLookout_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPatrolLookout_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objPatrolLookout_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPatrolLookout_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
void objPatrolLookout_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
