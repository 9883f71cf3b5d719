// Small creatures on the floor. The wandering critter (1603) rests or walks
// inside the rectangle x 180 to 276, y 8 to 48, and runs off upward for good
// once a player character comes within 48 px. The fleeing critter (737)
// plays an idle or wanders between rests of 80 to 199 steps and takes off
// away from the player within 96 px, speeding up to 5, removed 30 px
// outside the room. Without a player character neither takes fright.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The decision: rest (sprite 2766, 100 to 299 steps) or walk an axis at 0.5
// (sprite 2767, 30 to 89 steps); nothing while moving at 1 or more.
void wandering_critter_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// The idle plays once: image_speed = 0 on sprite 2766.
void wandering_critter_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// Flight within 48 px, the rectangle's edges, the facing.
void wandering_critter_step(gml::GMLInstance* self, gml::GMLInstance* other);

// The next idle action, only while standing: one of three idles or a walk.
void fleeing_critter_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// Unless fleeing: stop and rest 80 to 199 steps.
void fleeing_critter_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// Flee, speed up, flap and leave the room.
void fleeing_critter_step(gml::GMLInstance* self, gml::GMLInstance* other);
