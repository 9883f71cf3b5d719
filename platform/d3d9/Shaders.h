// Vertex and pixel shaders of the OpenGL-backed device: the code of
// D3DXCompileShader, compiled into an OpenGL shader object the first time a
// program is linked with it. Each shader has a serial number that is never
// reused, which keys the device's program cache.
#pragma once

#include "platform/d3d9/Direct3D9.h"
#include "platform/d3d9/RefCounted.h"
#include "platform/d3d9/ShaderCode.h"

#include <GL/glew.h>

#include <cstdint>

namespace d3d9 {

class OpenGLDevice;

class ShaderObject {
public:
    ShaderObject(OpenGLDevice* device, ShaderCode code);
    ~ShaderObject();

    const ShaderCode& Code() const { return code_; }
    uint32_t Serial() const { return serial_; }
    // Attached thread: the compiled shader object, 0 when it does not
    // compile.
    GLuint GlName();

private:
    OpenGLDevice* device_;
    ShaderCode code_;
    uint32_t serial_;
    GLuint name_ = 0;
    bool tried_ = false;
};

class VertexShader final : public RefCounted<IDirect3DVertexShader9> {
public:
    VertexShader(OpenGLDevice* device, ShaderCode code) : device_(device), shader_(device, std::move(code)) {}
    ShaderObject& Object() { return shader_; }

private:
    ~VertexShader() override;

    OpenGLDevice* device_;
    ShaderObject shader_;
};

class PixelShader final : public RefCounted<IDirect3DPixelShader9> {
public:
    PixelShader(OpenGLDevice* device, ShaderCode code) : device_(device), shader_(device, std::move(code)) {}
    ShaderObject& Object() { return shader_; }

private:
    ~PixelShader() override;

    OpenGLDevice* device_;
    ShaderObject shader_;
};

}  // namespace d3d9
