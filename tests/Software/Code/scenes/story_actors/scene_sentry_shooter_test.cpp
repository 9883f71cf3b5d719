// The scene sentry shooter. Guard mode (its own step over map rooms): a
// target at exactly 320 pixels is not engaged, one nearer with a clear line
// is turned to and shot with two bullets on one line; a bullet target left
// anywhere keeps the player safe; a wall at the muzzle gives an impact
// effect and no bullet; a weapon not ready turns without a shot. Talk mode
// (the real dialogue controller): the player within 64 pixels is held for
// dialogue 0 and handed back after it; the room start shows the talk pose.
#include <gtest/gtest.h>

#include "Software/Code/scenes/story_actors/SceneSentryShooter.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "tests/support/worlds/ShootWorld.h"
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace scene_sentry_shooter_test {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;

class SentryGuard : public shared_test::ShootWorld {
protected:
    using GMLInstance = gml::GMLInstance;
    GMLInstance* Sentry(double x, double y)
    {
        GMLInstance* s = Put(shared_test::ObjectId::objSceneSentryShooter, x, y);
        objSceneSentryShooter_Create(s, s);
        SetVar(s, shared_test::VariableId::repath_delay, 0);
        SetVar(s, shared_test::VariableId::attack_delay, 0);
        shared_test::script::set(s, gml::script::Builtin::image_angle, 90);
        return s;
    }
    static double Angle(GMLInstance* i) { return shared_test::script::get(i, gml::script::Builtin::image_angle); }
    static double Count(shared_test::ObjectId object)
    {
        gml::script::Value n;
        gml::instance_number(n.out(), gml::script::Value(ToIndex(object)).get());
        return n.Number();
    }
};

using shared_test::ObjectId;
using shared_test::VariableId;

TEST_F(SentryGuard, ItEngagesOnlyATargetNearerThan320PixelsInSight)
{
    struct Case {
        const char* name;
        double targetX;  // the sentry at (100, 200), the target level with it
        bool wallBetween;
        double attackDelay;
        double angle1, bullets;
        double sight1;  // -1: no sight test was made
    } cases[] = {
        {"exactly 320 pixels: not even looked at", 420, false, 0, 90, 0, -1},
        // Beyond 260 pixels the sight-line script answers blocked.
        {"319.5 pixels: looked at", 419.5, false, 0, 90, 0, 1},
        {"200 pixels in sight", 300, false, 0, 0, 2, 0},
        {"behind a wall", 300, true, 0, 90, 0, 1},
        {"weapon not ready: it turns only", 300, false, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRoomSize(640, 480);
        if (c.wallBetween)
            for (double y : {176.0, 192.0, 208.0}) Put(ObjectId::objWall, 192, y);
        Put(ObjectId::objPlayerParent, c.targetX, 200);
        GMLInstance* sentry = Sentry(100, 200);
        SetVar(sentry, VariableId::attack_delay, c.attackDelay);
        SetVar(sentry, VariableId::sight_blocked, -1);
        objSceneSentryShooter_Step(sentry, sentry);
        EXPECT_EQ(Var(sentry, VariableId::sight_blocked), c.sight1);
        EXPECT_EQ(Angle(sentry), c.angle1);
        EXPECT_EQ(Count(ObjectId::objEnemyBullet), c.bullets);
        if (c.bullets > 0) {
            EXPECT_EQ(Var(sentry, VariableId::attack_delay), 20);
            EXPECT_EQ(shared_test::script::get(sentry, gml::script::Builtin::mask_index),
                      ToIndex(SpriteId::sprite_219));
            GMLInstance* first = shared_test::script::instance_of(Var(sentry, VariableId::linked_instance));
            GMLInstance* second = shared_test::script::instance_of(Var(sentry, VariableId::second_bullet));
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(X(first), X(second));
            EXPECT_EQ(shared_test::script::get(first, gml::script::Builtin::direction),
                      shared_test::script::get(second, gml::script::Builtin::direction));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SentryGuard, ABulletTargetLeftKeepsThePlayerSafe)
{
    Put(ObjectId::objPlayerParent, 200, 200);
    Put(ObjectId::objSceneBulletTarget, 600, 200);  // 500 pixels: out of range
    GMLInstance* sentry = Sentry(100, 200);
    objSceneSentryShooter_Step(sentry, sentry);
    EXPECT_EQ(Angle(sentry), 90);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0);
    EXPECT_GE(Var(sentry, VariableId::repath_delay), 15) << "it looks again in 15 to 30 steps";
    EXPECT_LT(Var(sentry, VariableId::repath_delay), 30);
}

TEST_F(SentryGuard, AWallAtTheMuzzleGivesAnImpactEffectAndNoBullet)
{
    Put(ObjectId::objPlayerParent, 300, 200);
    GMLInstance* sentry = Sentry(100, 200);
    // A sentry facing right sees its target; the muzzle point 8 pixels on is
    // inside a secondary wall that does not block sight.
    Put(ObjectId::objWallSecondary, 100, 192);
    objSceneSentryShooter_Step(sentry, sentry);
    EXPECT_EQ(Angle(sentry), 0);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0);
    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 1);
    EXPECT_EQ(Var(sentry, VariableId::after_shot_steps), 20);
    EXPECT_EQ(Var(sentry, VariableId::attack_delay), 20);
}

constexpr qwv2::SubsystemTablesFunction kSentryTalkHomes[] = {&qwv2::story_actors_registrations};

class SentryTalk : public talkworld::TalkWorld {
protected:
    SentryTalk() : talkworld::TalkWorld(kSentryTalkHomes) {}
    using Builtin = gml::script::Builtin;
};
namespace script = gml::script;

TEST_F(SentryTalk, WithTheExitOpenItHoldsTheNearPlayerForDialogueZero)
{
    EnterWithDialogues(1);
    Set(GlobalSlot::level_exit_open, 1);
    gml::GMLInstance* sentry = Put(ObjectId::objSceneSentryShooter, 300, 200);
    Fire(sentry, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Var(sentry, Builtin::sprite_index), ToIndex(SpriteId::sprite_3394));
    EXPECT_EQ(Var(sentry, Builtin::image_index), 1);
    gml::GMLInstance* player = Player(364, 200);
    Ticks(3);
    EXPECT_EQ(Var(sentry, VariableId::talk_state), 0) << "64 pixels is not within reach";
    EXPECT_FALSE(Talking());
    script::set(player, Builtin::x, 363);
    Tick(false);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Control(player), 0);
    EXPECT_EQ(Var(player, VariableId::aim_direction), 180) << "the player faces the sentry";
    CloseDialogue();
    Tick(false);
    EXPECT_EQ(Control(player), 1);
    EXPECT_EQ(Var(sentry, VariableId::talk_state), 2);
    EXPECT_FALSE(script::exists(ObjectId::objEnemyBullet)) << "no shot in talk mode";
}

}  // namespace scene_sentry_shooter_test
