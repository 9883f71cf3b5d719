// objMountedPunchExecution through the update phases: one landing per
// punch at frame 4, blood and the kill with the second and third, the 1000
// points once, the one strike after the first punch, and the release
// outcomes, a release during the strike among them.
#include <gtest/gtest.h>

#include "tests/support/worlds/ExecutionWorld.h"

namespace executionstest {
namespace {

// Drives an execution with mouse presses and steps, then reads back its variables, the sounds
// heard, the score and the instances it leaves. A left press starts a punch or the strike; a right
// press ends the execution unless a punch is under way. The punch test plays one execution from
// row to row, so its totals build up, while the release test makes a fresh one per row and sets
// the hit counts directly.
constexpr double kMountedBase = 2281;
constexpr double kMountedStrike = 3789;
constexpr double kMountedVictim = 2280;

class MountedPunchExecution : public ExecutionWorld {
protected:
    gml::GMLInstance* Mounted(double victim = kMountedVictim)
    {
        return Execution(ObjectId::objMountedPunchExecution, kMountedBase, victim);
    }
    // A left press and the steps until the punch or strike it started has
    // finished and the execution is idle again; the steps taken.
    int Punch(gml::GMLInstance* mounted)
    {
        PressLeft(mounted);
        return StepUntil([&] {
            // The strike lands no hit, so equal hit counts alone could hold while it still plays;
            // the base sprite at frame 0 with no end frame set rules that out.
            return Sprite(mounted) == kMountedBase && Index(mounted) == 0 &&
                   Var(mounted, VariableId::punch_end_frame) == 0 &&
                   Var(mounted, VariableId::hits_shown) == Var(mounted, VariableId::hits_landed);
        });
    }
};

TEST_F(MountedPunchExecution, EachPunchLandsOnceAndTheSecondAndThirdBleed)
{
    // After each press: a punch (14 steps to frame 7, then the idle step) or
    // the strike (54 steps to frame 8, then the step back).
    struct Case {
        const char* what;
        int steps;
        // From here to decals the values are totals since the test began, not amounts per press:
        // the strike row repeats the first punch's numbers because it adds nothing.
        double landed;
        int sound17, sound13;
        double kills, score;
        size_t decals;
        bool bleeds;
    } cases[] = {
        {"first punch", 15, 1, 1, 0, 0, 1000, 0, false},  {"the strike", 55, 1, 1, 0, 0, 1000, 0, false},
        {"second punch", 15, 2, 2, 1, 1, 1000, 1, true},  {"third punch", 15, 3, 3, 2, 1, 1000, 2, true},
        {"fourth punch", 15, 4, 4, 2, 1, 1000, 2, false},
    };
    // One execution serves all the rows, so their order matters: the strike comes only on the
    // press after the first punch.
    gml::GMLInstance* mounted = Mounted();
    const double score = Score();
    size_t spurts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Punch(mounted), c.steps);
        EXPECT_EQ(Var(mounted, VariableId::hits_landed), c.landed);
        EXPECT_EQ(HeardCount(17), c.sound17);
        EXPECT_EQ(HeardCount(13), c.sound13);
        EXPECT_EQ(ControllerKills(), c.kills);
        EXPECT_EQ(Score() - score, c.score);
        EXPECT_EQ(Count(ObjectId::objComboScorePopup), 1u) << "once per execution";
        EXPECT_EQ(Count(ObjectId::objHitDecal), c.decals);
        // Spurts vary in number, so each row is checked by its growth over the row before: 2 to 5
        // when the punch bleeds, none otherwise.
        const size_t now = Count(ObjectId::objBloodSpurt);
        if (c.bleeds) {
            EXPECT_GE(now - spurts, 2u) << "two spurts always";
            EXPECT_LE(now - spurts, 5u);
        } else {
            EXPECT_EQ(now, spurts);
        }
        spurts = now;
    }
    EXPECT_EQ(Var(mounted, VariableId::execution_strike_done), 1) << "one strike";
}

TEST_F(MountedPunchExecution, APressDuringAPunchDoesNothing)
{
    gml::GMLInstance* mounted = Mounted();
    PressLeft(mounted);
    Frame(3);
    PressLeft(mounted);
    PressRight(mounted);
    EXPECT_TRUE(Alive(mounted)) << "the right press waits for the punch";
    // Three steps at half a frame each give 1.5, so the second press did not restart the punch.
    EXPECT_EQ(Index(mounted), 1.5);
    EXPECT_EQ(Var(mounted, VariableId::punch_end_frame), 7);
}

TEST_F(MountedPunchExecution, TheReleaseLeavesTheEnemyByThePunchesShown)
{
    struct Case {
        const char* what;
        double victim, shown;
        bool strike;
        ObjectId left;
        // The corpse frame is 8 for each punch shown, so 1 gives 8 and 2 gives 16. knockedOut is
        // compared only for corpses; counts is expected both in the body's blow_landed and in the
        // player's transition_timer.
        double sprite, frame, knockedOut, counts;
    } cases[] = {
        {"before the first punch: gets up", kMountedVictim, 0, false, ObjectId::objEnemyDowned, 1455, 0, 0, 0},
        {"the other victim", 2458, 0, false, ObjectId::objEnemyDowned, 296, 0, 0, 0},
        {"a victim of no pair keeps its own", 45, 0, false, ObjectId::objEnemyDowned, 1, 0, 0, 0},
        {"one punch: down, no kill", kMountedVictim, 1, false, ObjectId::objEnemyCorpse, kMountedVictim, 8, 1, 0},
        {"two: a kill", kMountedVictim, 2, false, ObjectId::objEnemyCorpse, kMountedVictim, 16, 0, 1},
        {"during the strike", kMountedVictim, 1, true, ObjectId::objEnemyCorpse, kMountedVictim, 8, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* first = Put(ObjectId::objPlayerParent, 0, 0);
        gml::GMLInstance* mounted = Mounted(c.victim);
        gml::script::set(mounted, Builtin::image_angle, 90);
        // Equal counts stand for punches already finished, so no punch holds back the release;
        // with 1 shown, the next left press plays the strike.
        SetVar(mounted, VariableId::hits_shown, c.shown);
        SetVar(mounted, VariableId::hits_landed, c.shown);
        if (c.strike) {
            PressLeft(mounted);
            // Ten steps are well inside the strike's 54, so the right press below arrives while it
            // still plays.
            Frame(10);
            ASSERT_EQ(Sprite(mounted), kMountedStrike);
        }
        Draw(mounted);
        PressRight(mounted);
        EXPECT_FALSE(Alive(mounted)) << "the strike does not block it";
        ASSERT_EQ(Count(c.left), 1u);
        gml::GMLInstance* body = First(c.left);
        EXPECT_EQ(Sprite(body), c.sprite);
        EXPECT_EQ(Index(body), c.frame);
        EXPECT_EQ(Var(body, VariableId::blow_landed), c.counts);
        EXPECT_EQ(Var(first, VariableId::transition_timer), c.counts);
        if (c.left == ObjectId::objEnemyDowned) {
            // The body is turned by half a circle: 90 - 180 = -90.
            EXPECT_EQ(gml::script::get(body, Builtin::image_angle), -90) << "facing away";
            EXPECT_EQ(Var(body, VariableId::spawn_x), 200) << "the execution's own place by default";
        } else {
            EXPECT_EQ(Var(body, VariableId::knocked_out), c.knockedOut);
        }
        ASSERT_EQ(Count(ObjectId::objPlayerGunDiscarder), 1u) << "the character of the base sprite comes back";
        // The rows share one world and the counts above are exact, so a body or character left
        // over would fail the next row.
        for (ObjectId o : {c.left, ObjectId::objPlayerParent, ObjectId::objComboScorePopup}) DestroyAll(o);
        Frame();
    }
}

}  // namespace
}  // namespace executionstest
