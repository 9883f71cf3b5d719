// The blast and its stop target, one object woken by the other: a bullet
// at the target wakes every blast, and the awake blast's kill windows (the
// player and enemies below fire frame 6, enemies only within 75 pixels of
// its centre, doors up to frame 6, obstacles whenever it is awake).
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "Software/Code/world/interaction_points/Blast.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables interaction_points_registrations();
SubsystemTables doors_props_walls_registrations();
}  // namespace qwv2

namespace blast_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kBlastSubsystems[] = {&qwv2::interaction_points_registrations,
                                                              &qwv2::doors_props_walls_registrations};
constexpr double kX = 100;
constexpr double kY = 100;
// The blast's centre.
constexpr double kCx = kX + 77;
// The centre lies 77 right of and 75 below the position the blast is put at, so it is (177, 175)
// here. The enemy distances in the window test are laid off from this point, not from (kX, kY).
constexpr double kCy = kY + 75;

class Blast : public SceneRoom {
protected:
    Blast() : SceneRoom(kBlastSubsystems) {}
    void SetUp() override
    {
        SceneRoom::SetUp();
        worldsupport::use_content_collision_lists();
    }
    // Flushes the destroy queue before counting, so an instance destroyed by the contact just
    // called no longer counts. That lets a test check the result right after a direct contact
    // call, with no update step between.
    static size_t Count(ObjectId object)
    {
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        return Instances(object).size();
    }
    // An awake blast at a fire frame.
    static gml::GMLInstance* AwakeBlast(double frame)
    {
        gml::GMLInstance* blast = Put(ObjectId::objBlast, kX, kY);
        // State 1 is the awake blast; the window test overwrites it with 0 for a dormant one and 2
        // for one dying down.
        SetVar(blast, VariableId::state, 1);
        SetVar(blast, VariableId::anim_frame, frame);
        return blast;
    }
    // The list also names what the contacts leave behind, such as corpses, gore, fragments and
    // splinters. Count looks at the whole room, so a leftover from one case would be added to the
    // next one's numbers.
    static void ClearAll()
    {
        for (ObjectId kind :
             {ObjectId::objBlast, ObjectId::objRammerStopTarget, ObjectId::objPlayerBullet, ObjectId::objPlayerParent,
              ObjectId::objEnemyParent, ObjectId::objEnemyCorpse, ObjectId::objGorePiece, ObjectId::objDeadBody,
              ObjectId::objSwingDoorB, ObjectId::objDoorFragment, ObjectId::objPaneVertical, ObjectId::objSplinter,
              ObjectId::objWreckDecal, ObjectId::objSpinningDebris, ObjectId::objDebrisBitB})
            DestroyAll(kind);
    }
};

TEST_F(Blast, ABulletAtTheStopTargetWakesEveryBlastAndTheTargetBursts)
{
    gml::GMLInstance* first = Put(ObjectId::objRammer, kX, kY);
    // The second rammer stands far from the target at (300, 100), so its waking shows that
    // distance from the target plays no part.
    gml::GMLInstance* second = Put(ObjectId::objRammer, 400, 300);
    Put(ObjectId::objRammerStopTarget, 300, 100);
    UpdateStep();
    EXPECT_EQ(Var(first, VariableId::stopped), 0) << "no bullet, nothing happens";
    Put(ObjectId::objPlayerBullet, 300, 100);
    UpdateStep();
    for (gml::GMLInstance* rammer : {first, second}) {
        EXPECT_EQ(Var(rammer, VariableId::stopped), 1);
        EXPECT_EQ(Var(rammer, VariableId::state), 1) << "the stopped rammer is the awake blast";
        EXPECT_EQ(gml::script::get(rammer, Builtin::image_index), 2);
        EXPECT_EQ(Var(rammer, VariableId::music_level), 0.1);
    }
    EXPECT_EQ(Count(ObjectId::objRammerStopTarget), 0u);
    EXPECT_EQ(Count(ObjectId::objWreckDecal), 1u);
    // Only the sum over the three debris kinds is checked, so the split between them is free to
    // vary.
    EXPECT_EQ(Count(ObjectId::objDebrisBitA) + Count(ObjectId::objSpinningDebris) + Count(ObjectId::objDebrisBitB),
              64u);
    ClearAll();
}

// The contacts are called directly instead of through a collision pass, so it is the handlers' own
// conditions that decide, whether or not the masks overlap. The player stands about 107 pixels
// from the centre in every case and still dies in young fire: the 75 pixel reach limits enemy
// kills only.
TEST_F(Blast, ItKillsOnlyInsideItsWindows)
{
    using qwv2::interaction::kBlastKillReach;
    // Both limits are exclusive: an enemy at 74.5 pixels dies and one at 75 lives, and frame 5.9
    // kills where frame 6 does not. State 2 still kills enemies but spares the player.
    struct Case {
        const char* what;
        double state, frame;
        double distance;  // of the enemy from the centre
        bool enemyDies, playerDies;
    } cases[] = {
        {"dormant", 0, 2, 10, false, false},
        {"young fire, close", 1, 5.9, 10, true, true},
        {"young fire, just inside 75 px", 1, 2, kBlastKillReach - 0.5, true, true},
        {"young fire, exactly 75 px", 1, 2, kBlastKillReach, false, true},
        {"fire frame 6", 1, 6, 10, false, false},
        {"dying down, young fire", 2, 2, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* blast = AwakeBlast(c.frame);
        SetVar(blast, VariableId::state, c.state);
        gml::GMLInstance* enemy = Put(ObjectId::objEnemyParent, kCx + c.distance, kCy);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX, kY, 12);
        blast_enemy_contact(blast, enemy);
        blast_player_contact(blast, player);
        EXPECT_EQ(Count(ObjectId::objEnemyCorpse), c.enemyDies ? 1u : 0u);
        // Five pieces belong to a dead enemy only: in the case at exactly 75 pixels the player
        // dies and no gore is expected.
        EXPECT_EQ(Count(ObjectId::objGorePiece), c.enemyDies ? 5u : 0u);
        EXPECT_EQ(Count(ObjectId::objDeadBody), c.playerDies ? 1u : 0u);
        EXPECT_EQ(Count(ObjectId::objEnemyParent), c.enemyDies ? 0u : 1u);
        ClearAll();
    }
}

TEST_F(Blast, DoorsBlowIntoSixteenFragmentsAndPanesIntoSevenShards)
{
    // For doors frame 6 is still inside the window, unlike for enemies and the player, so 6.0 must
    // break the door and 6.33 must leave it whole.
    for (double frame : {6.0, 6.33}) {
        SCOPED_TRACE(frame);
        gml::GMLInstance* blast = AwakeBlast(frame);
        gml::GMLInstance* door = Put(ObjectId::objSwingDoorB, kX + 200, kY);
        blast_door_b_contact(blast, door);
        EXPECT_EQ(Count(ObjectId::objDoorFragment), frame <= 6 ? 16u : 0u);
        for (gml::GMLInstance* piece : Instances(ObjectId::objDoorFragment))
            EXPECT_GE(gml::script::get(piece, Builtin::hspeed), 0) << "away from a blast on the left";
        ClearAll();
    }

    // An obstacle breaks long after the fire; a broken one is left alone.
    gml::GMLInstance* blast = AwakeBlast(20);
    // State 2 at frame 20 is far past the frame 6 that ends the door window, so a break here shows
    // that obstacles have no frame limit of that kind.
    SetVar(blast, VariableId::state, 2);
    gml::GMLInstance* pane = Put(ObjectId::objPaneVertical, kX + 200, kCy);
    blast_obstacle_contact(blast, pane);
    EXPECT_EQ(gml::script::get(pane, Builtin::image_index), 1);
    // The pane stands at the height of the blast's centre and to its right, so the direction from
    // the centre to it is exactly 0.
    EXPECT_EQ(Var(pane, VariableId::hit_dir), 0);
    EXPECT_EQ(Count(ObjectId::objSplinter), 7u);
    // The pane is already at image 1, its broken image; a second break would bring the count to
    // 14.
    blast_obstacle_contact(blast, pane);
    EXPECT_EQ(Count(ObjectId::objSplinter), 7u);
    ClearAll();
}

}  // namespace blast_test
