// The executions' strikes and ends through the update phases, counted in
// the executor's own steps from frame 0: each strikes once at its frame (a
// strict test where the frame must pass it, a plain one where reaching it
// is enough) and ends at its end frame or animation end, leaving the corpse
// at its frame; the spurt counts over a seeded stream; the volley's rounds;
// the shot's cue sounds; the press-driven executions' presses.
#include <gtest/gtest.h>

#include "tests/support/worlds/ExecutionWorld.h"

namespace qwv2 {
// These declarations stand in for a header; the array below needs the two addresses, and the
// fixture's constructor hands them to the base.
SubsystemTables emitters_registrations();
SubsystemTables executions_shared_users_registrations();
}  // namespace qwv2

namespace executionstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kExecutionStrikesHomes[] = {&qwv2::emitters_registrations,
                                                                    &qwv2::executions_shared_users_registrations};

// Tests here make an execution directly instead of choosing it with Space, so a step count starts
// at the execution's first frame with no key handling before it.
class ExecutionStrikes : public ExecutionWorld {
protected:
    ExecutionStrikes() : ExecutionWorld(kExecutionStrikesHomes) {}
    // Steps until the object's first spurt appears (0 when none came) and
    // until it is gone.
    struct Timing {
        // Steps are counted from 1, which leaves 0 free to mean that the event did not happen
        // within the limit.
        int strike = 0, end = 0;
    };
    // A hit decal counts as a strike as well as a spurt, whichever shows first. The strike is
    // looked for before the end, so one made in the very last step is still recorded. The counts
    // cover the whole world: blood left from an earlier case would give a strike at step 1, which
    // is why the cases end with Clear.
    Timing Run(gml::GMLInstance* execution, int limit = 400)
    {
        Timing t;
        for (int step = 1; step <= limit && Alive(execution); ++step) {
            Frame();
            if (t.strike == 0 && (Count(ObjectId::objBloodSpurt) > 0 || Count(ObjectId::objHitDecal) > 0))
                t.strike = step;
            if (!Alive(execution)) t.end = step;
        }
        return t;
    }
    void Clear()
    {
        for (ObjectId o :
             {ObjectId::objPlayerParent, ObjectId::objEnemyCorpse, ObjectId::objComboScorePopup,
              ObjectId::objBloodSpurt, ObjectId::objHitDecal, ObjectId::objFloorPool, ObjectId::objGoreChunk,
              ObjectId::objKickableShedding, ObjectId::objHitParticle, ObjectId::objHitSpray, ObjectId::objBurstPiece})
            DestroyAll(o);
        Frame();
        // Emptied after the frame, so that sounds made while the removals settle are not counted
        // in the next case.
        heard_.clear();
    }
};

TEST_F(ExecutionStrikes, EachStrikesOnceAtItsFrameAndEndsAtItsEnd)
{
    // The steps are exact, not bounds: a changed animation speed, or a strict test turned into a
    // plain one, moves a strike or an end by at least a step and fails its row.
    struct Case {
        const char* name;
        ObjectId object;
        double sprite;
        int strikeStep, endStep;
        double corpseFrame;
    } cases[] = {
        // The frame must pass 9 (45 additions of 0.2 make exactly 9).
        {"shaking strike", ObjectId::objExecutionShakingStrike, 1444, 46, 67, 13},
        {"wide spray", ObjectId::objExecutionWideSprayStrike, 350, 25, 46, 9},
        {"side spray: the corpse at 13", ObjectId::objExecutionSideSprayStrike, 336, 27, 48, 13},
        {"double strike", ObjectId::objExecutionDoubleStrike, 1471, 14, 75, 11},
        {"quick double strike", ObjectId::objExecutionQuickDoubleStrike, 292, 11, 36, 7},
        // Played by the runtime at 0.25: the frame is above 8 in the 33rd
        // step, not at 8 in the 32nd; the body runs two frames in 8 steps.
        {"late strike", ObjectId::objExecutionLateStrike, 22, 33, 40, 3},
        {"early strike", ObjectId::objExecutionEarlyStrike, 3910, 34, 41, 3},
        // Reaching the frame is enough: 5 at 0.15 in the 34th step.
        {"gore strike at 8", ObjectId::objExecutionGoreStrike, 1474, 54, 161, 3},
        {"single spurt at 4", ObjectId::objExecutionSingleSpurt, 3628, 20, 36, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* execution = Execution(c.object, c.sprite, 45);
        const Timing t = Run(execution);
        EXPECT_EQ(t.strike, c.strikeStep);
        EXPECT_EQ(t.end, c.endStep);
        // One corpse is expected even from the executions that strike twice, so the corpse belongs
        // to the end and not to each strike.
        ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
        EXPECT_EQ(Index(First(ObjectId::objEnemyCorpse)), c.corpseFrame);
        EXPECT_EQ(Count(ObjectId::objPlayerParent), 1u) << "the character back";
        Clear();
    }
}

TEST_F(ExecutionStrikes, SpurtCountsStayWithinTheirBoundsOverASeededStream)
{
    struct Case {
        ObjectId object;
        double sprite;
        size_t fewest, most;
    } cases[] = {
        {ObjectId::objExecutionShot, 1437, 2, 5},
        {ObjectId::objExecutionLateStrike, 22, 4, 10},
    };
    for (const Case& c : cases) {
        // The starting values lie outside the expected ranges, so the first seed replaces both. A
        // run without a spurt in 100 steps would bring fewest down to 0 and fail the lower bound.
        size_t fewest = 100, most = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            // Seeding before the execution is made gives every run the same 60 streams, so a
            // failure can be repeated.
            platform::CSrand(seed);
            gml::GMLInstance* execution = Execution(c.object, c.sprite, 45);
            SetVar(execution, VariableId::ammo, 2);
            // Stopping at the first step with blood counts the spurts of that one step, before
            // later steps can add to them.
            StepUntil([&] { return Count(ObjectId::objBloodSpurt) > 0; }, 100);
            fewest = std::min(fewest, Count(ObjectId::objBloodSpurt));
            most = std::max(most, Count(ObjectId::objBloodSpurt));
            EXPECT_EQ(Count(ObjectId::objHitDecal), 3u);
            // The execution is usually still running here and Clear does not name it, so it is
            // removed by its own object first.
            DestroyAll(c.object);
            Clear();
        }
        EXPECT_GE(fewest, c.fewest);
        EXPECT_LE(most, c.most);
        // The counts must spread by at least two: 2 and 4 would pass, 2 and 3 would not.
        EXPECT_GT(most, fewest + 1) << "the bound is drawn afresh before every spurt";
    }
}

TEST_F(ExecutionStrikes, TheShotsCueSoundsOnlyForItsTwoSprites)
{
    // Sprite 1437 brings sound 18 and 2344 brings sound 69, while 1438 brings neither. Sound 13 is
    // expected once in all three rows, so the cue comes on top of it.
    struct Case {
        double sprite;
        int cue18, cue69;
    } cases[] = {{1437, 1, 0}, {2344, 0, 1}, {1438, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        gml::GMLInstance* shot = Execution(ObjectId::objExecutionShot, c.sprite, 45);
        SetVar(shot, VariableId::ammo, 4);
        Run(shot);
        EXPECT_EQ(HeardCount(18), c.cue18);
        EXPECT_EQ(HeardCount(69), c.cue69);
        EXPECT_EQ(HeardCount(13), 1);
        ASSERT_EQ(Count(ObjectId::objPlayerParent), 1u);
        EXPECT_EQ(Var(First(ObjectId::objPlayerParent), VariableId::ammo), 3) << "one round spent";
        Clear();
    }
}

TEST_F(ExecutionStrikes, TheVolleyStrikesWhileRoundsLastAndEndsWithoutAny)
{
    // The corpse frame is three times the number of strikes. With 5 rounds the volley stops at 3
    // strikes, leaves 2 rounds and ends on frame 9; with 0 it still strikes once, leaves 0 and
    // ends on frame 3.
    struct Case {
        double rounds;
        int strikes;
        double left, corpseFrame;
    } cases[] = {{1, 1, 0, 3}, {2, 2, 0, 6}, {3, 3, 0, 9}, {5, 3, 2, 9}, {0, 1, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounds);
        gml::GMLInstance* volley = Execution(ObjectId::objExecutionShotVolley, 1438, 45);
        SetVar(volley, VariableId::ammo, c.rounds);
        const Timing t = Run(volley, 600);
        EXPECT_GT(t.end, 0) << "it ends, even begun without rounds";
        EXPECT_EQ(HeardCount(21), c.strikes);
        ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
        EXPECT_EQ(Index(First(ObjectId::objEnemyCorpse)), c.corpseFrame);
        ASSERT_EQ(Count(ObjectId::objPlayerParent), 1u);
        EXPECT_EQ(Var(First(ObjectId::objPlayerParent), VariableId::ammo), c.left);
        Clear();
    }
}

TEST_F(ExecutionStrikes, TheShotsBegunWithoutRoundsHandBackNone)
{
    for (ObjectId object : {ObjectId::objExecutionShot, ObjectId::objExecutionShotVolley}) {
        SCOPED_TRACE(ToIndex(object));
        gml::GMLInstance* shot = Execution(object, 1438, 45);
        // Set after the create, so the execution is already under way when its rounds are taken
        // away. Spending one as usual would hand back -1.
        SetVar(shot, VariableId::ammo, 0);
        EXPECT_GT(Run(shot, 600).end, 0);
        EXPECT_EQ(HeardCount(13), 1) << "the strike itself is made";
        ASSERT_EQ(Count(ObjectId::objPlayerParent), 1u);
        EXPECT_EQ(Var(First(ObjectId::objPlayerParent), VariableId::ammo), 0) << "never below 0";
        Clear();
    }
}

TEST_F(ExecutionStrikes, TheBlowsThenFinisherTakesABlowThenFinishesWithItsPoolOffTheFacing)
{
    // The pool's distance depends on the facing: 20 px to the right at 0 degrees, but 24 px up at
    // 90 degrees, where y falls from 100 to 76.
    struct Case {
        double angle, poolX, poolY;
    } cases[] = {{0, 220, 100}, {90, 200, 76}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        gml::GMLInstance* execution = Put(ObjectId::objExecutionBlowsThenFinisher, 200, 100);
        gml::script::set(execution, Builtin::sprite_index, 347);
        SetVar(execution, VariableId::body_sprite, 346);
        gml::script::set(execution, Builtin::image_angle, c.angle);
        // One blow left means that the first accepted press uses it up and the second goes to the
        // finisher.
        SetVar(execution, VariableId::blows_left, 1);
        EXPECT_EQ(Index(execution), 3) << "ready";
        PressLeft(execution);
        EXPECT_EQ(Index(execution), 0) << "a blow replays the wind-up";
        Frame();
        EXPECT_EQ(Count(ObjectId::objBloodSpurt), 0u) << "no blood for a blow";
        PressLeft(execution);
        EXPECT_TRUE(Alive(execution)) << "a press during the wind-up changes nothing";
        // With the single frame above this makes 12 steps of wind-up, after which the execution is
        // ready at frame 3 again. Had the early press been accepted, the wind-up would have begun
        // anew and still be short of it.
        Frame(11);
        EXPECT_EQ(Index(execution), 3);
        PressLeft(execution);
        // No frame is run between the press and this check: the finisher ends the execution, lays
        // the pool and leaves the corpse within the press itself.
        EXPECT_FALSE(Alive(execution)) << "the second accepted press finishes";
        ASSERT_EQ(Count(ObjectId::objFloorPool), 1u);
        EXPECT_NEAR(X(First(ObjectId::objFloorPool)), c.poolX, 1e-9);
        EXPECT_NEAR(Y(First(ObjectId::objFloorPool)), c.poolY, 1e-9);
        ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
        EXPECT_EQ(Sprite(First(ObjectId::objEnemyCorpse)), 351) << "the corpse of body 346";
        EXPECT_GE(Count(ObjectId::objBloodSpurt), 2u);
        Clear();
    }
}

TEST_F(ExecutionStrikes, TheSwingsStrikeAtFrameFiveAndEndWhenTheBodyReachesEleven)
{
    gml::GMLInstance* swings = Execution(ObjectId::objExecutionPressSwings, 19, 45);
    for (int strike = 1; strike <= 3; ++strike) {
        SCOPED_TRACE(strike);
        PressLeft(swings);
        const size_t before = Count(ObjectId::objHitDecal);
        int steps = 0;
        // The cap keeps a missing strike from looping forever; it then shows up as 40 steps
        // instead of 14.
        while (Count(ObjectId::objHitDecal) == before && steps < 40) {
            // Were this press accepted, the swing would start over and the strike would come later
            // than step 14.
            if (steps == 3) PressLeft(swings);  // ignored mid-swing
            Frame();
            ++steps;
        }
        EXPECT_EQ(steps, 14) << "the strike after 14 advances of 0.35";
        // Frame 0 is where the next press is accepted, so each swing is played out first. The
        // third may end the execution instead, hence the test for either.
        StepUntil([&] { return !Alive(swings) || Index(swings) == 0; }, 100);
    }
    StepUntil([&] { return !Alive(swings); }, 40);
    EXPECT_FALSE(Alive(swings));
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Index(First(ObjectId::objEnemyCorpse)), 11);
}

TEST_F(ExecutionStrikes, TheSteppedExecutionsSoundAtTheirFrames)
{
    // Timed by sound and not with Run, which looks for blood. For the first row the sound falls in
    // step 8 and the end in step 29.
    struct Case {
        ObjectId object;
        int32_t sound;
        int step;
        int endStep;
    } cases[] = {
        {ObjectId::objExecutionSteppedThrowOff, 85, 8, 29},
        {ObjectId::objExecutionSteppedSpray, 12, 20, 45},
        {ObjectId::objExecutionSteppedBloodless, 77, 24, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        gml::GMLInstance* execution = Execution(c.object, 19, 45);
        int heardAt = 0, end = 0;
        for (int step = 1; step <= 60 && end == 0; ++step) {
            Frame();
            if (heardAt == 0 && HeardCount(c.sound) > 0) heardAt = step;
            if (!Alive(execution)) end = step;
        }
        EXPECT_EQ(heardAt, c.step);
        EXPECT_EQ(HeardCount(c.sound), 1) << "once";
        EXPECT_EQ(end, c.endStep);
        ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
        EXPECT_EQ(Var(First(ObjectId::objEnemyCorpse), VariableId::bled), 1) << "it never bleeds";
        Clear();
    }
}

TEST_F(ExecutionStrikes, TheBodyThrowShakesSixtyOneStepsCutsItsSoundAndThrowsAtEighteenPointSix)
{
    gml::GMLInstance* thrower = Execution(ObjectId::objExecutionBodyThrow, 2895, 45);
    int shaking = 0, thrownAt = 0, end = 0;
    for (int step = 1; step <= 200 && end == 0; ++step) {
        // Put back to 0 before every frame, so a positive value afterwards was set by that very
        // step. Otherwise shake left from an earlier step would be counted again.
        gml::script::set_global(GlobalSlot::screen_shake, 0);
        Frame();
        if (gml::script::global_number(GlobalSlot::screen_shake) > 0) ++shaking;
        // The corpse appears well before the end here, at step 93 against 122, so the two are
        // timed apart. Step 93 fits frame 18.6 at 0.2 a step (93 x 0.2 = 18.6).
        if (thrownAt == 0 && Count(ObjectId::objEnemyCorpse) > 0) thrownAt = step;
        if (!Alive(thrower)) end = step;
    }
    EXPECT_EQ(shaking, 61);
    EXPECT_EQ(thrownAt, 93);
    EXPECT_EQ(end, 122);
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Sprite(First(ObjectId::objEnemyCorpse)), 2920) << "the body thrown by sprite 2895";
    EXPECT_EQ(HeardCount(103), 1);
}

TEST_F(ExecutionStrikes, TheBodyThrowStopsItsOwnSoundInTheSixtySecondStepAndNotBefore)
{
    // Called before the execution is made, because its create already starts sound 82; this test
    // asks whether the sound is playing, not how often it was heard.
    CountSounds(false);
    Execution(ObjectId::objExecutionBodyThrow, 2895, 45);
    ASSERT_EQ(shared_test::HeardSounds::Playing(82), 1.0) << "started by its create";
    // The same 61 steps in which the test above finds the screen shaking; the one frame after them
    // is the 62nd, where the sound must stop.
    Frame(61);
    EXPECT_EQ(shared_test::HeardSounds::Playing(82), 1.0) << "the bleeding steps leave it playing";
    Frame();
    EXPECT_EQ(shared_test::HeardSounds::Playing(82), 0.0) << "cut once the frame reaches 12";
}

TEST_F(ExecutionStrikes, TheSetPieceDropsAPickupSpraysFlingsAndHandsBackBeforeItsCorpse)
{
    gml::GMLInstance* execution = Execution(ObjectId::objExecutionSetPiece, 3766, 3766);
    // Each value keeps the first step at which its object was seen, and 0 means not yet. The order
    // is part of the check: pickup at 2, spray at 40, flung piece at 128, end at 133.
    int pickupAt = 0, sprayAt = 0, flungAt = 0, end = 0;
    for (int step = 1; step <= 200 && end == 0; ++step) {
        Frame();
        if (pickupAt == 0 && Count(ObjectId::objDroppedPickup) > 0) pickupAt = step;
        if (sprayAt == 0 && Count(ObjectId::objBloodSpurt) > 0) sprayAt = step;
        if (flungAt == 0 && Count(ObjectId::objSetPieceFlungPiece) > 0) flungAt = step;
        if (!Alive(execution)) end = step;
    }
    EXPECT_EQ(pickupAt, 2);
    EXPECT_EQ(sprayAt, 40);
    EXPECT_EQ(Count(ObjectId::objBloodSpurt), 6u) << "six spurts, once";
    EXPECT_EQ(flungAt, 128);
    EXPECT_EQ(end, 133);
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Index(First(ObjectId::objEnemyCorpse)), 33);
    EXPECT_EQ(Sprite(First(ObjectId::objEnemyCorpse)), 3766);
}

TEST_F(ExecutionStrikes, TheSetPieceFinishersOwnSpriteHandsBackTheUnarmedCharacter)
{
    // The content gives object 2201 sprite 3776, which the hand-back table
    // turns into the use-key character, unarmed, at the finish.
    DestroyAll(ObjectId::objPlayerParent);
    Frame();
    // The two sprites differ by a single digit: 3776 is the execution's own and decides who comes
    // back, 3766 is the body's.
    gml::GMLInstance* execution = Execution(ObjectId::objExecutionSetPiece, 3776, 3766);
    StepUntil([&] { return !Alive(execution); }, 200);
    ASSERT_FALSE(Alive(execution));
    ASSERT_EQ(Count(ObjectId::objPlayerParent), 1u) << "a character back";
    gml::GMLInstance* character = First(ObjectId::objPlayerParent);
    EXPECT_EQ(gml::script::get(character, Builtin::object_index), ToIndex(ObjectId::objPlayerWithUseKey));
    EXPECT_EQ(Sprite(character), 12) << "unarmed";
}

TEST_F(ExecutionStrikes, TheScenesHandoverMakesTheNewCharacterWithoutCorpseOrPoints)
{
    DestroyAll(ObjectId::objPlayerParent);
    Frame();
    gml::GMLInstance* handover = Execution(ObjectId::objExecutionSceneHandover, 19, 45);
    const double score = Score();
    StepUntil([&] { return !Alive(handover); }, 40);
    EXPECT_FALSE(Alive(handover)) << "its frame reaches 8 with the runtime's animation and its own";
    ASSERT_EQ(Count(ObjectId::objPlayableCharacter1347), 1u);
    gml::GMLInstance* character = First(ObjectId::objPlayableCharacter1347);
    EXPECT_NEAR(X(character), 241, 1e-9) << "41 px ahead";
    // The test sets no rounds on the handover, so the 5 are its own gift to the new character.
    EXPECT_EQ(Var(character, VariableId::ammo), 5);
    EXPECT_EQ(Count(ObjectId::objEnemyCorpse), 0u);
    EXPECT_EQ(Score(), score) << "no points";
    EXPECT_EQ(HeardCount(20), 1);
}

TEST_F(ExecutionStrikes, TheSlowBleedsEndAtTheirFramesAndOnlyTheirOwnSpritesBleed)
{
    // An endStep of 0 matches Run's value for an execution that never ended. The burst is a factor
    // for the lower bound: 1 asks for at least six spurts, 0 asks for none and so leaves sprite
    // 1749's blood unchecked.
    struct Case {
        ObjectId object;
        double sprite;
        int endStep;
        double corpseFrame, burst;
    } cases[] = {
        {ObjectId::objExecutionSlowBleed, 1765, 88, 13, 1},
        {ObjectId::objExecutionSlowBleedSideways, 1748, 115, 17, 1},
        {ObjectId::objExecutionSlowBleedSideways, 1749, 115, 17, 0},
        {ObjectId::objExecutionSlowBleedSideways, 1765, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        gml::GMLInstance* execution = Execution(c.object, c.sprite, 1750);
        const Timing t = Run(execution, 200);
        EXPECT_EQ(t.end, c.endStep);
        if (c.endStep == 0) {
            EXPECT_EQ(Index(execution), 0) << "a sprite of neither variant: nothing moves";
            // This row's execution outlives its 200 steps, so it has to be removed by name before
            // the next case.
            DestroyAll(c.object);
        } else {
            ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
            EXPECT_EQ(Index(First(ObjectId::objEnemyCorpse)), c.corpseFrame);
            EXPECT_GE(Count(ObjectId::objBloodSpurt), c.burst * 6) << "the burst of six past frame 13";
        }
        Clear();
    }
}

TEST_F(ExecutionStrikes, ThePressBlowsBleedOnlyAtTheThirdBlow)
{
    gml::GMLInstance* execution = Execution(ObjectId::objExecutionPressBlows, 2430, 45);
    // The figures are running totals, since nothing is cleared between blows: two decals come with
    // the second blow and two more with the third.
    struct Blow {
        size_t decals, spurts;
    } blows[] = {{0, 0}, {2, 0}, {4, 3}};
    for (const Blow& b : blows) {
        PressLeft(execution);
        // Each blow gets 33 frames to play out, so that the next press finds the execution ready
        // for it.
        Frame(33);
        EXPECT_EQ(Count(ObjectId::objHitDecal), b.decals);
        EXPECT_GE(Count(ObjectId::objBloodSpurt), b.spurts);
        // A lower bound of 0 holds for any count, so the first two blows need this second check to
        // prove that they draw no blood.
        if (b.spurts == 0) {
            EXPECT_EQ(Count(ObjectId::objBloodSpurt), 0u);
        }
    }
    EXPECT_FALSE(Alive(execution)) << "the third blow ends it";
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Index(First(ObjectId::objEnemyCorpse)), 25);
    EXPECT_EQ(Count(ObjectId::objFloorPool), 1u);
}

}  // namespace
}  // namespace executionstest
