#include "engine/graphics/TxGraphicsContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A context on an OpenGL description without a window: nothing here touches
// the window system.
TxPointer<TxGraphicsContext> MakeContext()
{
    auto* description = new TxDeviceDescription();
    description->kind = kTxDeviceOpenGL;
    return TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
}

TEST(GraphicsContextSize, SizeSetsViewportAndAspect)
{
    TxPointer<TxGraphicsContext> context = MakeContext();
    context->SetSize(1280, 720);
    EXPECT_EQ(context->GetWidth(), 1280);
    EXPECT_EQ(context->GetHeight(), 720);
    EXPECT_FLOAT_EQ(context->GetAspect(), 720.0f / 1280.0f);
    const TxViewport viewport = context->GetViewport();
    EXPECT_EQ(viewport.x, 0);
    EXPECT_EQ(viewport.y, 0);
    EXPECT_EQ(viewport.width, 1280);
    EXPECT_EQ(viewport.height, 720);
    context->SetSize(0, 0);  // a window without a client area keeps the last aspect
    EXPECT_FLOAT_EQ(context->GetAspect(), 720.0f / 1280.0f);
}

// Readers on other threads see whole sizes, never a width of one size with
// the height of another.
TEST(GraphicsContextSize, ViewportReadersNeverSeeMixedSizes)
{
    TxPointer<TxGraphicsContext> context = MakeContext();
    context->SetSize(100, 1100);
    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const TxViewport viewport = context->GetViewport();
            if (viewport.width + viewport.height != 1200) mixed.fetch_add(1);
        }
    });
    for (int i = 0; i < 20000; ++i) context->SetSize(100 + i % 1000, 1100 - i % 1000);
    stop.store(true);
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
}

TEST(GraphicsContextModes, OutOfRangeIndexGivesAnEmptyMode)
{
    TxPointer<TxGraphicsContext> context = MakeContext();
    EXPECT_EQ(context->GetDisplayModeCount(), 0);
    const TxDisplayMode mode = context->GetDisplayMode(3);
    EXPECT_EQ(mode.width, 0);
    EXPECT_EQ(mode.height, 0);
}

}  // namespace
