/*
 * Turns small engine state numbers into OpenGL and Direct3D 9 constants by using the number as an
 * index into a constant array, so each array's order must match the enum numbering in
 * TxRenderStates.h. Those lookups go through Look, which replaces a number past the end with the
 * fallback its caller names; two-way settings such as filter and address mode are plain zero
 * tests. No state is kept and no graphics call is made, so the functions need no bound context or
 * order of calls.
 */
#include "engine/render/TxRenderStateTables.h"

#include "platform/d3d9/D3D9RenderStates.h"

#include <GL/glew.h>

#include <cstddef>

namespace {

// N comes from the array itself, so adding an entry widens the accepted range without another
// edit. With the five entries of kGLBlendOp, 4 gives GL_FUNC_SUBTRACT and 5 gives the fallback.
template <size_t N>
uint32_t Look(const uint32_t (&table)[N], uint32_t value, uint32_t other)
{
    return value < N ? table[value] : other;
}

const uint32_t kGLBlend[] = {GL_ZERO,
                             GL_ONE,
                             GL_SRC_ALPHA,
                             GL_ONE_MINUS_SRC_ALPHA,
                             GL_DST_ALPHA,
                             GL_ONE_MINUS_DST_ALPHA,
                             GL_SRC_COLOR,
                             GL_ONE_MINUS_SRC_COLOR,
                             GL_DST_COLOR,
                             GL_ONE_MINUS_DST_COLOR,
                             GL_SRC_ALPHA_SATURATE};
// Minimum and maximum (1 and 2) become add here, unlike in kD3DBlendOp; their slots keep 3 and 4
// in place.
const uint32_t kGLBlendOp[] = {GL_FUNC_ADD, GL_FUNC_ADD, GL_FUNC_ADD, GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_SUBTRACT};
const uint32_t kGLCompare[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
// GL_INCR clamps while D3DSTENCILOP_INCR wraps, so the saturating entries 3 and 4 are GL_INCR and
// GL_DECR here but INCRSAT and DECRSAT in kD3DStencilOp.
const uint32_t kGLStencilOp[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
const uint32_t kGLPrimitive[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_LINES, GL_POINTS};
const uint32_t kGLIndex[] = {GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT, GL_UNSIGNED_INT};
// 0 is not a GL winding, so a caller can tell it from a face order and must not pass it to
// glFrontFace.
const uint32_t kGLFrontFace[] = {0, GL_CW, GL_CCW};

using namespace d3d9;
const uint32_t kD3DBlend[] = {D3DBLEND_ZERO,      D3DBLEND_ONE,          D3DBLEND_SRCALPHA,   D3DBLEND_INVSRCALPHA,
                              D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA, D3DBLEND_SRCCOLOR,   D3DBLEND_INVSRCCOLOR,
                              D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR, D3DBLEND_SRCALPHASAT};
const uint32_t kD3DBlendOp[] = {D3DBLENDOP_ADD, D3DBLENDOP_MIN, D3DBLENDOP_MAX, D3DBLENDOP_REVSUBTRACT,
                                D3DBLENDOP_SUBTRACT};
const uint32_t kD3DCompare[] = {D3DCMP_NEVER,   D3DCMP_LESS,     D3DCMP_EQUAL,        D3DCMP_LESSEQUAL,
                                D3DCMP_GREATER, D3DCMP_NOTEQUAL, D3DCMP_GREATEREQUAL, D3DCMP_ALWAYS};
const uint32_t kD3DStencilOp[] = {D3DSTENCILOP_KEEP,    D3DSTENCILOP_ZERO,   D3DSTENCILOP_REPLACE, D3DSTENCILOP_INCRSAT,
                                  D3DSTENCILOP_DECRSAT, D3DSTENCILOP_INVERT, D3DSTENCILOP_INCR,    D3DSTENCILOP_DECR};
const uint32_t kD3DCull[] = {D3DCULL_NONE, D3DCULL_CW, D3DCULL_CCW};
const uint32_t kD3DPrimitive[] = {D3DPT_TRIANGLELIST, D3DPT_TRIANGLESTRIP, D3DPT_TRIANGLEFAN, D3DPT_LINELIST,
                                  D3DPT_POINTLIST};
const uint32_t kIndexBytes[] = {1, 2, 4};

}  // namespace

uint32_t TxGLBlendFactor(uint32_t factor) { return Look(kGLBlend, factor, GL_ONE); }
uint32_t TxGLBlendOperation(uint32_t operation) { return Look(kGLBlendOp, operation, GL_FUNC_ADD); }
uint32_t TxGLDepthFunction(uint32_t compare) { return Look(kGLCompare, compare, GL_NEVER); }
// Shares kGLCompare with the depth function but falls back the other way: 8 passes the stencil
// test here, whereas TxGLDepthFunction(8) fails the depth test.
uint32_t TxGLStencilFunction(uint32_t compare) { return Look(kGLCompare, compare, GL_ALWAYS); }
uint32_t TxGLStencilOperation(uint32_t operation) { return Look(kGLStencilOp, operation, GL_KEEP); }
uint32_t TxGLPrimitive(uint32_t primitive) { return Look(kGLPrimitive, primitive, GL_TRIANGLES); }
uint32_t TxGLIndexType(int32_t format)
{
    return format < 0 ? GL_UNSIGNED_SHORT : Look(kGLIndex, static_cast<uint32_t>(format), GL_UNSIGNED_SHORT);
}
uint32_t TxGLAddress(uint32_t clamp) { return clamp != 0 ? GL_CLAMP_TO_EDGE : GL_REPEAT; }
uint32_t TxGLFilter(uint32_t linear) { return linear != 0 ? GL_LINEAR : GL_NEAREST; }
uint32_t TxGLFrontFace(uint32_t cullMode) { return Look(kGLFrontFace, cullMode, 0); }

uint32_t TxD3DBlendFactor(uint32_t factor) { return Look(kD3DBlend, factor, D3DBLEND_ONE); }
uint32_t TxD3DBlendOperation(uint32_t operation) { return Look(kD3DBlendOp, operation, D3DBLENDOP_ADD); }
uint32_t TxD3DCompare(uint32_t compare) { return Look(kD3DCompare, compare, D3DCMP_ALWAYS); }
uint32_t TxD3DStencilOperation(uint32_t operation) { return Look(kD3DStencilOp, operation, D3DSTENCILOP_KEEP); }
uint32_t TxD3DCull(uint32_t cullMode) { return Look(kD3DCull, cullMode, D3DCULL_NONE); }
uint32_t TxD3DPrimitive(uint32_t primitive) { return Look(kD3DPrimitive, primitive, D3DPT_TRIANGLELIST); }
uint32_t TxD3DAddress(uint32_t clamp) { return clamp != 0 ? D3DTADDRESS_CLAMP : D3DTADDRESS_WRAP; }
uint32_t TxD3DFilter(uint32_t linear) { return linear != 0 ? D3DTEXF_LINEAR : D3DTEXF_POINT; }

// The 2-byte fallback matches GL_UNSIGNED_SHORT in TxGLIndexType, so size and type agree for an
// unknown format: -1 and 3 both give 2. Change the two together.
uint32_t TxIndexBytes(int32_t format) { return format < 0 ? 2 : Look(kIndexBytes, static_cast<uint32_t>(format), 2); }
