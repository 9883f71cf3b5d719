/*
 * Turns Direct3D state values into OpenGL ones, mostly by indexing tables with the value less its
 * first enumerator. The rows carry no key, so their order must follow the Direct3D enumeration
 * exactly.
 */
#include "platform/d3d9/GlTranslate.h"

#include <iterator>

namespace d3d9 {

namespace {

// The lower bound is tested first, so the subtraction cannot wrap. D3DBLEND_SRCALPHA is 5 and
// D3DBLEND_ZERO is 1, giving row 4, GL_SRC_ALPHA.
template <size_t N>
GLenum FromTable(const GLenum (&table)[N], uint32_t value, uint32_t first, GLenum other)
{
    return value >= first && value - first < N ? table[value - first] : other;
}

constexpr GLenum kBlendFactors[] = {
    GL_ZERO,
    GL_ONE,
    GL_SRC_COLOR,
    GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_DST_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA_SATURATE,
};

constexpr GLenum kBlendEquations[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};

constexpr GLenum kCompares[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// The names cross over: Direct3D's INCRSAT is the clamping GL_INCR, while its INCR is
// GL_INCR_WRAP. The DECR pair does the same.
constexpr GLenum kStencilOperations[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                         GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};

constexpr GLenum kAddresses[] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_BORDER};

}  // namespace

GLenum GlBlendFactor(uint32_t blend) { return FromTable(kBlendFactors, blend, D3DBLEND_ZERO, GL_ONE); }

GLenum GlBlendEquation(uint32_t operation)
{
    return FromTable(kBlendEquations, operation, D3DBLENDOP_ADD, GL_FUNC_ADD);
}

GLenum GlCompare(uint32_t function) { return FromTable(kCompares, function, D3DCMP_NEVER, GL_ALWAYS); }

GLenum GlStencilOperation(uint32_t operation)
{
    return FromTable(kStencilOperations, operation, D3DSTENCILOP_KEEP, GL_KEEP);
}

// Anisotropic lies above linear and so also becomes GL_LINEAR; none and point become GL_NEAREST.
GLint GlFilter(uint32_t filter) { return filter >= D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST; }

GLint GlAddress(uint32_t address)
{
    return static_cast<GLint>(FromTable(kAddresses, address, D3DTADDRESS_WRAP, GL_REPEAT));
}

bool PrimitiveVertices(D3DPRIMITIVETYPE type, uint32_t primitiveCount, GLenum& mode, uint64_t& vertices)
{
    // Vertices of n primitives: perPrimitive * n, plus `shared` for the
    // strips and fans (none at all when n is 0).
    struct PrimitiveShape {
        GLenum mode;
        uint64_t perPrimitive;
        uint64_t shared;
    };
    static constexpr PrimitiveShape kShapes[] = {
        {GL_POINTS, 1, 0},    {GL_LINES, 2, 0},          {GL_LINE_STRIP, 1, 1},
        {GL_TRIANGLES, 3, 0}, {GL_TRIANGLE_STRIP, 1, 2}, {GL_TRIANGLE_FAN, 1, 2},
    };
    const uint32_t index = static_cast<uint32_t>(type) - D3DPT_POINTLIST;
    // A type below the first wraps in the subtraction above, and this test refuses it. On false,
    // mode and vertices keep their old values.
    if (static_cast<uint32_t>(type) < D3DPT_POINTLIST || index >= std::size(kShapes)) return false;
    const PrimitiveShape& shape = kShapes[index];
    const uint64_t n = primitiveCount;
    mode = shape.mode;
    // Ten triangles in a strip take 1 * 10 + 2 = 12 vertices, and as a list 3 * 10 = 30.
    vertices = n == 0 ? 0 : shape.perPrimitive * n + shape.shared;
    return true;
}

}  // namespace d3d9
