// A level for the swinging doors: the doors' layout (DoorLayout.h) with the
// doors subsystem's and the level objects' tables (the door draw, door 129's
// create), the catalogue's collision lists of the doors (the
// player parent and the door pusher) and door sound 9 loaded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/world/doors_props_walls/DoorDraw.h"
#include "platform/ByteCursor.h"
#include "tests/Software/Code/world/doors_props_walls/DoorLayout.h"
#include "tests/support/HeardSounds.h"

namespace qwv2 {
SubsystemTables doors_props_walls_registrations();
SubsystemTables level_props_pieces_registrations();
SubsystemTables level_props_shared_users_registrations();
}  // namespace qwv2

namespace doors_test {

class DoorWorld : public ::testing::Test, public AttackRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::level_props_shared_users_registrations(), qwv2::doors_props_walls_registrations(),
                           qwv2::level_props_pieces_registrations()},
                          lay_out_doors));
        // The catalogue's collision lists of the doors.
        std::vector<int32_t> table;
        int32_t count = 0;
        for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object) {
            if (!IsDoor(object)) continue;
            table.insert(table.end(),
                         {object, 2, ToIndex(ObjectId::objPlayerParent), ToIndex(ObjectId::objDoorPusher)});
            ++count;
        }
        table.insert(table.begin(), count);
        platform::ByteReader in(reinterpret_cast<const uint8_t*>(table.data()), table.size() * sizeof(int32_t));
        ASSERT_EQ(gml::CollisionManager::Get().ReadCollisionEvents(in, qwv2::catalogue::kObjectIdCount), count);
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_9)}));
    }
    void TearDown() override
    {
        sounds_.Unload();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }

    static bool IsDoor(int32_t object)
    {
        for (ObjectId door : kLeafEastDoors)
            if (ToIndex(door) == object) return true;
        for (ObjectId door : kLeafSouthDoors)
            if (ToIndex(door) == object) return true;
        return object == ToIndex(ObjectId::objSwingDoorAMirrored) ||
               object == ToIndex(ObjectId::objSwingDoorBMirrored) || object == ToIndex(ObjectId::objOneWaySwingDoor);
    }

    // A door at rest with its hinge at (x, y) (the create's nudge undone).
    static GMLInstance* Door(ObjectId kind, double x = 100.0, double y = 100.0, double angle = 0.0)
    {
        GMLInstance* door = Put(kind, x, y);
        script::set(door, Builtin::x, x);
        script::set(door, Builtin::y, y);
        script::set(door, Builtin::image_angle, angle);
        return door;
    }
    // A player character in control at (x, y).
    static GMLInstance* Player(double x, double y)
    {
        GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, x, y);
        SetVar(player, VariableId::active, 1);
        return player;
    }
    static double Angle(GMLInstance* door) { return script::get(door, Builtin::image_angle); }
    static double Speed(GMLInstance* door) { return Var(door, VariableId::swing_speed); }
    static double Pushed(GMLInstance* door) { return Var(door, VariableId::pushed); }
    static void Swing(GMLInstance* door, double speed) { SetVar(door, VariableId::swing_speed, speed); }
    // A collision event of the door through its event table.
    static void Touch(GMLInstance* door, GMLInstance* other, ObjectId with)
    {
        script::Value t(gml::kEventCollision), s(ToIndex(with));
        gml::event_perform(door, other, t.get(), s.get());
    }
    // Whether the door sound played since the last call.
    bool Sounded() const { return !sounds_.TakeHeard().empty(); }

    shared_test::HeardSounds sounds_;
};

}  // namespace doors_test
