// The level room 95 of the demo content (position 3 of the normal chain),
// run in this process with the game's own handlers: while its two enemies
// live the level stays uncleared; once both are killed the controller's end
// step sets its flag and creates the level-clear banner, once; its enemies
// are drawn in every pose they take, and the shotgun beside the car fires
// shot after shot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kClearRoom = 95;

class LevelClearRoom : public demoapp::DemoTest {
protected:
    static double Cleared()
    {
        gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
        return controller ? script::get(controller, VariableId::enemies_cleared) : -1.0;
    }
    static size_t Banners() { return Instances(ObjectId::objLevelClearBanner).size(); }
};

TEST_F(LevelClearRoom, KillingBothEnemiesClearsTheLevelOnce)
{
    ASSERT_TRUE(StartInRoom(kClearRoom)) << "every loader stage ran and room 95 was entered";
    script::set_global(GlobalSlot::hard_mode, 0.0);
    ASSERT_EQ(Instances(ObjectId::objGameController).size(), 1u);
    ASSERT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u);
    std::vector<gml::GMLInstance*> enemies = Instances(ObjectId::objEnemyParent);
    ASSERT_EQ(enemies.size(), 2u);

    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(Cleared(), 0.0) << "two enemies left";
    EXPECT_EQ(Banners(), 0u);

    gml::instance_destroy(enemies[0]);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(Cleared(), 0.0) << "one enemy left";
    EXPECT_EQ(Banners(), 0u);

    gml::instance_destroy(enemies[1]);
    ASSERT_TRUE(TickUntil([] { return Cleared() == 1.0; }, 120))
        << "the last enemy killed, and whatever its death left gone";
    EXPECT_EQ(Banners(), 1u);
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(Banners(), 1u) << "created once";
    EXPECT_EQ(Instances(ObjectId::objClearBanner).size(), 0u);
    EXPECT_EQ(Current(), kClearRoom);
}

// The melee kind of room 95 takes one of four weapon poses as it is made: a
// pose without a picture left it unseen and without a mask, so it could be
// neither seen nor hit and killed the player out of nowhere. Every pose it
// can take is drawn.
TEST_F(LevelClearRoom, EveryWeaponPoseTheRoomsMeleeKindTakesIsDrawn)
{
    ASSERT_TRUE(StartInRoom(kClearRoom));
    std::srand(1);
    std::set<int32_t> poses;
    for (int i = 0; i < 40; ++i) {
        script::Value x(700), y(300), object(ToIndex(ObjectId::objGangMeleeRandom)), id;
        gml::instance_create(id.out(), x, y, object);
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        ASSERT_NE(core, nullptr);
        const double sprite = script::get(core->instance, script::Builtin::sprite_index);
        poses.insert(static_cast<int32_t>(sprite));
        script::Value index(sprite), width, height;
        gml::sprite_get_width(width.out(), index);
        gml::sprite_get_height(height.out(), index);
        EXPECT_GT(gml::value_number(width.get()), 0) << "sprite " << sprite;
        EXPECT_GT(gml::value_number(height.get()), 0) << "sprite " << sprite;
        gml::instance_destroy(core->instance);
    }
    EXPECT_EQ(poses.size(), 4u) << "all four poses were taken";
}

// The character that steps out of the car takes the shotgun beside it and
// fires it again and again: its fired pose plays through and hands back the
// held one, where a fired pose without frames held it there after the first
// shot.
TEST_F(LevelClearRoom, TheShotgunBesideTheCarFiresShotAfterShot)
{
    constexpr int32_t kTakeButton = 2;
    constexpr int32_t kShootButton = 0;
    ASSERT_TRUE(StartInRoom(kClearRoom));
    script::set_global(GlobalSlot::hard_mode, 0.0);
    auto character = [] { return script::first_instance(ObjectId::objRushPlayer); };
    ASSERT_TRUE(TickUntil([&] { return character() && script::get(character(), VariableId::can_move) == 1; }, 200));
    for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent)) Place(enemy, 900, 600);
    gml::GMLInstance* weapon = script::first_instance(ObjectId::objWeaponShotgun);
    ASSERT_NE(weapon, nullptr);
    Place(character(), X(weapon), Y(weapon));
    Tick();
    Press(kTakeButton);
    Tick();
    const double held = script::get(character(), script::Builtin::sprite_index);
    ASSERT_EQ(script::get(character(), VariableId::ammo), 6);
    for (double left : {5.0, 4.0, 3.0}) {
        Press(kShootButton);
        EXPECT_EQ(script::get(character(), VariableId::ammo), left);
        EXPECT_NE(script::get(character(), script::Builtin::sprite_index), held) << "the fired pose";
        EXPECT_TRUE(TickUntil([&] { return script::get(character(), script::Builtin::sprite_index) == held; }, 120))
            << "back in the held pose after the shot leaving " << left;
        ASSERT_TRUE(TickUntil([&] { return script::get(character(), VariableId::attack_delay) <= 0; }, 120));
    }
}

}  // namespace
