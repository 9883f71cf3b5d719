// The dead bodies through the update phases: one pool once at rest (none in
// room 56, none while an approach is due), the level's end recorded by
// every body made in rooms 133 and 360, the approach that sends the nearest
// enemy as a walker (and is done without one), the variant's alarm 0 that
// does nothing, and the overlay frame that runs on for the body's life.
#include <gtest/gtest.h>

#include "tests/support/worlds/ExecutionWorld.h"

namespace qwv2 {
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace executionstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kDeadBodiesHomes[] = {&qwv2::cutscenes_registrations};

class DeadBodies : public ExecutionWorld {
protected:
    DeadBodies() : ExecutionWorld(kDeadBodiesHomes) {}
};

TEST_F(DeadBodies, ABodyAtRestLaysOnePoolButNotInRoom56)
{
    struct Case {
        int32_t room;
        size_t pools;
    } cases[] = {{kPlainRoom, 1}, {56, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        PlayIn(c.room);
        gml::GMLInstance* body = Put(ObjectId::objDeadBody, 300, 200);
        Frame(4);
        EXPECT_EQ(Count(ObjectId::objFloorPool), c.pools);
        if (c.pools > 0) {
            EXPECT_EQ(X(First(ObjectId::objFloorPool)), 300);
        }
        gml::instance_destroy(body);
        DestroyAll(ObjectId::objFloorPool);
        Frame();
    }
}

TEST_F(DeadBodies, EveryBodyMadeInTheLevelEndRoomsRecordsTheEnd)
{
    for (int32_t room : {133, 360}) {
        SCOPED_TRACE(room);
        PlayIn(room);
        gml::script::set_global(GlobalSlot::level_room, 7);
        gml::script::set_global(GlobalSlot::results_room, 0);
        Put(ObjectId::objDeadBody, 300, 200);
        EXPECT_EQ(gml::script::global_number(GlobalSlot::results_room), 7);
        gml::script::set_global(GlobalSlot::level_room, 8);
        Put(ObjectId::objDeadBody, 310, 200);
        EXPECT_EQ(gml::script::global_number(GlobalSlot::results_room), 8) << "later bodies do it again";
        DestroyAll(ObjectId::objDeadBody);
        Frame();
    }
}

TEST_F(DeadBodies, TheApproachIsDoneOnceWithOrWithoutAnEnemy)
{
    gml::GMLInstance* body = Put(ObjectId::objDeadBody, 300, 200);
    SetVar(body, VariableId::approach_state, 1);
    SetVar(body, VariableId::approach_delay, 3);
    Frame(3);
    EXPECT_EQ(Var(body, VariableId::approach_state), 1) << "waiting";
    Frame();
    EXPECT_EQ(Var(body, VariableId::approach_state), 2);
    EXPECT_EQ(Count(ObjectId::objBodyApproacher), 0u) << "no enemy, no walker";
    EXPECT_EQ(Count(ObjectId::objFloorPool), 0u) << "a body with an approach lays no pool";

    gml::GMLInstance* enemy = Put(ObjectId::objGangMeleeRandom, 360, 200);
    gml::script::set(enemy, Builtin::direction, 180);
    gml::GMLInstance* armed = Put(ObjectId::objDeadBody, 320, 220);
    SetVar(armed, VariableId::approach_state, 1);
    Frame();
    EXPECT_EQ(Var(armed, VariableId::approach_state), 2);
    EXPECT_FALSE(Alive(enemy)) << "the enemy gives way to the walker";
    ASSERT_EQ(Count(ObjectId::objBodyApproacher), 1u);
    EXPECT_EQ(Var(First(ObjectId::objBodyApproacher), VariableId::draw_angle), 180);
}

TEST_F(DeadBodies, TheVariantsAlarmDoesNothingAndTheOverlayRunsOn)
{
    gml::GMLInstance* variant = Put(ObjectId::objDeadBodyVariant, 300, 200);
    Fire(variant, gml::kEventAlarm, 0);
    EXPECT_EQ(Count(ObjectId::objHitParticle) + Count(ObjectId::objHitSpray), 0u);
    gml::GMLInstance* plain = Put(ObjectId::objDeadBody, 200, 200);
    Fire(plain, gml::kEventAlarm, 0);
    EXPECT_EQ(Count(ObjectId::objHitParticle), 4u);
    EXPECT_EQ(Count(ObjectId::objHitSpray), 9u);
    gml::GMLInstance* overlay = Put(ObjectId::objDeadBodyWithOverlay, 100, 200);
    Frame(40);
    EXPECT_NEAR(Var(overlay, VariableId::body_frame), 6.0, 1e-9) << "0.15 a step, never reset";
}

}  // namespace
}  // namespace executionstest
