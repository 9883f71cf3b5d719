// The idle cycles through the real update phases with seeded random: each
// family's rest after a play lies in its range (never below 100 steps,
// never reaching 200 or 300 where the range stops short of them); the
// pausing loop's first and later rests; the reacting figure's reaction by
// hand to just above frame 5 and its idle alarm ignored after the switch;
// the wave-timed prop that never plays near the origin.
#include <gtest/gtest.h>

#include <algorithm>

#include "Software/Code/world/animated_props/IdleCycles.h"
#include "tests/Software/Code/world/animated_props/AnimatedPropsRoomTest.h"

namespace {

using namespace animated_props_test;

class IdleCycles : public AnimatedPropsRoomTest {};

struct RestRange {
    const char* family;
    ObjectId object;
    int32_t least, most;
};
const RestRange kRests[] = {
    {"the fixed rest", ObjectId::object_294, 100, 100},
    {"the short random rest", ObjectId::object_2208, 100, 199},
    {"the short random rest of 300", ObjectId::object_300, 100, 199},
    {"the long random rest", ObjectId::object_1977, 100, 299},
    {"the long random rest of 2061", ObjectId::object_2061, 100, 299},
    {"the wide rest", ObjectId::object_725, 150, 449},
    {"the wide rest with a puff", ObjectId::object_770, 150, 449},
    {"the pausing loop after its first play", ObjectId::objPausingLoopProp, 200, 299},
    {"2188's fixed rest", ObjectId::object_2188, 200, 200},
    {"2076's rest after every play", ObjectId::object_2076, 120, 319},
};

// Plays and rests are watched step by step: a rest begins in the step the
// animation speed drops to 0, and its alarm is read then.
TEST_F(IdleCycles, EveryRestAfterAPlayLiesInItsFamilysRange)
{
    for (const RestRange& row : kRests) {
        GMLInstance* prop = Put(row.object, 200, 200);
        ASSERT_NE(prop, nullptr) << row.family;
        script::set(prop, Builtin::sprite_index, kPuffSprite);  // nine frames
        int32_t least = 1 << 30, most = -1, rests = 0;
        bool wasPlaying = Get(prop, Builtin::image_speed) > 0;
        for (int32_t step = 0; step < 40000 && rests < 40; ++step) {
            Step();
            const bool playing = Get(prop, Builtin::image_speed) > 0;
            if (wasPlaying && !playing) {
                const int32_t rest = Alarm(prop);
                least = std::min(least, rest);
                most = std::max(most, rest);
                ++rests;
            }
            wasPlaying = playing;
        }
        EXPECT_EQ(rests, 40) << row.family << ": it never rested 40 times";
        EXPECT_GE(least, row.least) << row.family;
        EXPECT_LE(most, row.most) << row.family;
        if (row.most - row.least >= 99) {
            EXPECT_GT(most - least, (row.most - row.least) / 2) << row.family << ": the range is used";
        }
        gml::instance_destroy(prop);
        Step();
    }
}

TEST_F(IdleCycles, ThePausingLoopWaitsUpTo299StepsFirstAndThenAtLeast200)
{
    int32_t firstLeast = 1 << 30, firstMost = -1;
    for (int32_t n = 0; n < 200; ++n) {
        GMLInstance* prop = Put(ObjectId::objPausingLoopProp, 100, 100);
        firstLeast = std::min(firstLeast, Alarm(prop));
        firstMost = std::max(firstMost, Alarm(prop));
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0) << "still until its first play";
        gml::instance_destroy(prop);
    }
    Step();
    EXPECT_GE(firstLeast, 100);
    EXPECT_LT(firstLeast, 200) << "the first rest reaches below 200";
    EXPECT_LE(firstMost, 299);
    GMLInstance* prop = Put(ObjectId::objPausingLoopProp, 100, 100);
    Step(Alarm(prop));
    EXPECT_DOUBLE_EQ(Get(prop, Builtin::image_speed), 0.1) << "resumed at the slow speed";
}

TEST_F(IdleCycles, TheReactingFigureStopsJustAboveFrame5AndIgnoresItsIdleAlarm)
{
    GMLInstance* figure = Put(ObjectId::objReactingFigure, 100, 100);
    script::set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprite_1638));
    EXPECT_DOUBLE_EQ(Get(figure, Builtin::image_speed), 0.2);
    for (int32_t step = 0; step < 60 && Get(figure, Builtin::image_speed) > 0; ++step) Step();
    ASSERT_EQ(Get(figure, Builtin::image_speed), 0) << "one play of the idle, then the short rest";
    ASSERT_GE(Alarm(figure), 100);
    script::set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprite_1632));
    script::set(figure, Builtin::image_index, 0);
    int32_t steps = 0;
    while (Get(figure, Builtin::image_index) < 5 && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 25) << "25 additions of 0.2 pass 5 by a rounding error";
    EXPECT_GT(Get(figure, Builtin::image_index), 5.0);
    EXPECT_LT(Get(figure, Builtin::image_index), 5.0 + 1e-9);
    Step(300);  // the pending idle alarm fires on the switched sprite
    EXPECT_EQ(Get(figure, Builtin::image_speed), 0) << "no idle play after the switch";
    EXPECT_GT(Get(figure, Builtin::image_index), 5.0);
    EXPECT_LT(Get(figure, Builtin::image_index), 5.2) << "held on frame 5";
    EXPECT_EQ(Slot(figure, gml::kVarDepth), 1) << "drawn behind at depth 1";
}

TEST_F(IdleCycles, AWaveTimedPropNearTheOriginNeverPlaysAndOneFartherOutPlaysEvery600Steps)
{
    GMLInstance* near = Put(ObjectId::objWaveTimedProp, 1, 1.4);   // x + y = 2.4: alarm 0
    GMLInstance* far = Put(ObjectId::objWaveTimedProp, 100, 150);  // 100 steps
    EXPECT_EQ(Alarm(near), 0);
    EXPECT_EQ(Alarm(far), 100);
    for (GMLInstance* prop : {near, far}) script::set(prop, Builtin::sprite_index, kPuffSprite);
    int32_t nearPlays = 0, farStarts = 0;
    double lastFar = 0;
    for (int32_t step = 0; step < 1400; ++step) {
        Step();
        if (Get(near, Builtin::image_speed) > 0) ++nearPlays;
        const double speed = Get(far, Builtin::image_speed);
        if (speed > 0 && lastFar == 0) ++farStarts;
        lastFar = speed;
    }
    EXPECT_EQ(nearPlays, 0);
    EXPECT_EQ(farStarts, 3) << "at steps 100, 700 and 1300";
}

}  // namespace
