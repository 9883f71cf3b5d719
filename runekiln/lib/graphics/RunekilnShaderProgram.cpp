/*
 * Turns a shader path into an engine program whose uniforms can be set by slot number instead of
 * by name. Load fills the program, its constants buffer and the location table; the recording
 * calls then only read that state and write into a render list. For a draw, values recorded
 * through RecordShaderUniform go to the constants buffer, and CommitUniforms must follow them in
 * the same list.
 */
#include "runekiln/lib/graphics/RunekilnShaderProgram.h"

#include "engine/core/TxPath.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxShaderProgram.h"

namespace gml {

namespace {

// Indexed by the RunekilnUniform values, so both orders must change together: entry 13 is
// uniform_Fog because kUniformFog is 13.
constexpr const char* kUniformNames[kUniformSlotCount] = {
    "uniform_Transform",    "uniform_Projection",  "uniform_uvOffset",     "uniform_xyOffset",
    "uniform_uvBounds",     "uniform_tiling",      "uniform_ColorMatrix",  "uniform_FontTransform",
    "uniform_PositionSize", "uniform_Color1",      "uniform_Color2",       "uniform_TextureCoords",
    "uniform_Color",        "uniform_Fog",         "uniform_OutlineWidth", "uniform_OutlineColor",
    "uniform_TexelOffset",  "uniform_PixelOffset",
};

}  // namespace

TxStringView runekiln_uniform_name(int32_t slot)
{
    if (slot < 0 || slot >= kUniformSlotCount) return TxStringView();
    return TxStringView(kUniformNames[slot]);
}

RunekilnShaderProgram::RunekilnShaderProgram()
{
    for (int32_t& location : locations_) location = -1;
}

RunekilnShaderProgram::~RunekilnShaderProgram() = default;

void RunekilnShaderProgram::Load(TxStringView path)
{
    TxPath clean(path);
    program_ = CreateShaderProgram(clean);
    constants_ = CreateConstantsBuffer(TxPointer<TxStream>());
    if (program_) program_->SetConstantsBuffer(constants_);
    LookUpUniforms();
}

void RunekilnShaderProgram::LookUpUniforms()
{
    // Every slot is rewritten, so after a failed second Load no location of the earlier program
    // remains; all become -1.
    for (int32_t slot = 0; slot < kUniformSlotCount; ++slot)
        locations_[slot] = program_ ? program_->GetParameterHandle(TxStringView(kUniformNames[slot])) : -1;
}

bool RunekilnShaderProgram::BindInto(TxRenderList& list) const { return list.SetShaderProgram(program_); }

bool RunekilnShaderProgram::CommitUniforms(TxRenderList& list) const { return list.SetConstantsBuffer(constants_); }

bool RecordShaderUniform(const RunekilnShaderProgram& program, int32_t slot, const float* values, uint16_t count,
                         TxRenderList& list)
{
    const int32_t location = program.GetUniformLocation(slot);
    return list.SetShaderUniform(program.GetConstants(), static_cast<uint32_t>(location), values, count);
}

}  // namespace gml
