// What the execution objects' blows and ends make, written once: the point
// ahead of the execution along its image_angle, the blood spurts and hit
// sprays there with their jitter and spread, the kill counted once on the
// game controller, the score pop-up, and the bodies left behind (a corpse,
// or a knocked-down enemy that gets up again).
#pragma once

#include <cstdint>

#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::executions {

// Which random term of a jittered point is drawn first.
enum class JitterOrder { XFirst, YFirst };

// Spurts of objBloodSpurt `distance` pixels ahead, each moved by -1 +
// random(2) on both axes and turned to image_angle - 120 + random(240),
// kept in new_instance, while the count made is below base + random(spread)
// (a fresh bound before every pass). The number made.
int32_t spray_blood_spurts(gml::GMLInstance* self, double distance, double base, double spread,
                           JitterOrder order = JitterOrder::XFirst);
// An objHitSpray at the same kind of point, its image_angle and direction
// image_angle - 120 + random(240) and its speed random(1.75).
void throw_hit_spray(gml::GMLInstance* self, double distance);
// `count` objHitDecal exactly `distance` pixels ahead.
void lay_hit_decals(gml::GMLInstance* self, double distance, int32_t count);
// The blood-burst executions' blow: sounds 17 and 13, screen_shake 5,
// spurts while the count is below 4 + random(6), and three hit decals, all
// `distance` pixels ahead.
void blood_burst(gml::GMLInstance* self, double distance, JitterOrder order);
// The counters the punching executions start from, cleared: hits_shown,
// image_speed, punch_end_frame, layer_frame, kill_count, transition_timer,
// scripted_stage, the strike flag, hits_landed and blow_landed.
void clear_execution_counters(gml::GMLInstance* self);
// The point `distance` pixels ahead along image_angle.
void point_ahead(gml::GMLInstance* self, double distance, double& x, double& y);

// Once per execution (blow_landed 0 -> 1): the game controller's
// kill_count grows by one.
void count_kill_once(gml::GMLInstance* self);
// The "1000pts" pop-up at (x, y - 24), kept in new_instance, and 1000 added
// to score.
void award_thousand_points(gml::GMLInstance* self);

// An objEnemyCorpse at (x, y) showing the sprite at the frame, turned to
// the execution's image_angle; its id kept in the execution's variable
// `keep` (new_instance or execution_corpse).
gml::GMLInstance* leave_corpse(gml::GMLInstance* self, double sprite, double frame, catalogue::VariableId keep);
// The victim left alive: an objEnemyDowned at (x, y), kept in
// execution_corpse, in the downed sprite of the victim sprite when the pair
// names it (else its own), facing away (image_angle - 180), direction the
// execution's image_angle, blow_landed 0, with the execution's spawn_x and
// spawn_y.
struct DownedSprites {
    int32_t victim, downed;
};
gml::GMLInstance* leave_downed(gml::GMLInstance* self, const DownedSprites (&pairs)[2]);
// When the body left behind counts as a kill (its blow_landed is 1), the
// first player-side instance's transition_timer becomes 1.
void start_transition_for(gml::GMLInstance* body);

}  // namespace qwv2::executions
