// The OpenGL objects the device's children own, and how each kind is
// deleted. Deleting needs the device's context on the calling thread.
#pragma once

#include <GL/glew.h>

#include <cstdint>

namespace d3d9 {

enum class GlObject : uint8_t { Texture, Renderbuffer, Buffer, Shader, Program };

void DeleteGlObject(GlObject kind, GLuint name);

}  // namespace d3d9
