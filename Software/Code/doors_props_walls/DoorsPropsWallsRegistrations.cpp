// The doors, props and walls subsystem's tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/doors_props_walls/SwingDoorModel.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kDoorsPropsWallsEvents[] = {
    // The swinging doors: horizontal kinds (A, A mirrored).
    {objSwingDoorA, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind946, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind952, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind1069, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAMirrored, gml::kEventCreate, 0, swing_door_create_h},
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
    {objSwingDoorB, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBKind1068, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBKind2102, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBMirrored, gml::kEventCollision, objPlayerParent, swing_door_b_mirrored_push},
    {objSwingDoorBMirrored, gml::kEventCollision, objDoorPusher, swing_door_b_mirrored_pusher_contact},
    // (end of the doors' block)

    // Walls, wall-side pieces, panes and effects: below this line.
};

}  // namespace

SubsystemTables doors_props_walls_registrations() { return {"doors_props_walls", kDoorsPropsWallsEvents, {}}; }

}  // namespace qwv2
