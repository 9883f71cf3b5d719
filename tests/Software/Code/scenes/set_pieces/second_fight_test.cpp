// The second fight from the talker's first step to the finishing move: the
// checkpoint in the 31st step with the enemy holds released for it and
// given back, the player held through the dialogue and freed after it, the
// walk down to y 416, the walker seeing the player and turning gunman, the
// gunman's pairs of bullets, a player bullet downing it and Space over the
// downed actor bringing the finisher; and a talker with no enemy hold.
#include <gtest/gtest.h>

#include "Software/Code/scenes/set_pieces/SecondSetPiece.h"
#include "tests/support/worlds/SetPieceWorld.h"

namespace setpieces_test {
namespace {

class SecondFight : public ::testing::Test, public SetPieceRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
    static void EndDialogue()
    {
        for (GMLInstance* d : All(ObjectId::objDialogueController)) gml::instance_destroy(d);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

TEST_F(SecondFight, TheFightRunsFromTheTalkerToTheFinishingMove)
{
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 320, 440);
    Set(player, VariableId::active, 1);
    Set(player, VariableId::aim_enabled, 1);
    GMLInstance* hold = Put(ObjectId::objEnemyHold, 600, 20);
    Set(hold, VariableId::active, 1);
    GMLInstance* talker = Put(ObjectId::objSetPieceTalker, 320, 300);
    Step(30);
    EXPECT_EQ(Get(talker, VariableId::stage_index), 0);
    EXPECT_EQ(Get(player, VariableId::active), 1);
    Step();
    EXPECT_EQ(Get(talker, VariableId::stage_index), 2) << "checkpoint and dialogue in the 31st step";
    EXPECT_EQ(Get(player, VariableId::active), 0);
    EXPECT_EQ(Get(player, VariableId::aim_enabled), 0);
    EXPECT_EQ(Get(hold, VariableId::active), 1) << "the hold's value given back after the checkpoint";
    EXPECT_EQ(Count(ObjectId::objDialogueController), 1u);
    Step(10);
    EXPECT_EQ(Get(talker, VariableId::stage_index), 2) << "it waits while the dialogue runs";
    EndDialogue();
    Step();
    EXPECT_EQ(Get(player, VariableId::active), 1);
    EXPECT_EQ(Get(hold, VariableId::active), 0) << "the enemies are released";
    for (int step = 0; step < 200 && Alive(talker); ++step) Step();
    EXPECT_FALSE(Alive(talker));
    ASSERT_EQ(Count(ObjectId::objSetPieceWalker) + Count(ObjectId::objSetPieceGunman), 1u);
    for (int step = 0; step < 40 && Count(ObjectId::objSetPieceGunman) == 0; ++step) Step();
    ASSERT_EQ(Count(ObjectId::objSetPieceGunman), 1u) << "the walker sees the player across the open floor";
    GMLInstance* gunman = All(ObjectId::objSetPieceGunman)[0];
    EXPECT_GE(Get(gunman, Builtin::y), 416);
    Step(21);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 2u) << "one pair per 21-step cycle";
    for (GMLInstance* b : All(ObjectId::objEnemyBullet)) gml::instance_destroy(b);
    GMLInstance* bullet = Put(ObjectId::objPlayerBullet, Get(gunman, Builtin::x), Get(gunman, Builtin::y));
    script::set(bullet, Builtin::direction, 90);
    Fire(gunman, gml::kEventCollision, ToIndex(ObjectId::objPlayerBullet), bullet);
    Step();
    ASSERT_EQ(Count(ObjectId::objSetPieceDowned), 1u);
    EXPECT_TRUE(Alive(bullet)) << "the bullet flies on";
    GMLInstance* downed = All(ObjectId::objSetPieceDowned)[0];
    EXPECT_EQ(Get(downed, Builtin::image_angle), 90) << "facing along the bullet's path";
    // Space with the player away does nothing; over the body it finishes.
    Fire(downed, gml::kEventKeyPress, 32);
    EXPECT_TRUE(Alive(downed));
    EXPECT_EQ(Get(downed, Builtin::image_xscale), 1);
    Set(player, Builtin::x, Get(downed, Builtin::x));
    Set(player, Builtin::y, Get(downed, Builtin::y));
    Fire(downed, gml::kEventKeyPress, 32);
    Step();
    EXPECT_FALSE(Alive(downed));
    EXPECT_FALSE(Alive(player));
    ASSERT_EQ(Count(ObjectId::objSetPieceFinisher), 1u);
    GMLInstance* finisher = All(ObjectId::objSetPieceFinisher)[0];
    EXPECT_EQ(Get(finisher, VariableId::return_x), Get(finisher, Builtin::x));
}

TEST_F(SecondFight, ATalkerWithoutAnEnemyHoldStillWritesItsCheckpoint)
{
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 320, 440);
    GMLInstance* talker = Put(ObjectId::objSetPieceTalker, 320, 300);
    Step(31);
    EXPECT_EQ(Get(talker, VariableId::stage_index), 2);
    EXPECT_EQ(Get(player, VariableId::active), 0);
    EndDialogue();
    Step();
    EXPECT_EQ(Get(talker, VariableId::stage_index), 3);
    EXPECT_EQ(Get(player, VariableId::active), 1);
}

}  // namespace
}  // namespace setpieces_test
