// Shader semantics as the device and the shader compiler share them: a
// vertex input of a given usage and usage index always reads the same
// OpenGL attribute location, whatever the shader; values handed from the
// vertex to the pixel shader meet by semantic name.
#pragma once

#include <cstdint>
#include <string>

namespace d3d9 {

struct Semantic {
    std::string name;  // upper case, without the index
    uint32_t index = 0;
};

// "texcoord3" -> {"TEXCOORD", 3}; "COLOR" -> {"COLOR", 0}. False for an
// empty name.
bool ParseSemantic(const char* text, Semantic& out);

// The attribute location of a declaration usage and usage index; -1 when
// the device has none for it.
int32_t VertexInputLocation(uint8_t usage, uint8_t usageIndex);
int32_t VertexInputLocation(const Semantic& semantic);

// Whether a vertex shader may hand the semantic to a pixel shader (COLOR0-1,
// TEXCOORD0-7, FOG).
bool IsVaryingSemantic(const Semantic& semantic);

}  // namespace d3d9
