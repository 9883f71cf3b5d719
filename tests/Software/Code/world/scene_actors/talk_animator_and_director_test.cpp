// The talk animator: 200 steps at a quarter frame from its creation, from
// the first step that sees a dialogue and from each press during one; a
// dialogue that follows another with no step between does not restart it;
// its speed handed to the companion prop. The scene sequence director: the
// 60-step hold that puts the player's pose back, parts 0 to 6, the sparks
// only with the first actor and the prop at frame 0, the prop's 36 steps,
// the actors sent off, the pose played out and control given back, and a
// room without the player or the prop.
#include "SceneActorsWorld.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/world/scene_actors/SceneSequenceDirector.h"
#include "Software/Code/world/scene_actors/TalkAnimator.h"
#include "runekiln/lib/builtins/PathBuiltins.h"

namespace talk_animator_and_director_test {

using namespace sceneactorstest;
using namespace qwv2::talk_animator;
using namespace qwv2::scene_director;

// The animator keeps two things between steps: timer, the steps left to animate, and
// dialogue_seen, which remembers that the present dialogue has already started it. A press during
// a dialogue restarts the count whatever dialogue_seen says.
class TalkAnimator : public SceneActorsWorld {
protected:
    static void Step(gml::GMLInstance* a) { talk_animator_step(a, a); }
    static void Press(gml::GMLInstance* a) { talk_animator_left_press(a, a); }
    static double Left(gml::GMLInstance* a) { return get(a, VariableId::timer); }
};

TEST_F(TalkAnimator, ItAnimatesTwoHundredStepsFromItsCreationThenStopsOnItsFrame)
{
    gml::GMLInstance* prop = Put(ObjectId::objTalkAnimator, 100, 100);
    EXPECT_EQ(Speed(prop), 0.25);
    EXPECT_EQ(Left(prop), 200);
    // The step checks the count before it lowers it. The 200th call therefore still animates while
    // taking 1 to 0, and the 201st is the one that finds 0 and sets the speed to 0.
    for (int i = 0; i < 200; ++i) Step(prop);
    EXPECT_EQ(Left(prop), 0);
    EXPECT_EQ(Speed(prop), 0.25) << "the step that counts to 0 still animates";
    Step(prop);
    EXPECT_EQ(Speed(prop), 0) << "the step that finds 0 stops it";
    EXPECT_EQ(Left(prop), 0);
    Press(prop);
    EXPECT_EQ(Speed(prop), 0) << "a press without a dialogue does nothing";
}

TEST_F(TalkAnimator, ADialogueStartsItOnceAndEachPressDuringItStartsItAgain)
{
    gml::GMLInstance* prop = Put(ObjectId::objTalkAnimator, 100, 100);
    Step(prop);
    EXPECT_EQ(Var(prop, VariableId::dialogue_seen), 0);
    Put(ObjectId::objDialogueController, 0, 0);
    Step(prop);
    // The count reads 200 and not 199, so the step that starts it does not count itself. That is
    // why 150 more steps leave exactly 50.
    EXPECT_EQ(Left(prop), 200) << "the first step that sees the dialogue starts it";
    for (int i = 0; i < 150; ++i) Step(prop);
    EXPECT_EQ(Left(prop), 50);
    Press(prop);
    EXPECT_EQ(Left(prop), 200) << "a press with 50 left starts the count again";
    // 250 steps are more than the full count of 200, so the animation runs out while the same
    // dialogue is still showing.
    for (int i = 0; i < 250; ++i) Step(prop);
    EXPECT_EQ(Speed(prop), 0) << "a long dialogue without a press leaves it still";
    // The next dialogue takes the place of this one with no step between.
    EndDialogue();
    // No step ran between the end of one dialogue and the start of this one, so dialogue_seen is
    // still set and the new one looks like a continuation.
    Put(ObjectId::objDialogueController, 0, 0);
    Step(prop);
    EXPECT_EQ(Speed(prop), 0) << "not started again by itself";
    EndDialogue();
    // This step sees no dialogue and clears dialogue_seen, which is what lets the next dialogue
    // start the count again.
    Step(prop);
    Put(ObjectId::objDialogueController, 0, 0);
    Step(prop);
    EXPECT_EQ(Speed(prop), 0.25) << "after a step without one, the new dialogue starts it";
    EXPECT_EQ(Left(prop), 200);
}

TEST_F(TalkAnimator, ItHandsItsSpeedToTheCompanionEachStepAndAnimatesAloneWithoutOne)
{
    gml::GMLInstance* prop = Put(ObjectId::objTalkAnimator, 100, 100);
    Step(prop);
    EXPECT_EQ(Speed(prop), 0.25) << "no companion: nothing else changes";
    gml::GMLInstance* companion = Put(ObjectId::object_1031, 120, 100);
    set(companion, Builtin::image_speed, 1.0);
    // The companion was set to speed 1.0, a value the animator never uses, so 0.25 must have been
    // handed over. Setting the timer to 0 below shows that the stop is passed on too.
    Step(prop);
    EXPECT_EQ(Speed(companion), 0.25);
    SetVar(prop, VariableId::timer, 0);
    Step(prop);
    EXPECT_EQ(Speed(companion), 0);
}

// The director works through scene_state, one stage at a time: 0 to 6 each start a talk part, 7
// plays the sparks and the prop, the later ones send the actors off, 12 lets the player's pose run
// out and 13 is the end. Before all that its timer holds the player for 60 steps.
class Director : public SceneActorsWorld {
protected:
    void SetUp() override
    {
        SceneActorsWorld::SetUp();
        if (HasFatalFailure()) return;
        // The sounds already loaded are replaced by sound_76 alone, the one that the spark test
        // listens for.
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_76)}));
    }
    static void Step(gml::GMLInstance* d) { scene_director_step(d, d); }
    static gml::GMLInstance* Player() { return PutPlayer(ObjectId::objPlayerWalker, 300, 200, 12); }
    // The director past its hold and its first parts, at the counter.
    static gml::GMLInstance* DirectorAt(double state)
    {
        gml::GMLInstance* d = Put(ObjectId::objSceneSequenceDirector, 320, 180);
        // The create sets the timer to 60. With 0 the first step goes straight to the stage given
        // here instead of holding the player.
        SetVar(d, VariableId::timer, 0);
        SetVar(d, VariableId::scene_state, state);
        return d;
    }
    // A scene actor with a path of its own, standing.
    static gml::GMLInstance* Actor(ObjectId object, double x, double y)
    {
        gml::GMLInstance* actor = Create(object, x, y);
        Value path;
        // The actor needs a path in walk_path, because that is what it is sent along. Its
        // path_index is put to -1 below, so that a value above 0 later means that the director
        // started it.
        gml::path_add(path.out());
        SetVar(actor, VariableId::walk_path, path.Number());
        set(actor, Builtin::path_index, -1);
        return actor;
    }
};

TEST_F(Director, ItHoldsThePlayerSixtyStepsPuttingItsPoseBackEachStep)
{
    gml::GMLInstance* player = Player();
    gml::GMLInstance* d = Put(ObjectId::objSceneSequenceDirector, 320, 180);
    EXPECT_EQ(State(d), 0);
    EXPECT_EQ(Var(d, VariableId::timer), 60);
    Step(d);
    EXPECT_EQ(get(player, Builtin::sprite_index), 2921);
    EXPECT_EQ(Var(player, VariableId::active), 0);
    EXPECT_EQ(Var(player, VariableId::aim_follow), 0);
    set(player, Builtin::sprite_index, 12);
    set(player, Builtin::image_index, 3);
    // The player's sprite and frame were changed just before this step. The pose is written in
    // every step of the hold, so whatever else alters it in between does not last.
    Step(d);
    EXPECT_EQ(get(player, Builtin::sprite_index), 2921) << "back in the held pose";
    EXPECT_EQ(Frame(player), 0);
    // One step, then another, then these 58 make 60, which uses up the hold. Part 0 can therefore
    // start in step 61 and no earlier.
    for (int i = 0; i < 58; ++i) Step(d);
    EXPECT_FALSE(Talking()) << "nothing said during the hold";
    Step(d);
    EXPECT_TRUE(Talking()) << "part 0 in the first step after the hold";
    EXPECT_EQ(State(d), 1);
}

TEST_F(Director, WithoutAPlayerTheHoldWaits)
{
    gml::GMLInstance* d = Put(ObjectId::objSceneSequenceDirector, 320, 180);
    // The count goes down only while there is a player to hold, so after 100 steps it is still 60
    // and the scene has not begun without them.
    for (int i = 0; i < 100; ++i) Step(d);
    EXPECT_EQ(Var(d, VariableId::timer), 60);
    EXPECT_FALSE(Talking());
}

TEST_F(Director, PartsZeroToSixPlayOneAfterTheOther)
{
    Player();
    gml::GMLInstance* d = DirectorAt(0);
    // Stage n starts part n and moves to n + 1 in the same step. The second step of each round
    // finds the dialogue showing and must change nothing. The last round starts part 6 and ends at
    // stage 7.
    for (double next = 1; next <= 7; ++next) {
        Step(d);
        EXPECT_EQ(State(d), next);
        Step(d);
        EXPECT_EQ(State(d), next) << "waits for the part to end";
        EndDialogue();
    }
}

TEST_F(Director, TheSparksComeOnlyWithTheFirstActorAndThePropAtFrameZero)
{
    // The sparks need both the first actor and the prop at frame 0. Since the prop moves on by
    // 0.25 in that same step, the next one no longer finds frame 0, and the burst of eight comes
    // once.
    struct Case {
        const char* what;
        bool actor;
        double propFrame;
        size_t sparks;
    } cases[] = {
        {"actor and prop at frame 0", true, 0, 8},
        {"no actor", false, 0, 0},
        {"the prop not at frame 0", true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player();
        gml::GMLInstance* prop = Put(ObjectId::objSceneAnimatedProp1696, 200, 200);
        set(prop, Builtin::image_index, c.propFrame);
        if (c.actor) Actor(ObjectId::objSceneWalkerAnimated, 100, 100);
        gml::GMLInstance* d = DirectorAt(7);
        Step(d);
        const std::vector<gml::GMLInstance*> sparks = Instances(ObjectId::objSparkStreak);
        EXPECT_EQ(sparks.size(), c.sparks);
        EXPECT_EQ(Playing(SoundId::sound_76) > 0, c.sparks > 0);
        for (gml::GMLInstance* spark : sparks) {
            // Direction and x are random, so they are checked by limits: 240 up to 300 degrees,
            // and within 4 pixels of the actor's x of 100. The height is fixed at 9 above the
            // actor, 100 - 9 = 91.
            EXPECT_GE(get(spark, Builtin::direction), 240);
            EXPECT_LT(get(spark, Builtin::direction), 300);
            EXPECT_EQ(Angle(spark), get(spark, Builtin::direction));
            EXPECT_GE(X(spark), 96);
            EXPECT_LT(X(spark), 104);
            EXPECT_EQ(Y(spark), 91);
        }
        EXPECT_EQ(Frame(prop), c.propFrame + 0.25) << "the prop plays on either way";
        if (c.actor) {
            gml::GMLInstance* actor = Instances(ObjectId::objSceneWalkerAnimated)[0];
            // The actor takes this sprite in the row without sparks too, so the change does not
            // depend on the prop's frame.
            EXPECT_EQ(get(actor, Builtin::sprite_index), 468);
            EXPECT_EQ(Speed(actor), 0);
        }
        for (ObjectId o : {ObjectId::objSparkStreak, ObjectId::objSceneAnimatedProp1696, ObjectId::objPlayerParent,
                           ObjectId::objSceneWalkerAnimated, ObjectId::objSceneSequenceDirector})
            DestroyAll(o);
        // A sound still playing would be counted in the next row, which expects silence.
        sounds_.StopAll();
    }
}

TEST_F(Director, ThePropRunsToFrameNineInThirtySixStepsThenPartSevenStarts)
{
    Player();
    gml::GMLInstance* prop = Put(ObjectId::objSceneAnimatedProp1696, 200, 200);
    gml::GMLInstance* d = DirectorAt(7);
    // The prop gains 0.25 a step, so 36 steps take it from 0 to 9. Reaching the last frame and
    // starting part 7 are separate steps, which is why nothing is said until step 37.
    for (int i = 0; i < 36; ++i) Step(d);
    EXPECT_EQ(Frame(prop), 9);
    EXPECT_FALSE(Talking());
    Step(d);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(State(d), 8);
    EndDialogue();
    Step(d);
    EXPECT_EQ(State(d), 9) << "part 8 at once: the prop is at its last frame";
    EXPECT_EQ(Frame(prop), 9);
}

TEST_F(Director, WithoutThePropTheSceneWaitsAtItsSparks)
{
    Player();
    gml::GMLInstance* d = DirectorAt(7);
    // The way out of stage 7 is the prop reaching frame 9. With no prop that never happens, so the
    // stage holds for as long as the test runs.
    for (int i = 0; i < 50; ++i) Step(d);
    EXPECT_EQ(State(d), 7);
    EXPECT_FALSE(Talking());
}

TEST_F(Director, TheActorsAreSentOffAndThePlayerIsLetGoOnceThePoseHasPlayed)
{
    // The grid is built before any step, since this is the test in which the director really sends
    // actors along their paths.
    path_grid_build();
    gml::GMLInstance* player = Player();
    gml::GMLInstance* first = Actor(ObjectId::objSceneWalkerAnimated, 100, 100);
    gml::GMLInstance* second = Actor(ObjectId::objSceneWalker, 120, 100);
    gml::GMLInstance* staying = Actor(ObjectId::objSceneWalkerStaying, 140, 100);
    gml::GMLInstance* last = Actor(ObjectId::objSceneWalkerAlt, 160, 100);
    Put(ObjectId::objSceneAnimatedProp1696, 200, 200);
    gml::GMLInstance* d = DirectorAt(9);
    // A dialogue is showing, so the stage does not move on by itself. The actors of stages 9 and
    // 10 must set off all the same, while the one in stage 12 has to wait for the dialogue to end.
    Put(ObjectId::objDialogueController, 0, 0);
    Step(d);
    EXPECT_GT(get(first, Builtin::path_index), 0);
    EXPECT_GT(get(second, Builtin::path_index), 0);
    EXPECT_LE(get(staying, Builtin::path_index), 0);
    SetVar(d, VariableId::scene_state, 10);
    Step(d);
    EXPECT_GT(get(staying, Builtin::path_index), 0);
    EXPECT_LE(get(last, Builtin::path_index), 0) << "not before part 11 has ended";
    SetVar(d, VariableId::scene_state, 12);
    set(player, Builtin::image_index, 7.9);
    Step(d);
    EXPECT_LE(get(last, Builtin::path_index), 0) << "part 11 still showing";
    EndDialogue();
    Step(d);
    EXPECT_GT(get(last, Builtin::path_index), 0);
    // The player's frame was 7.9, still below 8, so this step adds 0.2 and stays in stage 12. The
    // next step finds 8.1, gives control back and goes to 13.
    EXPECT_DOUBLE_EQ(Frame(player), 8.1);
    EXPECT_EQ(State(d), 12);
    Step(d);
    EXPECT_EQ(State(d), 13);
    EXPECT_EQ(get(player, Builtin::sprite_index), 1773);
    EXPECT_EQ(Var(player, VariableId::active), 1);
    EXPECT_EQ(Var(player, VariableId::aim_follow), 1);
    EXPECT_EQ(Var(player, VariableId::attack_delay), 30);
}

TEST_F(Director, APlayerAlreadyAtFrameEightIsLetGoInTheStepPartElevenEnds)
{
    gml::GMLInstance* player = Player();
    gml::GMLInstance* d = DirectorAt(12);
    set(player, Builtin::image_index, 8);
    // No dialogue is showing and the frame is already 8, so the step has no pose left to play and
    // lets the player go at once.
    Step(d);
    EXPECT_EQ(State(d), 13);
    EXPECT_EQ(Var(player, VariableId::active), 1);
    for (int i = 0; i < 5; ++i) Step(d);
    EXPECT_EQ(State(d), 13) << "the end: nothing more";
    EXPECT_FALSE(Talking());
}

}  // namespace talk_animator_and_director_test
