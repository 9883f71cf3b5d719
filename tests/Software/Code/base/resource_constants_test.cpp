/*
 * Checks the tables of resource constants against fixed counts and index ranges, then checks what
 * binding them to loaded resources leaves in each constant. The first test needs no runtime. The
 * second starts a headless one whose data has chosen gaps, runs the binders and expects a constant
 * to hold its own index where the resource exists and to stay undefined where it does not. The
 * gaps made in the fixture and the indices asked in the test must therefore be changed together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/ResourceConstants.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

TEST(ResourceConstants, TablesHoldTheRowsTheCodeNames)
{
    struct Case {
        ResourceKind kind;
        int32_t count, lowest, highest;
    };
    const Case cases[] = {
        {ResourceKind::Sprite, 3388, 0, 4078}, {ResourceKind::Background, 35, 2, 68},
        {ResourceKind::Object, 1926, 0, 2333}, {ResourceKind::Room, 324, 0, 386},
        {ResourceKind::Sound, 118, 3, 156},    {ResourceKind::Font, 63, 0, 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(resource_constant_count(c.kind), c.count);
        std::span<const IndexRange> ranges = resource_constant_ranges(c.kind);
        EXPECT_EQ(ranges.front().first, c.lowest);
        EXPECT_EQ(ranges.back().last, c.highest);
        // Ranges are in ascending order and at least one index apart. If one ends at 5, the next
        // may begin at 7 but not at 6, since touching ranges should have been a single one.
        for (size_t i = 1; i < ranges.size(); ++i) EXPECT_GT(ranges[i].first, ranges[i - 1].last + 1) << i;
        EXPECT_NE(resource_constant(c.kind, c.highest), nullptr);
        EXPECT_EQ(resource_constant(c.kind, c.highest + 1), nullptr);
    }
    EXPECT_EQ(resource_constant(ResourceKind::Sprite, 1), nullptr);
    // 4078 has a constant and 4077 has none, so the last sprite range is that single index, and a
    // lookup inside a gap gives null.
    EXPECT_EQ(resource_constant(ResourceKind::Sprite, 4077), nullptr);
    EXPECT_EQ(resource_constant(ResourceKind::Background, 1), nullptr);
}

class Binding : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each count is one past the highest index of its table, for example 4079 for sprites up
        // to 4078 and 69 for backgrounds up to 68, so every constant's index is within the
        // runtime's limits.
        ASSERT_TRUE(runtime_.Start({.resourceCounts = gml::ResourceCounts{69, 94, 2334, 387, 157, 4079},
                                    .resources = true,
                                    .tables = FillTables,
                                    .handles = true}));
    }
    // Every catalogued resource but sprite 5, sound 156 and object 7.
    static void FillTables(gml::ResourceDatabase& database)
    {
        std::vector<bool> sprites(4079, true);
        sprites[4078] = true;
        sprites[5] = false;
        database.SetSprites(std::vector<gml::SpriteSize>(4079, {1, 1, 1}), sprites);
        std::vector<bool> sounds(157, true);
        sounds[156] = false;
        database.SetSounds(sounds);
        database.SetBackgrounds(std::vector<bool>(69, true));
        std::vector<gml::ObjectRecord> objects(2334);
        // A record with object index -1 stands for an object that does not exist. The others carry
        // their own position.
        for (int32_t i = 0; i < 2334; ++i) objects[i].objectIndex = i == 7 ? -1 : i;
        database.SetObjects(objects);
    }
    void TearDown() override { runtime_.Stop(); }

    gml::HeadlessRuntime runtime_;
};

// Each kind is checked at an existing resource, at a gap or at both. FillTables supplies neither
// rooms nor fonts, so even their lowest constants must stay undefined after binding.
TEST_F(Binding, EachConstantHoldsItsIndexOrStaysUndefined)
{
    bind_sprite_constants();
    bind_background_constants();
    bind_object_constants();
    // The game binds the rooms through the creation code's binder (tested there).
    bind_resource_constants(ResourceKind::Room);
    bind_sound_constants();
    bind_font_constants();
    EXPECT_EQ(gml::value_number(resource_constant(ResourceKind::Sprite, 4078)), 4078.0);
    EXPECT_EQ(gml::value_tag(resource_constant(ResourceKind::Sprite, 5)), gml::ValueTag::Undefined);
    EXPECT_EQ(gml::value_tag(resource_constant(ResourceKind::Sound, 156)), gml::ValueTag::Undefined);
    EXPECT_EQ(gml::value_number(resource_constant(ResourceKind::Sound, 155)), 155.0);
    EXPECT_EQ(gml::value_number(resource_constant(ResourceKind::Background, 2)), 2.0);
    EXPECT_EQ(gml::value_number(resource_constant(ResourceKind::Object, 2332)), 2332.0);
    EXPECT_EQ(gml::value_tag(resource_constant(ResourceKind::Object, 7)), gml::ValueTag::Undefined);
    EXPECT_EQ(gml::value_tag(resource_constant(ResourceKind::Room, 0)), gml::ValueTag::Undefined)
        << "no room data: no room constant";
    EXPECT_EQ(gml::value_tag(resource_constant(ResourceKind::Font, 0)), gml::ValueTag::Undefined);
    // Binding objects does more than fill the constants: object 0 can be found in the handle
    // registry afterwards.
    EXPECT_NE(gml::HandleRegistry::Instance()->Objects().Get(0), nullptr) << "the object binder made the object";
}

}  // namespace
