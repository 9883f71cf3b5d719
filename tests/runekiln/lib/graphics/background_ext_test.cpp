// draw_background_ext as a script calls it: one recorded command whose run
// draws the whole background with the one colour at all four corners; the
// handle truncated toward zero, and a handle that names no background (past
// either end of the pool, or NaN) drawing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace {

using gml::GMLValue;

GMLValue BackgroundReal(double n)
{
    GMLValue v;
    gml::value_init_real(&v, n);
    return v;
}

// Backgrounds 0 and 1, each with its image on page 0: background 0 from u
// 0.5, background 1 from u 0.25.
class BackgroundExt : public ::testing::Test {
protected:
    // The runtime must be up before anything is installed, since the atlas manager is reached
    // through an instance that Start is asked to provide. TearDown stops it again, so each test
    // begins with its own pages and batch entries.
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.Start({.graphics = true,
                                    .resources = true,
                                    .atlases = true,
                                    .sprites = true,
                                    .tables =
                                        [](gml::ResourceDatabase& data) {
                                            // Two entries make 0 and 1 the handles that name a
                                            // background, and 2 the first one past the end.
                                            data.SetBackgrounds({true, true});
                                        },
                                    .handles = true}));
        gml::AtlasManager* atlases = gml::AtlasManager::Instance();
        atlases->InstallPages(1);
        gml::AtlasPageSlot* page = atlases->GetPage(0, false);
        page->page = std::make_unique<gml::AtlasPage>();
        page->page->texture = TxPointer<TxTexture2d>(new TxTexture2d());
        for (int32_t background : {0, 1}) {
            gml::BackgroundFrame frame;
            frame.page = 0;
            // The left edges differ so that the u value in a drawn entry tells which background
            // was used.
            frame.leftU = background == 0 ? 0.5f : 0.25f;
            frame.uPerPixel = frame.vPerPixel = 1.0f / 64.0f;
            atlases->InstallBackgroundFrame(background, frame);
        }
    }
    void TearDown() override { runtime_.Stop(); }

    // Records the draw with the handle and colour and runs it; the batch
    // entries it closed.
    static int32_t Draw(double handle, double colour = 0xFFFFFF, double alpha = 1.0)
    {
        // Taken before recording, so the result counts this draw alone, even when a test has drawn
        // several times already.
        const int32_t before = gml::SpriteManager::Instance()->BatchEntryCount();
        const GMLValue b = BackgroundReal(handle), x = BackgroundReal(30), y = BackgroundReal(40),
                       xs = BackgroundReal(2), ys = BackgroundReal(3), rot = BackgroundReal(0),
                       c = BackgroundReal(colour), a = BackgroundReal(alpha);
        gml::draw_background_ext(&b, &x, &y, &xs, &ys, &rot, &c, &a);
        // The draw runs on the command thread; without this wait the count could be read before
        // the entry is closed.
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        return gml::SpriteManager::Instance()->BatchEntryCount() - before;
    }
    // Meaningful only after a Draw that returned at least 1. When nothing was drawn, the last
    // closed entry is not that call's.
    static const gml::SpriteManager::BatchEntry& Drawn() { return gml::SpriteManager::Instance()->LastClosedEntry(); }

    gml::HeadlessRuntime runtime_;
};

TEST_F(BackgroundExt, TheOneColourGoesToAllFourCorners)
{
    // The sum is 0x00FFFF, which in 0xBBGGRR order is full red, full green and no blue. The alpha
    // of 0.25 differs from all three, so a channel in the wrong place shows.
    ASSERT_EQ(Draw(1, 0x00FF00 + 0x0000FF, 0.25), 1) << "one command, one drawn image";
    const gml::SpriteManager::BatchEntry& entry = Drawn();
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        // Each corner takes four consecutive words, so corner 3 has its red in word 12 and its
        // alpha in word 15.
        EXPECT_FLOAT_EQ(entry.words[corner * 4 + 0], 1.0f) << "red";
        EXPECT_FLOAT_EQ(entry.words[corner * 4 + 1], 1.0f) << "green";
        EXPECT_FLOAT_EQ(entry.words[corner * 4 + 2], 0.0f) << "blue";
        EXPECT_FLOAT_EQ(entry.words[corner * 4 + 3], 0.25f) << "alpha";
    }
    EXPECT_FLOAT_EQ(entry.words[22], 0.25f) << "background 1's image, from its left edge";
}

TEST_F(BackgroundExt, TheHandleIsTruncatedTowardZeroAndOneNamingNoBackgroundDrawsNothing)
{
    // The fraction cases separate truncation from other roundings: -0.5 becomes 0 and draws, where
    // rounding down would give -1 and draw nothing, and 1.9 stays 1 instead of reaching 2. The
    // value -3e9 lies below what an int32_t can hold. Where drawn is 0, leftU is not looked at.
    struct Case {
        const char* what;
        double handle;
        int32_t drawn;
        float leftU;
    } cases[] = {
        {"1.9 is background 1", 1.9, 1, 0.25f},
        {"0.7 is background 0", 0.7, 1, 0.5f},
        {"-0.5 truncates to 0", -0.5, 1, 0.5f},
        {"past the end", 2, 0, 0},
        {"below the pool", -1, 0, 0},
        {"far below", -3e9, 0, 0},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Draw(c.handle), c.drawn);
        // Without a draw there is no new entry to compare, only one left from an earlier case.
        if (c.drawn > 0) {
            EXPECT_FLOAT_EQ(Drawn().words[22], c.leftU);
        }
    }
}

}  // namespace
