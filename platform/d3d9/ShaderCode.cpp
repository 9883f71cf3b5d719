/*
 * Packs a shader's text and its register data into one array of words and unpacks it again. Both
 * functions go through the header in the same field order, so a change to one must be made in the
 * other.
 */
#include "platform/d3d9/ShaderCode.h"

#include "platform/ByteCursor.h"

#include <cstring>

namespace d3d9 {

std::vector<uint32_t> EncodeShaderCode(const ShaderCode& code)
{
    // One byte for the NUL, and 3 to round up: 7 bytes of text take 2 words, 8 bytes take 3.
    const size_t textWords = (code.text.size() + 1 + 3) / 4;
    // The zero fill supplies the terminating NUL and the padding, as the copy below writes only
    // the text itself.
    std::vector<uint32_t> words(kShaderCodeHeaderWords + textWords, 0);
    auto* bytes = reinterpret_cast<uint8_t*>(words.data());
    platform::ByteWriter header(bytes, 4 * kShaderCodeHeaderWords);
    header.WriteU32(kShaderCodeMagic);
    header.WriteU32(static_cast<uint32_t>(code.stage));
    header.WriteU32(code.constantRegisters);
    header.WriteU32(code.samplerMask);
    header.WriteU32(static_cast<uint32_t>(code.text.size()));
    std::memcpy(bytes + 4 * kShaderCodeHeaderWords, code.text.data(), code.text.size());
    return words;
}

bool DecodeShaderCode(const uint32_t* words, ShaderStage expected, ShaderCode& out)
{
    if (words == nullptr) return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(words);
    platform::ByteReader header(bytes, 4 * kShaderCodeHeaderWords);
    const uint32_t magic = header.ReadU32();
    const uint32_t stage = header.ReadU32();
    const uint32_t registers = header.ReadU32();
    const uint32_t samplerMask = header.ReadU32();
    const uint32_t length = header.ReadU32();
    if (magic != kShaderCodeMagic || stage != static_cast<uint32_t>(expected)) return false;
    // Checked before length is used as an index into the text.
    if (length > kShaderCodeMaxText) return false;
    const char* text = reinterpret_cast<const char*>(bytes + 4 * kShaderCodeHeaderWords);
    // The first NUL must stand exactly at length; an earlier one would cut the text short when
    // OpenGL reads it as a C string.
    if (text[length] != '\0' || std::memchr(text, '\0', length) != nullptr) return false;
    // Written only after every check has passed, so a refused input leaves out unchanged.
    out.stage = expected;
    out.constantRegisters = registers;
    out.samplerMask = samplerMask;
    out.text.assign(text, length);
    return true;
}

}  // namespace d3d9
