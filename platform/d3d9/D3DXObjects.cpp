/*
 * Describes a compiled shader's constants from records that stay put after construction.
 * GetConstant gives out a record's address as a handle, which GetConstantDesc looks up again, so a
 * handle is good while its table lives.
 */
#include "platform/d3d9/D3DXObjects.h"

namespace d3d9 {

ConstantTable::ConstantTable(uint32_t version, std::vector<ConstantRecord> constants)
    : version_(version), constants_(std::move(constants))
{
    // Set only after the move: a short name may be stored inside the string object itself, so an
    // earlier pointer could go stale.
    for (ConstantRecord& c : constants_) c.desc.Name = c.name.c_str();
}

HRESULT ConstantTable::GetDesc(D3DXCONSTANTTABLE_DESC* desc)
{
    if (desc == nullptr) return D3DERR_INVALIDCALL;
    desc->Creator = "glslang HLSL front end";
    desc->Version = version_;
    desc->Constants = static_cast<uint32_t>(constants_.size());
    return D3D_OK;
}

D3DXHANDLE ConstantTable::GetConstant(D3DXHANDLE parent, uint32_t index)
{
    if (parent != nullptr || index >= constants_.size()) return nullptr;
    return reinterpret_cast<D3DXHANDLE>(&constants_[index]);
}

HRESULT ConstantTable::GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, uint32_t* count)
{
    // A handle is the address of one of this table's records.
    const ConstantRecord* found = nullptr;
    // Compares addresses without reading through the handle, so a foreign one is refused, not
    // followed.
    for (const ConstantRecord& c : constants_)
        if (reinterpret_cast<D3DXHANDLE>(&c) == constant) found = &c;
    if (found == nullptr || count == nullptr) return D3DERR_INVALIDCALL;
    if (desc != nullptr && *count >= 1) *desc = found->desc;
    *count = 1;
    return D3D_OK;
}

}  // namespace d3d9
