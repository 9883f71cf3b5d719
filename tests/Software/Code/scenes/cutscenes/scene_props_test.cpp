// The scene props through their events, with the cutscenes' tables alone:
// the swap stub gone at once, the two-layer prop's layers and the glow
// layers' pulse. (The spawners' puffs and waits, the idle animated prop's
// rests, the anchors' followers and the glow props' phase, whose objects or
// handlers are other homes', are cases of the game root's tests:
// cutscenes_played_test.cpp.)
#include "tests/support/worlds/CutsceneRooms.h"
#include "Software/Code/kit/handlers/GlowProps.h"
#include "Software/Code/scenes/cutscenes/TwoLayerProp.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace scene_props_test {

using namespace cutscenerooms;
namespace script = gml::script;

using SceneProps = cutscenerooms::ScenePropsRoom;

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

}  // namespace scene_props_test
