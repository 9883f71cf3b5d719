/*
 * Ties a shader's OpenGL object to the device's lifetime and caches. The object is compiled on the
 * first GlName call, and its destruction clears it from the device before the device reference is
 * given up.
 */
#include "platform/d3d9/Shaders.h"

#include "platform/d3d9/OpenGLDevice.h"

#include <atomic>

namespace d3d9 {

namespace {

// Relaxed order is enough: only the uniqueness of each number matters, not its order against other
// memory.
std::atomic<uint32_t> nextSerial{1};

}  // namespace

ShaderObject::ShaderObject(OpenGLDevice* device, ShaderCode code)
    : device_(device), code_(std::move(code)), serial_(nextSerial.fetch_add(1, std::memory_order_relaxed))
{
    device_->AddRef();
}

ShaderObject::~ShaderObject()
{
    // Release must come last, since it may drop the final reference to the device that the two
    // calls before it use.
    device_->ForgetPrograms(serial_);
    device_->DeleteLater(GlObject::Shader, name_);
    device_->Release();
}

GLuint ShaderObject::GlName()
{
    if (tried_) return name_;
    // A shader that fails to compile is remembered too: later calls return 0 without another
    // attempt.
    tried_ = true;
    name_ = glCreateShader(code_.stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const GLchar* text = code_.text.c_str();
    glShaderSource(name_, 1, &text, nullptr);
    glCompileShader(name_);
    GLint compiled = GL_FALSE;
    glGetShaderiv(name_, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        glDeleteShader(name_);
        name_ = 0;
    }
    return name_;
}

// Runs before shader_ is destroyed, so the device reference that shader_ holds still keeps device_
// alive here.
VertexShader::~VertexShader() { device_->Forget(this); }

PixelShader::~PixelShader() { device_->Forget(this); }

}  // namespace d3d9
