// The demo level's enemies hit by the player, run in this process with the
// game's own handlers and scripted mouse input: a pistol shot kills the
// mafia gunner, its corpse thrown along the shot, with the "600pts" pop-up
// and the level's score, points and kill tally; a thrown bat knocks the
// gang enemy down, and the body gets up as an unarmed gang gunner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/DemoLevel.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kEnemiesRoom = 179;
constexpr int32_t kShootButton = 0;
constexpr int32_t kTakeButton = 2;

class DemoEnemyHits : public demolevel::DemoRoomTest<kEnemiesRoom> {
protected:
    // The weapon lying in the room taken, the player then at (x, y) aiming
    // along the direction, the enemy of the kind moved to (ex, ey).
    gml::GMLInstance* ArmedBefore(ObjectId weapon, ObjectId enemyKind, double x, double y, double ex, double ey)
    {
        const std::vector<gml::GMLInstance*> weapons = Instances(weapon);
        const std::vector<gml::GMLInstance*> enemies = Instances(enemyKind);
        if (weapons.size() != 1u || enemies.size() != 1u) return nullptr;
        script::set(player_, Builtin::x, X(weapons[0]));
        script::set(player_, Builtin::y, Y(weapons[0]));
        Press(kTakeButton);
        Tick();
        script::set(player_, Builtin::x, x);
        script::set(player_, Builtin::y, y);
        script::set(player_, VariableId::can_aim, 0);
        script::set(player_, VariableId::aim_direction, 0);
        script::set(enemies[0], Builtin::x, ex);
        script::set(enemies[0], Builtin::y, ey);
        return enemies[0];
    }
    static double Global(GlobalSlot slot) { return script::global_number(slot); }
    static bool Gone(gml::GMLInstance* instance, ObjectId kind)
    {
        for (gml::GMLInstance* i : Instances(kind))
            if (i == instance) return false;
        return true;
    }
};

// With the aim left to the pointer, the character's drawn facing follows the
// aim cursor and the pistol's bullet flies there: an enemy standing on the
// cursor, neither straight right nor straight up of the character, falls.
TEST_F(DemoEnemyHits, APistolShotFliesTowardTheAimCursor)
{
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objWeaponPistol, ObjectId::objGangGunStatic, 264, 150, 264, 150);
    ASSERT_NE(enemy, nullptr);
    script::set(player_, VariableId::can_aim, 1);
    script::set(enemy, Builtin::x, 0.0);
    Input()->SetMousePosition(640, 220);
    Tick(5);
    const double ax = Global(GlobalSlot::aim_x), ay = Global(GlobalSlot::aim_y);
    const double toward = gml::point_direction(X(player_), Y(player_), ax, ay);
    ASSERT_GT(gml::point_distance(X(player_), Y(player_), ax, ay), 40) << "beyond the bullet's start";
    // Degrees between two directions, 0 to 180.
    const auto apart = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); };
    ASSERT_GT(apart(toward, 90), 10) << "a shot straight up would miss it";
    ASSERT_GT(apart(toward, 0), 10) << "and so would one straight right";
    EXPECT_NEAR(script::get(player_, VariableId::face_direction), toward, 1) << "the drawn facing";
    script::set(enemy, Builtin::x, ax);
    script::set(enemy, Builtin::y, ay);
    Press(kShootButton);
    for (int32_t i = 0; i < 30 && !Gone(enemy, ObjectId::objGangGunStatic); ++i) Tick();
    EXPECT_TRUE(Gone(enemy, ObjectId::objGangGunStatic)) << "the bullet flew toward the cursor at " << ax << ", " << ay;
}

TEST_F(DemoEnemyHits, APistolShotKillsTheMafiaGunner)
{
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objWeaponPistol, ObjectId::objMafiaGunStatic, 290, 180, 340, 180);
    ASSERT_NE(enemy, nullptr);
    const double score = Global(GlobalSlot::score), points = Global(GlobalSlot::kill_points);
    const double kills = Global(GlobalSlot::kill_count);
    Press(kShootButton);
    for (int32_t i = 0; i < 30 && !Gone(enemy, ObjectId::objMafiaGunStatic); ++i) Tick();
    ASSERT_TRUE(Gone(enemy, ObjectId::objMafiaGunStatic)) << "one pistol bullet kills it";
    Tick(5);

    const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_EQ(script::get(corpses[0], Builtin::sprite_index), 1462) << "the mafia's light corpse";
    const double along = script::get(corpses[0], Builtin::direction);
    EXPECT_TRUE(along < 10 || along > 350) << "thrown along the shot: " << along;
    EXPECT_EQ(script::get(corpses[0], Builtin::image_angle), along);
    EXPECT_GT(X(corpses[0]), 340) << "it slid along the shot";
    const std::vector<gml::GMLInstance*> popups = Instances(ObjectId::objComboScorePopup);
    ASSERT_EQ(popups.size(), 1u);
    script::Value text;
    gml::value_set(text.out(), script::slot(popups[0], VariableId::popup_text));
    EXPECT_EQ(text.Text(), "600pts");
    EXPECT_EQ(Global(GlobalSlot::score), score + 600);
    EXPECT_EQ(Global(GlobalSlot::kill_points), points + 600);
    EXPECT_EQ(Global(GlobalSlot::kill_count), kills + 1);
    EXPECT_EQ(Global(GlobalSlot::screen_shake) > 0, true);
}

TEST_F(DemoEnemyHits, AThrownBatKnocksTheGangEnemyDownAndItGetsUpUnarmedAndFetchesAWeapon)
{
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objMeleeWeaponA, ObjectId::objGangMeleeRandom, 290, 180, 330, 180);
    ASSERT_NE(enemy, nullptr);
    // The level holds a knocked-down body of its own: the new one is the one
    // that was not there before the throw.
    const std::vector<gml::GMLInstance*> lying = Instances(ObjectId::objEnemyDowned);
    const auto knocked = [&lying]() -> gml::GMLInstance* {
        for (gml::GMLInstance* body : Instances(ObjectId::objEnemyDowned))
            if (std::find(lying.begin(), lying.end(), body) == lying.end()) return body;
        return nullptr;
    };
    Press(kTakeButton);  // nothing under the character: the bat is thrown
    for (int32_t i = 0; i < 30 && knocked() == nullptr; ++i) Tick();
    gml::GMLInstance* body = knocked();
    ASSERT_NE(body, nullptr) << "knocked down";
    EXPECT_TRUE(Gone(enemy, ObjectId::objGangMeleeRandom));
    EXPECT_EQ(script::get(body, Builtin::sprite_index), 296) << "the gang's body";
    // It gets up as the gang's unarmed gunner, which goes for the nearest
    // weapon its gang can use from its first step and takes it.
    const size_t pickups = Instances(ObjectId::objWeaponParent).size();
    for (int32_t i = 0; i < 400 && knocked() != nullptr; ++i) Tick();
    ASSERT_EQ(knocked(), nullptr) << "it got up";
    for (int32_t i = 0; i < 600 && Instances(ObjectId::objWeaponParent).size() == pickups; ++i) Tick();
    EXPECT_EQ(Instances(ObjectId::objWeaponParent).size() + 1, pickups) << "it fetched a weapon";
}

}  // namespace
