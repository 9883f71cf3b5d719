// The indexed draws of a render list, read back from its commands with the
// state each was recorded under: program, texture, vertex buffer, the
// uniforms recorded since the draw before it, and the vertex upload.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/files/TxStream.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderListData.h"
#include "engine/render/TxResource.h"

namespace graphicstest {

// One indexed draw of the list with the state it was recorded under and
// the matrices (16 values) and four-value uniforms recorded since the draw
// before it.
struct RecordedDraw {
    const TxResource* program = nullptr;
    const TxResource* texture = nullptr;
    const TxResource* vertices = nullptr;
    uint32_t indexCount = 0;
    uint32_t vertexCount = 0;
    std::vector<std::vector<float>> matrices;
    std::vector<std::vector<float>> fourValues;
    uint32_t firstIndex = 0;
    // The last vertex upload before the draw: its data, first vertex and
    // vertex count (null data when there was none).
    TxStream* uploaded = nullptr;
    uint32_t uploadFirst = 0;
    uint32_t uploadCount = 0;
};

inline std::vector<RecordedDraw> recorded_draws(const TxRenderListData& data)
{
    std::vector<RecordedDraw> draws;
    RecordedDraw current;
    auto resource = [&data](uint32_t index) -> const TxResource* {
        return index < data.resources.size() ? data.resources[index].Get() : nullptr;
    };
    for (const TxRenderCommand& c : data.commands) {
        switch (c.type) {
        case kTxRenderSetShaderProgram:
            current.program = resource(c.w1);
            break;
        case kTxRenderBindTexture:
            current.texture = resource(c.w1);
            break;
        case kTxRenderBindVertexBuffer:
            current.vertices = resource(c.w1);
            break;
        case kTxRenderSetUniform: {
            const uint32_t count = TxLow16(c.w2);
            const float* values = data.dataBlocks[TxHigh16(c.w2)].values;
            if (count == 16) current.matrices.emplace_back(values, values + 16);
            if (count == 4) current.fourValues.emplace_back(values, values + 4);
            break;
        }
        case kTxRenderUploadVertices:
            current.uploaded = c.w2 < data.dataReferences.size() ? data.dataReferences[c.w2].Get() : nullptr;
            current.uploadFirst = c.w3;
            current.uploadCount = c.w4;
            break;
        case kTxRenderDrawIndexed:
            current.firstIndex = c.w2;
            current.indexCount = c.w3;
            current.vertexCount = c.w4;
            draws.push_back(current);
            current.matrices.clear();
            current.fourValues.clear();
            current.uploaded = nullptr;
            break;
        default:
            break;
        }
    }
    return draws;
}

}  // namespace graphicstest
