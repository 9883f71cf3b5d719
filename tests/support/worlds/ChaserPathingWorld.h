// The shoot room (ShootRoom.h) with the chasers' create handler alone (the
// enemy pathing set-up: own path, cooldowns, home point and the random
// approach mark and sight countdown), for the tests that place chasers only
// as callers of the path, sight and attack helpers and never step them
// (ChaserPathingRuntime), and as a test fixture that starts it before each
// test and must get every instance back after it (ChaserPathingWorld). The
// chasers' step and the common kind's handlers come with ShootWorld.h.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "Software/Code/kit/paths/ChaserCreate.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "tests/support/worlds/ShootRoom.h"

namespace shared_test {

// The create of the chasers these tests place: the pathing create script,
// run as their create event.
inline void chaser_create(GMLInstance* self, GMLInstance*) { enemy_pathing_create(self); }

class ChaserPathingRuntime : public ShootRoomRuntime {
public:
    // False when the runtime cannot be made.
    bool Start() { return ShootRoomRuntime::Start(Registrations()); }

    static std::span<const gml::RegistrationList> Registrations()
    {
        static const gml::EventRegistration kEvents[] = {
            {object_index(ObjectId::objEnemyChaserA), gml::kEventCreate, 0, chaser_create},
            {object_index(ObjectId::objEnemyChaserB), gml::kEventCreate, 0, chaser_create},
        };
        static const gml::RegistrationList kLists[] = {{"chaser pathing test", kEvents, {}}};
        return kLists;
    }
};

class ChaserPathingWorld : public ::testing::Test, public ChaserPathingRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

}  // namespace shared_test
