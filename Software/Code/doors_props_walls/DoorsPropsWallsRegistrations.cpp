// The doors, props and walls subsystem's tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/doors_props_walls/OneWaySwingDoor.h"
#include "Software/Code/doors_props_walls/PlainSwingDoors.h"
#include "Software/Code/doors_props_walls/SwingDoorModel.h"
#include "Software/Code/doors_props_walls/SwingDoorStep.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties an object and an event to a handler; for a collision the third field is the other
// object, not a step kind. The numbered kinds repeat the rows of their base door, so a changed
// handler must be changed in every kind's row. Mirrored doors share the create handler of their
// direction but have their own step, push and pusher contact. For example, objSwingDoorBKind1068
// runs swing_door_b_step, while objSwingDoorBMirrored runs swing_door_b_mirrored_step. The one-way
// door starts like a vertical door, with swing_door_create_v, and differs only in its step and its
// push.
constexpr EventEntry kDoorsPropsWallsEvents[] = {
    // The swinging doors: horizontal kinds (A, A mirrored).
    {objSwingDoorA, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind946, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind952, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind1069, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAMirrored, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorA, gml::kEventStep, gml::kStepNormal, swing_door_a_step},
    {objSwingDoorAKind946, gml::kEventStep, gml::kStepNormal, swing_door_a_step},
    {objSwingDoorAKind952, gml::kEventStep, gml::kStepNormal, swing_door_a_step},
    {objSwingDoorAKind1069, gml::kEventStep, gml::kStepNormal, swing_door_a_step},
    {objSwingDoorAMirrored, gml::kEventStep, gml::kStepNormal, swing_door_a_mirrored_step},
    {objSwingDoorA, gml::kEventCollision, objPlayerParent, swing_door_a_push},
    {objSwingDoorAKind946, gml::kEventCollision, objPlayerParent, swing_door_a_push},
    {objSwingDoorAKind952, gml::kEventCollision, objPlayerParent, swing_door_a_push},
    {objSwingDoorAKind1069, gml::kEventCollision, objPlayerParent, swing_door_a_push},
    {objSwingDoorAMirrored, gml::kEventCollision, objPlayerParent, swing_door_a_mirrored_push},
    {objSwingDoorA, gml::kEventCollision, objDoorPusher, swing_door_a_pusher_contact},
    {objSwingDoorAKind946, gml::kEventCollision, objDoorPusher, swing_door_a_pusher_contact},
    {objSwingDoorAKind952, gml::kEventCollision, objDoorPusher, swing_door_a_pusher_contact},
    {objSwingDoorAKind1069, gml::kEventCollision, objDoorPusher, swing_door_a_pusher_contact},
    {objSwingDoorAMirrored, gml::kEventCollision, objDoorPusher, swing_door_a_mirrored_pusher_contact},
    // The swinging doors: vertical kinds (B, B mirrored).
    {objSwingDoorB, gml::kEventCreate, 0, swing_door_create_v},
    {objSwingDoorBKind1068, gml::kEventCreate, 0, swing_door_create_v},
    {objSwingDoorBKind2102, gml::kEventCreate, 0, swing_door_create_v},
    {objSwingDoorBMirrored, gml::kEventCreate, 0, swing_door_create_v},
    {objSwingDoorB, gml::kEventStep, gml::kStepNormal, swing_door_b_step},
    {objSwingDoorBKind1068, gml::kEventStep, gml::kStepNormal, swing_door_b_step},
    {objSwingDoorBKind2102, gml::kEventStep, gml::kStepNormal, swing_door_b_step},
    {objSwingDoorBMirrored, gml::kEventStep, gml::kStepNormal, swing_door_b_mirrored_step},
    {objSwingDoorB, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBKind1068, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBKind2102, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBMirrored, gml::kEventCollision, objPlayerParent, swing_door_b_mirrored_push},
    {objSwingDoorB, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objSwingDoorBKind1068, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objSwingDoorBKind2102, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objSwingDoorBMirrored, gml::kEventCollision, objDoorPusher, swing_door_b_mirrored_pusher_contact},
    // The plain doors.
    {objPlainSwingDoorA, gml::kEventCreate, 0, plain_door_create},
    {objPlainSwingDoorB, gml::kEventCreate, 0, plain_door_create},
    {objPlainSwingDoorA, gml::kEventStep, gml::kStepNormal, plain_door_step},
    {objPlainSwingDoorB, gml::kEventStep, gml::kStepNormal, plain_door_step},
    {objPlainSwingDoorC, gml::kEventStep, gml::kStepNormal, plain_door_step},
    {objPlainSwingDoorA, gml::kEventCollision, objPlayerParent, plain_door_push_a},
    {objPlainSwingDoorB, gml::kEventCollision, objPlayerParent, plain_door_push_b},
    {objPlainSwingDoorC, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objPlainSwingDoorA, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objPlainSwingDoorB, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objPlainSwingDoorC, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    // The one-way door.
    {objOneWaySwingDoor, gml::kEventCreate, 0, swing_door_create_v},
    {objOneWaySwingDoor, gml::kEventStep, gml::kStepNormal, one_way_door_step},
    {objOneWaySwingDoor, gml::kEventCollision, objPlayerParent, one_way_door_push},
    {objOneWaySwingDoor, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    // (end of the doors' block)

    // Walls, wall-side pieces, panes and effects: below this line.
};

}  // namespace

// Hands the rows over under the subsystem's name, with the last table empty. The array has static
// storage, so a table that only refers to it stays valid after this function returns. A new row in
// the array is passed on without any change here.
SubsystemTables doors_props_walls_registrations() { return {"doors_props_walls", kDoorsPropsWallsEvents, {}}; }

}  // namespace qwv2
