// The static interlude's create holds the game thread: it presents a black
// frame, sleeps a second, then presents 30 noise frames with a 33 ms sleep
// after each (1000 / 30 in whole milliseconds), with sound 31 over them;
// the noise offsets are never positive (0 to -64 in steps of 2) and the
// frame is 0 to 3; only room 236 starts "\Intermezzo.mp3". No tick runs
// meanwhile: no other instance steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/scenes/story_scenes/SceneHold.h"
#include "tests/support/worlds/SceneWorld.h"

namespace static_interlude_test {

using namespace sceneworld;

// What the hold did, in order: "present" or "sleep N".
std::vector<std::string> g_interludeHold;
std::vector<double> g_interludeOffsets;
bool g_interludeSoundDuringHold = false;

void interlude_test_present()
{
    g_interludeHold.push_back("present");
    if (gml::GMLInstance* interlude = gml::script::first_instance(ObjectId::objStaticInterlude)) {
        g_interludeOffsets.push_back(gml::script::get(interlude, VariableId::burst_x));
        g_interludeOffsets.push_back(gml::script::get(interlude, VariableId::burst_y));
    }
    if (shared_test::HeardSounds::Playing(31) == 1.0) g_interludeSoundDuringHold = true;
}
void interlude_test_sleep(int ms) { g_interludeHold.push_back("sleep " + std::to_string(ms)); }
constexpr qwv2::story::SceneHoldHooks kInterludeHooks{&interlude_test_present, &interlude_test_sleep};

class StaticInterlude : public SceneWorld {
protected:
    void SetUp() override
    {
        SceneWorld::SetUp();
        g_interludeHold.clear();
        g_interludeOffsets.clear();
        g_interludeSoundDuringHold = false;
        qwv2::story::scene_hold_set_hooks(&kInterludeHooks);
    }
    void TearDown() override
    {
        qwv2::story::scene_hold_set_hooks(nullptr);
        SceneWorld::TearDown();
    }
};

TEST_F(StaticInterlude, PresentsAndSleepsItsFramesWhileHoldingTheThread)
{
    struct Case {
        int32_t room;
        const char* track;
    } cases[] = {{236, "\\Intermezzo.mp3"}, {kPlainRoom, "before"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        g_interludeHold.clear();
        g_interludeOffsets.clear();
        Enter(c.room);
        gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("before"));
        // A walker that would move if any step ran during the hold.
        gml::GMLInstance* scene = Put(ObjectId::objBoardingDepartureScene, 300, 300);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 300, 200, 12);
        gml::GMLInstance* interlude = Put(ObjectId::objStaticInterlude, 0, 0);
        std::vector<std::string> expected = {"present", "sleep 1000"};
        for (int frame = 0; frame < 30; ++frame) {
            expected.push_back("present");
            expected.push_back("sleep 33");
        }
        EXPECT_EQ(g_interludeHold, expected);
        EXPECT_EQ(State(scene), 0.0);
        EXPECT_FALSE(Talking()) << "no step ran";
        EXPECT_TRUE(g_interludeSoundDuringHold);
        EXPECT_EQ(shared_test::HeardSounds::Playing(31), 0.0) << "stopped after the noise";
        ASSERT_EQ(g_interludeOffsets.size(), 62u);
        for (size_t i = 2; i < g_interludeOffsets.size(); ++i) {
            const double offset = g_interludeOffsets[i];
            EXPECT_LE(offset, 0.0);
            EXPECT_GE(offset, -64.0);
            EXPECT_EQ(offset, 2.0 * static_cast<int>(offset / 2.0));
        }
        const double frame = gml::script::get(interlude, VariableId::static_frame);
        EXPECT_GE(frame, 0.0);
        EXPECT_LE(frame, 3.0);
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), c.track);
        (void)player;
        for (ObjectId kind :
             {ObjectId::objStaticInterlude, ObjectId::objBoardingDepartureScene, ObjectId::objPlayerWithUseKey})
            DestroyAll(kind);
    }
}

}  // namespace static_interlude_test
