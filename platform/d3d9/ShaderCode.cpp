#include "platform/d3d9/ShaderCode.h"

#include "platform/LittleEndian.h"

#include <cstring>

namespace d3d9 {

std::vector<uint32_t> EncodeShaderCode(const ShaderCode& code)
{
    const size_t textWords = (code.text.size() + 1 + 3) / 4;
    std::vector<uint32_t> words(kShaderCodeHeaderWords + textWords, 0);
    auto* bytes = reinterpret_cast<uint8_t*>(words.data());
    platform::StoreLe32(bytes, kShaderCodeMagic);
    platform::StoreLe32(bytes + 4, static_cast<uint32_t>(code.stage));
    platform::StoreLe32(bytes + 8, code.constantRegisters);
    platform::StoreLe32(bytes + 12, code.samplerMask);
    platform::StoreLe32(bytes + 16, static_cast<uint32_t>(code.text.size()));
    std::memcpy(bytes + 4 * kShaderCodeHeaderWords, code.text.data(), code.text.size());
    return words;
}

bool DecodeShaderCode(const uint32_t* words, ShaderStage expected, ShaderCode& out)
{
    if (words == nullptr) return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(words);
    if (platform::LoadLe32(bytes) != kShaderCodeMagic) return false;
    if (platform::LoadLe32(bytes + 4) != static_cast<uint32_t>(expected)) return false;
    const uint32_t registers = platform::LoadLe32(bytes + 8);
    const uint32_t length = platform::LoadLe32(bytes + 16);
    if (length > kShaderCodeMaxText) return false;
    const char* text = reinterpret_cast<const char*>(bytes + 4 * kShaderCodeHeaderWords);
    if (text[length] != '\0' || std::memchr(text, '\0', length) != nullptr) return false;
    out.stage = expected;
    out.constantRegisters = registers;
    out.samplerMask = platform::LoadLe32(bytes + 12);
    out.text.assign(text, length);
    return true;
}

}  // namespace d3d9
