// The swinging doors' step: enemies and hostile characters standing in a
// slow door push it with the kind's push rule, then the door turns by its
// speed, is sent back by the sight blockers it turns into, is held within its
// limits, falls shut near the closed position and is damped. The scan and the
// motion are shared with the plain and one-way doors, which set them up with
// their own constants.
#pragma once

#include <span>

#include "Software/Code/world/doors_props_walls/SwingDoorModel.h"

namespace qwv2::doors {

// Who pushes a door from its step, and how.
struct PusherScan {
    const PushRule* rule;
    bool endsWhenFast;              // a pusher found after a fast push ends the step (kinds A)
    bool endsOnFixedSense;          // a push decided by the pusher's quadrant ends the step
    bool playsSound;                // the door sound when the push finds the door slow
    std::span<const int> bumpOnly;  // object indexes that only set `bumped`
};

// Looks for pushers among the instances of `object` (and its descendants)
// standing in the door; a solid or fast door only sets `bumped`. Answers
// true when the door's step ends here.
bool scan_for_pushers(gml::GMLInstance* door, int object, const PusherScan& scan);

// How a door turns, bounces, stops at its limits, closes and slows.
struct SwingMotion {
    bool passableBlockers;  // blockers of the passable kinds let the door through
    double lowerLimit;      // the upper limit is 135
    double closeBelow;      // closes when slower than this ...
    double closeWithin;     // ... and strictly within this angle of 0
    bool closingEndsStep;
    double damping;
};

void turn_and_damp(gml::GMLInstance* door, const SwingMotion& motion);

// The door kinds' step: one routine over the kind's push rule and its check
// of the door's speed inside the scans.
void swinging_door_step(gml::GMLInstance* door, const PushRule& rule, bool speedCheckInScan);

}  // namespace qwv2::doors

void swing_door_a_step(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_a_mirrored_step(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_b_step(gml::GMLInstance* self, gml::GMLInstance* other);
void swing_door_b_mirrored_step(gml::GMLInstance* self, gml::GMLInstance* other);
