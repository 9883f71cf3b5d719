// The story scenes' speakers: the talking character animates only for its
// own lines and freezes for the others', and in its last pose pulls the
// props that overlap it up to six pixels below it; the speaking prop
// animates only while its speaker's line runs.
#include <gtest/gtest.h>

#include "Software/Code/world/doors_props_walls/SceneTalker.h"
#include "Software/Code/world/doors_props_walls/SpeakingProp.h"
#include "catalogue/Globals.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace scene_speakers_test {

using namespace props_test;
using qwv2::catalogue::GlobalSlot;

// Runs the speakers' step functions directly on instances placed in a started props runtime, and
// reads the animation and position back from them. Each test sets up who is speaking through
// instance variables, calls the step with the instance as both arguments, and compares. The
// runtime is started and stopped around every test, while Clear removes instances between the
// cases of one test. The speaking prop's tests reuse the same fixture.
class SceneTalker : public ::testing::Test, public PropsRuntime {
protected:
    // A fatal failure here makes the test framework skip the test body, so no step runs on a
    // runtime that did not start.
    void SetUp() override { ASSERT_TRUE(Start(with_doors_props_walls())); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
    static void Set(GMLInstance* i, Builtin v, double value) { script::set(i, v, value); }
    static void Set(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }
    static void Clear(std::initializer_list<ObjectId> objects)
    {
        for (ObjectId o : objects)
            for (GMLInstance* i : All(o)) gml::instance_destroy(i);
        // The step functions are called directly, with no game step between cases, so the queue is
        // emptied here before the next case places its own instances.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

TEST_F(SceneTalker, TheTalkerAnimatesOnlyForItsOwnLinesAndFreezesForOthers)
{
    GMLInstance* talker = Put(ObjectId::objSceneTalker, 200, 200);
    // 0.125 is neither the talking speed 0.15 nor the frozen 0, so either branch being taken
    // without a dialogue would show.
    Set(talker, Builtin::image_speed, 0.125);
    Set(talker, Builtin::image_index, 3);
    scene_talker_step(talker, talker);
    EXPECT_EQ(Get(talker, Builtin::image_speed), 0.125) << "no dialogue: left as it was";
    GMLInstance* dialogue = Put(ObjectId::objDialogueController, 0, 0);
    Set(dialogue, VariableId::speaker_sprite, ToIndex(SpriteId::sprite_1722));
    scene_talker_step(talker, talker);
    EXPECT_EQ(Get(talker, Builtin::image_speed), 0);
    EXPECT_EQ(Get(talker, Builtin::image_index), 0);
    // Freezing has just put the frame to 0; a nonzero frame is needed to see that talking does not
    // rewind it.
    Set(talker, Builtin::image_index, 2);
    Set(dialogue, VariableId::speaker_sprite, ToIndex(SpriteId::sprite_1724));
    scene_talker_step(talker, talker);
    EXPECT_EQ(Get(talker, Builtin::image_speed), 0.15);
    EXPECT_EQ(Get(talker, Builtin::image_index), 2) << "from wherever it stands";
}

TEST_F(SceneTalker, InItsLastPoseTheTalkerPullsOverlappingPropsUpToSixPixelsBelowIt)
{
    // The limit is the talker's y plus 6, and a prop below it rises one pixel per step: from 226
    // to 206 takes 20 steps. The prop at 250 is beyond the limit too, but lies clear of the
    // talker's rows.
    struct Case {
        const char* what;
        double propY;  // the talker at y 200: the limit is 206
        double afterSteps, steps;
    };
    const Case cases[] = {
        {"20 below the limit climbs in 20 steps", 226, 206, 20},
        {"at the limit stays", 206, 206, 5},
        {"above the limit is never moved down", 203, 203, 5},
        {"not overlapping is left alone", 250, 250, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 64 pixels tall (y 168 to 232) in its last pose.
        GMLInstance* talker = Put(ObjectId::objSceneTalker, 200, 200);
        Set(talker, Builtin::sprite_index, ToIndex(SpriteId::sprite_1727));
        Set(talker, Builtin::image_yscale, 4);
        GMLInstance* prop = Put(ObjectId::objScenePushedProp, 200, c.propY);
        for (int i = 0; i < c.steps; ++i) scene_talker_step(talker, talker);
        EXPECT_EQ(Get(prop, Builtin::y), c.afterSteps);
        // Five more steps catch a pull that overshoots the limit or a prop that only starts to
        // move late.
        for (int i = 0; i < 5; ++i) scene_talker_step(talker, talker);
        EXPECT_EQ(Get(prop, Builtin::y), c.afterSteps) << "it stops there";
        // The limit is written to the global in every case, even when no prop overlaps.
        EXPECT_EQ(script::global_number(GlobalSlot::push_limit_y), 206);
        Clear({ObjectId::objSceneTalker, ObjectId::objScenePushedProp});
    }
    // In another pose it pulls nothing.
    GMLInstance* talker = Put(ObjectId::objSceneTalker, 200, 200);
    // The prop is 4 pixels below the limit, so a pull would show as 209 after this one step.
    GMLInstance* prop = Put(ObjectId::objScenePushedProp, 200, 210);
    scene_talker_step(talker, talker);
    EXPECT_EQ(Get(prop, Builtin::y), 210);
}

// Only gives the prop's tests a suite name of their own; the runtime and helpers are inherited.
class SpeakingProp : public SceneTalker {};

TEST_F(SpeakingProp, TheSpeakingPropAnimatesOnlyWhileItsSpeakersLineRuns)
{
    GMLInstance* game = Put(ObjectId::objGameController, 0, 0);
    GMLInstance* prop = Put(ObjectId::objSpeakingProp, 50, 50);
    // The speaker is read from the game controller's second_sprite, not from the dialogue. The
    // last case keeps the right speaker but has no dialogue: a leftover value must not animate the
    // prop. Unlike the talker, which is left as it was without a dialogue, the prop is then put
    // back to frame 0.
    struct Case {
        bool dialogue;
        double speaker, speed;
    } cases[] = {{true, 3357, 0.1}, {true, 3358, 0}, {false, 3357, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialogue << " " << c.speaker);
        if (c.dialogue) Put(ObjectId::objDialogueController, 0, 0);
        Set(game, VariableId::second_sprite, c.speaker);
        Set(prop, Builtin::image_index, 3);
        speaking_prop_step(prop, prop);
        EXPECT_EQ(Get(prop, Builtin::image_speed), c.speed);
        EXPECT_EQ(Get(prop, Builtin::image_index), c.speed > 0 ? 3 : 0) << "another speaker: back to frame 0";
        // Only the dialogue goes; the prop stays, so the second case must actively stop the 0.1
        // left by the first.
        Clear({ObjectId::objDialogueController});
    }
}

}  // namespace scene_speakers_test
