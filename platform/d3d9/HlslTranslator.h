// HLSL of shader model 2 to the OpenGL shading language the device runs:
// glslang's HLSL front end (in its DX9-compatible mode, keeping the
// semantics) makes SPIR-V, and SPIRV-Cross turns that into GLSL 3.30 after
// the interface has been laid out the device's way:
// - the constants go to float4 registers (see D3DX9Shader.h), read from one
//   uniform array per stage;
// - vertex inputs read the attribute location of their semantic, values
//   between the stages meet by semantic name, sampler sN is "ps_sN";
// - the vertex shader ends by turning Direct3D's clip space into
//   OpenGL's: y flipped (row 0 at the top), depth from 0..w to -w..w, and
//   the position moved by half a pixel, so that pixel centres lie on whole
//   coordinates as they do for Direct3D.
#pragma once

#include "platform/d3d9/D3DXObjects.h"
#include "platform/d3d9/ShaderCode.h"

#include <cstddef>
#include <string>
#include <vector>

namespace d3d9 {

struct TranslatedShader {
    ShaderCode code;
    std::vector<ConstantRecord> constants;
};

// False with the reasons in errors when the source does not compile or
// uses what the shader model or the device lacks.
bool TranslateHlsl(const char* source, size_t length, const char* entry, ShaderStage stage, TranslatedShader& out,
                   std::string& errors);

}  // namespace d3d9
