// The vertex counts and OpenGL modes of the Direct3D primitive types: lists
// take a fixed number per primitive, strips and fans share all but the
// first vertices, no primitives take no vertices, and counts never wrap.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/d3d9/GlTranslate.h"

namespace {

TEST(GlTranslate, PrimitiveTypesGiveTheirModeAndVertexCount)
{
    struct Case {
        D3DPRIMITIVETYPE type;
        uint32_t primitives;
        GLenum mode;
        uint64_t vertices;
    } cases[] = {
        {D3DPT_POINTLIST, 5, GL_POINTS, 5},
        {D3DPT_LINELIST, 5, GL_LINES, 10},
        {D3DPT_LINESTRIP, 5, GL_LINE_STRIP, 6},
        {D3DPT_LINESTRIP, 0, GL_LINE_STRIP, 0},
        {D3DPT_TRIANGLELIST, 2, GL_TRIANGLES, 6},
        {D3DPT_TRIANGLESTRIP, 2, GL_TRIANGLE_STRIP, 4},
        {D3DPT_TRIANGLESTRIP, 0, GL_TRIANGLE_STRIP, 0},
        {D3DPT_TRIANGLEFAN, 3, GL_TRIANGLE_FAN, 5},
        {D3DPT_TRIANGLELIST, UINT32_MAX, GL_TRIANGLES, 3ull * UINT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", " << c.primitives << " primitives");
        GLenum mode = 0;
        uint64_t vertices = 1;
        ASSERT_TRUE(d3d9::PrimitiveVertices(c.type, c.primitives, mode, vertices));
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(vertices, c.vertices);
    }
    GLenum mode = 0;
    uint64_t vertices = 0;
    for (uint32_t unknown : {0u, 7u, 0xFFFFFFFFu})
        EXPECT_FALSE(d3d9::PrimitiveVertices(static_cast<D3DPRIMITIVETYPE>(unknown), 1, mode, vertices)) << unknown;
}

}  // namespace
