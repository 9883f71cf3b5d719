// A render list: the unit in which drawing work goes from the recording side
// to the render thread. Writers append fixed-size commands (never reorder);
// resources, data references, callbacks and bulk values go into side tables
// the commands index. A list is recorded by one thread, submitted, and then
// only read by the render thread.
//
// Side-table indices are 16 bits wide, so a table holds at most 65,536
// entries. A writer that would need more records nothing and answers false
// ("the list is full"); the recorder then starts a new list.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxStringView.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderListData.h"
#include "engine/render/TxResource.h"
#include "engine/render/TxTimingRing.h"

#include <cstdint>
#include <memory>

class TxConstantsBuffer;
class TxIndexBuffer;
class TxRenderContext;
class TxShaderProgram;
class TxTexture2d;
class TxVertexBuffer;

class TxRenderList : public TxResource {
public:
    // Kind 7, no back-end object, state Ready.
    TxRenderList();
    ~TxRenderList() override;

    // Copies the record to the end (it may lie inside the list itself).
    void AppendCommand(const TxRenderCommand& command);
    // How many commands that may change a target's pixels (draws, clears,
    // callbacks, copies) every list of the process has recorded so far.
    static uint64_t PixelCommandsRecorded();
    // The resource into the resources table (unless it is the last entry's
    // object already) and a command {type, index, a, b}.
    bool AppendResourceCommand(uint32_t type, const TxPointer<TxResource>& resource, uint32_t a, uint32_t b);
    // The same, with the data reference into the data-references table.
    bool AppendTwoResourceCommand(uint32_t type, const TxPointer<TxResource>& resource, const TxPointer<TxStream>& data,
                                  uint32_t a, uint32_t b);

    bool SetRenderTarget(const TxPointer<TxTexture2d>& target);
    bool BindVertexBuffer(const TxPointer<TxVertexBuffer>& buffer);
    bool BindIndexBuffer(const TxPointer<TxIndexBuffer>& buffer);
    bool SetConstantsBuffer(const TxPointer<TxConstantsBuffer>& buffer);
    // Also remembers the program: uniform names are resolved against it.
    bool SetShaderProgram(const TxPointer<TxShaderProgram>& program);
    // Type 9, then (for a texture) its filters and address modes as types
    // 39-42 for the stage; the list keeps the texture alive.
    bool BindTexture(const TxPointer<TxTexture2d>& texture, uint32_t stage);
    bool UpdateVertexBuffer(const TxPointer<TxVertexBuffer>& buffer, const TxPointer<TxStream>& data, uint32_t first,
                            uint32_t count);
    // The values are copied into the list's data area.
    bool SetShaderUniform(const TxPointer<TxConstantsBuffer>& constants, uint32_t location, const float* values,
                          uint16_t count);
    // The location is the current program's handle of the name; nothing is
    // recorded while the list has no program.
    bool SetShaderUniformByName(const TxPointer<TxConstantsBuffer>& constants, TxStringView name, const float* values,
                                uint16_t count);
    bool Clear(uint32_t flags, const float colour[4], float depth, uint32_t stencil);
    bool AddCallback(void* target, TxRenderCallbackInvoker invoker, uint32_t a, uint32_t b);

    // The index the next command gets.
    uint32_t CommandCount() const { return static_cast<uint32_t>(data_->commands.size()); }
    // The draw command at the index is drawn only over these pixels of its
    // target (a scissor rectangle each, within the one it has); with a
    // count of 0, over none. Ignored for any other command.
    void SetDrawPieces(uint32_t command, const TxDrawPieces& pieces);

    void BeginFrame();
    void EndFrame();
    void DrawArrays(uint32_t primitive, uint32_t first, uint32_t count);
    void DrawIndexed(uint32_t primitive, uint32_t firstIndex, uint32_t indexCount, uint32_t vertexCount);
    void SetBlendEnable(bool enable);
    void SetBlendFactors(uint32_t colourSource, uint32_t colourDestination, uint32_t alphaSource,
                         uint32_t alphaDestination);
    void SetDepthTest(bool enable);
    void SetViewport(float x, float y, float width, float height);
    void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetScissorTest(bool enable);
    void SetScissorRect(float x, float y, float width, float height);
    void SetCullMode(uint32_t mode);
    // Copies the render target's pixels, width x height from the corner,
    // into the window, the top row at the top (no program, blending or
    // tests). OpenGL copies into the window; Direct3D into the back buffer
    // (cut to its size), which the frame's end presents.
    bool CopyToWindow(const TxPointer<TxTexture2d>& source, uint32_t width, uint32_t height);
    // 0: the window keeps its bottom row first; a height: the window of that
    // height takes drawing as a render target does, top row first, so that a
    // frame can be drawn straight into it (processors that DrawIntoWindow).
    void SetWindowRows(uint32_t topFirstHeight);
    // Copies the window's top-left width x height pixels into the target's
    // corner, top row first and opaque: after a present and before anything
    // else is drawn into the window, the presented frame (processors that
    // DrawIntoWindow).
    bool CopyFromWindow(const TxPointer<TxTexture2d>& target, uint32_t width, uint32_t height);
    void SetDisplayMode(uint32_t width, uint32_t height, uint32_t windowMode, bool flag);

    void Reserve(uint32_t commands, uint32_t resources, uint32_t dataReferences, uint32_t callbacks,
                 uint32_t dataBlocks);
    uint32_t GetCommandCapacity() const;
    uint32_t GetResourceCapacity() const;
    uint32_t GetDataReferenceCapacity() const;
    uint32_t GetCallbackCapacity() const;
    uint32_t GetDataBlockCapacity() const;

    // True once a writer found a side table full.
    bool IsFull() const { return full_; }
    TxPointer<TxShaderProgram> GetShaderProgram() const;
    TxRenderListData& GetData() { return *data_; }
    const TxRenderListData& GetData() const { return *data_; }
    const TxTimingRing& GetTiming() const { return timing_; }

    // Render thread: runs the list through the context's processor and
    // records the duration.
    void Execute(const TxPointer<TxRenderContext>& context);

private:
    // The index an entry for `object` gets (the last entry's when it is the
    // same object and `dedup` holds), or -1 when the table is full.
    template <class Table, class Object>
    int64_t IndexFor(const Table& table, const Object* object) const;
    void Plain(uint32_t type, uint32_t w1 = 0, uint32_t w2 = 0, uint32_t w3 = 0, uint32_t w4 = 0);
    bool Full();

    std::unique_ptr<TxRenderListData> data_;
    TxTimingRing timing_;
    bool full_ = false;
};
