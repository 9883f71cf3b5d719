// The tables of a render list: the commands, and the side tables their
// operands index (resources, data references, callbacks, 16-byte data
// blocks), with the state the writers and the processor keep per list.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReference.h"
#include "engine/files/TxStream.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxResource.h"

#include <cstdint>
#include <map>
#include <vector>

class TxRenderContext;
class TxShaderProgram;
class TxTexture2d;

// Called on the render thread with the callback's target, the executing
// render context and the command's two words.
using TxRenderCallbackInvoker = void (*)(void* target, const TxPointer<TxRenderContext>& context, uint32_t a,
                                         uint32_t b);

struct TxRenderCallback {
    void* target = nullptr;
    TxRenderCallbackInvoker invoker = nullptr;
};

struct TxRenderDataBlock {
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// A box of a target's pixels (rows as scissor rectangles count them).
struct TxPixelRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The parts of its target a draw command is drawn over (the rest of what
// it would draw is hidden by later draws); none: it draws no pixel.
struct TxDrawPieces {
    static constexpr uint32_t kMaxPieces = 8;
    uint32_t count = 0;
    TxPixelRect rects[kMaxPieces];
};

struct TxRenderListData {
    TxRenderListData();
    // Out of line: the tables hold handles to classes only declared here.
    ~TxRenderListData();
    TxRenderListData(const TxRenderListData&) = delete;
    TxRenderListData& operator=(const TxRenderListData&) = delete;

    // Side tables are indexed by 16 bits: at most this many entries each.
    static constexpr size_t kMaxTableEntries = 65536;

    std::vector<TxRenderCommand> commands;
    std::vector<TxPointer<TxResource>> resources;
    std::vector<TxPointer<TxStream>> dataReferences;
    std::vector<TxRenderCallback> callbacks;
    std::vector<TxRenderDataBlock> dataBlocks;
    // The buffers the last bind commands executed named (weak).
    TxReference<TxResource> lastVertexBuffer;
    TxReference<TxResource> lastIndexBuffer;
    TxPointer<TxShaderProgram> shaderProgram;
    std::map<uint32_t, TxPointer<TxTexture2d>> stageTextures;
    // By command index: draws drawn only over some parts of their target.
    std::map<uint32_t, TxDrawPieces> drawPieces;
};
