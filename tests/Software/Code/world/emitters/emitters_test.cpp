// The emitters and placed visuals: glints only on a die of exactly 2 and at
// the emitter's area, the periodic emitter's 30-step bursts every 200, the
// rosettes' ring and their silence outside the view, and nothing written
// through an instance a full pool did not give.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/emitters/GlintEmitters.h"
#include "Software/Code/world/emitters/SparkBurstProp.h"
#include "Software/Code/world/emitters/SparkEmitter.h"
#include "Software/Code/world/emitters/SwayingRosettes.h"
#include "platform/CRand.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
SubsystemTables emitters_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;
using qwv2::props::DrawKind;
using qwv2::props::RecordedDraw;

class Emitters : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::emitters_shared_users_registrations(), qwv2::emitters_registrations()}));
        SetView(0, 0);
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    static void SetView(double left, double top)
    {
        gml::room_array_set(gml::kViewXView, 0, left);
        gml::room_array_set(gml::kViewYView, 0, top);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
    }
    static std::vector<RecordedDraw> Drawn(gml::EventHandler draw, GMLInstance* self)
    {
        qwv2::props::DrawRecording recording;
        draw(self, self);
        return recording.Draws();
    }
    static void Clear(ObjectId object)
    {
        for (GMLInstance* made : All(object)) gml::instance_destroy(made);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// A glint appears only in a step whose die is exactly 2: over many steps
// never two in one step, about one in N, and always inside the area (an
// area of 0 by 0 puts every glint at the emitter).
TEST_F(Emitters, GlintsComeOnlyOnADieOfTwoAndInsideTheirArea)
{
    platform::CSrand(7);
    struct Case {
        const char* what;
        ObjectId object;
        gml::EventHandler step;
        double odds;
        double left, top, right, bottom;  // the glints' bounds, inclusive
    } const cases[] = {
        {"the spot", ObjectId::objGlintSpot, glint_spot_step, 25, 92, 92, 108, 108},
        {"an empty area", ObjectId::objGlintArea, glint_area_step, 15, 100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* emitter = Put(c.object, 100, 100);
        script::set(emitter, VariableId::width, 0);
        script::set(emitter, VariableId::height, 0);
        int glints = 0;
        const int steps = 3000;
        for (int step = 0; step < steps; ++step) {
            c.step(emitter, emitter);
            const std::vector<GMLInstance*> made = All(ObjectId::objGlintSpark);
            ASSERT_LE(made.size(), 1u);
            for (GMLInstance* glint : made) {
                ++glints;
                EXPECT_GE(Get(glint, Builtin::x), c.left);
                EXPECT_LE(Get(glint, Builtin::x), c.right);
                EXPECT_GE(Get(glint, Builtin::y), c.top);
                EXPECT_LE(Get(glint, Builtin::y), c.bottom);
                EXPECT_EQ(Get(emitter, VariableId::new_inst), Get(glint, Builtin::id));
            }
            Clear(ObjectId::objGlintSpark);
        }
        EXPECT_NEAR(glints, steps / c.odds, steps / c.odds * 0.35);
        gml::instance_destroy(emitter);
    }
}

// At phase 0 sub-image 0 is at full brightness and the others at 0.4; at
// 180 sub-image 0 is at its dimmest; the draw ends in normal blending.
TEST_F(Emitters, TheTriplePulseGlowsLayersPulseAThirdApart)
{
    GMLInstance* glow = Put(ObjectId::objTriplePulseGlow, 100, 100);
    struct Case {
        double phase;
        std::vector<double> amounts;
    } const cases[] = {{0, {1.0, 0.4, 0.4}}, {180, {0.2, 0.8, 0.8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        script::set(glow, VariableId::base_angle, c.phase);
        const std::vector<RecordedDraw> drawn = Drawn(triple_pulse_glow_draw, glow);
        ASSERT_EQ(drawn.size(), 5u);
        EXPECT_EQ(drawn.front().blendMode, 1);
        EXPECT_EQ(drawn.back().kind, DrawKind::BlendMode);
        EXPECT_EQ(drawn.back().blendMode, 0);
        for (size_t k = 0; k < 3; ++k) {
            const RecordedDraw& d = drawn[k + 1];
            EXPECT_EQ(d.sprite.frame, static_cast<double>(k));
            EXPECT_EQ(d.sprite.sprite, ToIndex(SpriteId::sprite_1329));
            // The green channel of a grey-to-teal tint (128) at the amount.
            const double green = (static_cast<int>(d.sprite.colour) >> 8) & 0xFF;
            EXPECT_NEAR(green, 128 * c.amounts[k], 1.5) << k;
        }
        EXPECT_EQ(Get(glow, VariableId::base_angle), c.phase + 1);
    }
}

// A burst covers exactly 30 steps, the first in the step of the alarm, and
// comes every 200 steps; its sparks start within 8 pixels and move away
// from the centre at below a pixel a step.
TEST_F(Emitters, ThePeriodicEmitterBurstsExactlyThirtyStepsEveryTwoHundred)
{
    GMLInstance* emitter = Put(ObjectId::objSparkEmitter, 300, 200);
    EXPECT_EQ(Get(emitter, VariableId::spark_steps), 0);
    EXPECT_EQ(Get(emitter, Builtin::image_speed), 0.1);
    const double firstAlarm = gml::instance_alarm_steps(emitter->alarms, 0);
    EXPECT_GE(firstAlarm, 100);
    EXPECT_LE(firstAlarm, 200);
    std::vector<int> burstSteps;
    for (int step = 1; step <= 1000; ++step) {
        const double before = Get(emitter, VariableId::spark_steps);
        Step();
        const double after = Get(emitter, VariableId::spark_steps);
        if (after < before || (before == 0 && after == 29)) burstSteps.push_back(step);
        for (GMLInstance* spark : All(ObjectId::objBlueSpark)) {
            if (Get(spark, Builtin::speed) == 0 && Get(spark, Builtin::image_index) > 0) continue;
            EXPECT_LE(std::abs(Get(spark, Builtin::x) - 300), 8 + 1);
            EXPECT_LT(Get(spark, Builtin::speed), 1);
        }
        Clear(ObjectId::objBlueSpark);
    }
    ASSERT_GE(burstSteps.size(), 120u);
    std::map<int, int> perPeriod;
    const int first = burstSteps.front();
    for (int step : burstSteps) ++perPeriod[(step - first) / 200];
    for (const auto& [period, steps] : perPeriod)
        if (first + (period + 1) * 200 <= 1000) {
            EXPECT_EQ(steps, 30) << "period " << period;
        }
    EXPECT_EQ(burstSteps[30] - first, 200);
}

// Over a seeded stream the ring has 8 to 16 pieces, 8 and 16 about half as
// often as each count between; the pieces lie evenly spaced.
TEST_F(Emitters, ARosettesRingHasEightToSixteenEvenlySpacedPieces)
{
    platform::CSrand(11);
    std::map<int, int> counts;
    const int rosettes = 3200;
    for (int i = 0; i < rosettes; ++i) {
        GMLInstance* rosette = Put(ObjectId::objRosetteAqua, 100, 100);
        ASSERT_NE(rosette, nullptr);
        const int count = static_cast<int>(Get(rosette, VariableId::ring_count));
        ++counts[count];
        if (i < 20) {
            const double base = Get(rosette, VariableId::base_angle);
            for (int k = 0; k < count; ++k) {
                const double angle = gml::value_number(
                    gml::value_element(script::slot(rosette, VariableId::ring_angle), static_cast<uint32_t>(k)));
                EXPECT_DOUBLE_EQ(angle, base + k * (360.0 / count));
            }
        }
        gml::instance_destroy(rosette);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    ASSERT_EQ(counts.size(), 9u);
    EXPECT_EQ(counts.begin()->first, 8);
    EXPECT_EQ(counts.rbegin()->first, 16);
    const double middle = rosettes / 8.0;
    for (const auto& [count, seen] : counts) {
        const double expected = (count == 8 || count == 16) ? middle / 2 : middle;
        EXPECT_NEAR(seen, expected, expected * 0.25) << count;
    }
}

// 79 pixels left of the view the rosette draws its ring and centre and its
// phases run; 80 or 81 pixels left it draws and changes nothing.
TEST_F(Emitters, ARosetteOutsideTheViewDrawsAndChangesNothing)
{
    SetView(200, 0);
    struct Case {
        double x;
        bool drawn;
    } const cases[] = {{200 - 79, true}, {200 - 80, false}, {200 - 81, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GMLInstance* rosette = Put(ObjectId::objRosetteViolet, c.x, 100);
        Step();
        const double phase = Get(rosette, VariableId::centre_phase);
        const std::vector<RecordedDraw> drawn = Drawn(rosette_draw, rosette);
        const size_t count = static_cast<size_t>(Get(rosette, VariableId::ring_count));
        EXPECT_EQ(drawn.size(), c.drawn ? count + 1 : 0u);
        EXPECT_EQ(Get(rosette, VariableId::centre_phase), c.drawn ? phase + 0.78 : phase);
        if (c.drawn) {
            for (size_t k = 0; k < count; ++k) {
                EXPECT_EQ(drawn[k].sprite.sprite, ToIndex(SpriteId::sprite_1086));
                EXPECT_NEAR(std::hypot(drawn[k].sprite.x - c.x, drawn[k].sprite.y - 100), 10, 1e-6);
            }
        }
        gml::instance_destroy(rosette);
    }
}

// With the instance pool full the emitters make nothing and write nothing
// through the missing instance.
TEST_F(Emitters, AFullPoolMakesTheEmittersSkipTheirEffects)
{
    GMLInstance* spot = Put(ObjectId::objGlintSpot, 100, 100);
    GMLInstance* emitter = Put(ObjectId::objSparkEmitter, 200, 100);
    GMLInstance* burst = Put(ObjectId::objSparkBurstProp, 400, 100);
    script::set(burst, VariableId::active, 1);
    script::set(burst, VariableId::spark_steps, 1000);
    for (GMLInstance* self : {spot, emitter, burst}) script::set(self, VariableId::new_inst, -7);
    script::set(emitter, VariableId::spark_steps, 1000);
    std::vector<GMLInstance*> fillers = FillPool(0);
    for (int step = 0; step < 300; ++step) {
        glint_spot_step(spot, spot);
        spark_emitter_step(emitter, emitter);
        spark_burst_step(burst, burst);
    }
    for (GMLInstance* self : {spot, emitter}) EXPECT_EQ(Get(self, VariableId::new_inst), -7);
    EXPECT_LT(Get(burst, VariableId::new_inst), 0) << "no instance named";
    for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
}

}  // namespace
