// A vertex declaration of the OpenGL-backed device: each element becomes
// the attribute pointer of the location its usage reads (Semantics.h).
#pragma once

#include "platform/d3d9/Direct3D9.h"
#include "platform/d3d9/RefCounted.h"

#include <GL/glew.h>

#include <cstdint>
#include <vector>

namespace d3d9 {

class OpenGLDevice;

struct VertexAttribute {
    GLuint location = 0;
    GLint size = 0;
    GLenum type = GL_FLOAT;
    uint32_t offset = 0;
};

class VertexDeclaration final : public RefCounted<IDirect3DVertexDeclaration9> {
public:
    // False (out untouched) for elements the device cannot draw: another
    // stream, a type other than FLOAT1-4 and UBYTE4, a usage without a
    // location, a location used twice, or no end marker within 64 elements.
    static bool Translate(const D3DVERTEXELEMENT9* elements, std::vector<VertexAttribute>& out, uint32_t& extent);

    VertexDeclaration(OpenGLDevice* device, std::vector<VertexAttribute> attributes, uint32_t extent);

    const std::vector<VertexAttribute>& Attributes() const { return attributes_; }
    // Bytes of one vertex the elements reach into.
    uint32_t Extent() const { return extent_; }
    uint32_t LocationMask() const { return locationMask_; }

private:
    ~VertexDeclaration() override;

    OpenGLDevice* device_;
    std::vector<VertexAttribute> attributes_;
    uint32_t extent_;
    uint32_t locationMask_ = 0;
};

}  // namespace d3d9
