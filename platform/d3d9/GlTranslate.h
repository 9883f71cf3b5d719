// Direct3D render-state, sampler-state and primitive values in OpenGL terms.
// Values outside a table take the Direct3D default's counterpart.
#pragma once

#include "platform/d3d9/D3D9Types.h"

#include <GL/glew.h>

#include <cstdint>

namespace d3d9 {

GLenum GlBlendFactor(uint32_t blend);
GLenum GlBlendEquation(uint32_t operation);
GLenum GlCompare(uint32_t function);
GLenum GlStencilOperation(uint32_t operation);
GLint GlFilter(uint32_t filter);
GLint GlAddress(uint32_t address);

// The OpenGL mode of a primitive type and the vertices (or indices) that
// primitiveCount primitives take; false for a type the device does not
// draw. Counted in 64 bits, so no count wraps.
bool PrimitiveVertices(D3DPRIMITIVETYPE type, uint32_t primitiveCount, GLenum& mode, uint64_t& vertices);

}  // namespace d3d9
