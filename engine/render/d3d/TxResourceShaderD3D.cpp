/*
 * Compiles HLSL source held in memory into a Direct3D 9 vertex or pixel shader and keeps a map
 * from constant names to float registers. Create does both in one pass: the compiled code goes to
 * the device, the constant table into registers_. BindShader and GetRegisters then work from those
 * results, and the shader program calls them when it binds its stages and sets parameters. The
 * object holds its own device reference from Create until Destroy.
 */
#include "engine/render/d3d/TxResourceShaderD3D.h"

#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "platform/d3d9/D3DX9Shader.h"

#include <limits>

using namespace d3d9;

TxResourceShaderD3D::~TxResourceShaderD3D() { Destroy(); }

const char* TxResourceShaderD3D::Profile(int32_t stage)
{
    switch (stage) {
    case kTxShaderVertex:
        return "vs_2_0";
    case kTxShaderGeometry:
        return "gs_2_0";
    case kTxShaderFragment:
        return "ps_2_0";
    default:
        return "";
    }
}

bool TxResourceShaderD3D::Create(const TxPointer<TxStream>& data)
{
    if (!data || !data->IsMemoryBacked() || data->GetData() == nullptr) return false;
    const uint64_t size = data->GetSize();
    const uint64_t position = data->Tell();
    // The source runs from the stream's current position to its end: with size 500 and position
    // 100, 400 bytes are compiled. Testing the position first keeps the unsigned subtraction from
    // wrapping, and the compiler takes a 32-bit length.
    if (position >= size || size - position > std::numeric_limits<uint32_t>::max()) return false;
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    ID3DXConstantTable* table = nullptr;
    D3DXCompileShader(reinterpret_cast<const char*>(data->GetData() + position), static_cast<uint32_t>(size - position),
                      nullptr, nullptr, "main", Profile(stage), D3DXSHADER_SKIPVALIDATION, &code, &errors, &table);
    // A failed compile shows as a null code buffer, so its result is not tested here. The messages
    // are not read, but their buffer still has to be released.
    if (errors != nullptr) errors->Release();
    if (device == nullptr) {
        const TxPointer<TxRenderListProcessor> owner = GetProcessor();
        auto* processor = dynamic_cast<TxRenderListProcessorD3D*>(owner.Get());
        device = processor != nullptr ? processor->GetDevice() : nullptr;
        // The device is kept after this call, so it needs a reference of its own; Destroy gives it
        // back.
        if (device != nullptr) device->AddRef();
    }
    if (code != nullptr) {
        const auto* words = static_cast<const uint32_t*>(code->GetBufferPointer());
        if (device != nullptr && stage == kTxShaderVertex) device->CreateVertexShader(words, &vertexShader);
        if (device != nullptr && stage == kTxShaderFragment) device->CreatePixelShader(words, &pixelShader);
        code->Release();
    }
    if (table != nullptr) {
        D3DXCONSTANTTABLE_DESC desc;
        table->GetDesc(&desc);
        for (uint32_t i = 0; i < desc.Constants; ++i) {
            D3DXHANDLE constant = table->GetConstant(nullptr, i);
            D3DXCONSTANT_DESC constantDesc;
            uint32_t count = 1;
            if (constant == nullptr || !Succeeded(table->GetConstantDesc(constant, &constantDesc, &count)) ||
                constantDesc.Name == nullptr)
                continue;
            // Samplers have no float registers a parameter could set.
            if (constantDesc.RegisterSet != D3DXRS_FLOAT4) continue;
            // A float4x4 that starts at register c4 and uses all four rows is stored as {4, 4}.
            // The map is filled even without a device, when Create returns false.
            registers_[TxString(constantDesc.Name)] = Registers{static_cast<int32_t>(constantDesc.RegisterIndex),
                                                                static_cast<int32_t>(constantDesc.RegisterCount)};
        }
        // The handles and names used in the loop belong to the table, so it is released only after
        // the last one is read.
        table->Release();
    }
    return IsValid();
}

void TxResourceShaderD3D::Destroy()
{
    if (vertexShader != nullptr) vertexShader->Release();
    if (pixelShader != nullptr) pixelShader->Release();
    if (device != nullptr) device->Release();
    vertexShader = nullptr;
    pixelShader = nullptr;
    device = nullptr;
}

bool TxResourceShaderD3D::IsValid() const
{
    if (stage == kTxShaderVertex) return vertexShader != nullptr;
    if (stage == kTxShaderFragment) return pixelShader != nullptr;
    return false;
}

// A stage that has a device but no shader sets null, which takes the previous shader off the
// device instead of leaving it active.
void TxResourceShaderD3D::BindShader()
{
    if (device == nullptr) return;
    if (stage == kTxShaderVertex) device->SetVertexShader(vertexShader);
    else if (stage == kTxShaderFragment) device->SetPixelShader(pixelShader);
}

int32_t TxResourceShaderD3D::GetRegister(TxStringView name) const { return GetRegisters(name).index; }

TxResourceShaderD3D::Registers TxResourceShaderD3D::GetRegisters(TxStringView name) const
{
    auto found = registers_.find(TxString(name));
    return found != registers_.end() ? found->second : Registers{};
}
