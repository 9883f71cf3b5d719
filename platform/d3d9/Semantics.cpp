/*
 * Maps semantics to fixed attribute locations and decides which ones may pass between shader
 * stages. ParseSemantic brings text into the upper-case name and index that the name lookups
 * compare against, while the overload taking a usage number serves vertex declarations. Both
 * overloads read the same table, so a declaration and a shader agree on the location.
 */
#include "platform/d3d9/Semantics.h"

#include "platform/d3d9/D3D9Types.h"

#include <cctype>
#include <cstring>

namespace d3d9 {

namespace {

// A run of count consecutive locations from firstLocation. The runs must not overlap: TEXCOORD
// takes 1 to 8, and COLOR starts at 9.
struct InputRow {
    uint8_t usage;
    const char* name;
    int32_t firstLocation;
    uint32_t count;
};

// Sixteen attribute locations, the inputs vertex shaders of this model use.
constexpr InputRow kInputs[] = {
    {D3DDECLUSAGE_POSITION, "POSITION", 0, 1},
    {D3DDECLUSAGE_TEXCOORD, "TEXCOORD", 1, 8},
    {D3DDECLUSAGE_COLOR, "COLOR", 9, 2},
    {D3DDECLUSAGE_NORMAL, "NORMAL", 11, 1},
    {D3DDECLUSAGE_TANGENT, "TANGENT", 12, 1},
    {D3DDECLUSAGE_BINORMAL, "BINORMAL", 13, 1},
    {D3DDECLUSAGE_BLENDWEIGHT, "BLENDWEIGHT", 14, 1},
    {D3DDECLUSAGE_BLENDINDICES, "BLENDINDICES", 15, 1},
};

struct VaryingRow {
    const char* name;
    uint32_t count;
};

constexpr VaryingRow kVaryings[] = {{"COLOR", 2}, {"TEXCOORD", 8}, {"FOG", 1}};

}  // namespace

// Splits off the trailing digits: "texcoord3" has length 9 and digits ends at 8, giving TEXCOORD
// and 3. On false, out is left as it was.
bool ParseSemantic(const char* text, Semantic& out)
{
    if (text == nullptr) return false;
    size_t length = std::strlen(text);
    size_t digits = length;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
    // Text that is empty or all digits has no name. At most three digits keeps the index at 999 or
    // below, so the sum cannot overflow.
    if (digits == 0 || length - digits > 3) return false;
    out.name.clear();
    for (size_t i = 0; i < digits; ++i)
        out.name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    out.index = 0;
    for (size_t i = digits; i < length; ++i) out.index = out.index * 10 + static_cast<uint32_t>(text[i] - '0');
    return true;
}

// TEXCOORD with index 3 gives 1 + 3 = 4. Index 8 gives -1, as 1 + 8 would land on COLOR's first
// location.
int32_t VertexInputLocation(uint8_t usage, uint8_t usageIndex)
{
    for (const InputRow& row : kInputs)
        if (row.usage == usage) return usageIndex < row.count ? row.firstLocation + usageIndex : -1;
    return -1;
}

// The comparison is case-sensitive, so the name must be in upper case, as ParseSemantic leaves it.
int32_t VertexInputLocation(const Semantic& semantic)
{
    for (const InputRow& row : kInputs)
        if (semantic.name == row.name)
            return semantic.index < row.count ? row.firstLocation + static_cast<int32_t>(semantic.index) : -1;
    return -1;
}

// An index past the row's count is refused: COLOR1 passes, COLOR2 does not.
bool IsVaryingSemantic(const Semantic& semantic)
{
    for (const VaryingRow& row : kVaryings)
        if (semantic.name == row.name) return semantic.index < row.count;
    return false;
}

}  // namespace d3d9
