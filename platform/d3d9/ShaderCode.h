// The code of a compiled shader as D3DXCompileShader hands it out and
// CreateVertexShader / CreatePixelShader take it: 32-bit little-endian
// words {magic, stage, constant registers read, sampler mask, text length}
// followed by the OpenGL shading-language text, NUL-terminated and padded
// to a whole word. The text reads the float4 constant registers from the
// uniform array "vs_c" or "ps_c", samples register sN through "ps_sN", and
// a vertex shader takes the viewport's pixel size in "vs_pixel".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace d3d9 {

enum class ShaderStage : uint32_t { Vertex = 0, Pixel = 1 };

struct ShaderCode {
    ShaderStage stage = ShaderStage::Vertex;
    uint32_t constantRegisters = 0;  // length of the register array the text declares
    uint32_t samplerMask = 0;        // bit n: register sN is sampled
    std::string text;
};

constexpr uint32_t kShaderCodeMagic = 0x4C534C47u;  // "GLSL"
constexpr uint32_t kShaderCodeHeaderWords = 5;
// No shader of this model comes near; a larger length is a corrupt header.
constexpr uint32_t kShaderCodeMaxText = 1u << 20;

std::vector<uint32_t> EncodeShaderCode(const ShaderCode& code);
// False when the words are not shader code of the expected stage.
bool DecodeShaderCode(const uint32_t* words, ShaderStage expected, ShaderCode& out);

}  // namespace d3d9
