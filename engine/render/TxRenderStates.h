// The engine's render-state vocabulary carried in render-command operands;
// each back-end translates it to its own constants (TxRenderStateTables.h).
#pragma once

#include <cstdint>

// The values index the tables in TxRenderStateTables.cpp, so inserting or reordering a name here
// shifts what both back-ends draw unless the arrays change too.
enum TxPrimitiveType : uint32_t {
    kTxPrimitiveTriangleList = 0,
    kTxPrimitiveTriangleStrip = 1,
    kTxPrimitiveTriangleFan = 2,
    kTxPrimitiveLineList = 3,
    kTxPrimitivePointList = 4,
};

enum TxBlendFactor : uint32_t {
    kTxBlendZero = 0,
    kTxBlendOne = 1,
    kTxBlendSourceAlpha = 2,
    kTxBlendInverseSourceAlpha = 3,
    kTxBlendDestinationAlpha = 4,
    kTxBlendInverseDestinationAlpha = 5,
    kTxBlendSourceColour = 6,
    kTxBlendInverseSourceColour = 7,
    kTxBlendDestinationColour = 8,
    kTxBlendInverseDestinationColour = 9,
    kTxBlendSourceAlphaSaturate = 10,
};

enum TxBlendOperation : uint32_t {
    kTxBlendAdd = 0,
    kTxBlendMinimum = 1,
    kTxBlendMaximum = 2,
    kTxBlendReverseSubtract = 3,
    kTxBlendSubtract = 4,
};

enum TxCompareFunction : uint32_t {
    kTxCompareNever = 0,
    kTxCompareLess = 1,
    kTxCompareEqual = 2,
    kTxCompareLessEqual = 3,
    kTxCompareGreater = 4,
    kTxCompareNotEqual = 5,
    kTxCompareGreaterEqual = 6,
    kTxCompareAlways = 7,
};

// Saturate holds at the limit and wrap rolls over: an 8-bit stencil value of 255 stays 255 with
// operation 3 and becomes 0 with operation 6.
enum TxStencilOperation : uint32_t {
    kTxStencilKeep = 0,
    kTxStencilZero = 1,
    kTxStencilReplace = 2,
    kTxStencilIncrementSaturate = 3,
    kTxStencilDecrementSaturate = 4,
    kTxStencilInvert = 5,
    kTxStencilIncrementWrap = 6,
    kTxStencilDecrementWrap = 7,
};

enum TxCullMode : uint32_t {
    kTxCullNone = 0,
    kTxCullClockwise = 1,
    kTxCullCounterClockwise = 2,
};

// Signed, unlike the other enums: the translators test for a negative format first and treat it as
// 16-bit indices.
enum TxIndexFormat : int32_t {
    kTxIndex8 = 0,
    kTxIndex16 = 1,
    kTxIndex32 = 2,
};

// TxClearFlags.
constexpr uint32_t kTxClearColour = 1;
// Each flag is its own bit so that they can be combined: colour and depth give 3, all three give
// 7.
constexpr uint32_t kTxClearDepth = 2;
constexpr uint32_t kTxClearStencil = 4;
