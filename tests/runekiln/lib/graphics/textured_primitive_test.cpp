// draw_primitive_begin_texture on the command thread over a surface's
// texture: kinds 3 to 5 open a textured batch (fractional kinds truncated),
// kinds 0 to 2, kinds outside 0 to 5 and a texture id that names no texture
// open none and end one still open, so the vertices that follow are
// dropped; the coloured vertex's colour is the packed colour, red in the
// low byte.
#include "runekiln/lib/graphics/SurfaceFixture.h"

#include <vector>

#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RecordedArgs.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace textured_primitive_test {

using graphicstest::Real;

// Command thread: whether a textured batch is open at this point.
std::vector<bool> g_openSeen;
void SeeTexturedOpen() { g_openSeen.push_back(gml::PrimitiveRenderer::Instance()->IsTexturedBatchOpen()); }

class TexturedBegin : public graphicstest::SurfaceFixture {
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gml::PrimitiveRenderer::Create());
        g_openSeen.clear();
        gml::GMLValue surface;
        const gml::GMLValue w = Real(16), h = Real(16);
        gml::surface_create(&surface, &w, &h);
        gml::GMLValue texture;
        gml::surface_get_texture(&texture, &surface);
        texture_ = gml::value_number(&texture);
        graphics_->WaitUntilDrained();
        ASSERT_GE(texture_, 0);
    }
    void TearDown() override
    {
        graphics_->WaitUntilDrained();
        gml::PrimitiveRenderer::Destroy();
        SurfaceFixture::TearDown();
    }

    static void Begin(double kind, double texture)
    {
        const gml::GMLValue k = Real(kind), t = Real(texture);
        gml::draw_primitive_begin_texture(&k, &t);
    }
    static void Vertex()
    {
        const gml::GMLValue x = Real(1), y = Real(2), u = Real(0), v = Real(1);
        gml::draw_vertex_texture(&x, &y, &u, &v);
    }
    static bool OpenNow()
    {
        g_openSeen.clear();
        gml::record_frame_command(&SeeTexturedOpen);
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        return !g_openSeen.empty() && g_openSeen.back();
    }

    double texture_ = -1;
};

TEST_F(TexturedBegin, OnlyKindsThreeToFiveWithATextureOpenABatch)
{
    struct Case {
        const char* name;
        double kind;
        bool goodTexture;
        bool opens;
    };
    const Case cases[] = {
        {"kind 3", 3, true, true},
        {"kind 4, triangle list", 4, true, true},
        {"kind 5, triangle strip", 5, true, true},
        {"kind 4.9 is a triangle list", 4.9, true, true},
        {"kind 0", 0, true, false},
        {"kind 1", 1, true, false},
        {"kind 2", 2, true, false},
        {"kind 2.9 is kind 2", 2.9, true, false},
        {"kind 6", 6, true, false},
        {"kind -1", -1, true, false},
        {"kind 4 with a texture that does not resolve", 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A batch already open: the begin ends it either way.
        Begin(5, texture_);
        ASSERT_TRUE(OpenNow());
        Begin(c.kind, c.goodTexture ? texture_ : texture_ + 1000);
        Vertex();
        EXPECT_EQ(OpenNow(), c.opens);
        gml::draw_primitive_end();
        EXPECT_FALSE(OpenNow());
    }
    // Ids below the table's first id or negative name no texture either.
    for (double id : {-1.0, -1234.0}) {
        SCOPED_TRACE(id);
        Begin(4, id);
        EXPECT_FALSE(OpenNow());
    }
}

TEST(TexturedVertexColour, ThePackedColourHasRedInTheLowByte)
{
    struct Case {
        double packed;
        double red, green, blue;
    };
    const Case cases[] = {{255, 1, 0, 0}, {0x00FF00, 0, 1, 0}, {0xFF0000, 0, 0, 1}, {255.7, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        const gml::GMLValue v = Real(c.packed);
        const gml::GMLColor colour(gml::recorded_colour(&v).packed);
        EXPECT_EQ(colour.red, c.red);
        EXPECT_EQ(colour.green, c.green);
        EXPECT_EQ(colour.blue, c.blue);
    }
}

}  // namespace textured_primitive_test
