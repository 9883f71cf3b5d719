// The enemy break-in prop: it waits until the scripted kill's intro is past
// frame 3 (for ever without the intro), then plays its break-in and at the
// last frame frees the door and lets a melee patrol out heading down.
#include <gtest/gtest.h>

#include "Software/Code/world/static_props/EnemyBreakInProp.h"
#include "catalogue/Globals.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class EnemyBreakInProp : public PropsRoomTest {
protected:
    std::vector<qwv2::SubsystemTables> Tables() override { return {qwv2::static_props_registrations()}; }
    static GMLInstance* Waiting()
    {
        GMLInstance* prop = Put(ObjectId::objEnemyBreakInProp, 200, 200);
        script::set(prop, Builtin::sprite_index, ToIndex(SpriteId::sprite_1602));
        return prop;
    }
};

TEST_F(EnemyBreakInProp, WithoutTheScenesPlayerItWaitsForEver)
{
    script::set_global(qwv2::catalogue::GlobalSlot::scene_trigger_flag, 1);
    GMLInstance* prop = Waiting();
    ASSERT_NE(prop, nullptr);
    for (int32_t i = 0; i < 200; ++i) break_in_step(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::sprite_index), ToIndex(SpriteId::sprite_1602)) << "waits for ever";
    gml::instance_destroy(prop);
    Step();
}

TEST_F(EnemyBreakInProp, ItBreaksInOnceTheIntroIsPastFrame3AndLetsAPatrolOut)
{
    GMLInstance* intro = Put(ObjectId::objScriptedKillIntro, 0, 0);
    GMLInstance* door = Put(ObjectId::objSwingDoorAKind946, 300, 200, 1);
    GMLInstance* prop = Waiting();
    script::set(intro, Builtin::image_index, 3);
    break_in_step(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::sprite_index), ToIndex(SpriteId::sprite_1602)) << "frame 3 is not past the cue";
    script::set(intro, Builtin::image_index, 3.5);
    break_in_step(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::sprite_index), ToIndex(SpriteId::sprite_1615));
    // 0.15 a step from frame 0 (the step that starts it also plays it) up
    // to frame 11: the last of those steps lets the patrol out.
    int32_t steps = 0;
    while (Alive(prop, ObjectId::objEnemyBreakInProp) && steps < 200) {
        EXPECT_EQ(Count(ObjectId::objPoliceMeleePatrol), 0u);
        EXPECT_EQ(Get(door, Builtin::solid), 1) << "shut until the break-in ends";
        break_in_step(prop, prop);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        ++steps;
    }
    EXPECT_EQ(steps, 74);
    EXPECT_EQ(Get(door, Builtin::solid), 0);
    const std::vector<GMLInstance*> patrols = All(ObjectId::objPoliceMeleePatrol);
    ASSERT_EQ(patrols.size(), 1u);
    EXPECT_EQ(Get(patrols[0], Builtin::x), 200);
    EXPECT_EQ(Get(patrols[0], Builtin::direction), 270);
    EXPECT_EQ(Get(patrols[0], Builtin::speed), 2);
}

}  // namespace
