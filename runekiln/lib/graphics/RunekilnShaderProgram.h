// One of the renderer's built-in shader programs: the engine program loaded
// from the archive, its constants buffer, and the location of each of the
// eighteen uniforms the runtime may set, looked up once by name.
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxStringView.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxRenderList.h"

namespace gml {

// Uniform slots.
enum RunekilnUniform : int32_t {
    kUniformTransform = 0,
    kUniformProjection = 1,
    kUniformUVOffset = 2,
    kUniformXYOffset = 3,
    kUniformUVBounds = 4,
    kUniformTiling = 5,
    kUniformColorMatrix = 6,
    kUniformFontTransform = 7,
    kUniformPositionSize = 8,
    kUniformColor1 = 9,
    kUniformColor2 = 10,
    kUniformTextureCoords = 11,
    kUniformColor = 12,
    kUniformFog = 13,
    kUniformOutlineWidth = 14,
    kUniformOutlineColor = 15,
    kUniformTexelOffset = 16,
    kUniformPixelOffset = 17,
    kUniformSlotCount = 18,
};

// The name of a slot ("uniform_Transform" ...); empty outside 0..17.
TxStringView runekiln_uniform_name(int32_t slot);

class RunekilnShaderProgram : public TxReferencedObject {
public:
    RunekilnShaderProgram();
    ~RunekilnShaderProgram() override;

    // The engine program of the path (separators normalised) with a new
    // constants buffer attached, then the uniform locations.
    void Load(TxStringView path);
    void LookUpUniforms();

    TxPointer<TxShaderProgram> GetProgram() const { return program_; }
    const TxPointer<TxConstantsBuffer>& GetConstants() const { return constants_; }
    // -1 outside 0..17 or when the program has none for the slot.
    int32_t GetUniformLocation(int32_t slot) const
    {
        return slot >= 0 && slot < kUniformSlotCount ? locations_[slot] : -1;
    }

    // Records the program into the list.
    bool BindInto(TxRenderList& list) const;
    // Records the constants buffer, so the uniform values recorded before it
    // reach the program.
    bool CommitUniforms(TxRenderList& list) const;

private:
    TxPointer<TxShaderProgram> program_;
    TxPointer<TxConstantsBuffer> constants_;
    int32_t locations_[kUniformSlotCount];
};

// Records `count` values for the program's uniform slot into the list.
bool RecordShaderUniform(const RunekilnShaderProgram& program, int32_t slot, const float* values, uint16_t count,
                         TxRenderList& list);

}  // namespace gml
