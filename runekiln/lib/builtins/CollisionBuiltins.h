// Collision queries and movement built-ins: overlaps of the calling
// instance's collision shape at a trial position, shapes under a point, and
// moves to contact, out of contact and bounces. A caller without a shape
// gets the neutral answer (1 from place_free, -1 from the id queries, 0
// from the meeting queries) and the moves do nothing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class GMLInstance;

// The script constant naming every instance.
constexpr int32_t kAllInstances = -3;

// 1 when the caller placed at (x, y) overlaps no solid instance, else 0.
GMLValue* place_free(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* x, const GMLValue* y);
// 1 when instance_place finds an instance, else 0.
GMLValue* place_meeting(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* x, const GMLValue* y,
                        const GMLValue* object);
// The id of the first instance the caller meets when placed at (x, y), -1
// when none. The object argument is an object (its descendants count), an
// instance id, or an array holding the count in element 0 and the objects
// after it (the count is bounded by the array's length).
GMLValue* instance_place(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* x, const GMLValue* y,
                         const GMLValue* object);
// The id of the first instance (of an object, an id, or all) whose shape
// holds the pixel (int(x + 0.5), int(y + 0.5)), mask included; -1 when none.
GMLValue* instance_position(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object);
GMLValue* position_meeting(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object);

// Unit steps in the direction until the next would meet a (solid)
// instance; a negative maximum distance means the room's area.
GMLValue* move_contact_solid(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* direction,
                             const GMLValue* maximum);
GMLValue* move_contact_all(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* direction,
                           const GMLValue* maximum);
// Unit steps in the direction until no (solid) instance is met any more; a
// negative maximum distance means 1000.
GMLValue* move_outside_solid(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* direction,
                             const GMLValue* maximum);
GMLValue* move_outside_all(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* direction,
                           const GMLValue* maximum);
// Reflects the caller's direction off the first (solid) instance it overlaps
// after moving since the previous step.
GMLValue* move_bounce_solid(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* advanced);
GMLValue* move_bounce_all(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* advanced);

}  // namespace gml
