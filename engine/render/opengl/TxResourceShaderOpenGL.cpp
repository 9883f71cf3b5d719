/*
 * Compiles the GLSL text between the stream's current position and its end into one shader object,
 * for the stage set before Create.
 */
#include "engine/render/opengl/TxResourceShaderOpenGL.h"

#include <GL/glew.h>

#include <limits>

bool TxResourceShaderOpenGL::Create(const TxPointer<TxStream>& data)
{
    if (!data || !data->IsMemoryBacked() || data->GetData() == nullptr) return false;
    const uint64_t size = data->GetSize();
    const uint64_t position = data->Tell();
    // Rejects an empty remainder, and one too long for GL's signed length.
    if (position >= size || size - position > static_cast<uint64_t>(std::numeric_limits<GLint>::max())) return false;
    GLenum type;
    switch (stage) {
    case kTxShaderVertex:
        type = GL_VERTEX_SHADER;
        break;
    case kTxShaderGeometry:
        type = GL_GEOMETRY_SHADER;
        break;
    case kTxShaderFragment:
        type = GL_FRAGMENT_SHADER;
        break;
    default:
        return false;
    }
    const auto* source = reinterpret_cast<const GLchar*>(data->GetData() + position);
    // The explicit length means the text needs no terminating zero: size 500 at position 20
    // compiles 480 bytes.
    const GLint length = static_cast<GLint>(size - position);
    shader = glCreateShader(type);
    // Answers true as a failed compile does; IsValid tells the difference.
    if (shader == 0) return true;
    glShaderSource(shader, 1, &source, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        glDeleteShader(shader);
        shader = 0;
    }
    return true;
}

void TxResourceShaderOpenGL::Destroy()
{
    if (shader != 0) glDeleteShader(shader);
    shader = 0;
}
