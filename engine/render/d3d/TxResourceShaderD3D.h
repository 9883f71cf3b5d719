// The Direct3D 9 shader stage: HLSL compiled for "vs_2_0" or "ps_2_0" (the
// geometry stage's "gs_2_0" gives no code) into a vertex or pixel shader,
// with the constant registers its constant table names.
#pragma once

#include "engine/core/TxString.h"
#include "engine/render/TxPlatformResourceShader.h"

#include <cstdint>
#include <map>

namespace d3d9 {
class IDirect3DDevice9Ex;
class IDirect3DPixelShader9;
class IDirect3DVertexShader9;
}  // namespace d3d9

class TxResourceShaderD3D : public TxPlatformResourceShader {
public:
    struct Registers {
        int32_t index = -1;
        int32_t count = 0;
    };

    ~TxResourceShaderD3D() override;

    // Compiles the source in memory (entry "main"); false without source.
    // Otherwise whether the stage made a shader.
    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    bool IsValid() const override;
    // Stage 0 sets the vertex shader, stage 2 the pixel shader.
    void BindShader();
    // The first register of the named constant, -1 when the table has none.
    int32_t GetRegister(TxStringView name) const;
    // The named constant's registers ({-1, 0} when the table has none).
    Registers GetRegisters(TxStringView name) const;

    // The profile of a stage: "vs_2_0", "gs_2_0", "ps_2_0", else "".
    static const char* Profile(int32_t stage);

    d3d9::IDirect3DDevice9Ex* device = nullptr;
    d3d9::IDirect3DVertexShader9* vertexShader = nullptr;
    d3d9::IDirect3DPixelShader9* pixelShader = nullptr;

private:
    std::map<TxString, Registers, bool (*)(const TxString&, const TxString&)> registers_{&TxString::Less};
};
