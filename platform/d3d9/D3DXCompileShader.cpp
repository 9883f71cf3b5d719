/*
 * Compiles HLSL text into shader code and a constant table. The profile name selects the stage and
 * version word, TranslateHlsl does the translation, and the results are wrapped in
 * reference-counted objects for the caller. An unknown profile or failed translation yields E_FAIL
 * with text in the error buffer.
 */
#include "platform/d3d9/D3DX9Shader.h"
#include "platform/d3d9/HlslTranslator.h"

#include <cstring>
#include <new>

namespace d3d9 {

namespace {

struct Profile {
    const char* name;
    ShaderStage stage;
    uint32_t version;
};

constexpr Profile kProfiles[] = {
    {"vs_2_0", ShaderStage::Vertex, 0xFFFE0200u},
    {"ps_2_0", ShaderStage::Pixel, 0xFFFF0200u},
};

ID3DXBuffer* TextBuffer(const std::string& text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The closing zero lets the buffer be read as a C string; its size is therefore one more than
    // the text's length.
    bytes.push_back(0);
    return new D3DXBlob(std::move(bytes));
}

}  // namespace

HRESULT D3DXCompileShader(const char* source, uint32_t length, const D3DXMACRO* defines, ID3DXInclude* include,
                          const char* function, const char* profile, uint32_t flags, ID3DXBuffer** code,
                          ID3DXBuffer** errors, ID3DXConstantTable** constantTable)
{
    // Cleared before any check, so after a failure the caller finds null and not an old pointer.
    if (code != nullptr) *code = nullptr;
    if (errors != nullptr) *errors = nullptr;
    if (constantTable != nullptr) *constantTable = nullptr;
    if (source == nullptr || function == nullptr || profile == nullptr || defines != nullptr || include != nullptr)
        return D3DERR_INVALIDCALL;
    // Running out of memory below becomes a result code, so that exception doesn't cross the
    // interface.
    try {
        const Profile* chosen = nullptr;
        for (const Profile& p : kProfiles)
            if (std::strcmp(p.name, profile) == 0) chosen = &p;
        if (chosen == nullptr) {
            if (errors != nullptr) *errors = TextBuffer(std::string("profile \"") + profile + "\" is not supported\n");
            return E_FAIL;
        }
        TranslatedShader translated;
        std::string messages;
        if (!TranslateHlsl(source, length, function, chosen->stage, translated, messages)) {
            if (errors != nullptr) *errors = TextBuffer(messages);
            return E_FAIL;
        }
        if (code != nullptr) {
            const std::vector<uint32_t> words = EncodeShaderCode(translated.code);
            // Words are copied out as bytes in the machine's own order: three words make 12 bytes.
            std::vector<uint8_t> bytes(words.size() * 4);
            std::memcpy(bytes.data(), words.data(), bytes.size());
            *code = new D3DXBlob(std::move(bytes));
        }
        if (constantTable != nullptr)
            *constantTable = new ConstantTable(chosen->version, std::move(translated.constants));
        return D3D_OK;
    } catch (const std::bad_alloc&) {
        // The constant table can fail to allocate after the code object was made. The code is then
        // released and nulled, so the caller gets neither a leak nor half a result.
        if (code != nullptr && *code != nullptr) (*code)->Release();
        if (code != nullptr) *code = nullptr;
        return E_OUTOFMEMORY;
    }
}

}  // namespace d3d9
