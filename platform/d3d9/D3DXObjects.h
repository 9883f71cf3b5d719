// The objects D3DXCompileShader hands out: a byte buffer and the constant
// table.
#pragma once

#include "platform/d3d9/D3DX9Shader.h"
#include "platform/d3d9/RefCounted.h"

#include <cstdint>
#include <string>
#include <vector>

namespace d3d9 {

class D3DXBlob final : public RefCounted<ID3DXBuffer> {
public:
    explicit D3DXBlob(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    void* GetBufferPointer() override { return bytes_.data(); }
    uint32_t GetBufferSize() override { return static_cast<uint32_t>(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
};

// One constant of a table, as the compiler describes it.
struct ConstantRecord {
    std::string name;
    D3DXCONSTANT_DESC desc;  // its Name is set by the table
};

class ConstantTable final : public RefCounted<ID3DXConstantTable> {
public:
    ConstantTable(uint32_t version, std::vector<ConstantRecord> constants);

    HRESULT GetDesc(D3DXCONSTANTTABLE_DESC* desc) override;
    D3DXHANDLE GetConstant(D3DXHANDLE parent, uint32_t index) override;
    HRESULT GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, uint32_t* count) override;

private:
    uint32_t version_;
    std::vector<ConstantRecord> constants_;
};

}  // namespace d3d9
