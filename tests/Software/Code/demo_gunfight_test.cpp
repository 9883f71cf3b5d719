// The demo level's gunfight as one scenario, run in this process with the
// game's own handlers, scripted mouse input and the C library's generator
// seeded, the level's other enemies taken away: the POLICE patrol walks
// the long bottom room and turns at its
// end; it sees the player there and fires, its bullets puffing at the
// walls; the player steps behind the room's wall and the patrol searches
// along a grid path around it; the player takes the upper room's pistol and
// shoots it: a corpse, "600pts", and its gun on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/DemoLevel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_gunfight_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kEnemiesRoom = 179;
constexpr int32_t kShootButton = 0;
constexpr int32_t kTakeButton = 2;
constexpr double kRoundY = 312;
constexpr double kBehindWallY = 256;

class DemoGunfight : public demolevel::DemoRoomTest<kEnemiesRoom> {
protected:
    // The POLICE patrol of the bottom room.
    static gml::GMLInstance* RoundPatrol()
    {
        for (gml::GMLInstance* patrol : Instances(ObjectId::objPoliceGunPatrol))
            if (std::abs(Y(patrol) - kRoundY) < 12) return patrol;
        return nullptr;
    }
};

TEST_F(DemoGunfight, APatrolSeesThePlayerFiresSearchesAroundAWallAndFallsToThePistol)
{
    gml::GMLInstance* patrol = RoundPatrol();
    ASSERT_NE(patrol, nullptr);
    // The gunfight alone: the level's other enemies, which hunt and run down
    // the player, are taken away.
    demolevel::take_away_enemies(patrol);
    Tick();

    // Out of the patrol's sight in the corridor above: it walks east along
    // the bottom room, turns at its end and walks back.
    Place(player_, 40, kBehindWallY);
    double east = X(patrol);
    bool turned = false;
    for (int32_t i = 0; i < 900 && !turned; ++i) {
        Tick();
        ASSERT_TRUE(Alive(patrol, ObjectId::objPoliceGunPatrol));
        ASSERT_EQ(script::get(patrol, VariableId::alert_state), 0) << "calm on its round, step " << i;
        east = std::max(east, X(patrol));
        turned = east > 560 && X(patrol) < east - 32;
    }
    EXPECT_TRUE(turned) << "turned at the room's east end (reached " << east << ")";
    EXPECT_NEAR(Y(patrol), kRoundY, 24) << "inside the room";
    ASSERT_EQ(Instances(ObjectId::objPlayerWithUseKey).size(), 1u) << "the player lives";

    // In the room west of it: it sees the player, then fires.
    Place(player_, X(patrol) - 150, kRoundY);
    ASSERT_TRUE(TickUntil([] { return !Instances(ObjectId::objEnemyBullet).empty(); }, 120)) << "it fired";
    EXPECT_EQ(script::get(patrol, VariableId::alert_state), 1);

    // Behind the room's north wall, out of the bullets' way: the shots puff
    // at the wall and the patrol searches along a grid path.
    Place(player_, X(patrol), kBehindWallY);
    ASSERT_TRUE(TickUntil([] { return !Instances(ObjectId::objShotImpactEffect).empty(); }, 60)) << "a puff";
    ASSERT_TRUE(TickUntil(
        [patrol] {
            return script::get(patrol, VariableId::alert_state) == 3 && script::get(patrol, Builtin::path_index) >= 0;
        },
        40))
        << "it searches after losing sight";

    // The upper room's pistol taken, the patrol shot along the room.
    ASSERT_EQ(Instances(ObjectId::objPlayerWithUseKey).size(), 1u) << "the player lives";
    const std::vector<gml::GMLInstance*> pistols = Instances(ObjectId::objWeaponPistol);
    ASSERT_EQ(pistols.size(), 1u);
    Place(player_, X(pistols[0]), Y(pistols[0]));
    Press(kTakeButton);
    Tick();
    const std::vector<gml::GMLInstance*> lyingBefore = Instances(ObjectId::objWeaponParent);
    Place(player_, 300, kRoundY);
    script::end_path(patrol);
    script::set(patrol, Builtin::speed, 0);
    Place(patrol, 360, kRoundY);
    script::set(player_, VariableId::can_aim, 0);
    script::set(player_, VariableId::aim_direction, 0);
    Press(kShootButton);
    ASSERT_TRUE(TickUntil([patrol] { return !Alive(patrol, ObjectId::objPoliceGunPatrol); }, 30)) << "shot dead";
    for (int32_t i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(Instances(ObjectId::objEnemyCorpse).size(), 1u);
    const std::vector<gml::GMLInstance*> popups = Instances(ObjectId::objComboScorePopup);
    ASSERT_EQ(popups.size(), 1u);
    script::Value text;
    gml::value_set(text.out(), script::slot(popups[0], VariableId::popup_text));
    EXPECT_EQ(text.Text(), "600pts");
    EXPECT_GT(Instances(ObjectId::objWeaponParent).size(), lyingBefore.size()) << "its gun dropped";
}

}  // namespace demo_gunfight_test
