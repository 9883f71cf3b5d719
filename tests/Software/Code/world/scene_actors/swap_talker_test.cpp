// The swap talker: the strict zone in front of it, a dialogue already
// showing when the player walks in, the attack heard only once the talk is
// over, the knock-down straight away from the player, the swap once at rest
// under the player, the idle alarm that stops for good once knocked down,
// and a room without its talk-zone corner or its gun-discarding character.
#include "SceneActorsWorld.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/world/scene_actors/SwapTalker.h"
#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/alarms/GMLAlarmInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"

namespace swap_talker_test {

using namespace sceneactorstest;
using namespace qwv2::swap_talker;

// The sprite of the talker once it is down. The idle alarm goes by this sprite and not by the
// stage, so the alarm test sets the sprite alone.
constexpr double kKnockedDown = 1455;

// The talker's course is kept in scene_state: 0 waits for the player in the zone, 1 to 3 mean that
// a talk part has been started, 4 is the free talker that can be hit, and 5 is knocked down. A
// stage from 1 to 3 moves on only in a step that finds no dialogue showing, so tests call
// EndDialogue and then Step.
class SwapTalker : public SceneActorsWorld {
protected:
    // The talker at (150, 200) with its zone's corner at (100, 100): the zone
    // is x in (100, 196), y in (100, 248).
    gml::GMLInstance* Scene()
    {
        // The zone is built from two objects: its left and top come from the corner and its right
        // is the corner's x + 96, but its bottom is the talker's y + 48, so 200 gives 248.
        Put(ObjectId::objTalkZoneCorner, 100, 100);
        return Put(ObjectId::objSwapTalker, 150, 200);
    }
    static gml::GMLInstance* Player(double x, double y) { return PutPlayer(ObjectId::objPlayerGunDiscarder, x, y, 12); }
    static void Step(gml::GMLInstance* talker) { swap_talker_step(talker, talker); }
    static int32_t Alarm(gml::GMLInstance* self) { return self->alarms->GetAlarm(0)->GetSteps(); }
    // A sprite the enemy steps read as an attack, whatever the player's frame.
    static double AttackSprite()
    {
        // The first sprite with a positive kind is taken, passing over two ids. If there is none
        // the result is -1, which the callers rule out before they use it.
        for (int32_t s = 1; s < kSpriteIdCount; ++s)
            if (s != 3870 && s != 3871 && sprite_kind_of(s) > 0) return s;
        return -1;
    }
    // Talk parts 0 to 2 played through: the talker stands free (stage 4).
    static void TalkThrough(gml::GMLInstance* talker)
    {
        for (int i = 0; i < 8 && State(talker) < 4; ++i) {
            EndDialogue();
            Step(talker);
        }
    }
};

TEST_F(SwapTalker, TheZoneIsStrictOnEverySide)
{
    // Every limit is outside the zone: x 101 is held while 100 and 196 are not, and y 247 is held
    // while 248 is not. Being held means that stage 1, the dialogue and the player's two cleared
    // flags all come in the same step.
    struct Case {
        const char* what;
        double x, y;
        bool held;
    } cases[] = {
        {"inside", 150, 150, true},
        {"just right of the corner", 101, 150, true},
        {"exactly on the corner's x", 100, 150, false},
        {"exactly 96 past it", 196, 150, false},
        {"just above y + 48", 150, 247, true},
        {"exactly at y + 48", 150, 248, false},
        {"exactly on the corner's y", 150, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* talker = Scene();
        gml::GMLInstance* player = Player(c.x, c.y);
        Step(talker);
        EXPECT_EQ(State(talker), c.held ? 1 : 0);
        EXPECT_EQ(Var(player, VariableId::active), c.held ? 0 : 1);
        EXPECT_EQ(Var(player, VariableId::aim_follow), c.held ? 0 : 1);
        EXPECT_EQ(Talking(), c.held);
        EndDialogue();
        // The next row builds its own scene, so talker, corner and player all go. The player is
        // removed through its parent object, which covers whichever kind of player was made.
        DestroyAll(ObjectId::objSwapTalker);
        DestroyAll(ObjectId::objTalkZoneCorner);
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(SwapTalker, ADialogueAlreadyShowingTakesPartZerosPlaceAndPartOneFollowsIt)
{
    gml::GMLInstance* talker = Scene();
    Player(150, 150);
    // The dialogue is put there before the first step, so the talker cannot open its own. Its id
    // is compared below to show that the one controller left is still this one and not a
    // replacement.
    gml::GMLInstance* earlier = Put(ObjectId::objDialogueController, 0, 0);
    const double earlierId = Id(earlier);
    Step(talker);
    EXPECT_EQ(State(talker), 1) << "the stage moves on although part 0 did not start";
    ASSERT_EQ(Instances(ObjectId::objDialogueController).size(), 1u);
    EXPECT_EQ(Id(Instances(ObjectId::objDialogueController)[0]), earlierId);
    Step(talker);
    EXPECT_EQ(State(talker), 1) << "waits while it shows";
    EndDialogue();
    Step(talker);
    EXPECT_EQ(State(talker), 2) << "part 1 starts once it has ended";
    EXPECT_TRUE(Talking());
}

TEST_F(SwapTalker, TheTwoTurnTowardEachOtherAndThePlayerIsLetGoAfterPartTwo)
{
    gml::GMLInstance* talker = Scene();
    gml::GMLInstance* player = Player(150, 150);
    // The player at y 150 has to face down to 270, and the talker below it has to face up to 90.
    // From 0 the short way to 270 is backwards, so one turn of 10 degrees gives -10, which is not
    // wrapped to 350.
    SetVar(player, VariableId::dir, 0);
    set(talker, Builtin::image_angle, 0);
    Step(talker);
    EXPECT_EQ(Angle(talker), 10) << "the turn runs in the step part 0 starts";
    EXPECT_EQ(Var(player, VariableId::dir), -10) << "the player turns toward it (270) the short way";
    // Each round ends the part that is showing and lets the next step start the following one, so
    // stages 2 and 3 stand for parts 1 and 2. The player stays held until part 2 has ended as
    // well.
    for (double expected : {2.0, 3.0}) {
        EndDialogue();
        Step(talker);
        EXPECT_EQ(State(talker), expected);
    }
    EXPECT_EQ(Var(player, VariableId::active), 0);
    EndDialogue();
    Step(talker);
    EXPECT_EQ(State(talker), 4);
    EXPECT_EQ(Var(player, VariableId::active), 1);
    EXPECT_EQ(Var(player, VariableId::aim_follow), 1);
}

TEST_F(SwapTalker, OnlyTheFreeTalkerIsKnockedDownAndItSlidesAwayFacingThePlayer)
{
    const double attack = AttackSprite();
    ASSERT_GT(attack, 0);
    gml::GMLInstance* talker = Scene();
    gml::GMLInstance* player = Player(150, 150);
    // This step starts part 0. Its dialogue stays up through the loop below, which keeps each
    // stage set by hand from moving on.
    Step(talker);
    // The player is an attack sprite away, 6 pixels left of the talker.
    MoveTo(player, 144, 200);
    set(player, Builtin::sprite_index, attack);
    SetVar(player, VariableId::dir, 0);
    for (double stage : {1.0, 2.0, 3.0}) {
        SetVar(talker, VariableId::scene_state, stage);
        Step(talker);
        EXPECT_NE(get(talker, Builtin::sprite_index), kKnockedDown) << "stage " << stage;
    }
    // With the stage at 3 and the dialogue gone, the step goes to 4 and then looks for an attack,
    // so the hit already waiting takes it on to 5 at once. The order of those two parts of the
    // step matters here.
    SetVar(talker, VariableId::scene_state, 3);
    EndDialogue();
    Step(talker);
    EXPECT_EQ(State(talker), 5) << "let go and knocked down in the same step";
    EXPECT_EQ(get(talker, Builtin::sprite_index), kKnockedDown);
    EXPECT_EQ(Frame(talker), 1);
    EXPECT_EQ(get(talker, Builtin::speed), 1.5);
    EXPECT_EQ(get(talker, Builtin::direction), 0) << "straight away from the player";
    // The player is to the left, at 180 degrees. The same heading is stored unwrapped as -180, so
    // a comparison with 180 would fail.
    EXPECT_EQ(Angle(talker), -180) << "facing the player";
    EXPECT_EQ(get(talker, Builtin::solid), 0);
    // Friction takes 0.1 from the speed each step, so the slide that begins at 1.5 lasts about 15
    // steps.
    EXPECT_EQ(qwv2::props::slot_number(talker, gml::kVarFriction), 0.1);
    EXPECT_EQ(Speed(talker), 0);
}

TEST_F(SwapTalker, AnAttackFromFurtherThanTwelvePixelsOrWithoutAnAttackSpriteMissesIt)
{
    const double attack = AttackSprite();
    ASSERT_GT(attack, 0);
    // Each failing row changes one thing against the first: the distance (40 pixels instead of 6)
    // or the sprite. Both conditions are therefore needed for a hit.
    struct Case {
        const char* what;
        double x, sprite;
        bool down;
    } cases[] = {
        {"an attack 6 px off", 144, attack, true},
        {"an attack 40 px off", 110, attack, false},
        {"a walk 6 px off", 144, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* talker = Scene();
        gml::GMLInstance* player = Player(c.x, 200);
        // The talk is skipped by setting the free stage directly, so no dialogue is involved.
        SetVar(talker, VariableId::scene_state, 4);
        set(player, Builtin::sprite_index, c.sprite);
        SetVar(player, VariableId::dir, 0);
        Step(talker);
        EXPECT_EQ(State(talker), c.down ? 5 : 4);
        DestroyAll(ObjectId::objSwapTalker);
        DestroyAll(ObjectId::objTalkZoneCorner);
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(SwapTalker, AtRestUnderThePlayerItSwapsAndOneSlidingOutFromUnderWaits)
{
    gml::GMLInstance* talker = Scene();
    gml::GMLInstance* player = Player(150, 200);
    const double talkerId = Id(talker), playerId = Id(player);
    // The knocked-down stage is set by hand with the player exactly on top. That leaves two
    // conditions for the swap, being at rest and lying under the player, and the three steps below
    // try them in turn.
    SetVar(talker, VariableId::scene_state, 5);
    set(talker, Builtin::image_angle, 200);
    set(talker, Builtin::direction, 0);
    set(talker, Builtin::speed, 1.0);
    Step(talker);
    EXPECT_TRUE(Alive(talkerId)) << "still sliding: no swap";
    // Slid out from under the player and stopped: it waits.
    MoveTo(talker, 200, 200);
    set(talker, Builtin::speed, 0.0);
    // Now the speed is 0 but the player is 50 pixels away, so the other condition fails.
    Step(talker);
    EXPECT_TRUE(Alive(talkerId));
    // A wall ahead stops it under the player: the swap at once.
    MoveTo(talker, 150, 200);
    set(talker, Builtin::speed, 1.0);
    // The wall is 16 pixels ahead in direction 0. The step first stops the slide and then checks
    // for rest, so the swap does not wait for another step.
    Wall(166, 200);
    Step(talker);
    EXPECT_FALSE(Alive(talkerId));
    EXPECT_FALSE(Alive(playerId));
    ASSERT_EQ(Instances(ObjectId::objPummelExecution).size(), 1u);
    gml::GMLInstance* execution = Instances(ObjectId::objPummelExecution)[0];
    EXPECT_EQ(X(execution), 150);
    // The execution is turned half round from the talker's angle: 200 - 180 = 20.
    EXPECT_EQ(Angle(execution), 20);
    EXPECT_EQ(Var(execution, VariableId::second_sprite), 2105);
    EXPECT_EQ(Var(execution, VariableId::scripted_stage), 1) << "the execution runs as a scene's";
    EXPECT_EQ(Var(execution, VariableId::ammo), 0);
    EXPECT_EQ(Var(execution, VariableId::pc_count), 0);
    // The swap position is the spot where the talker and the player both were, (150, 200), kept
    // for the time after the execution.
    EXPECT_EQ(Var(execution, VariableId::swap_from_x), 150);
    EXPECT_EQ(Var(execution, VariableId::swap_from_y), 200);
}

TEST_F(SwapTalker, TheIdleAlarmPlaysBetweenDialoguesAndStopsForGoodOnceKnockedDown)
{
    gml::GMLInstance* talker = Scene();
    EXPECT_EQ(Speed(talker), 0);
    // The delay is random, from 100 to 160 steps, so it is checked by its limits both here and
    // after it has been armed again.
    EXPECT_GE(Alarm(talker), 100);
    EXPECT_LT(Alarm(talker), 161);
    Fire(talker, gml::kEventAlarm, 0);
    EXPECT_EQ(Speed(talker), 0.15);
    EXPECT_GE(Alarm(talker), 100) << "armed again";
    set(talker, Builtin::image_speed, 0.0);
    Put(ObjectId::objDialogueController, 0, 0);
    Fire(talker, gml::kEventAlarm, 0);
    EXPECT_EQ(Speed(talker), 0) << "no idle play while a dialogue shows";
    EndDialogue();
    set(talker, Builtin::sprite_index, kKnockedDown);
    // The alarm is switched off with -1 before it is fired by hand. If the handler armed it again,
    // the count would be 100 or more, so a value below 1 shows that it did not.
    gml::instance_alarm_set_steps(talker->alarms, 0, -1);
    Fire(talker, gml::kEventAlarm, 0);
    EXPECT_EQ(Speed(talker), 0);
    EXPECT_LT(Alarm(talker), 1) << "not armed again";
}

TEST_F(SwapTalker, WithoutItsCornerOrItsCharacterItWaitsAndWithoutAPlayerItDoesNothing)
{
    gml::GMLInstance* talker = Put(ObjectId::objSwapTalker, 150, 200);
    Step(talker);
    EXPECT_EQ(State(talker), 0) << "no player";
    // This player is inside the place where the zone would be, but there is no corner to measure
    // from. It is also not the gun-discarding character, which matters for the second half of the
    // test.
    PutPlayer(ObjectId::objPlayerWalker, 150, 150, 12);
    for (int i = 0; i < 3; ++i) Step(talker);
    EXPECT_EQ(State(talker), 0) << "no corner: the zone is never entered";
    EXPECT_FALSE(Talking());
    // Knocked down and at rest under a player that is not the gun-discarding
    // character: nothing to swap, it lies there.
    const double talkerId = Id(talker);
    SetVar(talker, VariableId::scene_state, 5);
    // The talker is moved exactly under the player and has no speed, so only the kind of player
    // stands in the way of the swap.
    MoveTo(talker, 150, 150);
    Step(talker);
    EXPECT_TRUE(Alive(talkerId));
    EXPECT_TRUE(Instances(ObjectId::objPummelExecution).empty());
}

}  // namespace swap_talker_test
