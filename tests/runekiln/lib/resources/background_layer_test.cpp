/*
 * Checks how a BackgroundLayer is set up from a room record, how it counts as a user of its atlas
 * page, and how it scrolls. The fixture starts a headless runtime and installs one background
 * image, so Setup finds page 1 and its texture rectangle through AtlasManager. Setup reads the
 * record, but Update follows the room globals, so a test that scrolls has to fill those first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/BackgroundLayer.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using gml::BackgroundLayer;
using gml::RoomRecord;

// Background 3 lies on page 1 at u 0.25..0.75, v 0..0.5; background 4 has
// no image.
class BackgroundLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.Start({.atlases = true}));
        gml::AtlasManager::Instance()->InstallPages(2);
        gml::AtlasManager::Instance()->InstallBackgroundFrame(3, {64, 32, 1, 0.25f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f});
        record_.width = 320;
        record_.height = 96;
        record_.backgroundCount = 3;
        // The three layers share background 3 and differ in mode: the first is plain and moves 2
        // pixels a frame, the second is tiled both ways, the third is stretched.
        record_.backgrounds[0] = {1, 0, 3, 10, 20, 0, 0, 2, 0, 0};
        record_.backgrounds[1] = {1, 0, 3, 0, 0, 1, 1, 0, -1, 0};
        record_.backgrounds[2] = {1, 0, 3, 0, 0, 0, 0, 0, 0, 1};
    }
    void TearDown() override { runtime_.Stop(); }

    static int32_t Users() { return gml::AtlasManager::Instance()->PageUsers(1); }

    RoomRecord record_;
    gml::HeadlessRuntime runtime_;
};

TEST_F(BackgroundLayers, SetupTakesThePageAndMakesTheGeometry)
{
    BackgroundLayer plain;
    plain.Setup(&record_, 0);
    EXPECT_EQ(Users(), 1);
    EXPECT_TRUE(plain.visible);
    EXPECT_TRUE(plain.hasGeometry);
    EXPECT_FLOAT_EQ(plain.rightU, 0.75f);
    EXPECT_FLOAT_EQ(plain.bottomV, 0.5f);
    EXPECT_FLOAT_EQ(plain.vertices[0].y, 32.0f) << "the background's own size";
    EXPECT_FLOAT_EQ(plain.vertices[2].x, 64.0f);
    EXPECT_FLOAT_EQ(plain.vertices[2].u, 0.75f);

    BackgroundLayer tiled;
    tiled.Setup(&record_, 1);
    EXPECT_EQ(Users(), 2);
    EXPECT_FLOAT_EQ(tiled.vertices[2].x, 320.0f) << "tiling spans the room";
    // The room is 320 / 64 = 5 images wide, so u runs from 0.25 to 2.75. Downwards it is 96 / 32 =
    // 3 images, which makes the bottom v 1.5.
    EXPECT_FLOAT_EQ(tiled.vertices[2].u, 0.25f + 0.5f * 5.0f);
    EXPECT_FLOAT_EQ(tiled.vertices[0].v, 0.5f * 3.0f);

    BackgroundLayer stretched;
    stretched.Setup(&record_, 2);
    // A stretched layer makes no geometry in Setup, yet it holds the page like the others.
    EXPECT_FALSE(stretched.hasGeometry);
    EXPECT_EQ(Users(), 3);

    // Setting a layer up again gives its page use back first.
    plain.Setup(&record_, 0);
    EXPECT_EQ(Users(), 3);
    plain.Setup(nullptr, 0);
    EXPECT_EQ(Users(), 2);
    EXPECT_EQ(plain.layerNumber, -1);
    EXPECT_FALSE(plain.visible);

    record_.backgrounds[0].background = -1;
    plain.Setup(&record_, 0);
    EXPECT_FALSE(plain.visible);
    record_.backgrounds[0].background = 4;
    plain.Setup(&record_, 0);
    EXPECT_EQ(plain.heldPage, -1) << "no image, no page";
}

TEST_F(BackgroundLayers, ScrollingMovesByTheSpeedAndWraps)
{
    BackgroundLayer layer;
    layer.Setup(&record_, 0);
    // Nothing here copies the record into the globals, so the values Update works from are written
    // by hand.
    gml::room_array_set(gml::kBackgroundVisible, 0, 1);
    gml::room_array_set(gml::kBackgroundX, 0, 10);
    gml::room_array_set(gml::kBackgroundHSpeed, 0, 2);
    gml::room_array_set(gml::kBackgroundVSpeed, 0, 0);
    const float extent = 0.5f;
    layer.Update();
    EXPECT_FLOAT_EQ(layer.scrollU, -extent / 32.0f) << "2 pixels of 64 a frame";
    EXPECT_EQ(gml::room_array_number(gml::kBackgroundX, 0), 12.0);
    // Together with the call above this makes 40 updates, or 80 pixels. That is 1.25 image widths,
    // so u would be at -0.625 without wrapping and is at -0.125 with it.
    for (int i = 1; i < 40; ++i) layer.Update();
    EXPECT_GE(layer.scrollU, -extent);
    EXPECT_LE(layer.scrollU, extent);
    EXPECT_NEAR(std::fmod(-40.0 / 32.0 * extent, extent), layer.scrollU, 1e-5);

    gml::room_array_set(gml::kBackgroundVisible, 0, 0);
    layer.Update();
    EXPECT_FALSE(layer.visible) << "the globals rule the layer";
}

}  // namespace
