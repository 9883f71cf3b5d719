// Two small event scripts of the enemy kinds. enemy_alarm_wander (alarm 0):
// a busy enemy (alert state 1 or 2, or showing an opening-animation sprite)
// only re-arms the alarm for 5 steps; a calm one re-arms it for 60 to 119
// steps, faces a random direction and stands (frame 0) or walks at speed 1.
// enemy_attack_anim_end (animation end): an attack pose that has played out
// goes back to the walking sprite of the same weapon with the animation
// stopped, and a melee swing also mirrors the drawn body.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_alarm_wander(gml::GMLInstance* self);
void enemy_attack_anim_end(gml::GMLInstance* self);

// The walking sprite an attack sprite returns to (-1 for other sprites),
// and whether that return mirrors the body.
struct AttackPoseReturn {
    double walking = -1.0;
    bool mirrors = false;
};
AttackPoseReturn enemy_attack_pose_return(double sprite);
