// The Direct3D 9 shader program: a vertex and a pixel shader used together
// (the geometry stage is dropped); parameters resolve to each shader's
// constant registers on first use and are set in whole float4 registers.
#pragma once

#include "engine/render/TxPlatformResourceShaderProgram.h"

#include <cstdint>
#include <map>

namespace d3d9 {
class IDirect3DDevice9Ex;
}  // namespace d3d9

class TxResourceShaderProgramD3D : public TxPlatformResourceShaderProgram {
public:
    struct Parameter {
        int32_t vertexRegister = -1;
        int32_t pixelRegister = -1;
        // Registers the constant has in each shader: a write sets no more.
        int32_t vertexCount = 0;
        int32_t pixelCount = 0;
        int32_t resolved = 0;
        TxString name;
    };

    ~TxResourceShaderProgramD3D() override;

    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    int32_t RegisterParameter(TxStringView name) override { return AddParameter(parameters_, name); }
    bool IsValid() const override { return true; }
    void Use() override {}
    // The vertex shader, then the pixel shader.
    void BindShaders() override;
    // Fewer than four floats fill one register (the rest 0); otherwise
    // count / 4 registers, but never more than the constant has.
    void SetParameter(int32_t handle, const float* values, uint32_t count) override;

    // The record of a handle after resolution (a copy; {-1, -1} when unknown).
    Parameter GetParameter(int32_t handle);

    TxPointer<TxPlatformResource> vertexShader;
    TxPointer<TxPlatformResource> pixelShader;
    d3d9::IDirect3DDevice9Ex* device = nullptr;

private:
    Parameter* Resolve(int32_t handle);

    std::map<int32_t, Parameter> parameters_;
};

// Render thread: no vertex or pixel shader.
void UnbindShaders(d3d9::IDirect3DDevice9Ex* device);
