// The demo level's weapons, run in this process with the game's own
// handlers and scripted mouse input: a right click over the shotgun takes
// it with its six rounds and each left click fires one until none are
// left; a right click with nothing under the character throws the held
// weapon, which leaves at speed 12 and comes to rest; a bottle sent at a
// wall breaks into 12 pieces; the shotgun's pellets stop at a wall with a
// puff and sparks and throw a casing that comes to rest, and break the pane
// on their way and fly on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/DemoLevel.h"
#include "Software/Code/characters/attack_chain/EnemyAlertable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/LiveInstances.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kWeaponsRoom = 179;
constexpr int32_t kLeftButton = 0;
constexpr int32_t kRightButton = 2;

class DemoWeapons : public demolevel::DemoRoomTest<kWeaponsRoom> {
protected:
    void Click(int32_t button)
    {
        Input()->SetMouseButton(button);
        Tick();
        Input()->ClearMouseButton(button);
        Tick();
    }
    // The player moved onto a weapon lying in the room.
    gml::GMLInstance* StandOn(ObjectId kind)
    {
        const std::vector<gml::GMLInstance*> weapons = Instances(kind);
        if (weapons.size() != 1u) return nullptr;
        script::set(player_, Builtin::x, X(weapons[0]));
        script::set(player_, Builtin::y, Y(weapons[0]));
        return weapons[0];
    }
    double Sprite() const { return script::get(player_, Builtin::sprite_index); }
    // The shotgun taken, the player at (x, y) aiming along the direction
    // (not following the cursor), one left click.
    void ShotgunShot(double x, double y, double aim)
    {
        ASSERT_NE(StandOn(ObjectId::objWeaponShotgun), nullptr);
        Click(kRightButton);
        ASSERT_EQ(Ammo(), 6);
        script::set(player_, Builtin::x, x);
        script::set(player_, Builtin::y, y);
        script::set(player_, VariableId::can_aim, 0);
        script::set(player_, VariableId::aim_direction, aim);
        Input()->SetMouseButton(kLeftButton);
        Tick();
        Input()->ClearMouseButton(kLeftButton);
        ASSERT_EQ(Ammo(), 5);
    }
    double Ammo() const { return script::get(player_, VariableId::ammo); }
};

TEST_F(DemoWeapons, TheShotgunIsTakenFiredEmptyAndThrown)
{
    // Six shots call the level's enemies, which would hunt the player down
    // while the test waits out each shot's delay.
    demolevel::take_away_enemies();
    ASSERT_EQ(Instances(ObjectId::objWeaponParent).size(), 6u)
        << "a pistol, a shotgun, a bat, a knife, a bottle and the rush character's thrown object";
    ASSERT_NE(StandOn(ObjectId::objWeaponShotgun), nullptr);
    Click(kRightButton);
    EXPECT_EQ(Sprite(), 1584) << "the armed sprite";
    EXPECT_EQ(Ammo(), 6);
    EXPECT_TRUE(Instances(ObjectId::objWeaponShotgun).empty());

    // Aim away from the walls and fire until the rounds are gone.
    script::set(player_, Builtin::x, 264);
    script::set(player_, Builtin::y, 104);
    for (double left = 5; left >= 0; --left) {
        Click(kLeftButton);
        EXPECT_EQ(Ammo(), left);
        Tick(60);  // the delay runs out and the held pose comes back
        EXPECT_EQ(Sprite(), 1584);
    }
    Click(kLeftButton);
    EXPECT_EQ(Ammo(), 0) << "no round, no shot";

    script::set(player_, VariableId::aim_direction, 270);
    Click(kRightButton);
    EXPECT_EQ(Sprite(), 12) << "thrown, unarmed again";
    const std::vector<gml::GMLInstance*> thrown = Instances(ObjectId::objWeaponShotgun);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(script::get(thrown[0], VariableId::ammo), 0);
    Tick(80);
    EXPECT_EQ(script::get(thrown[0], Builtin::speed), 0) << "came to rest";
}

TEST_F(DemoWeapons, TheThrownPistolLeavesAtTwelveAndComesToRest)
{
    ASSERT_NE(StandOn(ObjectId::objWeaponPistol), nullptr);
    Click(kRightButton);
    EXPECT_EQ(Sprite(), 1583);
    EXPECT_EQ(Ammo(), 15);
    script::set(player_, VariableId::aim_direction, 270);
    script::set(player_, Builtin::x, 264);
    script::set(player_, Builtin::y, 104);
    Input()->SetMouseButton(kRightButton);
    Tick();
    Input()->ClearMouseButton(kRightButton);
    const std::vector<gml::GMLInstance*> thrown = Instances(ObjectId::objWeaponPistol);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_GT(script::get(thrown[0], Builtin::speed), 11) << "left at 12, slowed by friction since";
    EXPECT_EQ(script::get(thrown[0], VariableId::ammo), 15);
    Tick(80);
    EXPECT_EQ(script::get(thrown[0], Builtin::speed), 0);
}

TEST_F(DemoWeapons, ABottleBreaksIntoTwelvePiecesAtAWall)
{
    const std::vector<gml::GMLInstance*> bottles = Instances(ObjectId::objWeaponBottle);
    ASSERT_EQ(bottles.size(), 1u);
    // Toward the room's top wall.
    script::set(bottles[0], Builtin::direction, 90);
    script::set(bottles[0], Builtin::speed, 8);
    for (int32_t i = 0; i < 40 && Instances(ObjectId::objShard).empty(); ++i) Tick();
    const std::vector<gml::GMLInstance*> pieces = Instances(ObjectId::objShard);
    EXPECT_EQ(pieces.size(), 12u);
    for (gml::GMLInstance* piece : pieces) EXPECT_EQ(script::get(piece, Builtin::sprite_index), 1475);
    EXPECT_TRUE(Instances(ObjectId::objWeaponBottle).empty());
}

TEST_F(DemoWeapons, ShotgunPelletsStopAtAWallWithPuffsAndSparksAndTheCasingComesToRest)
{
    // East, toward the wall at x = 384.
    ASSERT_NO_FATAL_FAILURE(ShotgunShot(300, 180, 0));
    const size_t pellets = Instances(ObjectId::objPlayerBullet).size();
    EXPECT_EQ(pellets, 8u);
    size_t puffs = 0, sparks = 0;
    for (int32_t i = 0; i < 20 && !Instances(ObjectId::objPlayerBullet).empty(); ++i) {
        Tick();
        puffs = std::max(puffs, Instances(ObjectId::objShotImpactEffect).size());
        sparks = std::max(sparks, Instances(ObjectId::objImpactSpark).size());
        for (gml::GMLInstance* pellet : Instances(ObjectId::objPlayerBullet)) EXPECT_LT(X(pellet), 384);
    }
    EXPECT_TRUE(Instances(ObjectId::objPlayerBullet).empty()) << "every pellet stopped at the wall";
    EXPECT_GE(puffs, 1u);
    EXPECT_GE(sparks, 4u);
    const std::vector<gml::GMLInstance*> casings = Instances(ObjectId::objShellCasing);
    ASSERT_EQ(casings.size(), 1u);
    // The floor paints a casing at rest into its picture in the next step,
    // and the casing's record goes back to the pool: it is read only while
    // the instance manager holds it.
    double speed = -1;
    for (int32_t i = 0; i < 60 && worldsupport::is_live_instance(casings[0]); ++i) {
        speed = script::get(casings[0], Builtin::speed);
        Tick();
    }
    EXPECT_EQ(speed, 0) << "the casing came to rest";
    EXPECT_FALSE(worldsupport::is_live_instance(casings[0])) << "and the floor took it";
}

TEST_F(DemoWeapons, ShotgunPelletsBreakThePaneAndFlyOn)
{
    const std::vector<gml::GMLInstance*> panes = Instances(ObjectId::objPaneVertical);
    ASSERT_EQ(panes.size(), 1u);
    ASSERT_EQ(script::get(panes[0], Builtin::image_index), 0);
    // East through the pane at x = 480, toward the room's east wall.
    ASSERT_NO_FATAL_FAILURE(ShotgunShot(440, 96, 0));
    bool broken = false, beyond = false;
    for (int32_t i = 0; i < 20 && !Instances(ObjectId::objPlayerBullet).empty(); ++i) {
        Tick();
        if (!broken && script::get(panes[0], Builtin::image_index) > 0) {
            broken = true;
            EXPECT_EQ(script::get(panes[0], Builtin::image_index), 1);
            EXPECT_EQ(Instances(ObjectId::objPaneShard).size(), 7u) << "the shot's shards";
        }
        for (gml::GMLInstance* pellet : Instances(ObjectId::objPlayerBullet)) beyond = beyond || X(pellet) > 490;
    }
    EXPECT_TRUE(broken);
    EXPECT_TRUE(beyond) << "pellets flew on past the pane";
}

TEST_F(DemoWeapons, WithTheBatTakenALeftClickSwings)
{
    ASSERT_NE(StandOn(ObjectId::objWeaponBat), nullptr);
    Click(kRightButton);
    const double held = Sprite();
    EXPECT_NE(held, 12) << "armed with the bat";
    script::set(player_, Builtin::x, 264);
    script::set(player_, Builtin::y, 104);
    Input()->SetMouseButton(kLeftButton);
    Tick();
    Input()->ClearMouseButton(kLeftButton);
    EXPECT_NE(Sprite(), held) << "the swing's sprite";
    EXPECT_EQ(script::get(player_, VariableId::attack_delay), 30);
    EXPECT_EQ(script::get(player_, Builtin::image_speed), 0.35);
    Tick(60);
    EXPECT_EQ(Sprite(), held) << "the held pose is back once the swing has played";
}

// A quick click, pressed and released between two ticks (a touchpad tap),
// swings the bat once, and fires the shotgun once, as a held click does.
TEST_F(DemoWeapons, AQuickClickBetweenTwoTicksSwingsOrFiresOnce)
{
    ASSERT_NE(StandOn(ObjectId::objWeaponBat), nullptr);
    Click(kRightButton);
    const double held = Sprite();
    script::set(player_, Builtin::x, 264);
    script::set(player_, Builtin::y, 104);
    Input()->SetMouseButton(kLeftButton);
    Input()->ClearMouseButton(kLeftButton);
    Tick();
    EXPECT_NE(Sprite(), held) << "the swing's sprite";
    EXPECT_EQ(script::get(player_, VariableId::attack_delay), 30) << "one swing";
    Tick(60);
    EXPECT_EQ(Sprite(), held);

    Click(kRightButton);  // the bat thrown away
    Tick(60);
    ASSERT_NE(StandOn(ObjectId::objWeaponShotgun), nullptr);
    Click(kRightButton);
    ASSERT_EQ(Ammo(), 6);
    Tick(60);
    Input()->SetMouseButton(kLeftButton);
    Input()->ClearMouseButton(kLeftButton);
    Tick(40);
    EXPECT_EQ(Ammo(), 5) << "one shot";
}

TEST_F(DemoWeapons, TheShotgunsShotSendsTheNearestIdleEnemyTowardThePlayer)
{
    // The idle enemies in reach that a shot can alert, the nearest first, as
    // the shot will find them.
    const auto idleInReach = [this] {
        std::vector<std::pair<double, gml::GMLInstance*>> idle;
        for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent)) {
            const double distance = std::hypot(X(enemy) - X(player_), Y(enemy) - Y(player_));
            if (enemy_is_alertable(enemy) && script::get(enemy, VariableId::chase_state) == 0 && distance < 210)
                idle.emplace_back(distance, enemy);
        }
        std::sort(idle.begin(), idle.end());
        return idle;
    };
    ASSERT_NE(StandOn(ObjectId::objWeaponShotgun), nullptr);
    Click(kRightButton);
    script::set(player_, Builtin::x, 264);
    script::set(player_, Builtin::y, 104);
    script::set(player_, VariableId::can_aim, 0);
    // Down, toward the wall at y = 224, away from the enemies.
    script::set(player_, VariableId::aim_direction, 270);
    const auto before = idleInReach();
    ASSERT_FALSE(before.empty()) << "an idle enemy within 210 pixels";
    gml::GMLInstance* nearest = before.front().second;
    Input()->SetMouseButton(kLeftButton);
    Tick();
    Input()->ClearMouseButton(kLeftButton);
    EXPECT_EQ(script::get(player_, VariableId::ammo), 5);
    EXPECT_EQ(script::get(nearest, VariableId::chase_state), 3) << "sent along a path";
    EXPECT_GE(script::get(nearest, Builtin::path_index), 0);
    const double startX = X(nearest), startY = Y(nearest);
    const double startDistance = std::hypot(startX - 264, startY - 104);
    Tick(20);
    EXPECT_LT(std::hypot(X(nearest) - 264, Y(nearest) - 104), startDistance) << "walking toward the player";
}

}  // namespace
