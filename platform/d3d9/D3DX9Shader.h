// The D3DX-style shader compile: HLSL of the profiles "vs_2_0" and
// "ps_2_0" into code for CreateVertexShader / CreatePixelShader, with the
// constant table that names each constant's registers. Registers are given
// as that shader model gives them: each constant starts a register of its
// own and takes one per vector (a float4x4 takes four, a float2 one), in
// the order the constants are declared; constants the shader never reads
// get none. A pixel shader has at most 32 constant registers and samplers
// s0-s15; a vertex shader 256 registers and no samplers.
#pragma once

#include "platform/d3d9/Direct3D9.h"

#include <cstdint>

namespace d3d9 {

using D3DXHANDLE = const char*;

enum D3DXREGISTER_SET : int32_t {
    D3DXRS_BOOL = 0,
    D3DXRS_INT4 = 1,
    D3DXRS_FLOAT4 = 2,
    D3DXRS_SAMPLER = 3,
};

enum D3DXPARAMETER_CLASS : int32_t {
    D3DXPC_SCALAR = 0,
    D3DXPC_VECTOR = 1,
    D3DXPC_MATRIX_ROWS = 2,
    D3DXPC_MATRIX_COLUMNS = 3,
    D3DXPC_OBJECT = 4,
};

enum D3DXPARAMETER_TYPE : int32_t {
    D3DXPT_FLOAT = 3,
    D3DXPT_SAMPLER2D = 12,
};

struct D3DXCONSTANTTABLE_DESC {
    const char* Creator = nullptr;
    uint32_t Version = 0;  // 0xFFFE0200 vs_2_0, 0xFFFF0200 ps_2_0
    uint32_t Constants = 0;
};

struct D3DXCONSTANT_DESC {
    const char* Name = nullptr;
    D3DXREGISTER_SET RegisterSet = D3DXRS_FLOAT4;
    uint32_t RegisterIndex = 0;
    uint32_t RegisterCount = 0;
    D3DXPARAMETER_CLASS Class = D3DXPC_SCALAR;
    D3DXPARAMETER_TYPE Type = D3DXPT_FLOAT;
    uint32_t Rows = 0;
    uint32_t Columns = 0;
    uint32_t Elements = 0;
    uint32_t StructMembers = 0;
    uint32_t Bytes = 0;
    const void* DefaultValue = nullptr;
};

struct D3DXMACRO {
    const char* Name;
    const char* Definition;
};

class ID3DXInclude;

constexpr uint32_t D3DXSHADER_SKIPVALIDATION = 0x2;

class ID3DXBuffer : public IUnknownLike {
public:
    virtual void* GetBufferPointer() = 0;
    virtual uint32_t GetBufferSize() = 0;
};

class ID3DXConstantTable : public IUnknownLike {
public:
    virtual HRESULT GetDesc(D3DXCONSTANTTABLE_DESC* desc) = 0;
    // Top-level constants only (parent null); null past the last one.
    virtual D3DXHANDLE GetConstant(D3DXHANDLE parent, uint32_t index) = 0;
    // count: in, room in desc; out, 1.
    virtual HRESULT GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, uint32_t* count) = 0;
};

// Compiles length bytes of HLSL from the entry function for the profile.
// On success the code and (when asked for) the constant table; otherwise
// E_FAIL, no code, and the reasons as text in errors (when asked for).
// Defines and include handlers are not taken (D3DERR_INVALIDCALL).
HRESULT D3DXCompileShader(const char* source, uint32_t length, const D3DXMACRO* defines, ID3DXInclude* include,
                          const char* function, const char* profile, uint32_t flags, ID3DXBuffer** code,
                          ID3DXBuffer** errors, ID3DXConstantTable** constantTable);

}  // namespace d3d9
