// The light effects: the darkness's strength by the player's depth in rooms
// 198 and 199 (and a room of height 0); the whiteout of a run-out countdown
// timer, its sound on the first frame only, its two fades clamped to
// exactly 1, two timers each with their own; and a timer with time left.
#include "HudColours.h"
#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/LightEffects.h"

namespace light_effects_test {

using namespace hudtest;
namespace script = gml::script;

// Checks the darkness strength and the whiteout step as plain functions with tables of values, and
// the draw script by running it frame by frame over timer instances. The two fades are stored on
// the timer itself, so a test can place a timer at a chosen point of its whiteout by setting them.
// The fixture loads a single sound, which lets the sounds heard in a frame be compared with a list
// of that one index.
constexpr int32_t kWhiteoutSound = ToIndex(SoundId::sound_153);

class LightEffects : public HudWorld {
protected:
    void SetUp() override
    {
        HudWorld::SetUp();
        // A fatal failure in the base only returns from the base's function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({kWhiteoutSound}));
    }
    void Frame()
    {
        Value ignored;
        hud_light_effects_draw(ignored.out(), controller_, controller_);
    }
    // With both fades at 0 and no time left, the timer's next frame is the first of its whiteout,
    // the one with the sound.
    static gml::GMLInstance* Timer(double minutes, double seconds)
    {
        gml::GMLInstance* timer = Create(ObjectId::objCountdownTimer);
        script::set(timer, VariableId::countdown_minutes, minutes);
        script::set(timer, VariableId::countdown_seconds, seconds);
        script::set(timer, VariableId::fade_in_fast, 0);
        script::set(timer, VariableId::fade_in_slow, 0);
        return timer;
    }
};

TEST_F(LightEffects, TheDarknessDeepensDownRoom199AndIsFullInRoom198)
{
    struct Case {
        const char* what;
        int32_t room;
        double y, height, strength;
    };
    const int32_t r198 = ToIndex(RoomId::room_198), r199 = ToIndex(RoomId::room_199);
    // In room 199 the strength is y over height held to 0..1, so 320 of 640 gives 0.5 and 900
    // gives 1. The -1 marks a room without the effect, which differs from a strength of 0.
    const Case cases[] = {
        {"198 at the top", r198, 0, 640, 1},      {"198 of height 0", r198, 10, 0, 1},
        {"199 at the top edge", r199, 0, 640, 0}, {"199 half way down", r199, 320, 640, 0.5},
        {"199 at the bottom", r199, 640, 640, 1}, {"199 below the room", r199, 900, 640, 1},
        {"199 above the room", r199, -5, 640, 0}, {"199 of height 0: no depth, no darkness", r199, 10, 0, 0},
        {"another room", 50, 320, 640, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(qwv2::hud::light_darkness_strength(c.room, c.y, c.height), c.strength);
    }
}

TEST_F(LightEffects, ARunOutTimerBurnsToWhiteFromTheBottomWithOneSound)
{
    gml::GMLInstance* timer = Timer(0, 0);
    Frame();
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{kWhiteoutSound});
    EXPECT_DOUBLE_EQ(script::get(timer, VariableId::fade_in_fast), 0.05);
    EXPECT_DOUBLE_EQ(script::get(timer, VariableId::fade_in_slow), 0.025);
    // Starts at 2 because one frame has already run, so the number is the total of frames drawn.
    for (int frame = 2; frame <= 40; ++frame) {
        Frame();
        EXPECT_TRUE(sounds_.TakeHeard().empty()) << "frame " << frame;
        // Twenty steps of 0.05 make 1. The comparison is exact because summed binary fractions
        // need not land on 1 without the clamp.
        if (frame == 20) {
            EXPECT_EQ(script::get(timer, VariableId::fade_in_fast), 1) << "clamped to exactly 1";
        }
        // After 39 steps of 0.025 the slow fade stands near 0.975, one frame short of full.
        if (frame == 39) {
            EXPECT_LT(script::get(timer, VariableId::fade_in_slow), 1);
        }
    }
    EXPECT_EQ(script::get(timer, VariableId::fade_in_slow), 1) << "clamped to exactly 1 after 40";
    EXPECT_EQ(script::get(timer, VariableId::fade_in_fast), 1);
}

TEST_F(LightEffects, EachFrameDrawsTheFadesItFoundAndTimersWithTimeLeftWait)
{
    struct Case {
        double fast, slow;
        Channels lower, upper;
        bool sound;
    };
    // The fast fade colours the lower edge and the slow one the upper: 0.5 x 255 is 127.5 below
    // while 0.25 x 255 is 63.75 above.
    const Case cases[] = {
        {0, 0, {0, 0, 0}, {0, 0, 0}, true},
        {0.5, 0.25, {127.5, 127.5, 127.5}, {63.75, 63.75, 63.75}, false},
        {1, 1, {255, 255, 255}, {255, 255, 255}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fast);
        const qwv2::hud::Whiteout step = qwv2::hud::whiteout_step(c.fast, c.slow);
        expect_colour(step.lower, c.lower);
        expect_colour(step.upper, c.upper);
        EXPECT_EQ(step.sound, c.sound);
    }

    gml::GMLInstance* waiting = Timer(0, 3);
    gml::GMLInstance* first = Timer(0, 0);
    gml::GMLInstance* second = Timer(0, 0);
    // Puts this timer in the middle of its whiteout, so two burning timers still give one sound.
    script::set(second, VariableId::fade_in_fast, 0.5);
    Frame();
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{kWhiteoutSound}) << "the timer on its first frame";
    EXPECT_DOUBLE_EQ(script::get(first, VariableId::fade_in_fast), 0.05);
    EXPECT_DOUBLE_EQ(script::get(second, VariableId::fade_in_fast), 0.55);
    EXPECT_EQ(script::get(waiting, VariableId::fade_in_fast), 0);
}

}  // namespace light_effects_test
