// objPummelExecution through the update phases: a press mid-swing ignored,
// the blows of each completed swing (sounds, the kill counted once, hit
// sprays, blood, the 1000 points and the interlude after two), the victim
// picture every two swings, the release outcomes, the scene-started finish
// (the right press refused in both plays of sprite 2145), and the clicks
// through the input path to the character's return.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/worlds/ExecutionWorld.h"

namespace qwv2 {
SubsystemTables story_talkers_registrations();
}  // namespace qwv2

namespace executionstest {
namespace {

constexpr double kPummelSwings = 2098;
constexpr double kPummelInterlude = 3787;
constexpr double kPummelVictim = 2105;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kPummelExecutionHomes[] = {&qwv2::story_talkers_registrations};

class PummelExecution : public ExecutionWorld {
protected:
    PummelExecution() : ExecutionWorld(kPummelExecutionHomes) {}
    gml::GMLInstance* Pummel(double victim = kPummelVictim)
    {
        gml::GMLInstance* pummel = Execution(ObjectId::objPummelExecution, kPummelSwings, victim);
        return pummel;
    }
    // One left press and the steps until the swing it started is complete
    // (hits_shown caught up with hits_landed); the steps taken.
    int Swing(gml::GMLInstance* pummel)
    {
        PressLeft(pummel);
        return StepUntil([&] { return Var(pummel, VariableId::hits_shown) == Var(pummel, VariableId::hits_landed); });
    }
    static void Completed(gml::GMLInstance* pummel, double swings)
    {
        SetVar(pummel, VariableId::hits_shown, swings);
        SetVar(pummel, VariableId::hits_landed, swings);
    }
};

TEST_F(PummelExecution, StartsIdleAndAPressMidSwingIsIgnored)
{
    gml::GMLInstance* pummel = Pummel();
    EXPECT_EQ(Var(pummel, VariableId::scripted_stage), 0);
    EXPECT_EQ(gml::script::get(pummel, Builtin::image_speed), 0);
    PressLeft(pummel);
    EXPECT_EQ(Var(pummel, VariableId::punch_end_frame), 4);
    EXPECT_EQ(Var(pummel, VariableId::hits_landed), 1);
    Frame(2);
    EXPECT_EQ(Index(pummel), 1.0);
    PressLeft(pummel);
    EXPECT_EQ(Var(pummel, VariableId::hits_landed), 1) << "the second press finds the swing under way";
    EXPECT_EQ(Var(pummel, VariableId::punch_end_frame), 4);
    EXPECT_EQ(2 + StepUntil([&] { return Var(pummel, VariableId::hits_shown) == 1; }), 9)
        << "8 steps to frame 4, then the step that completes it";
    EXPECT_EQ(Index(pummel), 4);
    EXPECT_EQ(Swing(pummel), 11) << "the second half: 10 steps to frame 9, then back to 0";
    EXPECT_EQ(Index(pummel), 0);
    EXPECT_EQ(Var(pummel, VariableId::punch_end_frame), 0);
}

TEST_F(PummelExecution, EachCompletedSwingLandsItsBlows)
{
    // Totals after k swings, one blow each: sound 17 on every blow; from two
    // completed swings to seven sound 13 and a hit spray on each, the kill
    // counted once; blood spurts from five to seven (at least two a blow,
    // while the count is below 2 + random(3)); the 1000
    // points when the second swing completes.
    struct Case {
        int swings, sound17, sound13, kills;
        double score;
        size_t spurtsMin, spurtsMax;
    } cases[] = {
        {1, 1, 0, 0, 0, 0, 0},     {2, 2, 0, 0, 1000, 0, 0},  {3, 3, 1, 1, 1000, 0, 0},
        {4, 4, 2, 1, 1000, 0, 0},  {5, 5, 3, 1, 1000, 0, 0},  {6, 6, 4, 1, 1000, 2, 5},
        {7, 7, 5, 1, 1000, 4, 10}, {8, 8, 6, 1, 1000, 6, 15}, {9, 9, 6, 1, 1000, 6, 15},
    };
    gml::GMLInstance* pummel = Pummel();
    const double score = Score();
    int interludeSteps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swings);
        PressLeft(pummel);
        if (Sprite(pummel) == kPummelInterlude) {
            EXPECT_EQ(c.swings, 3) << "the first press after exactly two swings plays the interlude";
            EXPECT_EQ(Var(pummel, VariableId::hits_landed), 2) << "and starts no swing";
            interludeSteps = StepUntil([&] { return Sprite(pummel) == kPummelSwings; });
            PressLeft(pummel);
        }
        StepUntil([&] { return Var(pummel, VariableId::hits_shown) == Var(pummel, VariableId::hits_landed); });
        EXPECT_EQ(Var(pummel, VariableId::hits_shown), c.swings);
        EXPECT_EQ(HeardCount(17), c.sound17);
        EXPECT_EQ(HeardCount(13), c.sound13);
        EXPECT_EQ(Count(ObjectId::objHitSpray), static_cast<size_t>(c.sound13));
        EXPECT_EQ(ControllerKills(), c.kills);
        EXPECT_EQ(Score() - score, c.score);
        EXPECT_EQ(Count(ObjectId::objComboScorePopup), c.score > 0 ? 1u : 0u);
        EXPECT_GE(Count(ObjectId::objBloodSpurt), c.spurtsMin);
        EXPECT_LE(Count(ObjectId::objBloodSpurt), c.spurtsMax);
    }
    EXPECT_EQ(interludeSteps, 55) << "54 steps to frame 8 at 0.15, then back to the swings";
    EXPECT_EQ(Var(pummel, VariableId::execution_strike_done), 1);
}

TEST_F(PummelExecution, TheVictimPictureChangesEveryTwoSwings)
{
    struct Case {
        double completed, frame, layer;
    } cases[] = {
        {0, 0, 0}, {1, 4, 4}, {2, 0, 10}, {3, 4, 14}, {4, 2.5, 22.5}, {5, 4, 24}, {6, 0, 30}, {9, 4, 34},
    };
    gml::GMLInstance* pummel = Pummel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        Completed(pummel, c.completed);
        gml::script::set(pummel, Builtin::image_index, c.frame);
        Draw(pummel);
        EXPECT_EQ(Var(pummel, VariableId::layer_frame), c.layer);
        EXPECT_EQ(Var(pummel, VariableId::body_sprite), kPummelVictim);
    }
    SetSprite(pummel, 2145, 12.5);
    Draw(pummel);
    EXPECT_EQ(Var(pummel, VariableId::layer_frame), 12.5) << "the last finish shows its own frame";
    EXPECT_EQ(Var(pummel, VariableId::body_sprite), 2146);
}

TEST_F(PummelExecution, TheReleaseLeavesTheVictimByTheSwingsCompleted)
{
    struct Case {
        const char* what;
        double victim, completed;
        ObjectId left;
        double sprite, knockedOut, counts, kills;
    } cases[] = {
        {"no swing: gets up", kPummelVictim, 0, ObjectId::objEnemyDowned, 1455, 0, 0, 0},
        {"one swing: gets up", 2460, 1, ObjectId::objEnemyDowned, 296, 0, 0, 0},
        {"another victim keeps its own", 45, 1, ObjectId::objEnemyDowned, 1, 0, 0, 0},
        {"two: a corpse, no kill", kPummelVictim, 2, ObjectId::objEnemyCorpse, kPummelVictim, 1, 0, 0},
        {"three: a kill", kPummelVictim, 3, ObjectId::objEnemyCorpse, kPummelVictim, 0, 1, 1},
        {"six: a kill", 2460, 6, ObjectId::objEnemyCorpse, 2460, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first player-side instance, whose transition_timer a kill sets.
        gml::GMLInstance* first = Put(ObjectId::objPlayerParent, 0, 0);
        gml::GMLInstance* pummel = Pummel(c.victim);
        gml::script::set(pummel, Builtin::image_angle, 30);
        SetVar(pummel, VariableId::spawn_x, 150);
        SetVar(pummel, VariableId::spawn_y, 60);
        SetVar(pummel, VariableId::kill_count, 1);
        Completed(pummel, c.completed);
        Draw(pummel);
        PressRight(pummel);
        const double timer = Var(first, VariableId::transition_timer);
        EXPECT_FALSE(Alive(pummel));
        ASSERT_EQ(Count(c.left), 1u);
        gml::GMLInstance* body = First(c.left);
        EXPECT_EQ(Sprite(body), c.sprite);
        EXPECT_EQ(X(body), 200);
        if (c.left == ObjectId::objEnemyDowned) {
            EXPECT_EQ(gml::script::get(body, Builtin::image_angle), -150) << "facing away";
            EXPECT_EQ(gml::script::get(body, Builtin::direction), 30);
            EXPECT_EQ(Var(body, VariableId::spawn_x), 150);
            EXPECT_EQ(Var(body, VariableId::spawn_y), 60);
        } else {
            EXPECT_EQ(Index(body), c.completed < 4 ? 10 : 30) << "the victim frame it showed";
            EXPECT_EQ(Var(body, VariableId::knocked_out), c.knockedOut);
        }
        EXPECT_EQ(Var(body, VariableId::blow_landed), c.counts);
        EXPECT_EQ(timer, c.counts) << "the transition starts with a kill";
        ASSERT_EQ(Count(ObjectId::objPlayerGunDiscarder), 1u);
        gml::GMLInstance* character = First(ObjectId::objPlayerGunDiscarder);
        EXPECT_EQ(Sprite(character), 2022);
        EXPECT_EQ(Var(character, VariableId::kill_count), 1 + c.kills);
        for (ObjectId o : {c.left, ObjectId::objPlayerParent, ObjectId::objComboScorePopup}) DestroyAll(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(PummelExecution, TheReleaseWaitsForTheSwingToEnd)
{
    gml::GMLInstance* pummel = Pummel();
    PressLeft(pummel);
    Frame();
    PressRight(pummel);
    EXPECT_TRUE(Alive(pummel)) << "a swing under way";
    StepUntil([&] { return Var(pummel, VariableId::hits_shown) == 1; });
    PressRight(pummel);
    EXPECT_FALSE(Alive(pummel));
    EXPECT_EQ(Count(ObjectId::objEnemyDowned), 1u);
}

// A scene-started execution: the third completed swing starts the finish,
// sprite 2144 once and 2145 twice, through which the right press is
// refused (the second play, stage 2, too: a press there would end the
// scene without its aftermath); then the corpse, the character and the
// aftermath scene.
TEST_F(PummelExecution, ASceneStartedOneFinishesByItselfAfterThreeSwings)
{
    gml::GMLInstance* pummel = Pummel();
    SetVar(pummel, VariableId::scripted_stage, 1);
    PressRight(pummel);
    EXPECT_TRUE(Alive(pummel));
    Swing(pummel);
    Swing(pummel);
    Swing(pummel);
    EXPECT_NE(Sprite(pummel), kPummelInterlude) << "no interlude in a scene";
    EXPECT_EQ(Sprite(pummel), 2144) << "in the step that completes the third swing";
    EXPECT_EQ(Var(pummel, VariableId::layer_frame), 14);
    int firstSteps = 0, lastPlays = 0, refusedInStage2 = 0;
    double previous = -1;
    while (Alive(pummel)) {
        if (Sprite(pummel) == 2144) ++firstSteps;
        if (Sprite(pummel) == 2145 && Index(pummel) < previous) ++lastPlays;
        previous = Sprite(pummel) == 2145 ? Index(pummel) : -1;
        if (Var(pummel, VariableId::scripted_stage) == 2 && refusedInStage2 == 0) {
            PressRight(pummel);
            refusedInStage2 = Alive(pummel) ? 1 : -1;
        }
        Draw(pummel);
        Frame();
    }
    EXPECT_EQ(firstSteps, 294) << "294 steps of 0.15 to frame 44 (the first in the step that starts it), then the "
                                  "step that switches";
    EXPECT_EQ(lastPlays, 1) << "sprite 2145 starts over once: two plays";
    EXPECT_EQ(refusedInStage2, 1);
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Sprite(First(ObjectId::objEnemyCorpse)), 2146);
    EXPECT_EQ(Var(First(ObjectId::objEnemyCorpse), VariableId::blow_landed), 0) << "three swings are no kill";
    EXPECT_EQ(Count(ObjectId::objExecutionAftermathScene), 1u);
    EXPECT_EQ(Count(ObjectId::objPlayerGunDiscarder), 1u);
}

TEST_F(PummelExecution, ASceneCorpseCountsOnlyPastFiveSwings)
{
    for (double completed : {3.0, 5.0, 6.0}) {
        SCOPED_TRACE(completed);
        gml::GMLInstance* pummel = Pummel();
        SetVar(pummel, VariableId::scripted_stage, 2);
        Completed(pummel, completed);
        SetSprite(pummel, 2145, 39);
        Frame();
        EXPECT_FALSE(Alive(pummel));
        ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
        EXPECT_EQ(Var(First(ObjectId::objEnemyCorpse), VariableId::blow_landed), completed > 5 ? 1 : 0);
        for (ObjectId o :
             {ObjectId::objEnemyCorpse, ObjectId::objPlayerGunDiscarder, ObjectId::objExecutionAftermathScene})
            DestroyAll(o);
        Frame();
    }
}

// As a player plays it: the pummel in the character's place over the
// victim (as the Space key's finish leaves it), the clicks through the
// input path (the execution's filter maps them to actions 10 and 11), and
// the right click after three swings leaves a corpse and brings the
// character back with the kill counted.
TEST_F(PummelExecution, ClicksThroughTheInputPathBeatTheVictimAndTheRightClickEndsIt)
{
    gml::GMLInstance* pummel = Pummel();
    SetVar(pummel, VariableId::kill_count, 0);
    auto click = [&](bool left) {
        left ? HoldLeft() : HoldRight();
        Frame();
        left ? HoldLeft(false) : HoldRight(false);
        Frame();
    };
    std::vector<double> victimFrames;
    int clicks = 0;
    while (Var(pummel, VariableId::hits_shown) < 3 && clicks < 20) {
        click(true);
        ++clicks;
        StepUntil([&] {
            return Sprite(pummel) == kPummelSwings && Var(pummel, VariableId::punch_end_frame) == Index(pummel);
        });
        Frame();
        Draw(pummel);
        victimFrames.push_back(Var(pummel, VariableId::layer_frame) - Index(pummel));
    }
    EXPECT_EQ(clicks, 4) << "three swings and the interlude";
    EXPECT_EQ(victimFrames, (std::vector<double>{0, 10, 10, 10}));
    click(false);
    EXPECT_FALSE(Alive(pummel));
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Var(First(ObjectId::objEnemyCorpse), VariableId::blow_landed), 1);
    ASSERT_EQ(Count(ObjectId::objPlayerGunDiscarder), 1u);
    EXPECT_EQ(Var(First(ObjectId::objPlayerGunDiscarder), VariableId::kill_count), 1);
    EXPECT_EQ(ControllerKills(), 1);
}

}  // namespace
}  // namespace executionstest
