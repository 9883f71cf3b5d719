/*
 * Records rendering work as 20-byte commands whose operands are plain words. What does not fit a
 * word, such as a handle, a callback or a run of floats, goes into a side table, and the command
 * holds its index. Methods that need a table entry secure it first and write the command after;
 * when a table is full they mark the list, add no command and return false. Nothing is drawn while
 * recording: Execute later hands the whole list to the context's processor, and the handles in the
 * tables keep the resources alive until then. Recording takes no lock, so a list belongs to one
 * thread at a time.
 */
#include "engine/render/TxRenderList.h"

#include "engine/core/TxTimer.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

constexpr size_t kMax = TxRenderListData::kMaxTableEntries;

// One count for all lists of the process; relaxed order is enough because no other data depends on
// it.
std::atomic<uint64_t> g_pixelCommandsRecorded{0};

// Counts commands that can write or copy pixels, at recording and not at execution. A callback
// counts because its record does not tell what it will draw; state changes and uploads do not.
void CountPixelCommand(uint32_t type)
{
    switch (type) {
    case kTxRenderCallback:
    case kTxRenderDrawArrays:
    case kTxRenderDrawIndexed:
    case kTxRenderClear:
    case kTxRenderCopyToWindow:
    case kTxRenderCopyFromWindow:
        g_pixelCommandsRecorded.fetch_add(1, std::memory_order_relaxed);
        break;
    default:
        break;
    }
}

}  // namespace

TxRenderList::TxRenderList()
    : TxResource(kTxResourceRenderList, TxPointer<TxPlatformResource>(), TxPointer<TxStream>()),
      data_(std::make_unique<TxRenderListData>())
{
    // A list has no back-end object and no data to load, so it is Ready from the start.
    SetState(ResourceState::Ready);
}

TxRenderList::~TxRenderList() = default;

// Compares with the last entry only, so a repeat costs one test and older duplicates stay:
// recording A, A, B, A gives indices 0, 0, 1, 2. A result equal to the table's size tells the
// caller to push the object itself; -1 means there is no room. A full table still accepts a repeat
// of its last entry.
template <class Table, class Object>
int64_t TxRenderList::IndexFor(const Table& table, const Object* object) const
{
    if (!table.empty() && table.back().Get() == object) return static_cast<int64_t>(table.size() - 1);
    if (table.size() >= kMax) return -1;
    return static_cast<int64_t>(table.size());
}

// The result is false in every case, so a caller can mark the list and fail in one statement.
bool TxRenderList::Full()
{
    full_ = true;
    return false;
}

uint64_t TxRenderList::PixelCommandsRecorded() { return g_pixelCommandsRecorded.load(std::memory_order_relaxed); }

void TxRenderList::Plain(uint32_t type, uint32_t w1, uint32_t w2, uint32_t w3, uint32_t w4)
{
    CountPixelCommand(type);
    data_->commands.push_back(TxRenderCommand{type, w1, w2, w3, w4});
}

// Appends the record as it stands and adds no table entries: indices among its operands must
// already be valid in this list's tables.
void TxRenderList::AppendCommand(const TxRenderCommand& command)
{
    const TxRenderCommand copy = command;
    CountPixelCommand(copy.type);
    data_->commands.push_back(copy);
}

// The index goes into w1, a and b into w2 and w3. An empty handle is recorded like any other and
// takes an entry.
bool TxRenderList::AppendResourceCommand(uint32_t type, const TxPointer<TxResource>& resource, uint32_t a, uint32_t b)
{
    std::vector<TxPointer<TxResource>>& resources = data_->resources;
    const int64_t index = IndexFor(resources, resource.Get());
    if (index < 0) return Full();
    if (static_cast<size_t>(index) == resources.size()) resources.push_back(resource);
    Plain(type, static_cast<uint32_t>(index), a, b);
    return true;
}

bool TxRenderList::AppendTwoResourceCommand(uint32_t type, const TxPointer<TxResource>& resource,
                                            const TxPointer<TxStream>& data, uint32_t a, uint32_t b)
{
    std::vector<TxPointer<TxResource>>& resources = data_->resources;
    std::vector<TxPointer<TxStream>>& references = data_->dataReferences;
    const int64_t index = IndexFor(resources, resource.Get());
    const int64_t reference = IndexFor(references, data.Get());
    // Both indices are settled before either table grows, so a refusal leaves no entry behind that
    // no command uses.
    if (index < 0 || reference < 0) return Full();
    if (static_cast<size_t>(index) == resources.size()) resources.push_back(resource);
    if (static_cast<size_t>(reference) == references.size()) references.push_back(data);
    Plain(type, static_cast<uint32_t>(index), static_cast<uint32_t>(reference), a, b);
    return true;
}

bool TxRenderList::SetRenderTarget(const TxPointer<TxTexture2d>& target)
{
    return AppendResourceCommand(kTxRenderSetRenderTarget, target, 0, 0);
}

bool TxRenderList::CopyToWindow(const TxPointer<TxTexture2d>& source, uint32_t width, uint32_t height)
{
    return AppendResourceCommand(kTxRenderCopyToWindow, source, width, height);
}

bool TxRenderList::CopyFromWindow(const TxPointer<TxTexture2d>& target, uint32_t width, uint32_t height)
{
    return AppendResourceCommand(kTxRenderCopyFromWindow, target, width, height);
}

// Needs no table, so it cannot be refused; the height travels in w1.
void TxRenderList::SetWindowRows(uint32_t topFirstHeight) { Plain(kTxRenderWindowRows, topFirstHeight); }

bool TxRenderList::BindVertexBuffer(const TxPointer<TxVertexBuffer>& buffer)
{
    return AppendResourceCommand(kTxRenderBindVertexBuffer, buffer, 0, 0);
}

bool TxRenderList::BindIndexBuffer(const TxPointer<TxIndexBuffer>& buffer)
{
    return AppendResourceCommand(kTxRenderBindIndexBuffer, buffer, 0, 0);
}

bool TxRenderList::SetConstantsBuffer(const TxPointer<TxConstantsBuffer>& buffer)
{
    return AppendResourceCommand(kTxRenderSetConstantsBuffer, buffer, 0, 0);
}

bool TxRenderList::SetShaderProgram(const TxPointer<TxShaderProgram>& program)
{
    if (!AppendResourceCommand(kTxRenderSetShaderProgram, program, 0, 0)) return false;
    // Kept beside the resource table so that SetShaderUniformByName can resolve names; changed
    // only once the command has been recorded.
    if (data_->shaderProgram.Get() != program.Get()) data_->shaderProgram = program;
    return true;
}

// Records up to five commands: the bind, with the stage in w2, then the two filters and two
// address modes, with the stage in w3. All of them share one resource entry.
bool TxRenderList::BindTexture(const TxPointer<TxTexture2d>& texture, uint32_t stage)
{
    std::vector<TxPointer<TxResource>>& resources = data_->resources;
    const int64_t index = IndexFor(resources, static_cast<TxResource*>(texture.Get()));
    if (index < 0) return Full();
    if (static_cast<size_t>(index) == resources.size()) resources.push_back(texture);
    const auto entry = static_cast<uint32_t>(index);
    Plain(kTxRenderBindTexture, entry, stage, 0);
    // An empty texture has no sampler settings to record, and the texture kept for the stage stays
    // as it was.
    if (!texture) return true;
    TxPointer<TxTexture2d>& kept = data_->stageTextures[stage];
    if (kept.Get() != texture.Get()) kept = texture;
    const TxTexture2d& t = *texture;
    // The settings are read now, at recording; changing the texture afterwards does not alter this
    // list.
    Plain(kTxRenderMagFilter, entry, static_cast<uint32_t>(t.GetMagFilter()), stage);
    Plain(kTxRenderMinFilter, entry, static_cast<uint32_t>(t.GetMinFilter()), stage);
    Plain(kTxRenderAddressU, entry, static_cast<uint32_t>(t.GetAddressU()), stage);
    Plain(kTxRenderAddressV, entry, static_cast<uint32_t>(t.GetAddressV()), stage);
    return true;
}

bool TxRenderList::UpdateVertexBuffer(const TxPointer<TxVertexBuffer>& buffer, const TxPointer<TxStream>& data,
                                      uint32_t first, uint32_t count)
{
    return AppendTwoResourceCommand(kTxRenderUploadVertices, buffer, data, first, count);
}

// Copies the floats into the list, so the caller's array may go once this returns. Null values
// still take the blocks and record the command.
bool TxRenderList::SetShaderUniform(const TxPointer<TxConstantsBuffer>& constants, uint32_t location,
                                    const float* values, uint16_t count)
{
    std::vector<TxPointer<TxResource>>& resources = data_->resources;
    std::vector<TxRenderDataBlock>& blocks = data_->dataBlocks;
    const int64_t index = IndexFor(resources, static_cast<TxResource*>(constants.Get()));
    // A block holds four floats, so the count is rounded up: 5 floats take (5 + 3) / 4 = 2 blocks,
    // and 0 floats take none.
    const size_t needed = (static_cast<size_t>(count) + 3) / 4;
    const size_t first = blocks.size();
    // The first block's index must fit its 16 bits, and the area its table.
    if (index < 0 || first >= kMax || first + needed > kMax) return Full();
    if (static_cast<size_t>(index) == resources.size()) resources.push_back(constants);
    blocks.resize(first + needed);
    // One copy runs across consecutive blocks, which relies on a block being nothing but its four
    // floats.
    if (count != 0 && values != nullptr) std::memcpy(blocks[first].values, values, count * sizeof(float));
    // The count is the low half and the first block the high half: 5 floats from block 7 give
    // 0x00070005.
    Plain(kTxRenderSetUniform, static_cast<uint32_t>(index), TxPack16(count, static_cast<uint32_t>(first)), location);
    return true;
}

// The name is resolved against the program last set in this list, so SetShaderProgram comes first.
// With no program nothing is recorded, and the call still counts as a success.
bool TxRenderList::SetShaderUniformByName(const TxPointer<TxConstantsBuffer>& constants, TxStringView name,
                                          const float* values, uint16_t count)
{
    if (!data_->shaderProgram) return true;
    const int32_t location = data_->shaderProgram->GetParameterHandle(name);
    return SetShaderUniform(constants, static_cast<uint32_t>(location), values, count);
}

bool TxRenderList::Clear(uint32_t flags, const float colour[4], float depth, uint32_t stencil)
{
    std::vector<TxRenderDataBlock>& blocks = data_->dataBlocks;
    // Compares addresses, not colours: the last block is shared only when the caller passes that
    // block's own values, and an equal colour stored elsewhere gets a new block.
    const bool reuse = !blocks.empty() && colour == blocks.back().values;
    if (!reuse) {
        if (blocks.size() >= kMax) return Full();
        TxRenderDataBlock block;
        // Copied to a local before the table grows, so a colour that points into an earlier block
        // is read while its storage is still valid.
        std::memcpy(block.values, colour, sizeof block.values);
        blocks.push_back(block);
    }
    Plain(kTxRenderClear, flags, static_cast<uint32_t>(blocks.size() - 1), TxFloatWord(depth), stencil);
    return true;
}

// The target is kept as a bare pointer that holds no reference, so it must live until the list has
// run. Each call takes a new entry, even for the same target and invoker.
bool TxRenderList::AddCallback(void* target, TxRenderCallbackInvoker invoker, uint32_t a, uint32_t b)
{
    std::vector<TxRenderCallback>& callbacks = data_->callbacks;
    if (callbacks.size() >= kMax) return Full();
    callbacks.push_back(TxRenderCallback{target, invoker});
    Plain(kTxRenderCallback, static_cast<uint32_t>(callbacks.size() - 1), a, b);
    return true;
}

void TxRenderList::BeginFrame() { Plain(kTxRenderBeginFrame); }
void TxRenderList::EndFrame() { Plain(kTxRenderEndFrame); }

// Attaches pieces to a draw already recorded, named by its position in the command table. A
// position past the end or a command that is not a draw is ignored, and a second call for the same
// draw replaces the first.
void TxRenderList::SetDrawPieces(uint32_t command, const TxDrawPieces& pieces)
{
    if (command >= data_->commands.size()) return;
    const uint32_t type = data_->commands[command].type;
    if (type != kTxRenderDrawArrays && type != kTxRenderDrawIndexed) return;
    TxDrawPieces kept = pieces;
    // Works on a copy, so the caller's count stays untouched; pieces beyond the maximum are left
    // out.
    kept.count = std::min(kept.count, TxDrawPieces::kMaxPieces);
    data_->drawPieces[command] = kept;
}

void TxRenderList::DrawArrays(uint32_t primitive, uint32_t first, uint32_t count)
{
    Plain(kTxRenderDrawArrays, primitive, first, count);
}

// The vertex count fills w4, the word that DrawArrays leaves at zero.
void TxRenderList::DrawIndexed(uint32_t primitive, uint32_t firstIndex, uint32_t indexCount, uint32_t vertexCount)
{
    Plain(kTxRenderDrawIndexed, primitive, firstIndex, indexCount, vertexCount);
}

void TxRenderList::SetBlendEnable(bool enable) { Plain(kTxRenderBlendEnable, enable ? 1 : 0); }

void TxRenderList::SetBlendFactors(uint32_t colourSource, uint32_t colourDestination, uint32_t alphaSource,
                                   uint32_t alphaDestination)
{
    Plain(kTxRenderBlendFactors, colourSource, colourDestination, alphaSource, alphaDestination);
}

void TxRenderList::SetDepthTest(bool enable) { Plain(kTxRenderDepthTest, enable ? 1 : 0); }

// Each float travels as its bit pattern, 1.0f as 0x3F800000, so fractions and negative values
// arrive unchanged; a reader must turn the words back with TxWordFloat.
void TxRenderList::SetViewport(float x, float y, float width, float height)
{
    Plain(kTxRenderViewport, TxFloatWord(x), TxFloatWord(y), TxFloatWord(width), TxFloatWord(height));
}

// Goes through the float form, so the command has one layout. Whole numbers up to 16777216 convert
// exactly.
void TxRenderList::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    SetViewport(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height));
}

void TxRenderList::SetScissorTest(bool enable) { Plain(kTxRenderScissorTest, enable ? 1 : 0); }

void TxRenderList::SetScissorRect(float x, float y, float width, float height)
{
    Plain(kTxRenderScissorRect, TxFloatWord(x), TxFloatWord(y), TxFloatWord(width), TxFloatWord(height));
}

void TxRenderList::SetCullMode(uint32_t mode) { Plain(kTxRenderCullMode, mode); }

void TxRenderList::SetDisplayMode(uint32_t width, uint32_t height, uint32_t windowMode, bool flag)
{
    Plain(kTxRenderSetDisplayMode, width, height, windowMode, flag ? 1 : 0);
}

// Sets aside storage to spare reallocations while recording. It neither raises the table limit nor
// adds entries, and a smaller number than the present capacity does not shrink a table.
void TxRenderList::Reserve(uint32_t commands, uint32_t resources, uint32_t dataReferences, uint32_t callbacks,
                           uint32_t dataBlocks)
{
    data_->commands.reserve(commands);
    data_->resources.reserve(resources);
    data_->dataReferences.reserve(dataReferences);
    data_->callbacks.reserve(callbacks);
    data_->dataBlocks.reserve(dataBlocks);
}

uint32_t TxRenderList::GetCommandCapacity() const { return static_cast<uint32_t>(data_->commands.capacity()); }
uint32_t TxRenderList::GetResourceCapacity() const { return static_cast<uint32_t>(data_->resources.capacity()); }
uint32_t TxRenderList::GetDataReferenceCapacity() const
{
    return static_cast<uint32_t>(data_->dataReferences.capacity());
}
uint32_t TxRenderList::GetCallbackCapacity() const { return static_cast<uint32_t>(data_->callbacks.capacity()); }
uint32_t TxRenderList::GetDataBlockCapacity() const { return static_cast<uint32_t>(data_->dataBlocks.capacity()); }

TxPointer<TxShaderProgram> TxRenderList::GetShaderProgram() const { return data_->shaderProgram; }

// Called by RenderJob on the render thread. Without a context or a processor the commands are
// skipped, but the timing is still taken. It spans the processor's run on this thread, which need
// not include the time the GPU takes. The tables are not cleared here.
void TxRenderList::Execute(const TxPointer<TxRenderContext>& context)
{
    TxPointer<TxRenderListProcessor> processor;
    if (context) processor = context->GetProcessor();
    timing_.Begin(TxGetTimeSeconds());
    if (processor) processor->RunList(context, TxPointer<TxRenderList>(this));
    timing_.End(TxGetTimeSeconds());
}
