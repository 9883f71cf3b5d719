// The Space action: a finish only from a walk pose, the search with the
// doubled mask, the first of two bodies, both families' finisher values,
// the scale put back whatever happens, and the finishes the tables cannot
// make, which leave character and body as they were.
#include <gtest/gtest.h>

#include "Software/Code/characters/player_behaviour/CombatWorld.h"
#include "Software/Code/characters/player_behaviour/SpaceAction.h"

namespace playertest {
namespace {

// Most tests place player_, which stands at (100, 100), next to a downed body, press once, and
// then look at who is alive and what the finisher took over.
class SpaceAction : public CombatWorld {
protected:
    // Runs the action with the character as self and other and with two zero arguments.
    void Press()
    {
        Value zero(0.0), result;
        player_space_action(result.out(), player_, player_, zero, zero);
    }
    // The origin is set off from the position by 1 and 2, so a finisher that copied x and y
    // instead of the origin would be noticed. The angle of 30 serves the same purpose.
    GMLInstance* Body(double x, double y, double sprite)
    {
        GMLInstance* body = Put(ObjectId::objEnemyDowned, x, y);
        SetPose(body, sprite);
        SetVar(body, VariableId::origin_x, x + 1);
        SetVar(body, VariableId::origin_y, y + 2);
        script::set(body, Builtin::image_angle, 30);
        return body;
    }
    // The count is checked without ending the test, so with no instance this returns null. Callers
    // assert on the pointer before they read from it.
    static GMLInstance* Only(ObjectId object)
    {
        GMLInstance* found = nullptr;
        int count = 0;
        script::with_object(object, [&](GMLInstance* i) {
            found = i;
            ++count;
        });
        EXPECT_EQ(count, 1);
        return found;
    }
    static double ActionTaken() { return script::global_number(GlobalSlot::action_taken); }
};

// Follows one finish through in full: the finisher takes the character's place, pose and ammo and
// the body's origin, and character and body are both gone.
TEST_F(SpaceAction, GeneralFinishReplacesCharacterAndBody)
{
    SetPose(player_, 9);
    SetVar(player_, VariableId::ammo, 3);
    GMLInstance* body = Body(104, 100, 28);
    Press();
    EXPECT_EQ(ActionTaken(), 1);
    EXPECT_FALSE(Alive(player_));
    EXPECT_FALSE(Alive(body));
    GMLInstance* finisher = Only(ObjectId::objExecutionPressSwings);
    ASSERT_NE(finisher, nullptr);
    // The body is already destroyed here but can still be read, because Press does not flush the
    // destroy queue. A flush before these lines would take that away.
    EXPECT_EQ(Var(body, VariableId::spawned), script::get(finisher, Builtin::id));
    EXPECT_EQ(Pose(finisher), 19);
    EXPECT_EQ(Var(finisher, VariableId::victim_sprite), 45);
    EXPECT_EQ(Var(finisher, VariableId::start_x), 100);
    EXPECT_EQ(Var(finisher, VariableId::start_y), 100);
    // The body's origin, 104 + 1 and 100 + 2, not its position.
    EXPECT_EQ(Var(finisher, VariableId::origin_x), 105);
    EXPECT_EQ(Var(finisher, VariableId::origin_y), 102);
    EXPECT_EQ(Var(finisher, VariableId::player_pose), 9);
    EXPECT_EQ(Var(finisher, VariableId::ammo), 3);
    EXPECT_EQ(Var(finisher, VariableId::armour_hits), 0);
    EXPECT_EQ(Var(finisher, VariableId::style3_finish), 0);
    // The body's angle turned by half a circle: 30 - 180 = -150.
    EXPECT_EQ(script::get(finisher, Builtin::image_angle), -150);
    // Sprite 28 has no fragment to fling, so none appears. Sprite 35 in the last test is the
    // opposite case.
    EXPECT_EQ(Var(body, VariableId::fragment_kind), -1234);
    EXPECT_EQ(LiveCount(ObjectId::objFlungFragment), 0);
}

// Body sprite 297 leads to the same finisher from both poses; what differs is whether the weapon
// is kept and the carried state goes along.
TEST_F(SpaceAction, SpecialFinishByCharacter)
{
    struct Case {
        const char* name;
        double pose;
        double keeps;
    } cases[] = {{"walk pose", 9, 0}, {"kept pair", 1773, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The finish destroys the character, so each case needs a new one.
        UsePlayer(ObjectId::objPlayerWithUseKey);
        SetPose(player_, c.pose);
        SetVar(player_, VariableId::carried_state, 7);
        SetVar(player_, VariableId::ammo, 2);
        Body(104, 100, 297);
        Press();
        EXPECT_FALSE(Alive(player_));
        GMLInstance* finisher = Only(ObjectId::objExecutionTwoStageStrike);
        ASSERT_NE(finisher, nullptr);
        EXPECT_EQ(Pose(finisher), 2271);
        EXPECT_EQ(Var(finisher, VariableId::victim_sprite), 344);
        EXPECT_EQ(Var(finisher, VariableId::keeps_weapon), c.keeps);
        // Written on the character that is being replaced, and read here before the flush removes
        // it.
        EXPECT_EQ(Var(player_, VariableId::alert_exempt), c.keeps);
        // The carried state is read from the finisher only when the weapon is kept. In the other
        // case this compares 0 with 0 and claims nothing about the variable.
        EXPECT_EQ(c.keeps ? Var(finisher, VariableId::carried_state) : 0, c.keeps ? 7 : 0);
        // Only counts every instance of the object, so a finisher left here would make the next
        // case find two.
        gml::instance_destroy(finisher);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(SpaceAction, OnlyFromAWalkPoseAndAlwaysPuttingTheScaleBack)
{
    struct Case {
        const char* name;
        double pose;
        double mirror;
        bool finishes;
    } cases[] = {{"swing pose", 13, -1, false}, {"walk pose", 9, -1, true}, {"walk pose, unmirrored", 12, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePlayer(ObjectId::objPlayerWithUseKey);
        SetPose(player_, c.pose);
        // Neither 1.5 nor 3 is a value the action may leave behind, so a path that forgot to
        // restore the scale would show.
        script::set(player_, Builtin::image_xscale, 1.5);
        script::set(player_, Builtin::image_yscale, 3);
        SetVar(player_, VariableId::mirror_sign, c.mirror);
        GMLInstance* body = Body(104, 100, 28);
        Press();
        EXPECT_EQ(Alive(player_), !c.finishes);
        EXPECT_EQ(Alive(body), !c.finishes);
        EXPECT_EQ(ActionTaken(), c.finishes ? 1 : 0);
        // Holds on all paths: when the pose is refused, and on the character that a finish has
        // just destroyed. The y scale takes the mirror sign, so the mirrored cases end at -1.
        EXPECT_EQ(script::get(player_, Builtin::image_xscale), 1);
        EXPECT_EQ(script::get(player_, Builtin::image_yscale), c.mirror);
        // A finished body is destroyed already; only one that was left alone has to be cleared
        // away.
        if (!c.finishes) gml::instance_destroy(body);
        for (ObjectId finisher : {ObjectId::objExecutionPressSwings, ObjectId::objExecutionLateStrike})
            script::with_object(finisher, [](GMLInstance* i) { gml::instance_destroy(i); });
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// Both bodies are 22 pixels away, one to the right and one below, so distance cannot decide
// between them. The one created first is finished, and the other is left untouched.
TEST_F(SpaceAction, SearchUsesTheDoubledMaskAndFinishesOnlyTheFirstBody)
{
    SetPose(player_, 9);
    GMLInstance* first = Body(122, 100, 28);
    GMLInstance* second = Body(100, 122, 28);
    Press();
    EXPECT_FALSE(Alive(first));
    EXPECT_TRUE(Alive(second));
    EXPECT_EQ(LiveCount(ObjectId::objExecutionPressSwings), 1);
}

// The enemy stands only 4 pixels away, as near as the bodies that do get finished, so its kind is
// the only reason it is passed over.
TEST_F(SpaceAction, AStandingEnemyIsNoBodyToFinish)
{
    SetPose(player_, 9);
    Put(ObjectId::objEnemyCommonKind, 104, 100);
    Press();
    EXPECT_EQ(LiveCount(ObjectId::objEnemyCommonKind), 1);
    EXPECT_TRUE(Alive(player_));
    EXPECT_EQ(Pose(player_), 9);
}

// At 40 pixels the body is out of reach, while 22 pixels in the test above is within it. The two
// tests bracket the size of the doubled mask.
TEST_F(SpaceAction, ABodyOutOfReachIsLeft)
{
    SetPose(player_, 9);
    GMLInstance* body = Body(140, 100, 28);
    Press();
    EXPECT_TRUE(Alive(body));
    EXPECT_TRUE(Alive(player_));
    EXPECT_EQ(ActionTaken(), 0);
}

// A finish that cannot be completed must be given up before anything is changed. Otherwise the
// character could vanish with no finisher to take its place.
TEST_F(SpaceAction, FinishesTheTablesCannotMakeLeaveEverythingInPlace)
{
    struct Case {
        const char* name;
        ObjectId player;
        double pose;
        double body;
    } cases[] = {
        {"special body, object 324", ObjectId::objPlayerGunner, 9, 297},
        {"special body, object 1199", ObjectId::objPlayerTinted, 9, 1454},
        {"walk pose no rule names", ObjectId::objPlayerWithUseKey, 423, 296},
        {"pose 1735 over a body without its victim", ObjectId::objPlayerWithUseKey, 1735, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePlayer(c.player);
        SetPose(player_, c.pose);
        GMLInstance* body = Body(104, 100, c.body);
        Press();
        // The flush comes before the checks, so a destruction that was merely queued would count
        // as well.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_TRUE(Alive(player_));
        EXPECT_TRUE(Alive(body));
        EXPECT_EQ(ActionTaken(), 0);
        // A lookup that fails and falls back to 0 would create an instance of object 0; none may
        // exist.
        EXPECT_EQ(LiveCount(static_cast<ObjectId>(0)), 0);
        EXPECT_EQ(LiveCount(ObjectId::objExecutionSlowBleedSideways), 0);
        EXPECT_EQ(LiveCount(ObjectId::objExecutionGoreStrike), 0);
        gml::instance_destroy(body);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// Only style 3 marks the finisher and gives it a mirror sign. With style 1 the same finisher
// appears, but its mirror sign stays undefined.
TEST_F(SpaceAction, StyleThreeFinishOfTheDualWielder)
{
    for (double style : {3.0, 1.0}) {
        SCOPED_TRACE(style);
        script::set_global(GlobalSlot::play_style_choice, style);
        UsePlayer(ObjectId::objDualWieldPlayer);
        SetPose(player_, 9);
        Body(104, 100, 28);
        Press();
        GMLInstance* finisher = Only(ObjectId::objExecutionPressSwings);
        ASSERT_NE(finisher, nullptr);
        EXPECT_EQ(Var(finisher, VariableId::style3_finish), style == 3 ? 1 : 0);
        EXPECT_EQ(IsUndefined(finisher, VariableId::mirror_sign), style != 3);
        gml::instance_destroy(finisher);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// The same pose as in the general finish, with body sprite 35 instead of 28: now the body records
// the fragment's kind, one fragment flies, and the victim's sprite is 50 instead of 45.
TEST_F(SpaceAction, ABodyWithAForwardFragmentFlingsIt)
{
    SetPose(player_, 9);
    GMLInstance* body = Body(104, 100, 35);
    Press();
    EXPECT_EQ(Var(body, VariableId::fragment_kind), object_index(ObjectId::objEnemySoloParent));
    EXPECT_EQ(LiveCount(ObjectId::objFlungFragment), 1);
    GMLInstance* finisher = Only(ObjectId::objExecutionPressSwings);
    ASSERT_NE(finisher, nullptr);
    EXPECT_EQ(Var(finisher, VariableId::victim_sprite), 50);
}

}  // namespace
}  // namespace playertest
