// The idle pose kinds: figures a level places resting, smoking or posing
// instead of a standard enemy. They stand still and look for the player on
// a 16-step timer; once they see it they put a standard kind in their own
// place (same point and facing, mostly alerted, with a weapon sprite the
// pose kind chooses), hand the player's lock-on to it and leave. Some
// leave something behind: a collectible, a tumbling prop, a body. Their
// pose animation loops, pauses for a random while, or pauses and puffs
// smoke; the smoking prop figure shares the smoking and never wakes. A
// room without a player character never wakes them.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Each handler finds the kind's row by the instance's object.
void idle_pose_create(gml::GMLInstance* self, gml::GMLInstance* other);
void idle_pose_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 0: the pose animation restarts (or, for the mafia figure, toggles).
void idle_pose_alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// Animation end: the pausing kinds stop for random(240) steps; the smoking
// kinds stop and puff smoke along their facing.
void idle_pose_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
