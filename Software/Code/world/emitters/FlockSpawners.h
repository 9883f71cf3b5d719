// The flock spawners placed in rooms: each builds a master path and sends
// flock leaders (1025, each with its follower) along jittered copies of it.
// - objFlockSpawner (16): a smooth random path across the room to x 1000;
//   one leader at once, then one every step after a wait of 4, 201 in all.
// - objFlockSpawnerArc (1026): a two-point arc from low at the left edge to
//   beyond the right edge higher up; one at once, then 30 to 90 more every
//   2 to 5 steps.
// Every copy is freed when its leader goes (destroyed or left behind at
// the room's end) and the master when its spawner goes, so rooms with
// spawners leave no paths behind. With the instance pool full a launch
// makes and writes nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void flock_spawner_create(gml::GMLInstance* self, gml::GMLInstance* other);
void flock_spawner_arc_create(gml::GMLInstance* self, gml::GMLInstance* other);
void flock_spawner_step(gml::GMLInstance* self, gml::GMLInstance* other);
void flock_spawner_arc_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The spawner's destroy and room end: its master path is freed.
void flock_spawner_free_path(gml::GMLInstance* self, gml::GMLInstance* other);
// The leader's destroy and room end: its own copy is freed.
void flock_leader_free_path(gml::GMLInstance* self, gml::GMLInstance* other);
