/*
 * Deletes one OpenGL object with the call for its kind, which must be right because a texture and
 * a buffer can share a number; name 0 is skipped.
 */
#include "platform/d3d9/GlObjects.h"

namespace d3d9 {

void DeleteGlObject(GlObject kind, GLuint name)
{
    if (name == 0) return;
    switch (kind) {
    case GlObject::Texture:
        glDeleteTextures(1, &name);
        break;
    case GlObject::Renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case GlObject::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case GlObject::Shader:
        glDeleteShader(name);
        break;
    case GlObject::Program:
        glDeleteProgram(name);
        break;
    }
}

}  // namespace d3d9
