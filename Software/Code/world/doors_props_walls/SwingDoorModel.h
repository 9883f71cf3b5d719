// The swinging doors' model: their creates, the push rule of each door kind
// (which sense a push from a given position gives) and the player's and the
// door pusher's contacts with the swinging doors of objects 25 and 26 and
// their kin. A door turns about its origin, the hinge; `swing_speed` is its
// turn per step in degrees, `pushed` who pushed it last (1 a player, 2 an
// enemy, a hostile character or, on the vertical kinds, the door pusher).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::doors {

// How a door kind chooses the sense of a push from the pusher's position
// (px, py) about the hinge (x, y). The first matching line wins:
//   1. pusher on the far side of the hinge, before it on the cross axis;
//   2. pusher on the far side, past it on the cross axis;
//   3. pusher before (or, with probeAbove, past) the probe point on the
//      cross axis;
//   4. otherwise.
// Horizontal kinds take the far side along x and the cross axis along y;
// vertical kinds the other way round.
struct PushRule {
    bool horizontal;     // far side along x, probe compared along y
    bool farSideIsPast;  // far side: the pusher past the hinge (not before it)
    double firstHalf;    // speed of line 1
    double secondHalf;   // speed of line 2
    double probeLength;  // distance of the probe point from the hinge
    double probeTurn;    // probe direction: image_angle + probeTurn
    bool probePast;      // line 3 when the pusher is past the probe point
    double nearProbe;    // speed of line 3
    double otherwise;    // speed of line 4
};

struct PushResult {
    double speed;
    bool fixedSense;  // decided by line 1 or 2 (the pusher's quadrant)
};

PushResult apply_push_rule(const PushRule& rule, gml::GMLInstance* door, double px, double py);

// The kinds' rules: A (leaf east of the hinge), A mirrored (west), B (south)
// and B mirrored (north).
inline constexpr PushRule kPushRuleA{true, false, -7.0, 7.0, 32.0, 0.0, false, -7.0, 7.0};
inline constexpr PushRule kPushRuleAMirrored{true, false, 7.0, -7.0, 32.0, -180.0, false, -7.0, 7.0};
inline constexpr PushRule kPushRuleB{false, false, 8.0, -8.0, 32.0, 270.0, false, 8.0, -8.0};
inline constexpr PushRule kPushRuleBMirrored{false, false, -8.0, 8.0, 32.0, 90.0, false, 8.0, -8.0};

// Push thresholds shared by every door: no push is taken above kRefuseAbove,
// the door sound plays when a push finds the door below kSoundBelow.
inline constexpr double kRefuseAbove = 3.5;
inline constexpr double kSoundBelow = 2.0;

void play_door_sound();

// A door's create: at rest, not pushed, its hinge nudged by (dx, dy).
void create_at_rest(gml::GMLInstance* door, double dx, double dy);

// A player character's touch (and, on kinds A, the door pusher's): a solid
// door takes nothing; otherwise `pushed` 1, and a slow door is pushed.
void player_push(gml::GMLInstance* door, gml::GMLInstance* pusher, const PushRule& rule);
// The door pusher's touch on the vertical kinds: a solid or fast door takes
// nothing; otherwise `pushed` 2 and the push.
void pusher_push(gml::GMLInstance* door, gml::GMLInstance* pusher, const PushRule& rule);

}  // namespace qwv2::doors

// Creates: at rest, not pushed, the hinge nudged 4 pixels down (horizontal
// kinds) or right (vertical kinds and the one-way door).
void swing_door_create_h(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_create_v(gml::GMLInstance* self, gml::GMLInstance* other);

// Collisions with objPlayerParent (the *_push) and with objDoorPusher.
void swing_door_a_push(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_a_pusher_contact(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_a_mirrored_push(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_a_mirrored_pusher_contact(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_b_push(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_b_mirrored_push(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_b_mirrored_pusher_contact(gml::GMLInstance* self, gml::GMLInstance* other);
