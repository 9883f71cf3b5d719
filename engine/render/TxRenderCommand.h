// One render command: a type (1-43) and four 32-bit operand words. A word
// holds a u32, an i32, an f32, a flag (non-zero = true) or two u16 halves
// (low half first), as the command type says.
#pragma once

#include <cstdint>
#include <cstring>

struct TxRenderCommand {
    uint32_t type = 0;
    uint32_t w1 = 0;
    uint32_t w2 = 0;
    uint32_t w3 = 0;
    uint32_t w4 = 0;
};
static_assert(sizeof(TxRenderCommand) == 20, "render commands are 20-byte records");

// The command types.
enum TxRenderCommandType : uint32_t {
    kTxRenderSetDisplaySize = 1,
    kTxRenderSetDisplayOutput = 2,
    kTxRenderSetFullscreen = 3,
    kTxRenderSetDisplayMode = 4,
    kTxRenderRunList = 5,
    kTxRenderBeginFrame = 6,
    kTxRenderEndFrame = 7,
    kTxRenderSetRenderTarget = 8,
    kTxRenderBindTexture = 9,
    kTxRenderBindVertexBuffer = 10,
    kTxRenderBindIndexBuffer = 11,
    kTxRenderSetShaderProgram = 12,
    kTxRenderSetConstantsBuffer = 13,
    kTxRenderCallback = 14,
    kTxRenderDrawArrays = 15,
    kTxRenderDrawIndexed = 16,
    kTxRenderBlendEnable = 17,
    kTxRenderBlendOperation = 18,
    kTxRenderBlendFactors = 19,
    kTxRenderColourBlendFactors = 22,
    kTxRenderDepthTest = 23,
    kTxRenderDepthWrite = 24,
    kTxRenderDepthFunction = 25,
    kTxRenderStencilTest = 26,
    kTxRenderStencilFunction = 27,
    kTxRenderStencilOperations = 28,
    kTxRenderStencilWriteMask = 29,
    kTxRenderClear = 30,
    kTxRenderViewport = 31,
    kTxRenderScissorTest = 32,
    kTxRenderScissorRect = 33,
    kTxRenderCullMode = 34,
    kTxRenderUploadVertices = 35,
    kTxRenderUploadIndices = 36,
    kTxRenderUploadTexture = 37,
    kTxRenderSetUniform = 38,
    kTxRenderMagFilter = 39,
    kTxRenderMinFilter = 40,
    kTxRenderAddressU = 41,
    kTxRenderAddressV = 42,
    // w1 a render target (texture), w2 and w3 its width and height: copied
    // into the window pixel for pixel, the top row at the top.
    kTxRenderCopyToWindow = 43,
    // w1 0: the window keeps its bottom row first (what is drawn into it
    // as into a target lands upside down, as a present expects); w1 > 0:
    // the window of that height takes drawing as a target does, its top
    // row first (viewport and scissor rectangles counted from the top).
    kTxRenderWindowRows = 44,
    // w1 a render target (texture), w2 and w3 a width and height: the
    // window's top-left width x height pixels (the last presented frame
    // while nothing was drawn into it since) copied into the target's
    // corner, top row first, opaque.
    kTxRenderCopyFromWindow = 45,
};

inline uint32_t TxLow16(uint32_t word) { return word & 0xFFFFu; }
inline uint32_t TxHigh16(uint32_t word) { return word >> 16; }
inline uint32_t TxPack16(uint32_t low, uint32_t high) { return (low & 0xFFFFu) | ((high & 0xFFFFu) << 16); }

inline uint32_t TxFloatWord(float value)
{
    uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

inline float TxWordFloat(uint32_t word)
{
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}
