// Executes render lists on the render thread against one back-end. The base
// owns what does not depend on the back-end: the dispatch of the command
// types, the bound resources, the wait for resources still loading, the
// callbacks, nested lists, display-mode commands, uploads and the deferred
// destruction of back-end objects. The back-end classes supply frames,
// draws, clears and render states.
//
// The back-end's calls may reach the display server (a buffer swap, and on
// software renderers even a draw asks the server for the window's size), so
// the window's connection is held while the commands run (DisplayHold), let
// go around the commands that may wait for other threads (callbacks, display
// requests, nested lists, resources still loading). Over a lost display
// nothing is drawn: only those commands run, and frames still begin and end
// (without a swap).
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/render/TxFragmentCount.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderListData.h"
#include "platform/Sync.h"
#include "platform/window/DisplayConnection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TxPlatformResource;
class TxPlatformResourceConstantsBuffer;
class TxPlatformResourceIndexBufferBase;
class TxPlatformResourceShaderProgram;
class TxPlatformResourceTexture2d;
class TxPlatformResourceVertexBufferBase;
class TxRenderContext;
class TxRenderList;
class TxResource;

class TxRenderListProcessor : public TxReferencedObject {
public:
    static constexpr uint32_t kTextureStages = 16;

    TxRenderListProcessor();
    // Destroys the pending back-end objects, then drops the bindings.
    ~TxRenderListProcessor() override;

    TxRenderListProcessor(const TxRenderListProcessor&) = delete;
    TxRenderListProcessor& operator=(const TxRenderListProcessor&) = delete;

    // The processor of the back-end TxUseDirect3D selects; empty when that
    // back-end has none.
    static TxPointer<TxRenderListProcessor> Create();

    // Destroys the pending back-end objects, then executes the list's
    // commands in order (over a lost display only those that draw nothing).
    virtual void RunList(const TxPointer<TxRenderContext>& context, const TxPointer<TxRenderList>& list);
    // Runs one command of the list.
    void Execute(const TxPointer<TxRenderContext>& context, TxRenderListData& data, const TxRenderCommand& command);

    // With the graphics context bound on the calling thread: puts the
    // device's render state where the processor's shadow of it says it is.
    virtual void EstablishState() {}
    // With the graphics context bound: drops every binding and destroys the
    // pending back-end objects (before the context goes away).
    virtual void ReleaseAll();

    // Any thread: a back-end object whose last handle went; destroyed and
    // deleted on the render thread at the start of the next list.
    void QueueDestroy(TxPlatformResource* resource);
    // Render thread: Destroy and delete each pending object.
    void DestroyPending();
    size_t GetPendingCount();

    // The bindings; null when nothing is bound.
    TxPlatformResourceTexture2d* GetBoundTexture(uint32_t stage) const;
    TxPlatformResourceVertexBufferBase* GetBoundVertexBuffer() const { return boundVertexBuffer_.Get(); }
    TxPlatformResourceIndexBufferBase* GetBoundIndexBuffer() const { return boundIndexBuffer_.Get(); }
    TxPlatformResourceShaderProgram* GetBoundShaderProgram() const { return boundShaderProgram_.Get(); }
    TxPlatformResourceTexture2d* GetBoundRenderTarget() const { return boundRenderTarget_.Get(); }
    TxPlatformResourceConstantsBuffer* GetBoundConstantsBuffer() const { return boundConstants_.Get(); }
    uint32_t GetTextureChangedMask() const { return textureChanged_; }
    uint32_t GetVertexBufferChanged() const { return vertexBufferChanged_; }
    uint32_t GetIndexBufferChanged() const { return indexBufferChanged_; }
    uint32_t GetShaderProgramChanged() const { return shaderProgramChanged_; }
    uint32_t GetConstantsBufferChanged() const { return constantsChanged_; }

    // Render thread: waits (processing uploads, 1 ms steps, the display let
    // go) while the resource is loading or uploading, then restores the
    // bindings the uploads disturbed. Whether it ended Ready.
    bool EnsureReady(TxResource& resource);

    // The render context whose list is running (render thread).
    TxRenderContext* GetRunningContext() const { return running_; }

    // On OpenGL: framebuffer 0, texture 0 on the stage, attribute arrays
    // 0-2 off and array buffer 0, element buffer 0, program 0. Nothing on
    // Direct3D.
    virtual void BindDefaultRenderTarget();
    // After a render target's framebuffer was bound (not the window's).
    virtual void RenderTargetBound() {}
    virtual void UnbindTexture(uint32_t stage);
    virtual void UnbindVertexBuffer();
    virtual void UnbindIndexBuffer();
    virtual void UnbindShaderProgram();

    virtual void BeginFrame(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void EndFrame(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void DrawArrays(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void DrawIndexed(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetBlendEnable(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetBlendOperation(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetBlendFactors(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetColourBlendFactors(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetDepthTest(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetDepthWrite(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetDepthFunction(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetStencilTest(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetStencilFunction(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetStencilOperations(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetStencilWriteMask(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void Clear(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetViewport(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetScissorTest(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetScissorRect(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetCullMode(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetMagFilter(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetMinFilter(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetAddressU(TxRenderListData& data, const TxRenderCommand& command) = 0;
    virtual void SetAddressV(TxRenderListData& data, const TxRenderCommand& command) = 0;
    // A back-end without the copy ignores it; one with it says so, and the
    // recording side then asks for the copy instead of drawing the target.
    virtual void CopyToWindow(TxRenderListData&, const TxRenderCommand&) {}
    virtual bool CopiesToWindow() const { return false; }
    // Processors that can draw a frame straight into the window, top row
    // first (SetWindowRows, CopyFromWindow), answer true; the others ignore
    // both commands.
    virtual bool DrawsIntoWindow() const { return false; }
    virtual void SetWindowRows(TxRenderListData&, const TxRenderCommand&) {}
    virtual void CopyFromWindow(TxRenderListData&, const TxRenderCommand&) {}

protected:
    // The resource entry a command's w1 (low half) names; null when absent.
    static TxResource* ResourceAt(TxRenderListData& data, uint32_t index);
    TxPointer<TxRenderListProcessor> Self();
    // A back-end that applies bindings at its draws marks them applied.
    void ClearTextureChanged() { textureChanged_ = 0; }
    void ClearBindingChanges()
    {
        vertexBufferChanged_ = 0;
        indexBufferChanged_ = 0;
        shaderProgramChanged_ = 0;
    }

private:
    // Holds the running context's display connection (kept until let go);
    // false over a lost display.
    bool HoldDisplay();
    void LetDisplayGo();
    void DisplayCommand(const TxRenderCommand& command);
    void RunNested(TxRenderListData& data, const TxRenderCommand& command);
    void BindRenderTarget(TxRenderListData& data, const TxRenderCommand& command);
    void BindTexture(TxRenderListData& data, const TxRenderCommand& command);
    void BindVertexBuffer(TxRenderListData& data, const TxRenderCommand& command);
    void BindIndexBuffer(TxRenderListData& data, const TxRenderCommand& command);
    void BindShaderProgram(TxRenderListData& data, const TxRenderCommand& command);
    void BindConstantsBuffer(TxRenderListData& data, const TxRenderCommand& command);
    void UploadVertices(TxRenderListData& data, const TxRenderCommand& command);
    void UploadIndices(TxRenderListData& data, const TxRenderCommand& command);
    void UploadTexture(TxRenderListData& data, const TxRenderCommand& command);
    void UploadUniforms(TxRenderListData& data, const TxRenderCommand& command);
    void RunCallback(TxRenderListData& data, const TxRenderCommand& command);
    void RestoreBindings(uint32_t kindMask);
    void RebindVertexBuffer();
    void RebindIndexBuffer();
    void RestoreStage0();
    // The fragment report's name of a draw: program, texture, blend, target.
    std::string DrawLabel();
    void NoteBlend(const TxRenderCommand& command);
    // The pieces the list gives for the draw, cut to the scissor rectangle
    // set while the test is on, empty ones dropped; false when the draw has
    // none, or the rectangle to put back after them is not known.
    bool PiecesLeft(const TxRenderListData& data, const TxRenderCommand& command, TxDrawPieces& left) const;
    // Draws once under each piece's scissor rectangle, then puts the
    // scissor state back.
    void DrawInPieces(TxRenderListData& data, const TxRenderCommand& command, const TxDrawPieces& pieces);
    // A draw command: whole, in its pieces, or left out when none is left.
    void DrawCommand(TxRenderListData& data, const TxRenderCommand& command);
    void Draw(TxRenderListData& data, const TxRenderCommand& command);

    // A changed mark is set by the bind that changes the bound object and
    // kept until the back-end applies the bindings at a draw (and clears the
    // marks): binding the object again, after a draw left out or no draw at
    // all, does not hide that the back-end still holds the one before. All
    // are set at the start, so the first draw applies every binding.
    uint32_t textureChanged_ = 0xFFFFFFFFu;
    uint32_t vertexBufferChanged_ = 1;
    uint32_t indexBufferChanged_ = 1;
    uint32_t shaderProgramChanged_ = 1;
    // Constants are applied when their buffer is bound: this only tells
    // whether the last bind changed the buffer.
    uint32_t constantsChanged_ = 1;
    TxPointer<TxPlatformResourceTexture2d> boundTextures_[kTextureStages];
    TxPointer<TxPlatformResourceVertexBufferBase> boundVertexBuffer_;
    TxPointer<TxPlatformResourceIndexBufferBase> boundIndexBuffer_;
    TxPointer<TxPlatformResourceShaderProgram> boundShaderProgram_;
    TxPointer<TxPlatformResourceTexture2d> boundRenderTarget_;
    TxPointer<TxPlatformResourceConstantsBuffer> boundConstants_;
    platform::CriticalSection pendingLock_;
    std::vector<TxPlatformResource*> pending_;
    TxRenderContext* running_ = nullptr;
    std::optional<platform::DisplayHold> displayHold_;
    // The fragment report (RK_FRAGMENT_REPORT) and what it names draws by.
    TxFragmentCount fragments_;
    std::string programLabel_;
    std::string textureLabel_;
    std::string targetLabel_ = "window";
    uint32_t blendOn_ = 0;
    uint32_t blendOperation_ = 0;
    uint32_t blendSource_ = 1;
    uint32_t blendDestination_ = 0;
    // The scissor state the list's commands last set.
    uint32_t scissorTest_ = 0;
    bool scissorRectKnown_ = false;
    TxRenderCommand scissorRect_;
};
