// The copies into run-time sprites over the recording back-end: which
// sprites and surfaces give a copy, what the copy records, and what the
// built-in that reserves the sprite answers.
#include "runekiln/lib/graphics/SurfaceFixture.h"

#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/resources/SpriteCopyExecutors.h"
#include "runekiln/lib/resources/SpriteManager.h"

#include <vector>

namespace {

using gml::GMLValue;
using gml::SpriteManager;

constexpr int32_t kDatabaseSprites = 3;

class SpriteCopies : public graphicstest::SurfaceFixture {
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(SpriteManager::Create(kDatabaseSprites));
        sprites_ = SpriteManager::Instance();
    }
    void TearDown() override
    {
        SpriteManager::Destroy();
        SurfaceFixture::TearDown();
    }

    int32_t CreateSurface(int32_t width, int32_t height)
    {
        GMLValue result;
        const GMLValue w = graphicstest::Real(width), h = graphicstest::Real(height);
        gml::surface_create(&result, &w, &h);
        graphics_->WaitUntilDrained();
        return static_cast<int32_t>(gml::value_number(&result));
    }
    void FreeSurface(int32_t id)
    {
        GMLValue v = graphicstest::Real(id);
        gml::surface_free(&v);
        graphics_->WaitUntilDrained();
    }
    // sprite_create_from_surface as a script calls it: the area (x, y, w,
    // h), flags 0, 1, 0, 1, the origin and a last argument 0.
    double CreateFromSurface(int32_t surface, double x, double y, double w, double h, double xorig = 0,
                             double yorig = 0)
    {
        GMLValue result;
        const double numbers[12] = {static_cast<double>(surface), x, y, w, h, 0, 1, 0, 1, xorig, yorig, 0};
        GMLValue a[12];
        for (int i = 0; i < 12; ++i) a[i] = graphicstest::Real(numbers[i]);
        gml::sprite_create_from_surface(&result, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9],
                                        &a[10], &a[11]);
        graphics_->WaitUntilDrained();
        return gml::value_number(&result);
    }
    size_t Count(uint32_t type) const
    {
        size_t n = 0;
        for (const TxRenderCommand& c : renderer_->GetRenderList()->GetData().commands) n += c.type == type ? 1 : 0;
        return n;
    }
    double Query(GMLValue* (*builtin)(GMLValue*, const GMLValue*), int32_t sprite) const
    {
        GMLValue result;
        const GMLValue v = graphicstest::Real(sprite);
        builtin(&result, &v);
        return gml::value_number(&result);
    }

    SpriteManager* sprites_ = nullptr;
};

// Only a live dynamic sprite with a target takes a copy, and only a live
// surface is drawn into it; whatever happens, the target state is left as
// it was.
TEST_F(SpriteCopies, OnlyALiveDynamicSpriteTakesTheCopyOfALiveSurface)
{
    const int32_t surface = CreateSurface(16, 16);
    ASSERT_GE(surface, 0);
    const int32_t freed = CreateSurface(16, 16);
    FreeSurface(freed);
    const int32_t live = sprites_->CreateDynamicSprite(8, 8, 0);
    ASSERT_EQ(live, kDatabaseSprites);
    const int32_t sizeless = sprites_->CreateDynamicSprite(0, 8, 0);
    ASSERT_EQ(sizeless, kDatabaseSprites + 1);

    struct Case {
        const char* what;
        int32_t surface;
        int32_t sprite;
        int32_t width;
        size_t clears;  // the sprite's target made current and cleared
        size_t draws;
    };
    const Case cases[] = {
        {"live surface into a live dynamic sprite", surface, live, 8, 1, 1},
        {"a freed surface leaves the sprite cleared", freed, live, 8, 1, 0},
        {"a surface id never made", surface + 40, live, 8, 1, 0},
        {"a database sprite's page is never drawn into", surface, 0, 8, 0, 0},
        {"a dynamic position without a sprite", surface, kDatabaseSprites + 5, 8, 0, 0},
        {"a negative sprite", surface, -1, 8, 0, 0},
        {"past the 32 dynamic sprites", surface, kDatabaseSprites + SpriteManager::kDynamicSprites, 8, 0, 0},
        {"a sprite made without a target", surface, sizeless, 8, 0, 0},
        {"an empty area", surface, live, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t clears = Count(kTxRenderClear);
        const size_t draws = Count(kTxRenderDrawIndexed);
        const size_t targets = graphics_->Stacks().TargetDepth();
        gml::sprite_create_from_surface_exec(c.surface, c.sprite, 4.0f, 4.0f, c.width, 8, false, true, false, true,
                                             0.0f, 0.0f, 0);
        EXPECT_EQ(Count(kTxRenderClear) - clears, c.clears);
        EXPECT_EQ(Count(kTxRenderDrawIndexed) - draws, c.draws);
        EXPECT_EQ(graphics_->Stacks().TargetDepth(), targets);
    }
}

// The copy gives the sprite its origin, whole numbers toward zero; a number
// no integer holds gives the runtime's integer for it rather than anything
// undefined.
TEST_F(SpriteCopies, TheCopyGivesTheSpriteItsOrigin)
{
    const int32_t surface = CreateSurface(16, 16);
    const int32_t sprite = sprites_->CreateDynamicSprite(8, 8, 0);
    ASSERT_GE(sprite, 0);
    struct Case {
        float x, y;
        int32_t expectedX, expectedY;
    };
    const Case cases[] = {{2.0f, 3.0f, 2, 3}, {2.9f, -1.5f, 2, -1}, {1e20f, 0.0f, INT32_MIN, 0}};
    for (const Case& c : cases) {
        gml::sprite_create_from_surface_exec(surface, sprite, 0.0f, 0.0f, 8, 8, false, false, false, false, c.x, c.y,
                                             0);
        gml::SpriteRecord record;
        ASSERT_TRUE(sprites_->CopyDynamicSpriteRecord(sprite, record));
        EXPECT_EQ(record.xOrigin, c.expectedX) << c.x;
        EXPECT_EQ(record.yOrigin, c.expectedY) << c.y;
        EXPECT_EQ(record.width, 8);
    }
    EXPECT_FALSE(sprites_->SetDynamicSpriteOrigin(0, 1, 1)) << "a database sprite's record is not the copy's";
}

// The built-in reserves the sprite first: a surface that is not live gives
// -1 with the sprite still reserved; with all 32 run-time sprites in use it
// gives -1 and records nothing; otherwise the new sprite, w x h, with its
// handle, and frame count 0.
TEST_F(SpriteCopies, TheBuiltInReservesTheSpriteBeforeItLooksAtTheSurface)
{
    const int32_t surface = CreateSurface(32, 32);
    ASSERT_GE(surface, 0);

    EXPECT_EQ(CreateFromSurface(surface + 7, 0, 0, 8, 8), -1.0);
    EXPECT_TRUE(sprites_->DynamicSpriteExists(kDatabaseSprites)) << "reserved although the surface is not live";

    size_t draws = Count(kTxRenderDrawIndexed);
    const double made = CreateFromSurface(surface, 4, 4, 12, 10, 1, 2);
    ASSERT_EQ(made, kDatabaseSprites + 1.0);
    const int32_t sprite = static_cast<int32_t>(made);
    EXPECT_EQ(Count(kTxRenderDrawIndexed) - draws, 1u) << "the copy ran on the command thread";
    EXPECT_EQ(Query(gml::sprite_exists, sprite), 1.0);
    EXPECT_EQ(Query(gml::sprite_get_width, sprite), 12.0);
    EXPECT_EQ(Query(gml::sprite_get_height, sprite), 10.0);
    EXPECT_EQ(Query(gml::sprite_get_xoffset, sprite), 1.0);
    EXPECT_EQ(Query(gml::sprite_get_yoffset, sprite), 2.0);
    EXPECT_EQ(Query(gml::sprite_get_number, sprite), 0.0);

    while (sprites_->CreateDynamicSprite(4, 4, 0) >= 0) {}
    const size_t clears = Count(kTxRenderClear);
    draws = Count(kTxRenderDrawIndexed);
    EXPECT_EQ(CreateFromSurface(surface, 0, 0, 8, 8), -1.0) << "the 33rd run-time sprite";
    EXPECT_EQ(Count(kTxRenderClear), clears);
    EXPECT_EQ(Count(kTxRenderDrawIndexed), draws);
}

}  // namespace
