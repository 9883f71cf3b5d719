// The scene props and spawners through their events: the idle front
// spawner's puff ahead along its angle and its waits (first play 0 to 299
// steps, later ones 200 to 239, the puff 100 steps after a play), the same
// puff alarm on the talk scene's walker, the idle animated prop's rests,
// the spawning stubs (the swap stub gone at once, each anchor's follower
// told its anchor after its create), the two-layer prop's layers and the
// glow props' pulse.
#include "tests/support/worlds/DialogueWorld.h"
#include "Software/Code/kit/handlers/GlowProps.h"
#include "Software/Code/scenes/cutscenes/TwoLayerProp.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables animated_props_registrations();
SubsystemTables cutscenes_registrations();
SubsystemTables doors_props_walls_registrations();
SubsystemTables emitters_registrations();
}  // namespace qwv2

namespace scene_props_test {

using namespace dialogueworld;
namespace script = gml::script;

constexpr int kSceneDraws = 2000;

constexpr qwv2::SubsystemTablesFunction kScenePropsSubsystems[] = {
    &qwv2::animated_props_registrations, &qwv2::cutscenes_registrations, &qwv2::doors_props_walls_registrations,
    &qwv2::emitters_registrations};

class SceneProps : public DialogueWorld {
protected:
    SceneProps() : DialogueWorld(kScenePropsSubsystems) {}
    static int32_t Alarm(gml::GMLInstance* i, int32_t n) { return gml::instance_alarm_steps(i->alarms, n); }
    static std::vector<gml::GMLInstance*> All(ObjectId object)
    {
        std::vector<gml::GMLInstance*> all;
        script::with_object(object, [&all](gml::GMLInstance* i) { all.push_back(i); });
        return all;
    }
};

TEST_F(SceneProps, ThePuffAlarmSendsAPuffForwardFromFourPixelsAhead)
{
    struct Case {
        const char* what;
        ObjectId object;
        double angle;
        double dx, dy;
    } cases[] = {
        {"the spawner facing right", ObjectId::objIdleFrontSpawner, 0, 4, 0},
        {"the spawner facing up", ObjectId::objIdleFrontSpawner, 90, 0, -4},
        {"the spawner facing left", ObjectId::objIdleFrontSpawner, 180, -4, 0},
        {"the walker facing down", ObjectId::objPuffingCompanion, 270, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* spawner = Put(c.object, 200, 100);
        script::set(spawner, Builtin::image_angle, c.angle);
        Fire(spawner, gml::kEventAlarm, 0);
        Fire(spawner, gml::kEventAlarm, 0);
        const std::vector<gml::GMLInstance*> puffs = All(ObjectId::objDriftingPuff);
        ASSERT_EQ(puffs.size(), 2u) << "the earlier puff lives on";
        gml::GMLInstance* last = gml::script::instance_of(Var(spawner, VariableId::last_spawn));
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last, puffs.back()) << "last_spawn names the newest";
        EXPECT_NEAR(X(last), 200 + c.dx, 1e-3);
        EXPECT_NEAR(Y(last), 100 + c.dy, 1e-3);
        EXPECT_EQ(script::get(last, Builtin::direction), c.angle);
        EXPECT_EQ(script::get(last, Builtin::speed), 0.25);
        EXPECT_EQ(script::get(last, Builtin::image_angle), c.angle);
        DestroyAll(ObjectId::objDriftingPuff);
        gml::instance_destroy(spawner);
        Flush();
    }
}

// Over many draws: the waits stay within their ranges and reach both ends'
// neighbourhood; a first wait below 1 step never fires.
TEST_F(SceneProps, TheSpawnersAndTheIdlePropWaitWithinTheirRanges)
{
    struct Case {
        const char* what;
        ObjectId object;
        int32_t type, subtype;
        int32_t alarm;
        int32_t least, most;
        double speedAfter;
        int32_t otherAlarm, otherSteps;  // -1: none
    } cases[] = {
        {"spawner create: the first play", ObjectId::objIdleFrontSpawner, gml::kEventCreate, 0, 1, 0, 299, 0, -1, 0},
        {"spawner play's end: the next play", ObjectId::objIdleFrontSpawner, gml::kEventOther, gml::kOtherAnimationEnd,
         1, 200, 239, 0, 0, 100},
        {"idle prop create: the first rest", ObjectId::objIdleAnimatedProp, gml::kEventCreate, 0, 0, 100, 299, 0, -1,
         0},
        {"idle prop play's end: the next rest", ObjectId::objIdleAnimatedProp, gml::kEventOther,
         gml::kOtherAnimationEnd, 0, 100, 199, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* prop = Put(c.object, 100, 100);
        int32_t low = c.most, high = c.least;
        for (int draw = 0; draw < kSceneDraws; ++draw) {
            script::set(prop, Builtin::image_speed, 0.15);
            Fire(prop, c.type, c.subtype);
            const int32_t steps = Alarm(prop, c.alarm);
            low = std::min(low, steps);
            high = std::max(high, steps);
            EXPECT_EQ(script::get(prop, Builtin::image_speed), c.speedAfter);
            if (c.otherAlarm >= 0) {
                EXPECT_EQ(Alarm(prop, c.otherAlarm), c.otherSteps);
            }
        }
        EXPECT_GE(low, c.least);
        EXPECT_LE(high, c.most);
        EXPECT_LE(low, c.least + 10);
        EXPECT_GE(high, c.most - 10);
        gml::instance_destroy(prop);
        Flush();
    }
}

TEST_F(SceneProps, TheSwapStubHandsItsPlaceToTheScreenEffect)
{
    gml::GMLInstance* stub = Create(ObjectId::objEffectSwapStub, 120, 80);
    EXPECT_FALSE(script::exists(ObjectId::objEffectSwapStub)) << "gone at the end of its own create";
    (void)stub;
    const std::vector<gml::GMLInstance*> effects = All(ObjectId::objNeonBackdrop);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(X(effects[0]), 120);
    EXPECT_EQ(Y(effects[0]), 80);
}

TEST_F(SceneProps, EachAnchorsFollowerFollowsItsOwnAnchor)
{
    gml::GMLInstance* first = Put(ObjectId::objFollowerAnchor, 100, 100);
    gml::GMLInstance* second = Put(ObjectId::objFollowerAnchor, 400, 200);
    for (gml::GMLInstance* anchor : {first, second}) {
        gml::GMLInstance* follower = script::instance_of(Var(anchor, VariableId::last_spawn));
        ASSERT_NE(follower, nullptr);
        EXPECT_EQ(script::get(follower, Builtin::object_index), ToIndex(ObjectId::objOrbitingSprite));
        EXPECT_EQ(Var(follower, VariableId::follow_target), script::get(anchor, Builtin::id));
        EXPECT_EQ(X(follower), X(anchor));
        EXPECT_EQ(Y(follower), Y(anchor));
    }
    EXPECT_TRUE(script::exists(ObjectId::objFollowerAnchor)) << "the anchors stay";
}

TEST_F(SceneProps, TheTwoLayerPropDrawsItsLowerLayerAtHalfOpacityWhateverItsAlpha)
{
    struct Case {
        double alpha, frame;
    } cases[] = {{1, 0}, {0.3, 2.5}, {0, 1}};
    gml::GMLInstance* prop = Put(ObjectId::objExitGuardSetPropD, 40, 50);
    script::set(prop, Builtin::image_angle, 30);
    script::set(prop, Builtin::image_xscale, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        qwv2::props::set_image_alpha(prop, c.alpha);
        script::set(prop, Builtin::image_index, c.frame);
        const qwv2::props::PropLayers layers = qwv2::dialogue::two_layer_prop_layers(prop);
        ASSERT_EQ(layers.count, 2u);
        EXPECT_EQ(layers.layer[0].frame, 1);
        EXPECT_EQ(layers.layer[0].alpha, 0.5);
        EXPECT_EQ(layers.layer[1].frame, 0);
        EXPECT_EQ(layers.layer[1].alpha, c.alpha);
        for (const qwv2::props::SpriteDraw& layer : {layers.layer[0], layers.layer[1]}) {
            EXPECT_EQ(layer.x, 40);
            EXPECT_EQ(layer.angle, 30);
            EXPECT_EQ(layer.xscale, 2);
        }
    }
}

// Packed colours, red in the low byte.
int32_t Channel(double colour, int shift) { return (static_cast<int32_t>(colour) >> shift) & 0xff; }

TEST_F(SceneProps, TheGlowLayersPulseAThirdOfACycleApart)
{
    const double olive = qwv2::dialogue::glow_colour(128, 128, 0);
    const double teal = qwv2::dialogue::glow_colour(0, 128, 128);
    struct Case {
        const char* what;
        double tint, phase;
        int layer;
        double flicker;
        int red, green, blue;  // within 1 of these
    } cases[] = {
        {"frame 0 at phase 0: full", olive, 0, 0, 0, 128, 128, 128},
        {"frame 1 at phase 0: 0.4", olive, 0, 1, 0, 51, 51, 51},
        {"frame 2 at phase 0: 0.4", olive, 0, 2, 0, 51, 51, 51},
        {"frame 1 at its peak", olive, 240, 1, 0, 128, 128, 128},
        {"frame 0 at its low, phase 180", olive, 180, 0, 0, 25, 25, 25},
        {"the whole flicker toward olive", olive, 0, 0, 0.2, 128, 128, 102},
        {"the whole flicker toward teal", teal, 360, 0, 0.2, 102, 128, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double colour = qwv2::dialogue::glow_layer_colour(c.tint, c.phase, c.layer, c.flicker);
        EXPECT_NEAR(Channel(colour, 0), c.red, 1);
        EXPECT_NEAR(Channel(colour, 8), c.green, 1);
        EXPECT_NEAR(Channel(colour, 16), c.blue, 1);
    }
}

TEST_F(SceneProps, AGlowPropsPhaseGrowsByOnePerDrawnFrameAndTheHiddenOneDrawsNothing)
{
    for (ObjectId object : {ObjectId::objGlowPropOlive, ObjectId::objGlowPropTeal, ObjectId::objGlowPropHidden}) {
        SCOPED_TRACE(ToIndex(object));
        gml::GMLInstance* prop = Put(object, 100, 100);
        SetVar(prop, VariableId::glow_phase, 359);
        Draw(prop);
        Draw(prop);
        EXPECT_EQ(Var(prop, VariableId::glow_phase), object == ObjectId::objGlowPropHidden ? 359 : 361)
            << "never wrapped";
        gml::instance_destroy(prop);
        Flush();
    }
}

}  // namespace scene_props_test
