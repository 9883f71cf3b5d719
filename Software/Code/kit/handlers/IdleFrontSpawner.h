// objIdleFrontSpawner (object 1311): stands facing its image_angle, plays
// its animation once at intervals (first after 0 to 299 steps, then 200 to
// 239 steps after each play has ended) and 100 steps after each play sends
// a drifting puff (object 1161) forward from 4 px ahead of itself. The puff
// alarm is shared with the talk scene's walker (object 1321).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// alarm 1 := random(300); image_speed := 0.
void objIdleFrontSpawner_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := 100; alarm 1 := random(40) + 200.
void objIdleFrontSpawner_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
// A puff 4 px ahead along image_angle, kept in last_spawn, sent that way at
// 0.25 px a step and turned with the instance (nothing when the pool is
// full).
void front_spawn_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
