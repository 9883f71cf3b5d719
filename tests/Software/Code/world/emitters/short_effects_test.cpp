// The short effects: the ember spark's hand-stepped clock and colours, the
// spark streaks' length and heat, the device arc's trail, and the shot glow
// layer, which draws only what exists and leaves the blend mode normal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/emitters/AquaGlowPulse.h"
#include "Software/Code/world/emitters/ClickBurstPuff.h"
#include "Software/Code/world/emitters/EmberSpark.h"
#include "Software/Code/world/emitters/FirePuffs.h"
#include "Software/Code/world/emitters/GrowingPuffs.h"
#include "Software/Code/world/emitters/PointSeeker.h"
#include "Software/Code/world/emitters/ScrollDriftPuff.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "Software/Code/world/emitters/ShotSmoke.h"
#include "Software/Code/world/emitters/ShotGlowLayer.h"
#include "Software/Code/world/emitters/SparkStreaks.h"
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
SubsystemTables emitters_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;
using qwv2::props::DrawKind;
using qwv2::props::RecordedDraw;

class ShortEffects : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::emitters_shared_users_registrations(), qwv2::emitters_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    static std::vector<RecordedDraw> Drawn(gml::EventHandler draw, GMLInstance* self)
    {
        qwv2::props::DrawRecording recording;
        draw(self, self);
        return recording.Draws();
    }
    static std::vector<RecordedDraw> Sprites(const std::vector<RecordedDraw>& drawn)
    {
        std::vector<RecordedDraw> sprites;
        for (const RecordedDraw& d : drawn)
            if (d.kind == DrawKind::Sprite) sprites.push_back(d);
        return sprites;
    }
    // The last blend mode the draw set is the normal one.
    static void ExpectBlendNormalAtTheEnd(const std::vector<RecordedDraw>& drawn)
    {
        double last = -1;
        for (const RecordedDraw& d : drawn)
            if (d.kind == DrawKind::BlendMode) last = d.blendMode;
        EXPECT_EQ(last, 0);
    }
};

// Orange to red over frames 0 to 3, then red to black by the frame less
// 0.75 (only its fraction counts): the step that begins at 3 runs both
// rules, the second colour wins; the step at 7 ends the spark and leaves
// its colour alone.
TEST_F(ShortEffects, TheEmberSparksClockSetsItsColourAndEndsIt)
{
    GMLInstance* ember = Put(ObjectId::objEmberSpark, 100, 100);
    EXPECT_EQ(Slot(ember, gml::kVarImageBlend), 0x40A0FF);
    EXPECT_EQ(Get(ember, Builtin::image_speed), 0);
    struct Case {
        const char* what;
        double frame, frameAfter, colour;
    } const cases[] = {
        {"orange at 0", 0, 0.125, 0x40A0FF},
        {"red at exactly 3, then the darkening wins", 3, 3.25,
         script::merge_colour(script::kRed, script::kBlack, 0.375)},
        {"the darkening at 6.875", 6.875, 7, script::merge_colour(script::kRed, script::kBlack, 0.125)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script::set(ember, Builtin::image_index, c.frame);
        ember_spark_step(ember, ember);
        EXPECT_DOUBLE_EQ(Get(ember, Builtin::image_index), c.frameAfter);
        EXPECT_EQ(Slot(ember, gml::kVarImageBlend), c.colour);
    }
    const double last = Slot(ember, gml::kVarImageBlend);
    ember_spark_step(ember, ember);
    EXPECT_EQ(Slot(ember, gml::kVarImageBlend), last) << "no new colour at 7";
    EXPECT_EQ(Get(ember, Builtin::image_index), 7);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Count(ObjectId::objEmberSpark), 0u);

    GMLInstance* fresh = Put(ObjectId::objEmberSpark, 100, 100);
    int steps = 0;
    while (Alive(fresh, ObjectId::objEmberSpark) && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 56) << "destroyed in its 56th step";
}

// A streak's length is half its speed (so at rest it is invisible); the
// heat is tested before it falls, so a spark outlives the step that takes
// its heat to 0 and goes in the next.
TEST_F(ShortEffects, ASparkStreakIsInvisibleAtRestAndOutlivesTheStepItsHeatIsSpent)
{
    for (ObjectId object : {ObjectId::objSparkStreak, ObjectId::objBlueSparkStreak}) {
        SCOPED_TRACE(ToIndex(object));
        GMLInstance* spark = script::instance_of(script::create(100, 100, object));
        EXPECT_EQ(Slot(spark, gml::kVarFriction), 0.25);
        const double heat = Get(spark, VariableId::heat);
        EXPECT_GE(heat, 0.5);
        EXPECT_LT(heat, 1.0);
        const gml::EventHandler draw = gml::event_lookup(ToIndex(object), gml::kEventDraw, 0);
        ASSERT_NE(draw, nullptr);
        std::vector<RecordedDraw> drawn = Drawn(draw, spark);
        ASSERT_EQ(Sprites(drawn).size(), 1u);
        EXPECT_EQ(Sprites(drawn)[0].sprite.xscale, 0) << "speed 0";
        EXPECT_EQ(drawn.front().blendMode, 1);
        ExpectBlendNormalAtTheEnd(drawn);
        script::set(spark, Builtin::speed, 6);
        EXPECT_EQ(Sprites(Drawn(draw, spark))[0].sprite.xscale, 3);

        script::set(spark, VariableId::heat, 0.04);
        script::set(spark, Builtin::speed, 0);
        Step();
        ASSERT_TRUE(Alive(spark, object)) << "the heat went below 0 in this step";
        Step();
        EXPECT_FALSE(Alive(spark, object));
    }
}

// The arc flash draws its current frame, four jittered copies and one trail
// frame for each whole frame it is past 1: five, six or seven copies.
TEST_F(ShortEffects, TheArcFlashsTrailGrowsWithItsFrame)
{
    GMLInstance* arc = Put(ObjectId::objSparkFlash, 100, 100);
    EXPECT_EQ(Get(arc, Builtin::image_speed), 0.5);
    struct Case {
        double frame;
        std::vector<double> frames;
    } const cases[] = {
        {1, {1, 1, 1, 1, 1}}, {1.5, {0.5, 1.5, 1.5, 1.5, 1.5, 1.5}}, {2.5, {0.5, 1.5, 2.5, 2.5, 2.5, 2.5, 2.5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        script::set(arc, Builtin::image_index, c.frame);
        const std::vector<RecordedDraw> drawn = Drawn(spark_flash_draw, arc);
        std::vector<double> frames;
        for (const RecordedDraw& d : Sprites(drawn)) {
            frames.push_back(d.sprite.frame);
            EXPECT_LE(std::abs(d.sprite.x - 100), 1);
            EXPECT_LE(std::abs(d.sprite.y - 100), 1);
        }
        EXPECT_EQ(frames, c.frames);
        ExpectBlendNormalAtTheEnd(drawn);
    }
}

// Without its objects the shot glow layer only sets its blend mode and
// sets it back.
TEST_F(ShortEffects, TheDrawOnlyLayersDrawNothingWithoutTheirObjects)
{
    GMLInstance* layer = Put(ObjectId::objShotGlowLayer, 0, 0);
    const std::vector<RecordedDraw> drawn = Drawn(shot_glow_layer_draw, layer);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, DrawKind::BlendMode);
    EXPECT_NE(drawn[0].blendMode, 0);
    EXPECT_EQ(drawn[1].kind, DrawKind::BlendMode);
    EXPECT_EQ(drawn[1].blendMode, 0);
}

// Every glow comes before any sprite; embers from frame 4 on have no glow;
// a chip from frame 5 on glows black (adds nothing).
TEST_F(ShortEffects, TheShotGlowLayerDrawsAllGlowsBeforeAnySprite)
{
    GMLInstance* layer = Put(ObjectId::objShotGlowLayer, 0, 0);
    GMLInstance* shot = Put(ObjectId::objMouseGunShot, 100, 100);
    script::set(shot, Builtin::speed, 0);
    GMLInstance* chip = Put(ObjectId::objShotChip, 150, 100);
    script::set(chip, Builtin::image_speed, 0);
    script::set(chip, Builtin::image_index, 5);
    GMLInstance* young = Put(ObjectId::objEmberSpark, 200, 100);
    GMLInstance* old = Put(ObjectId::objEmberSpark, 250, 100);
    script::set(young, Builtin::image_index, 3.875);
    script::set(old, Builtin::image_index, 4);
    const std::vector<RecordedDraw> drawn = Drawn(shot_glow_layer_draw, layer);
    ExpectBlendNormalAtTheEnd(drawn);
    std::vector<RecordedDraw> circles;
    size_t firstSprite = drawn.size(), lastCircle = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].kind == DrawKind::Circle) {
            circles.push_back(drawn[i]);
            lastCircle = i;
        }
        if (drawn[i].kind == DrawKind::Sprite && i < firstSprite) firstSprite = i;
    }
    ASSERT_EQ(circles.size(), 3u) << "the shot, the chip and the young ember";
    EXPECT_LT(lastCircle, firstSprite);
    EXPECT_EQ(circles[1].centre, script::kBlack) << "a chip at frame 5";
    EXPECT_EQ(circles[2].x1, 200);
    for (const RecordedDraw& c : circles) {
        EXPECT_GE(c.x2, 16);
        EXPECT_LT(c.x2, 20);
        EXPECT_EQ(c.edge, script::kBlack);
    }
    const std::vector<RecordedDraw> sprites = Sprites(drawn);
    ASSERT_EQ(sprites.size(), 3u + 1u + 2u) << "three for the shot, one chip, two embers";
    EXPECT_EQ(sprites[2].sprite.sprite, ToIndex(SpriteId::sprite_540)) << "the tip flare";
    EXPECT_NEAR(sprites[3].sprite.alpha, 0.5, 1e-9) << "the chip fades by a tenth a frame";
}

// A puff draws its current frame over one earlier frame for each whole
// frame it is past 1, the earlier ones keeping the fraction; the flame
// puff ends on its sprite's last frame (at once on a one-frame sprite).
TEST_F(ShortEffects, APuffDrawsItsEarlierFramesUnderTheCurrentOne)
{
    struct Case {
        double frame;
        std::vector<double> frames;
    } const cases[] = {{0, {0}}, {1, {1}}, {1.5, {0.5, 1.5}}, {2.5, {0.5, 1.5, 2.5}}};
    for (ObjectId object : {ObjectId::objFlamePuff, ObjectId::objImpactPuff}) {
        SCOPED_TRACE(ToIndex(object));
        GMLInstance* puff = script::instance_of(script::create(100, 100, object));
        EXPECT_EQ(Get(puff, Builtin::image_speed), 0);
        const double scale = Get(puff, Builtin::image_xscale);
        EXPECT_EQ(std::abs(Get(puff, Builtin::image_yscale)), scale);
        const gml::EventHandler draw = gml::event_lookup(ToIndex(object), gml::kEventDraw, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.frame);
            script::set(puff, Builtin::image_index, c.frame);
            std::vector<double> frames;
            for (const RecordedDraw& d : Sprites(Drawn(draw, puff))) {
                frames.push_back(d.sprite.frame);
                EXPECT_EQ(d.sprite.alpha, 1);
            }
            EXPECT_EQ(frames, c.frames);
        }
        gml::instance_destroy(puff);
    }
    GMLInstance* flame = Put(ObjectId::objFlamePuff, 100, 100);
    Step();
    EXPECT_FALSE(Alive(flame, ObjectId::objFlamePuff)) << "a one-frame sprite ends the flame at its first step";
}

// Without colour the smoke is plain grey and the embers plain fire; with
// full colour the smoke's last step both ends it and leaves an ember on its
// own course and mix.
TEST_F(ShortEffects, ShotSmokeTurnsIntoAnEmberAtItsLastFrame)
{
    GMLInstance* puff = Put(ObjectId::objShotSmoke, 100, 100);
    EXPECT_EQ(Get(puff, Builtin::image_speed), 0);
    script::set(puff, VariableId::colour_mix, 0);
    for (int i = 0; i < 20; ++i) {
        script::set(puff, Builtin::image_index, 0);
        shot_smoke_step(puff, puff);
        const double colour = Slot(puff, gml::kVarImageBlend);
        const int r = static_cast<int>(colour) & 0xFF, g = (static_cast<int>(colour) >> 8) & 0xFF,
                  b = (static_cast<int>(colour) >> 16) & 0xFF;
        EXPECT_TRUE(r == g && g == b && r <= 0x80) << colour;
        const double frame = Get(puff, Builtin::image_index);
        EXPECT_GE(frame, 0.25);
        EXPECT_LT(frame, 0.5);
    }
    for (GMLInstance* ember : All(ObjectId::objShotEmber)) gml::instance_destroy(ember);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    script::set(puff, VariableId::colour_mix, 1);
    script::set(puff, Builtin::direction, 90);
    script::set(puff, Builtin::speed, 1.5);
    script::set(puff, Builtin::image_index, 8);
    shot_smoke_step(puff, puff);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(puff, ObjectId::objShotSmoke));
    const std::vector<GMLInstance*> embers = All(ObjectId::objShotEmber);
    ASSERT_GE(embers.size(), 1u);
    ASSERT_LE(embers.size(), 2u) << "the random shed can add a second";
    for (GMLInstance* ember : embers) {
        EXPECT_EQ(Get(ember, Builtin::speed), 1.5);
        EXPECT_GE(Get(ember, Builtin::direction), 80);
        EXPECT_LT(Get(ember, Builtin::direction), 100);
        EXPECT_EQ(Slot(ember, gml::kVarFriction), 0.1);
        EXPECT_EQ(Get(ember, VariableId::colour_mix), 1);
        EXPECT_EQ(Get(ember, VariableId::spark_steps), 40);
    }
}

// An ember lives at most 41 steps, keeps its angle and grows by 0.05 a
// step; its hue runs 0, 5, ..., 250 and back to 0.
TEST_F(ShortEffects, AnEmberLivesAtMostFortyOneStepsAndKeepsItsAngle)
{
    GMLInstance* ember = Put(ObjectId::objShotEmber, 100, 100);
    const double angle = Get(ember, Builtin::image_angle);
    script::set(ember, VariableId::hue, 250);
    shot_ember_step(ember, ember);
    EXPECT_EQ(Get(ember, VariableId::hue), 0);
    shot_ember_step(ember, ember);
    EXPECT_EQ(Get(ember, VariableId::hue), 5);
    EXPECT_EQ(Get(ember, Builtin::image_angle), angle);
    EXPECT_NEAR(Get(ember, Builtin::image_xscale), 1.1, 1e-9);
    script::set(ember, VariableId::spark_steps, 0);
    shot_ember_step(ember, ember);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(ember, ObjectId::objShotEmber));
}

// The red burst stays put, shows frames 0 to 4 over 8 steps and can end
// only once past ten times its size (first in its 40th step); the drift
// puff cannot end in its first 60 steps and always has by its 161st.
TEST_F(ShortEffects, TheGrowingPuffsEndOnlyOnTheirSchedule)
{
    GMLInstance* burst = Put(ObjectId::objRedBurstPuff, 100, 100);
    EXPECT_EQ(Slot(burst, gml::kVarImageBlend), script::kRed);
    for (int step = 1; step <= 39; ++step) {
        red_burst_puff_step(burst, burst);
        EXPECT_EQ(Get(burst, Builtin::image_index), std::min(step * 0.5, 4.0));
    }
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Alive(burst, ObjectId::objRedBurstPuff)) << "not yet ten times its size";
    EXPECT_EQ(Get(burst, Builtin::x), 100);

    for (int run = 0; run < 5; ++run) {
        GMLInstance* drift = Put(ObjectId::objDriftPuff, 300, 300);
        EXPECT_EQ(Get(drift, VariableId::countdown), 60);
        int steps = 0;
        while (Alive(drift, ObjectId::objDriftPuff) && steps < 400) {
            drift_puff_step(drift, drift);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
            ++steps;
        }
        EXPECT_GT(steps, 60);
        EXPECT_LE(steps, 161);
    }
}

}  // namespace

namespace {

using namespace props_test;

class ClickBurstPuff : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::emitters_shared_users_registrations(), qwv2::emitters_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

// The copies start at scales 0.5 to 0.8 and each grows by 1.5 over 300
// drawn frames; the first frame is black (it adds nothing) and the puff
// brightens over 20; each draw ends in normal blending; the puff goes at
// the 301st step.
TEST_F(ClickBurstPuff, ThePuffGrowsFadesInAndGoesAfterItsLife)
{
    GMLInstance* puff = Put(ObjectId::objClickBurstPuff, 100, 100);
    EXPECT_EQ(Get(puff, VariableId::life), 300);
    EXPECT_EQ(Get(puff, VariableId::i), 4);
    std::vector<qwv2::props::RecordedDraw> first;
    for (int frame = 0; frame < 300; ++frame) {
        qwv2::props::DrawRecording recording;
        click_burst_puff_draw(puff, puff);
        const std::vector<qwv2::props::RecordedDraw>& drawn = recording.Draws();
        ASSERT_EQ(drawn.size(), 6u);
        EXPECT_EQ(drawn.back().kind, qwv2::props::DrawKind::BlendMode);
        EXPECT_EQ(drawn.back().blendMode, 0);
        if (frame == 0) first = drawn;
    }
    for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(first[k].sprite.colour, script::kBlack) << "the first frame adds nothing";
    for (uint32_t k = 0; k < 4; ++k) {
        const double scale = gml::value_number(gml::value_element(script::slot(puff, VariableId::scale), k));
        EXPECT_NEAR(scale, 0.5 + 0.1 * k + 1.5, 1e-9) << k;
    }
    EXPECT_NEAR(Get(puff, VariableId::colour_mix), 0, 1e-9);
    int steps = 0;
    while (Alive(puff, ObjectId::objClickBurstPuff) && steps < 400) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 301);
}

}  // namespace

namespace {

using namespace props_test;

class PointSeeker : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::emitters_shared_users_registrations(), qwv2::emitters_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

// Launched away at 2.5 it is held to 1 from its first step on, swings back
// and goes once within 4 pixels of (240, 240); one made within 4 pixels
// goes at its first step. Its trail particles take its angle.
TEST_F(PointSeeker, TheSeekerHomesAtOneAPixelAndGoesWithinFourOfItsPoint)
{
    struct Case {
        double x, y;
        int most;  // steps at most
    } const cases[] = {{242, 241, 1}, {300, 200, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GMLInstance* seeker = Put(ObjectId::objPointSeeker, c.x, c.y);
        script::set(seeker, Builtin::direction, 0);
        script::set(seeker, Builtin::speed, 2.5);
        int steps = 0;
        while (Alive(seeker, ObjectId::objPointSeeker) && steps < c.most + 1) {
            const double x = Get(seeker, Builtin::x), y = Get(seeker, Builtin::y);
            Step();
            ++steps;
            if (!Alive(seeker, ObjectId::objPointSeeker)) {
                EXPECT_LT(std::hypot(x - 240, y - 240), 4 + 1.0);
                break;
            }
            EXPECT_LE(Get(seeker, Builtin::speed), 1 + 1e-9);
            for (GMLInstance* particle : All(ObjectId::objTrailMark)) {
                EXPECT_EQ(Get(particle, Builtin::sprite_index), ToIndex(SpriteId::sprite_3204));
            }
        }
        EXPECT_LE(steps, c.most);
        EXPECT_FALSE(Alive(seeker, ObjectId::objPointSeeker));
        for (GMLInstance* particle : All(ObjectId::objTrailMark)) gml::instance_destroy(particle);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace

namespace {

using namespace props_test;

class ScenePulses : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::emitters_shared_users_registrations(), qwv2::emitters_registrations()}));
    }
    void TearDown() override
    {
        gml::room_array_set(gml::kBackgroundHSpeed, 0, 0);
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }
};

// Phase 0 tints 20 % toward aqua, 180 leaves white; a host hands its angle
// to its layer once, at its creation.
TEST_F(ScenePulses, TheAquaGlowPulsesAndAHostHandsItsAngleOnce)
{
    using qwv2::scene_effects::glow_pulse_colour;
    EXPECT_EQ(glow_pulse_colour(0), script::merge_colour(script::kWhite, script::kAqua, 0.2));
    EXPECT_EQ(glow_pulse_colour(180), script::kWhite);
    GMLInstance* glow = Put(ObjectId::objGlowPulse, 50, 50);
    script::set(glow, VariableId::base_angle, 178);
    Step();
    EXPECT_EQ(Get(glow, VariableId::base_angle), 180);
    EXPECT_EQ(Slot(glow, gml::kVarImageBlend), script::kWhite);

    struct Case {
        ObjectId host, layer;
    } const cases[] = {{ObjectId::objGlowPulseHostA, ObjectId::objGlowPulseLayerA},
                       {ObjectId::objGlowPulseHostB, ObjectId::objGlowPulseLayerB}};
    for (const Case& c : cases) {
        GMLInstance* made = script::instance_of(script::create(100, 80, c.host));
        const std::vector<GMLInstance*> layers = All(c.layer);
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(Get(layers[0], Builtin::x), 100);
        script::set(made, Builtin::image_angle, 45);
        Step();
        EXPECT_EQ(Get(layers[0], Builtin::image_angle), 0) << "later turns of the host are not copied";
    }
}

// The puff rides background 0's scroll; at rest with no scroll it stays
// put on one frame; outside the room it goes only left of x -12.
TEST_F(ScenePulses, TheScrollPuffRidesTheScrollAndGoesOnlyLeftOfMinusTwelve)
{
    GMLInstance* puff = Put(ObjectId::objScrollDriftPuff, 200, 100);
    EXPECT_EQ(Slot(puff, gml::kVarFriction), 0.1);
    gml::room_array_set(gml::kBackgroundHSpeed, 0, 0);
    script::set(puff, Builtin::speed, 0);
    scroll_drift_puff_step(puff, puff);
    EXPECT_EQ(Get(puff, Builtin::x), 200);
    EXPECT_EQ(Get(puff, Builtin::y), 100);
    EXPECT_EQ(Get(puff, Builtin::image_speed), 0);
    gml::room_array_set(gml::kBackgroundHSpeed, 0, -3);
    scroll_drift_puff_step(puff, puff);
    EXPECT_EQ(Get(puff, Builtin::x), 197);
    script::set(puff, Builtin::x, -12);
    scroll_drift_puff_outside_room(puff, puff);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    ASSERT_TRUE(Alive(puff, ObjectId::objScrollDriftPuff));
    script::set(puff, Builtin::x, -12.5);
    scroll_drift_puff_outside_room(puff, puff);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(puff, ObjectId::objScrollDriftPuff));
}

}  // namespace
