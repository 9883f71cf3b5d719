// The two blood-burst executions, objExecutionBloodBurst (791) and
// objFinisherWithBloodBurst (2323), through the update phases: one burst of
// 4 to 10 spurts whatever the seed, three decals ahead, the victim layer of
// 791 run to frame 3 and its end seven steps after the burst, the corpse
// frames (791: frame 3; 2323: the finisher sprite's last), and the shared
// draw and animation end; and the scripted kill animation's last step.
#include <gtest/gtest.h>

#include "tests/support/worlds/ExecutionWorld.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"

namespace qwv2 {
SubsystemTables scene_doubles_shared_users_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace executionstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kBloodBurstExecutionsHomes[] = {&qwv2::scene_doubles_shared_users_registrations,
                                                                        &qwv2::story_scenes_registrations};

class BloodBurstExecutions : public ExecutionWorld {
protected:
    BloodBurstExecutions() : ExecutionWorld(kBloodBurstExecutionsHomes) {}
};

TEST_F(BloodBurstExecutions, OneBurstOfFourToTenSpurtsWhateverTheSeed)
{
    // The speed field is the image_speed the object must already have once created, burstFrame is
    // the frame written by hand to set off the burst, and reach is how many pixels ahead of the
    // execution the decals must lie.
    struct Case {
        ObjectId object;
        double sprite, speed, burstFrame, reach;
    } cases[] = {
        {ObjectId::objExecutionBloodBurst, 2345, 0.15, 4, 17},
        {ObjectId::objFinisherWithBloodBurst, 4074, 0.25, 14, 13},
    };
    for (const Case& c : cases) {
        // 100 and 0 lie outside the expected range on either side, so the first seed replaces both
        // and they then narrow to the real extremes.
        size_t fewest = 100, most = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            platform::CSrand(seed);
            gml::GMLInstance* execution = Execution(c.object, c.sprite, 1464);
            EXPECT_EQ(gml::script::get(execution, Builtin::image_speed), c.speed);
            // Jumping straight to the burst frame lets the next step burst, without playing the
            // earlier frames for each of the 40 seeds.
            gml::script::set(execution, Builtin::image_index, c.burstFrame);
            Frame();
            const size_t spurts = Count(ObjectId::objBloodSpurt);
            fewest = std::min(fewest, spurts);
            most = std::max(most, spurts);
            EXPECT_EQ(Count(ObjectId::objHitDecal), 3u);
            // The execution stands at x 200 with angle 0, so the reach falls wholly on x: 217 for
            // the first case and 213 for the second.
            for (gml::GMLInstance* decal : Instances(ObjectId::objHitDecal))
                EXPECT_NEAR(X(decal), 200 + c.reach, 1e-9) << "ahead along image_angle 0";
            Frame(3);
            EXPECT_EQ(Count(ObjectId::objBloodSpurt), spurts) << "once, though the frame stays past the burst";
            EXPECT_EQ(HeardCount(17), 1);
            EXPECT_EQ(HeardCount(13), 1);
            // Sounds and instances pile up across seeds, so both are cleared here; otherwise the
            // exact counts above would fail from the second seed on. The list includes the corpse,
            // character and score popup that an execution can leave.
            heard_.clear();
            for (ObjectId o : {c.object, ObjectId::objBloodSpurt, ObjectId::objHitDecal, ObjectId::objEnemyCorpse,
                               ObjectId::objPlayerParent, ObjectId::objComboScorePopup})
                DestroyAll(o);
            Frame();
        }
        // The extremes bound every seed at once, and the strict comparison below rules out a fixed
        // count.
        EXPECT_GE(fewest, 4u);
        EXPECT_LE(most, 10u);
        EXPECT_GT(most, fewest) << "the count varies with the seed";
    }
}

TEST_F(BloodBurstExecutions, TheBurstExecutionsLayerRunsToFrameThreeAndLeavesTheCorpse)
{
    gml::GMLInstance* execution = Execution(ObjectId::objExecutionBloodBurst, 2345, 1464);
    // An angle other than the default 0, so that the corpse's angle below can only match if it was
    // taken from the execution.
    gml::script::set(execution, Builtin::image_angle, 45);
    const int beforeBurst = StepUntil([&] { return Var(execution, VariableId::blow_landed) == 1; });
    // 26 steps reach 3.9 and the 27th reaches 4.05, the first value at or past frame 4.
    EXPECT_EQ(beforeBurst, 27) << "frame 4 at 0.15 a step";
    EXPECT_EQ(Var(execution, VariableId::layer_frame), 1.25) << "the burst step runs the layer too";
    const int after = StepUntil([&] { return !Alive(execution); });
    // The layer stands at 1.25 after the burst step, and seven steps of 0.25 bring it to 3.
    EXPECT_EQ(after, 7);
    // Fatal on failure, because First() returns null when there is no instance and the reads below
    // would dereference it.
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    gml::GMLInstance* corpse = First(ObjectId::objEnemyCorpse);
    EXPECT_EQ(Sprite(corpse), 1464);
    EXPECT_EQ(Index(corpse), 3);
    EXPECT_EQ(gml::script::get(corpse, Builtin::image_angle), 45);
    EXPECT_EQ(Count(ObjectId::objPlayerTurner), 1u) << "the character of sprite 2345 is back";
}

TEST_F(BloodBurstExecutions, TheFinishersCorpseShowsTheFinisherSpritesLastFrame)
{
    gml::GMLInstance* finisher = Execution(ObjectId::objFinisherWithBloodBurst, 4074, 1464);
    const int steps = StepUntil([&] { return !Alive(finisher); });
    // The burst at frame 14 falls around step 56, so it does not end this object as it soon does
    // the other; 20 / 0.25 = 80 steps play the whole sprite.
    EXPECT_EQ(steps, 80) << "20 frames at a quarter a step, ended by the animation end";
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    // Frames count from 0, so the last of 20 is 19.
    EXPECT_EQ(Index(First(ObjectId::objEnemyCorpse)), 19) << "the finisher's sprite, not the victim's";
    EXPECT_EQ(Sprite(First(ObjectId::objEnemyCorpse)), 1464);
    EXPECT_EQ(Count(ObjectId::objPlayerRiser), 1u) << "sprite 4074 is the riser's";
}

TEST_F(BloodBurstExecutions, TheSharedAnimationEndFreezesAtFrameZero)
{
    gml::GMLInstance* execution = Execution(ObjectId::objExecutionBloodBurst, 2345, 1464);
    // Within the last of sprite 2345's 12 frames, and not 0, so the reset is visible.
    gml::script::set(execution, Builtin::image_index, 11.5);
    // Called directly with the execution as both arguments, so no step runs and only the handler
    // can change the frame and speed.
    execution_animation_end(execution, execution);
    EXPECT_EQ(Index(execution), 0);
    EXPECT_EQ(gml::script::get(execution, Builtin::image_speed), 0);
}

TEST_F(BloodBurstExecutions, TheScriptedKillLeavesTheActorBehindAndThrowsTheBodyAhead)
{
    gml::GMLInstance* kill = Put(ObjectId::objScriptedKillAnimation, 200, 100);
    // Angle 90 points up and y grows downwards, so ahead means a smaller y and behind a larger
    // one.
    gml::script::set(kill, Builtin::image_angle, 90);
    // With image_speed 0 the sprite does not advance by itself; the object's own step moves the
    // frame on, 13 / 0.25 = 52 times.
    EXPECT_EQ(gml::script::get(kill, Builtin::image_speed), 0);
    EXPECT_EQ(StepUntil([&] { return !Alive(kill); }), 53) << "52 advances of 0.25 to frame 13, then the end";
    ASSERT_EQ(Count(ObjectId::objKillSceneActor), 1u);
    gml::GMLInstance* actor = First(ObjectId::objKillSceneActor);
    EXPECT_NEAR(Y(actor), 107, 1e-9) << "7 pixels behind, facing up";
    // These values must be written after the actor is created, since its create event would
    // overwrite earlier ones.
    EXPECT_EQ(Var(actor, VariableId::state), 3) << "over the actor's own create";
    EXPECT_EQ(Var(actor, VariableId::awaiting_player), 0);
    EXPECT_EQ(Sprite(actor), 3626);
    EXPECT_EQ(gml::script::get(actor, Builtin::direction), 90);
    ASSERT_EQ(Count(ObjectId::objDeadBody), 1u);
    gml::GMLInstance* body = First(ObjectId::objDeadBody);
    EXPECT_EQ(Sprite(body), 3614);
    EXPECT_EQ(gml::script::get(body, Builtin::image_angle), 90);
    EXPECT_EQ(gml::script::get(body, Builtin::direction), 90);
    // A bound, not an exact position: the body starts at 100 - 12 = 88 and moves up at 2.5 a step,
    // so it may already be past that point.
    EXPECT_LE(Y(body), 88 + 1e-9) << "thrown from 12 pixels ahead";
    EXPECT_EQ(gml::script::get(body, Builtin::speed), 2.5);
    for (int32_t sound : {103, 17, 13}) EXPECT_EQ(HeardCount(sound), 1) << sound;
    EXPECT_GE(Count(ObjectId::objHitParticle), 1u);
}

}  // namespace
}  // namespace executionstest
