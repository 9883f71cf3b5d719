/*
 * Turns a D3D9 element array into OpenGL attribute pointers and holds the result for the device.
 * Translate checks and converts the array without needing an object; its attributes and extent are
 * what the constructor takes. The object holds a reference on its device from construction to
 * destruction.
 */
#include "platform/d3d9/VertexDeclaration.h"

#include "platform/d3d9/OpenGLDevice.h"
#include "platform/d3d9/Semantics.h"

#include <algorithm>

namespace d3d9 {

namespace {

constexpr size_t kMaxElements = 64;

struct TypeRow {
    uint8_t type;
    GLint size;
    GLenum glType;
    uint32_t bytes;
};

// UBYTE4 reads four unsigned bytes as floats 0-255.
constexpr TypeRow kTypes[] = {
    {D3DDECLTYPE_FLOAT1, 1, GL_FLOAT, 4},         {D3DDECLTYPE_FLOAT2, 2, GL_FLOAT, 8},
    {D3DDECLTYPE_FLOAT3, 3, GL_FLOAT, 12},        {D3DDECLTYPE_FLOAT4, 4, GL_FLOAT, 16},
    {D3DDECLTYPE_UBYTE4, 4, GL_UNSIGNED_BYTE, 4},
};

}  // namespace

bool VertexDeclaration::Translate(const D3DVERTEXELEMENT9* elements, std::vector<VertexAttribute>& out,
                                  uint32_t& extent)
{
    if (elements == nullptr) return false;
    std::vector<VertexAttribute> attributes;
    uint32_t reach = 0;
    uint32_t used = 0;
    for (size_t i = 0;; ++i) {
        // The end marker itself has to be among the first 64 entries, so at most 63 elements pass.
        if (i == kMaxElements) return false;
        const D3DVERTEXELEMENT9& e = elements[i];
        if (e.Stream == 0xFF) break;
        if (e.Stream != 0) return false;
        const TypeRow* row = nullptr;
        for (const TypeRow& candidate : kTypes)
            if (candidate.type == e.Type) row = &candidate;
        const int32_t location = VertexInputLocation(e.Usage, e.UsageIndex);
        // The sign check comes before the shift, which a negative location would make undefined.
        if (row == nullptr || location < 0 || (used & (1u << location)) != 0) return false;
        used |= 1u << location;
        attributes.push_back({static_cast<GLuint>(location), row->size, row->glType, e.Offset});
        // Elements may come in any order, so the furthest end counts: FLOAT3 at 0 and UBYTE4 at 12
        // give 16.
        reach = std::max(reach, static_cast<uint32_t>(e.Offset) + row->bytes);
    }
    out = std::move(attributes);
    extent = reach;
    return true;
}

VertexDeclaration::VertexDeclaration(OpenGLDevice* device, std::vector<VertexAttribute> attributes, uint32_t extent)
    : device_(device), attributes_(std::move(attributes)), extent_(extent)
{
    for (const VertexAttribute& a : attributes_) locationMask_ |= 1u << a.location;
    device_->AddRef();
}

VertexDeclaration::~VertexDeclaration()
{
    // Forget needs a live device, and Release may drop its last reference, so Release comes last.
    device_->Forget(this);
    device_->Release();
}

}  // namespace d3d9
