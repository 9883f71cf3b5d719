// The shoot room (ShootRoom.h) with the enemy objects' create and step
// handlers (the chasers' and the common kind's), for the tests and
// benchmarks that play those enemies (ShootRuntime), and as a test fixture
// that starts it before each test and must get every instance back after it
// (ShootWorld). Tests that only place chasers, never stepping them, take
// ChaserPathingWorld.h.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "Software/Code/characters/enemies/ChaserStep.h"
#include "Software/Code/characters/enemies/CommonKind.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "tests/support/worlds/ChaserPathingWorld.h"

namespace shared_test {

// The enemy objects' handlers, as their subsystem registers them.
inline void chaser_step(GMLInstance* self, GMLInstance*) { enemy_step_chaser(self); }
inline void common_create(GMLInstance* self, GMLInstance*) { common_kind_create(self); }
inline void common_step(GMLInstance* self, GMLInstance*) { common_kind_step(self); }

class ShootRuntime : public ShootRoomRuntime {
public:
    // False when the runtime cannot be made.
    bool Start() { return ShootRoomRuntime::Start(Registrations()); }

    static std::span<const gml::RegistrationList> Registrations()
    {
        static const gml::EventRegistration kEvents[] = {
            {object_index(ObjectId::objEnemyChaserA), gml::kEventCreate, 0, chaser_create},
            {object_index(ObjectId::objEnemyChaserA), gml::kEventStep, gml::kStepNormal, chaser_step},
            {object_index(ObjectId::objEnemyChaserB), gml::kEventCreate, 0, chaser_create},
            {object_index(ObjectId::objEnemyChaserB), gml::kEventStep, gml::kStepNormal, chaser_step},
            {object_index(ObjectId::objEnemyCommonKind), gml::kEventCreate, 0, common_create},
            {object_index(ObjectId::objEnemyCommonKind), gml::kEventStep, gml::kStepNormal, common_step},
        };
        static const gml::RegistrationList kLists[] = {{"shared scripts test", kEvents, {}}};
        return kLists;
    }
};

class ShootWorld : public ::testing::Test, public ShootRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

}  // namespace shared_test
