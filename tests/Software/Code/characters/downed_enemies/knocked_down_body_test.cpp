// The knocked-down body and the waking enemy through the event and update
// phases: a wall body shot by two bullets at once dies once (one "600pts",
// both bullets caught, the corpse of two or more); a floor body lets the
// bullet fly on; sprite 3264 is shot dead but never finished by melee; a
// body with no player to read leaves the kill list alone; the waking enemy
// stays dormant with the player at y 512 exactly and rises below it; the
// door-struck variant against a wall moves along its angle by at most 8
// pixels.
#include <gtest/gtest.h>

#include "Software/Code/characters/downed_enemies/DownedBodies.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "tests/support/worlds/ExecutionWorld.h"

namespace qwv2 {
SubsystemTables downed_enemies_registrations();
}  // namespace qwv2

namespace executionstest {
namespace {

class KnockedDownBody : public ExecutionWorld {
protected:
    KnockedDownBody()
    {
        for (const gml::RegistrationList& list : downedLists_.Lists()) tables_.push_back(list);
    }
    gml::GMLInstance* Body(double sprite)
    {
        gml::GMLInstance* body = Put(ObjectId::objEnemyDowned, 300, 200);
        gml::script::set(body, Builtin::sprite_index, sprite);
        gml::script::set(body, Builtin::image_angle, 70);
        return body;
    }
    static void Shoot(gml::GMLInstance* body, gml::GMLInstance* bullet)
    {
        Fire(body, gml::kEventCollision, ToIndex(ObjectId::objPlayerBullet), bullet);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // The kill list's length; a list is made when the level has none.
    static double KillSprites()
    {
        if (gml::script::global_number(GlobalSlot::kill_sprites) <= 0) {
            gml::script::Value list;
            gml::ds_list_create(list.out());
            gml::script::set_global(GlobalSlot::kill_sprites, list.Number());
        }
        gml::script::Value size;
        gml::ds_list_size(size.out(), gml::script::global(GlobalSlot::kill_sprites));
        return size.Number();
    }
    static std::vector<std::string> Popups()
    {
        std::vector<std::string> texts;
        for (gml::GMLInstance* p : Instances(ObjectId::objComboScorePopup)) {
            gml::script::Value text;
            gml::value_copy(text.out(), gml::script::slot(p, VariableId::pts_text));
            texts.push_back(text.Text());
        }
        return texts;
    }
    static constexpr qwv2::SubsystemTablesFunction kDownedSubsystems[] = {&qwv2::downed_enemies_registrations};
    const qwv2::GameRegistrationLists downedLists_{kDownedSubsystems};
};

TEST_F(KnockedDownBody, TwoBulletsAtOnceKillAWallBodyOnce)
{
    gml::GMLInstance* body = Body(297);
    gml::GMLInstance* first = Put(ObjectId::objPlayerBullet, 300, 200);
    gml::GMLInstance* second = Put(ObjectId::objPlayerBullet, 301, 200);
    const double score = gml::script::global_number(GlobalSlot::level_score);
    Shoot(body, first);
    EXPECT_FALSE(Alive(body));
    EXPECT_FALSE(Alive(first));
    EXPECT_FALSE(Alive(second)) << "every overlapping bullet is caught";
    EXPECT_EQ(Popups(), std::vector<std::string>{"600pts"});
    EXPECT_EQ(gml::script::global_number(GlobalSlot::level_score) - score, 600);
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Sprite(First(ObjectId::objEnemyCorpse)), 472) << "the corpse of two or more bullets";
    EXPECT_EQ(gml::script::get(First(ObjectId::objEnemyCorpse), Builtin::image_angle), 70);
}

TEST_F(KnockedDownBody, AFloorBodyLetsTheBulletFlyOn)
{
    gml::GMLInstance* body = Body(296);
    gml::GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 300, 200);
    Shoot(body, bullet);
    EXPECT_TRUE(Alive(body));
    EXPECT_TRUE(Alive(bullet));
    EXPECT_EQ(Count(ObjectId::objEnemyCorpse), 0u);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(KnockedDownBody, Sprite3264IsShotDeadButNeverFinishedByMelee)
{
    gml::GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 300, 200);
    SetSprite(player, 20);
    gml::GMLInstance* body = Body(3264);
    Frame(3);
    EXPECT_TRUE(Alive(body)) << "the attack pose touches it without killing it";
    gml::GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 300, 200);
    Shoot(body, bullet);
    EXPECT_FALSE(Alive(body));
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Sprite(First(ObjectId::objEnemyCorpse)), 1515) << "the row of 1454, one bullet";
}

TEST_F(KnockedDownBody, AKillWithNoPlayerAddsNothingToTheKillList)
{
    DestroyAll(ObjectId::objPlayerParent);
    Frame();
    const double listed = KillSprites();
    gml::GMLInstance* body = Body(1454);
    gml::GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 300, 200);
    Shoot(body, bullet);
    EXPECT_FALSE(Alive(body));
    EXPECT_EQ(Popups(), std::vector<std::string>{"600pts"});
    EXPECT_EQ(KillSprites(), listed);
}

// Its contact with a wall moves it along its angle, against its flight, by
// at most 8 pixels.
TEST_F(KnockedDownBody, TheDoorStruckVariantAgainstAWallMovesAlongItsAngleByAtMostEight)
{
    gml::GMLInstance* body = Put(ObjectId::objEnemyDownedVariant, 310, 210);
    ASSERT_NE(body, nullptr);
    gml::script::set(body, Builtin::image_angle, 270);
    gml::script::set(body, Builtin::speed, 0);
    const double y = gml::script::get(body, Builtin::y);
    downed_variant_wall_contact(body, Put(ObjectId::objWall, 304, 160));
    EXPECT_EQ(gml::script::get(body, Builtin::x), 310);
    EXPECT_GT(gml::script::get(body, Builtin::y), y);
    EXPECT_LE(gml::script::get(body, Builtin::y), y + 8);
}

TEST_F(KnockedDownBody, TheWakingEnemyRisesOnlyBelowTheLine)
{
    DestroyAll(ObjectId::objPlayerParent);
    Frame();
    // A still player-side instance (a body lying there), whose y the
    // enemy reads.
    gml::GMLInstance* player = Put(ObjectId::objDeadBody, 100, 512);
    gml::GMLInstance* waking = Put(ObjectId::objWakingEnemy, 300, 300);
    SetSprite(waking, 3261);
    Frame(40);
    EXPECT_EQ(Sprite(waking), 3261) << "a player at y 512 exactly does not wake it";
    EXPECT_EQ(Var(waking, VariableId::timer), 30);
    gml::script::set(player, Builtin::y, 511);
    Frame(30);
    EXPECT_EQ(Sprite(waking), 3261) << "30 steps of waiting";
    Frame();
    EXPECT_EQ(Sprite(waking), 3262) << "then it rises";
    gml::script::set(player, Builtin::y, 600);
    const double frame = Index(waking);
    Frame(5);
    EXPECT_EQ(Index(waking), frame) << "the rise holds while the player is below the line";
    gml::script::set(player, Builtin::y, 400);
    StepUntil([&] { return !Alive(waking); }, 200);
    ASSERT_EQ(Count(ObjectId::objMafiaGunRandom), 1u);
    EXPECT_EQ(Var(First(ObjectId::objMafiaGunRandom), VariableId::ammo), 24);
}

TEST_F(KnockedDownBody, AShotKillsTheWakingEnemyForFourHundred)
{
    gml::GMLInstance* waking = Put(ObjectId::objWakingEnemy, 300, 300);
    gml::GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 300, 300);
    gml::script::set(bullet, Builtin::direction, 45);
    Fire(waking, gml::kEventCollision, ToIndex(ObjectId::objPlayerBullet), bullet);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(waking));
    EXPECT_EQ(Popups(), std::vector<std::string>{"400pts"});
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    gml::GMLInstance* corpse = First(ObjectId::objEnemyCorpse);
    EXPECT_EQ(gml::script::get(corpse, Builtin::direction), 45);
    EXPECT_GE(gml::script::get(corpse, Builtin::speed), 3);
    EXPECT_LT(gml::script::get(corpse, Builtin::speed), 4);
}

}  // namespace
}  // namespace executionstest
