/*
 * Pairs a vertex and a pixel shader and routes named parameters to the constant registers of both.
 * Create copies the two stages into vertexShader and pixelShader, which binding and parameter
 * lookup read. A parameter handle is resolved to registers once, under lock_, and the result stays
 * in parameters_ for later calls. SetParameter then writes to the device outside the lock.
 */
#include "engine/render/d3d/TxResourceShaderProgramD3D.h"

#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "engine/render/d3d/TxResourceShaderD3D.h"
#include "platform/d3d9/Direct3D9.h"

#include <algorithm>
#include <cstring>

using namespace d3d9;

namespace {

// The cast is unchecked: a stage slot must hold a TxResourceShaderD3D or be empty, and an empty
// slot gives null.
TxResourceShaderD3D* StageShader(const TxPointer<TxPlatformResource>& stage)
{
    return static_cast<TxResourceShaderD3D*>(stage.Get());
}

}  // namespace

void UnbindShaders(IDirect3DDevice9Ex* device)
{
    if (device == nullptr) return;
    device->SetVertexShader(nullptr);
    device->SetPixelShader(nullptr);
}

TxResourceShaderProgramD3D::~TxResourceShaderProgramD3D() { Destroy(); }

bool TxResourceShaderProgramD3D::Create(const TxPointer<TxStream>&)
{
    // A repeated Create keeps the device it already has, so just one reference is taken for the
    // one release in Destroy.
    if (device == nullptr) {
        const TxPointer<TxRenderListProcessor> owner = GetProcessor();
        auto* processor = dynamic_cast<TxRenderListProcessorD3D*>(owner.Get());
        device = processor != nullptr ? processor->GetDevice() : nullptr;
        if (device != nullptr) device->AddRef();
    }
    vertexShader = vertex;
    pixelShader = fragment;
    geometry.Release();
    return true;
}

void TxResourceShaderProgramD3D::Destroy()
{
    vertex.Release();
    fragment.Release();
    geometry.Release();
    vertexShader.Release();
    pixelShader.Release();
    if (device != nullptr) device->Release();
    device = nullptr;
}

// An empty slot is skipped, so whatever shader the device had for that stage stays set;
// UnbindShaders clears both.
void TxResourceShaderProgramD3D::BindShaders()
{
    if (TxResourceShaderD3D* shader = StageShader(vertexShader)) shader->BindShader();
    if (TxResourceShaderD3D* shader = StageShader(pixelShader)) shader->BindShader();
}

// The caller must hold lock_, as the returned pointer leads into parameters_. The lookup happens
// once per handle, and resolved is set before the stages are examined. Both shaders therefore have
// to be in place and compiled before a parameter is first used: a stage that is not valid then
// leaves its register at -1 for good.
TxResourceShaderProgramD3D::Parameter* TxResourceShaderProgramD3D::Resolve(int32_t handle)
{
    auto found = parameters_.find(handle);
    if (found == parameters_.end()) return nullptr;
    Parameter& parameter = found->second;
    if (parameter.resolved == 0) {
        parameter.resolved = 1;
        TxResourceShaderD3D* vertexStage = StageShader(vertexShader);
        TxResourceShaderD3D* pixelStage = StageShader(pixelShader);
        if (vertexStage != nullptr && vertexStage->IsValid()) {
            const TxResourceShaderD3D::Registers r = vertexStage->GetRegisters(TxStringView(parameter.name));
            parameter.vertexRegister = r.index;
            parameter.vertexCount = r.count;
        }
        if (pixelStage != nullptr && pixelStage->IsValid()) {
            const TxResourceShaderD3D::Registers r = pixelStage->GetRegisters(TxStringView(parameter.name));
            parameter.pixelRegister = r.index;
            parameter.pixelCount = r.count;
        }
    }
    return &parameter;
}

TxResourceShaderProgramD3D::Parameter TxResourceShaderProgramD3D::GetParameter(int32_t handle)
{
    platform::ScopedLock guard(lock_);
    Parameter* parameter = Resolve(handle);
    return parameter != nullptr ? *parameter : Parameter{};
}

void TxResourceShaderProgramD3D::SetParameter(int32_t handle, const float* values, uint32_t count)
{
    Parameter parameter;
    {
        // Only the four numbers are copied out, so the lock is held for the lookup and not during
        // the device calls below.
        platform::ScopedLock guard(lock_);
        Parameter* found = Resolve(handle);
        if (found == nullptr) return;
        parameter.vertexRegister = found->vertexRegister;
        parameter.pixelRegister = found->pixelRegister;
        parameter.vertexCount = found->vertexCount;
        parameter.pixelCount = found->pixelCount;
    }
    if (values == nullptr || device == nullptr) return;
    float padded[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Two floats {5, 6} become the register {5, 6, 0, 0}. A count of 0 with non-null values writes
    // one register of zeros.
    if (count < 4) {
        std::memcpy(padded, values, count * sizeof(float));
        values = padded;
        count = 4;
    }
    // Sixteen floats make four registers, and six make one, with the last two floats ignored. If a
    // shader uses just three registers of a matrix, the minimum below writes three, so the
    // constant that follows it is not overwritten.
    const uint32_t registers = count / 4;
    if (parameter.vertexRegister >= 0 && parameter.vertexCount > 0) {
        if (TxResourceShaderD3D* shader = StageShader(vertexShader)) shader->BindShader();
        device->SetVertexShaderConstantF(static_cast<uint32_t>(parameter.vertexRegister), values,
                                         std::min(registers, static_cast<uint32_t>(parameter.vertexCount)));
    }
    if (parameter.pixelRegister >= 0 && parameter.pixelCount > 0) {
        if (TxResourceShaderD3D* shader = StageShader(pixelShader)) shader->BindShader();
        device->SetPixelShaderConstantF(static_cast<uint32_t>(parameter.pixelRegister), values,
                                        std::min(registers, static_cast<uint32_t>(parameter.pixelCount)));
    }
}
