// The draw-only layers the floor decal controller makes draw nothing at
// all, not even a blend change, while none of their objects exists.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/static_props/EffectLayerRenderers.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

// Built on the runtime directly, so it starts and stops the runtime itself; the stop doubles as
// the leak check for the layers made below.
class EffectLayers : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::static_props_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

TEST_F(EffectLayers, TheDrawOnlyLayersDrawNothingWithoutTheirObjects)
{
    struct Case {
        const char* what;
        ObjectId layer;
        gml::EventHandler draw;
    } const cases[] = {
        {"speed flash", ObjectId::objSpeedFlashRenderer, speed_flash_renderer_draw},
        {"projectile glow", ObjectId::objProjectileGlow, projectile_glow_draw},
        {"flicker glow", ObjectId::objFlickerGlowRenderer, flicker_glow_renderer_draw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* layer = Put(c.layer, 0, 0);
        ASSERT_NE(layer, nullptr);
        // Made after the layer is placed and anew in each pass, so it holds only what this one
        // draw call issues.
        qwv2::props::DrawRecording recording;
        c.draw(layer, layer);
        EXPECT_TRUE(recording.Draws().empty());
        // The layer goes before the next case, and the flush is needed because destroying only
        // queues it. Otherwise an earlier layer would still exist while a later one is tested.
        gml::instance_destroy(layer);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace
