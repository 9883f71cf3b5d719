// The runtime's graphics context: everything between a script's draw call
// and the render list the render context executes.
//
// Three threads meet here. The game thread records: every draw and state
// built-in converts its arguments into a command in the 2 MiB command block
// and pushes it on the command list ("Runekiln.CommandList", 8192 entries).
// The "GraphicsCommandThread" executes the commands in order; it alone
// drives the renderer, the primitive renderer and the state stacks, whose
// commands go into the renderer's current render list. At the end of each
// tick the game thread waits until the list has drained, starts the command
// block over and hands the render list to the render context's thread.
//
// It also owns the render context, the default render target the room is
// drawn into, the four state stacks, the base (logical) screen size, the
// display-mode table and the draw switch, and presents the default target
// onto the window.
//
// Without a render back-end (no processor, or no window) the command side
// still runs, and the executors draw nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/core/TxVector.h"
#include "engine/render/TxForwardAllocator.h"
#include "engine/render/TxFrameAllocator.h"
#include "engine/system/TxSingleton.h"
#include "engine/system/TxSystemEvent.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/GraphicsStateStacks.h"
#include "runekiln/lib/graphics/TiledPlane.h"
#include "runekiln/lib/value/GMLValue.h"

class ServiceCommandQueue;
class TxServiceCommandBase;
class TxServiceThread;

class TxRenderList;

namespace gml {

class RunekilnShaderProgram;
class RunekilnVertexBatch;

struct DisplayModeEntry {
    int32_t width = 0;
    int32_t height = 0;
};

class RunekilnGraphics : public TxSingleton<RunekilnGraphics> {
public:
    static constexpr uint32_t kDefaultBaseWidth = 1440;
    static constexpr uint32_t kDefaultBaseHeight = 768;
    static constexpr int32_t kCommandListEntries = 8192;
    static constexpr uint64_t kCommandBlockBytes = 2097152;
    static constexpr uint64_t kRenderBlockBytes = 3145728;
    static constexpr uint32_t kRenderSlices = 3;
    static constexpr size_t kCommandThreadStack = 131072;

    // The render context of the selected back-end, when it has a processor
    // and the display manager has a window.
    RunekilnGraphics();
    // The given render context (empty: none), for a caller that makes its
    // own.
    explicit RunekilnGraphics(const TxPointer<TxRenderContext>& context);
    ~RunekilnGraphics() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Loader stage 5 and its undo.
    static bool CreateInstance();
    static void DestroyInstance();

    // --- game thread ---------------------------------------------------------

    uint32_t BaseWidth() const { return baseWidth_; }
    uint32_t BaseHeight() const { return baseHeight_; }
    void SetBaseSize(uint32_t width, uint32_t height)
    {
        baseWidth_ = width;
        baseHeight_ = height;
    }
    // A point of the window (pixels from its top left) on the base screen:
    // the frame is fitted to the window as the present fits it, the whole
    // frame shown at one scale and centred (a fullscreen mode of another
    // size than the desktop's fills the desktop). Points on the bars lie
    // outside 0..base size.
    void WindowToBase(float& x, float& y) const;
    // The other way: a point of the base screen in the window.
    void BaseToWindow(float& x, float& y) const;
    bool DrawEnabled() const { return drawEnabled_ != 0; }
    void SetDrawEnabled(int32_t enabled) { drawEnabled_ = enabled != 0 ? 1 : 0; }

    // Records the room frame for view 0; other views record nothing.
    void DrawView(int32_t view);

    const std::vector<DisplayModeEntry>& DisplayModes() const { return displayModes_; }
    TxPointer<TxGraphicsContext> GetGraphicsContext() const { return graphicsContext_; }
    TxPointer<TxRenderContext> GetRenderContext() const { return renderContext_; }

    // The four script blend factors (blend-mode values).
    void GetBlendFactors(int32_t out[4]) const;
    void SetBlendFactors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                         int32_t alphaDestination);

    // Records sprite_from_screen_exec (sprite, width, height): the graphics
    // thread copies the current frame into the sprite's texture.
    virtual void RecordSpriteFromScreen(int32_t sprite, int32_t width, int32_t height);

    // Recording: the allocator commands are made in, and the push. A push
    // of null does nothing.
    TxForwardAllocator& CommandAllocator() { return commandAllocator_; }
    void PushCommand(TxServiceCommandBase* command);
    ServiceCommandQueue* CommandList() const { return commandList_.Get(); }
    TxFrameAllocator& CommandFrames() { return commandFrames_; }
    // Blocks until every command pushed so far has run.
    void WaitUntilDrained();
    // Drains the command list and starts the command block over.
    void FinishCommandFrame();
    // The end of a tick: FinishCommandFrame, then the render list is handed
    // to the render context.
    void EndCommandFrame();
    // Waits until the render context has run every list handed to it.
    void WaitRenderIdle();
    // EndCommandFrame, then WaitRenderIdle: what was recorded is drawn
    // before the caller changes the state it drew from.
    void FinishFrame();

    // After loading: the first frame begins and the default target state is
    // pushed (cleared). At shutdown: its state is popped and the frame ended,
    // only when rendering was started (a quit during loading started none).
    void StartRendering();
    void EndRendering();
    bool RenderingStarted() const { return renderingStarted_ != 0; }

    // The window's size changed: a new base size and default target.
    // Runs between ticks, while the command thread is idle.
    void OnGraphicsEvent(const TxSystemEvent* event);
    // The window came back into focus: the mouse is put under the pointer.
    void OnActivated(const TxSystemEvent* event);
    void ComputeBaseSize();
    void CollectDisplayModes();

    // --- graphics command thread ----------------------------------------------

    void StartRenderContext();
    void SetDefaultProjection(int32_t clear);
    // The projection of a whole width x height target (x 0 to width, y 0
    // to height) into matrix. Direct3D targets have their first row at the
    // top, OpenGL ones at the bottom: the OpenGL projection turns y over.
    static void TargetProjection(float width, float height, float matrix[16]);
    void PushTargetState(int32_t x, int32_t y, int32_t width, int32_t height, const TxPointer<TxTexture2d>& target,
                         const float projection[16], int32_t clear, const TxVector4& colour);
    void PopTargetState();
    void PushProjection(const float matrix[16]) { stacks_.PushProjection(matrix); }
    void PushTransform(const float matrix[16]) { stacks_.PushTransform(matrix); }
    void PushViewport(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        stacks_.PushViewport(x, y, width, height);
    }
    void PopProjection() { stacks_.PopProjection(); }
    void PopTransform() { stacks_.PopTransform(); }
    void PopViewport() { stacks_.PopViewport(); }
    void SetProjection(const float matrix[16]) { stacks_.SetTopProjection(matrix); }
    void SetTransform(const float matrix[16]) { stacks_.SetTopTransform(matrix); }
    TxPointer<TxTexture2d> GetTopTarget() const { return stacks_.TopTarget(); }
    const float* GetTopProjection() const { return stacks_.TopProjection(); }
    StackViewport GetTopViewport() const { return stacks_.TopViewport(); }
    int32_t GetTargetWidth() const { return stacks_.TopTargetWidth(); }
    int32_t GetTargetHeight() const { return stacks_.TopTargetHeight(); }
    // A target other than the default one is on top of the stack.
    bool IsTargetOverridden() const;
    GraphicsStateStacks& Stacks() { return stacks_; }
    // The target frames are drawn into; empty while they are drawn straight
    // into the window (DrawsIntoWindow).
    const TxPointer<TxTexture2d>& GetDefaultTarget() const { return defaultTarget_; }
    // Frames go straight into the window, top row first, with no copy at
    // the present: the back-end can, and the window shows the frame at its
    // own size (not letterboxed).
    bool DrawsIntoWindow() const { return drawsIntoWindow_; }
    // The picture tiled draws use (graphics command thread).
    TiledPlane& GetTiledPlane() { return tiledPlane_; }

    // The sprite manager's batch is drawn before any state change.
    static void FlushSpriteBatch();
    // Executor of the present command (the argument is not used).
    static void PresentFrame(int32_t unused);
    void Present();
    // What is drawn over each frame presented to the window (graphics
    // command thread): the program's overlay, set by the program that runs
    // the loop; none when null.
    static void SetPresentOverlay(void (*overlay)());
    // Draws the default target onto the destination (empty: the back
    // buffer), with the overlay when it is the window, and hands the list
    // over.
    void PresentToWindow(const TxPointer<TxTexture2d>& destination, int32_t clear);
    // Records the present program's texel and pixel offsets for a window
    // of the size, on programs that have them.
    void RecordPresentOffsets(TxRenderList& list, int32_t width, int32_t height);
    // Ends the render context's frame (when one was started) and moves the
    // render-side memory to its next slice.
    void EndRenderFrame();
    void ApplyDisplayMode(uint32_t width, uint32_t height, int32_t a, int32_t b, int32_t c);
    // Render-side frame memory: vertex streams of the primitive renderer
    // and the sprite batch. What does not fit a slice goes to an overflow
    // block, freed when that slice is used again.
    TxForwardAllocator* RenderAllocator() { return &renderAllocator_; }
    TxFrameAllocator& RenderFrames() { return renderFrames_; }
    // Moves the render-side memory to its next slice and frees the overflow
    // blocks that slice had (part of EndRenderFrame).
    void NextRenderSlice();
    size_t OverflowBlockCount() const;
    // Frames ended (each one present of the window) since construction; any
    // thread may read it.
    uint64_t PresentedFrames() const { return presentedFrames_.load(std::memory_order_relaxed); }

private:
    void Construct(const TxPointer<TxRenderContext>& context);
    // The frame can be drawn straight into the window (DrawsIntoWindow) at
    // the present base size.
    bool FrameFitsWindow() const;
    // How the base screen lies in the window: its scale and the bars left
    // and above; false without a window or a base size.
    bool FrameInWindow(float& scale, float& left, float& top) const;
    static void* CommandBlockFull(void* self, size_t size);
    static void* RenderSliceFull(void* self, size_t size);
    void ReleaseOverflow(uint32_t slice);
    // Game thread: a member command without arguments.
    void RecordGraphicsVoid(void (RunekilnGraphics::*function)());
    void BeginRenderingCommand();
    void EndRenderingCommand();

    TxPointer<TxGraphicsContext> graphicsContext_;
    TxPointer<TxTexture2d> defaultTarget_;
    bool drawsIntoWindow_ = false;
    TiledPlane tiledPlane_;
    TxPointer<TxRenderContext> renderContext_;
    TxPointer<RunekilnVertexBatch> presentQuad_;
    uint32_t baseWidth_ = kDefaultBaseWidth;
    uint32_t baseHeight_ = kDefaultBaseHeight;
    TxPointer<RunekilnShaderProgram> presentProgram_;
    int32_t drawEnabled_ = 1;
    GraphicsStateStacks stacks_;
    TxPointer<ServiceCommandQueue> commandList_;
    std::unique_ptr<uint8_t[]> commandBlock_;
    TxFrameAllocator commandFrames_;
    TxForwardAllocator commandAllocator_;
    std::unique_ptr<TxServiceThread> commandThread_;
    std::unique_ptr<uint8_t[]> renderBlock_;
    TxFrameAllocator renderFrames_;
    TxForwardAllocator renderAllocator_;
    std::vector<std::vector<void*>> overflow_;
    std::vector<DisplayModeEntry> displayModes_;
    bool listening_ = false;
    // Game thread: StartRendering ran and EndRendering has not.
    int32_t renderingStarted_ = 0;
    // Command thread: the render context's frame has begun and not ended.
    int32_t frameStarted_ = 0;
    std::atomic<uint64_t> presentedFrames_{0};
    // Normal blending (source alpha, inverse source alpha) for colour and
    // alpha, as blend-mode values.
    int32_t blend_[4] = {8, 9, 8, 9};
};

// The script-facing operations of the graphics context. Without one they
// read the defaults and change nothing.
uint32_t graphics_base_width();
uint32_t graphics_base_height();
// Blocks until the graphics command thread has run every command pushed so
// far, when there is a graphics context: before what those commands use
// (managers, rooms' surfaces) goes.
void wait_for_graphics_commands();
GMLValue* screen_base_width(GMLValue* result);
GMLValue* screen_base_height(GMLValue* result);
// Automatic drawing on (value > 0) or off.
void graphics_set_draw_enabled(const GMLValue* value);
void get_blend_factors(int32_t out[4]);
// Stores the four blend-mode values and records the blend change.
void set_blend_factors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource, int32_t alphaDestination);

GMLValue* display_mode_count(GMLValue* result);
// The entry's width or height; 0 outside the table.
GMLValue* display_mode_width(GMLValue* result, const GMLValue* index);
GMLValue* display_mode_height(GMLValue* result, const GMLValue* index);

}  // namespace gml
