// Translation of the engine's render-state values (TxRenderStates.h) into
// OpenGL and Direct3D 9 constants. Values outside a table's range take the
// table's "other" entry.
#pragma once

#include <cstdint>

uint32_t TxGLBlendFactor(uint32_t factor);          // other: GL_ONE
uint32_t TxGLBlendOperation(uint32_t operation);    // 3 reverse subtract, 4 subtract, other add
uint32_t TxGLDepthFunction(uint32_t compare);       // other: GL_NEVER
uint32_t TxGLStencilFunction(uint32_t compare);     // other: GL_ALWAYS
uint32_t TxGLStencilOperation(uint32_t operation);  // other: GL_KEEP
uint32_t TxGLPrimitive(uint32_t primitive);         // other: GL_TRIANGLES
uint32_t TxGLIndexType(int32_t format);             // other: GL_UNSIGNED_SHORT
uint32_t TxGLAddress(uint32_t clamp);               // non-zero: GL_CLAMP_TO_EDGE, 0: GL_REPEAT
uint32_t TxGLFilter(uint32_t linear);               // non-zero: GL_LINEAR, 0: GL_NEAREST
// The face order for culling (GL_CW or GL_CCW); 0 when culling is off.
uint32_t TxGLFrontFace(uint32_t cullMode);

uint32_t TxD3DBlendFactor(uint32_t factor);          // other: D3DBLEND_ONE
uint32_t TxD3DBlendOperation(uint32_t operation);    // other: D3DBLENDOP_ADD
uint32_t TxD3DCompare(uint32_t compare);             // other: D3DCMP_ALWAYS
uint32_t TxD3DStencilOperation(uint32_t operation);  // other: D3DSTENCILOP_KEEP
uint32_t TxD3DCull(uint32_t cullMode);               // other: D3DCULL_NONE
uint32_t TxD3DPrimitive(uint32_t primitive);         // other: D3DPT_TRIANGLELIST
uint32_t TxD3DAddress(uint32_t clamp);
uint32_t TxD3DFilter(uint32_t linear);

// Bytes of one index of the format: 1, 2 or 4; 2 for other values.
uint32_t TxIndexBytes(int32_t format);
