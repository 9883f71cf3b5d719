// The graphics objects the surface, blend and sprite-copy tests run against: the
// runtime graphics with its command thread, the renderer over a fake
// back-end, and the surface table, made and torn down around each test.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/RenderTestDoubles.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/value/GMLValue.h"

namespace graphicstest {

inline gml::GMLValue Real(double n)
{
    gml::GMLValue v;
    gml::value_init_real(&v, n);
    return v;
}

class SurfaceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gml::HandleRegistry::Create());
        ASSERT_TRUE(gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>()));
        graphics_ = gml::RunekilnGraphics::Instance();
        // The graphics context destroys the renderer with itself.
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        renderer_ = gml::BrasswingRenderer::Instance();
        ASSERT_TRUE(gml::SurfaceTable::Create());
        table_ = gml::SurfaceTable::Instance();
    }
    void TearDown() override
    {
        gml::SurfaceTable::Destroy();
        gml::RunekilnGraphics::Destroy();
        gml::HandleRegistry::Destroy();
    }

    rendertest::FakeBackEndScope backEnd_;
    gml::RunekilnGraphics* graphics_ = nullptr;
    gml::BrasswingRenderer* renderer_ = nullptr;
    gml::SurfaceTable* table_ = nullptr;
};

}  // namespace graphicstest
