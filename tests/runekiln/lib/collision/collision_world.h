// A small world for the collision tests: a sprite table of its own, masks
// made in memory and bare instance cores whose shapes come from the
// collision manager.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace rk_test {

// Sprites of the world:
//   0: 32 x 32, origin (0, 0), box 0..31, no mask
//   1: 32 x 32, origin (16, 16), box 8..28, no mask
//   2: 8 x 8, origin (0, 0), box 0..7, a 4-frame mask: frame f has the one
//      pixel (f, f)
//   3: 4 x 4, origin (0, 0), box 0..3, no mask
//   4: 1 x 1, origin (0, 0), box 0..0, no mask
//   5: 8 x 8, origin (0, 0), box 0..7, a 1-frame mask with every pixel set
class CollisionWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            runtime_.Start({.sineTable = true,
                            .pools = false,
                            .resources = true,
                            .collision = true,
                            .tables = [](gml::ResourceDatabase& data) {
                                data.SetSprites({{1, 32, 32}, {1, 32, 32}, {4, 8, 8}, {1, 4, 4}, {1, 1, 1}, {1, 8, 8}});
                                gml::SpriteRecord& centred = *data.GetSpriteRecord(1);
                                centred.xOrigin = centred.yOrigin = 16;
                                centred.bboxLeft = centred.bboxTop = 8;
                                centred.bboxRight = centred.bboxBottom = 28;
                            }}));
        gml::CollisionManager& manager = *gml::CollisionManager::Instance();
        gml::CollisionMaskSet diagonal{1, 2, 1, 8, 8, 4, std::vector<uint8_t>(32, 0)};
        for (int f = 0; f < 4; ++f) diagonal.bits[static_cast<size_t>(f * 8 + f)] = static_cast<uint8_t>(1 << f);
        manager.Masks().Add(diagonal);
        manager.Masks().Add(gml::CollisionMaskSet{1, 5, 1, 8, 8, 1, std::vector<uint8_t>(8, 0xFF)});
        manager.SetupGrid(1536, 1536, 16, 16);
    }

    void TearDown() override
    {
        runtime_.Stop();
        cores_.clear();
    }

    struct Placement {
        int32_t sprite = 0;
        double x = 0.0;
        double y = 0.0;
        double xscale = 1.0;
        double yscale = 1.0;
        double angle = 0.0;
        double index = 0.0;
        int32_t mask = -1;
    };

    // A core placed as given, with a shape from the manager.
    gml::CollisionShape& Shape(const Placement& p)
    {
        gml::GMLInstanceCore& core = cores_.emplace_back();
        Place(core, p);
        gml::CollisionShape* shape = gml::CollisionManager::Instance()->AddShape(&core);
        EXPECT_NE(shape, nullptr);
        return *shape;
    }

    static void Place(gml::GMLInstanceCore& core, const Placement& p)
    {
        core.spriteIndex = p.sprite;
        core.maskIndex = p.mask;
        core.x = p.x;
        core.y = p.y;
        core.imageXScale = p.xscale;
        core.imageYScale = p.yscale;
        core.imageAngle = p.angle;
        core.imageIndex = p.index;
        core.MarkCollisionDirty();
    }

    static gml::CollisionManager& Manager() { return *gml::CollisionManager::Instance(); }

    std::deque<gml::GMLInstanceCore> cores_;
    gml::HeadlessRuntime runtime_;
};

}  // namespace rk_test
