#include "runekiln/lib/graphics/RunekilnGraphics.h"

#include <algorithm>

#include <cstring>

#include "engine/core/TxAllocator.h"
#include "engine/core/TxMatrix.h"
#include "engine/graphics/TxDesktopRect.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxServiceThread.h"
#include "engine/render/TxTexture2d.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxDisplayManager.h"
#include "engine/system/TxSystemManager.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/RunekilnShaderProgram.h"
#include "runekiln/lib/graphics/RunekilnVertexBatch.h"
#include "runekiln/lib/resources/SpriteCopyExecutors.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

void (*g_presentOverlay)() = nullptr;

// The render context of the selected back-end, when it has a processor and
// there is a window to draw into.
TxPointer<TxRenderContext> MakeRenderContext()
{
    TxPointer<TxRenderListProcessor> processor = TxRenderListProcessor::Create();
    TxDisplayManager* displays = TxDisplayManager::Instance();
    if (!processor || displays == nullptr || !displays->GetContext(0)) return TxPointer<TxRenderContext>();
    TxPointer<TxRenderContext> context(new TxRenderContext(1, processor));
    context->Initialise();
    return context;
}

struct DesktopSize {
    int32_t width;
    int32_t height;
};

DesktopSize Desktop()
{
    const TxRect rect = TxGetDesktopRect();
    return DesktopSize{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

RunekilnGraphics::RunekilnGraphics() : RunekilnGraphics(MakeRenderContext()) {}

RunekilnGraphics::RunekilnGraphics(const TxPointer<TxRenderContext>& context)
    : commandBlock_(new uint8_t[kCommandBlockBytes]),
      commandFrames_(commandBlock_.get(), kCommandBlockBytes, 1),
      commandAllocator_(&commandFrames_, &RunekilnGraphics::CommandBlockFull, this),
      renderBlock_(new uint8_t[kRenderBlockBytes]),
      renderFrames_(renderBlock_.get(), kRenderBlockBytes, kRenderSlices),
      renderAllocator_(&renderFrames_, &RunekilnGraphics::RenderSliceFull, this),
      overflow_(kRenderSlices)
{
    commandList_ =
        TxPointer<ServiceCommandQueue>(new ServiceCommandQueue(TxString("Runekiln.CommandList"), kCommandListEntries));
    commandThread_ =
        std::make_unique<TxServiceThread>(commandList_, kCommandThreadStack, TxString("GraphicsCommandThread"));
    Construct(context);
}

bool RunekilnGraphics::CreateInstance() { return Create(); }

void RunekilnGraphics::DestroyInstance() { Destroy(); }

void RunekilnGraphics::Construct(const TxPointer<TxRenderContext>& context)
{
    renderContext_ = context;
    if (renderContext_) renderContext_->MakeCurrent();
    if (renderContext_) graphicsContext_ = renderContext_->GetGraphicsContext();
    if (!graphicsContext_) {
        if (TxDisplayManager* displays = TxDisplayManager::Instance()) graphicsContext_ = displays->GetContext(0);
    }
    presentQuad_ = TxPointer<RunekilnVertexBatch>(new RunekilnVertexBatch());
    if (renderContext_) BrasswingRenderer::Create(renderContext_);
    ComputeBaseSize();
    if (TxSystemManager* system = TxSystemManager::Instance()) {
        system->GetChannel(TxSystemManager::kChannelDisplayChanged)
            .AddListener(this, &RunekilnGraphics::OnGraphicsEvent);
        system->GetChannel(TxSystemManager::kChannelActivated).AddListener(this, &RunekilnGraphics::OnActivated);
        listening_ = true;
    }
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) {
        renderer->SetCullMode(kTxCullNone);
        renderer->SetBlendEnable(1);
        renderer->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                                  kTxBlendInverseSourceAlpha);
        renderer->SetDepthTest(0);
        presentProgram_ = renderer->GetShaderProgram(kProgramDefault);
    }
    CollectDisplayModes();
}

RunekilnGraphics::~RunekilnGraphics()
{
    if (listening_) {
        if (TxSystemManager* system = TxSystemManager::Instance()) {
            system->GetChannel(TxSystemManager::kChannelDisplayChanged)
                .RemoveListener(this, &RunekilnGraphics::OnGraphicsEvent);
            system->GetChannel(TxSystemManager::kChannelActivated).RemoveListener(this, &RunekilnGraphics::OnActivated);
        }
    }
    // The command thread ends first: nothing may run an executor while the
    // renderer goes. The commands it leaves are released while their block
    // still exists.
    if (commandThread_) commandThread_->Join();
    commandThread_.reset();
    commandList_.Release();
    // GPU objects go back while the render context can still destroy them:
    // the last handles to the default target are the stacks', the present
    // quad's and this object's own.
    stacks_.Clear();
    presentProgram_.Release();
    presentQuad_.Release();
    tiledPlane_.Release();
    defaultTarget_.Release();
    BrasswingRenderer::Destroy();
    if (renderContext_) {
        TxPointer<TxRenderContext> current;
        GetCurrentRenderContext(current);
        if (current.Get() == renderContext_.Get()) TxRenderContext::ClearCurrent();
        renderContext_->WaitIdle();
    }
    displayModes_.clear();
    renderContext_.Release();
    graphicsContext_.Release();
    for (uint32_t slice = 0; slice < overflow_.size(); ++slice) ReleaseOverflow(slice);
}

// --- memory --------------------------------------------------------------------------

void* RunekilnGraphics::CommandBlockFull(void* self, size_t size)
{
    auto* graphics = static_cast<RunekilnGraphics*>(self);
    ServiceCommandQueue* list = graphics->commandList_.Get();
    // A closed list runs nothing more: its commands keep their memory.
    if (list == nullptr || list->IsClosed()) return nullptr;
    // Every command in the block must have run before it is reused.
    list->WaitUntilDrained();
    if (list->IsClosed()) return nullptr;
    graphics->commandFrames_.NextFrame();
    return graphics->commandFrames_.Allocate(size);
}

void* RunekilnGraphics::RenderSliceFull(void* self, size_t size)
{
    auto* graphics = static_cast<RunekilnGraphics*>(self);
    void* block = TxAllocator<1>::Allocate(size);
    if (block != nullptr) graphics->overflow_[graphics->renderFrames_.GetSliceIndex()].push_back(block);
    return block;
}

void RunekilnGraphics::ReleaseOverflow(uint32_t slice)
{
    if (slice >= overflow_.size()) return;
    for (void* block : overflow_[slice]) TxAllocator<1>::Free(block);
    overflow_[slice].clear();
}

size_t RunekilnGraphics::OverflowBlockCount() const
{
    size_t count = 0;
    for (const std::vector<void*>& blocks : overflow_) count += blocks.size();
    return count;
}

// --- recording and the tick's hand-over ----------------------------------------------------

void RunekilnGraphics::PushCommand(TxServiceCommandBase* command)
{
    if (command != nullptr) commandList_->Push(command);
}

void RunekilnGraphics::WaitUntilDrained()
{
    if (commandList_) commandList_->WaitUntilDrained();
}

void wait_for_graphics_commands()
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->WaitUntilDrained();
}

void RunekilnGraphics::FinishCommandFrame()
{
    if (!commandList_ || commandList_->IsClosed()) return;
    commandList_->WaitUntilDrained();
    commandFrames_.NextFrame();
}

void RunekilnGraphics::EndCommandFrame()
{
    FinishCommandFrame();
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->SubmitRenderList();
}

void RunekilnGraphics::WaitRenderIdle()
{
    if (renderContext_) renderContext_->WaitIdle();
}

void RunekilnGraphics::SetPresentOverlay(void (*overlay)()) { g_presentOverlay = overlay; }

void RunekilnGraphics::FinishFrame()
{
    EndCommandFrame();
    WaitRenderIdle();
}

void RunekilnGraphics::RecordGraphicsVoid(void (RunekilnGraphics::*function)())
{
    record_member_command(this, function);
}

void RunekilnGraphics::StartRendering()
{
    if (renderingStarted_ != 0) return;
    renderingStarted_ = 1;
    RecordGraphicsVoid(&RunekilnGraphics::BeginRenderingCommand);
}

void RunekilnGraphics::EndRendering()
{
    if (renderingStarted_ == 0) return;
    renderingStarted_ = 0;
    RecordGraphicsVoid(&RunekilnGraphics::EndRenderingCommand);
    WaitUntilDrained();
}

void RunekilnGraphics::BeginRenderingCommand()
{
    StartRenderContext();
    SetDefaultProjection(1);
}

void RunekilnGraphics::EndRenderingCommand()
{
    PopTargetState();
    EndRenderFrame();
}

// --- base size, display modes, window changes ------------------------------------------------

void RunekilnGraphics::ComputeBaseSize()
{
    if (graphicsContext_) {
        const int32_t w = graphicsContext_->GetWidth();
        const int32_t h = graphicsContext_->GetHeight();
        if (w > 0 && h > 0) {
            const DesktopSize desktop = Desktop();
            if (graphicsContext_->GetMode() != 1 || desktop.width <= 0 || desktop.height <= 0) {
                baseWidth_ = static_cast<uint32_t>(w);
                baseHeight_ = static_cast<uint32_t>(h);
            } else {
                const float aspect = static_cast<float>(desktop.width) / static_cast<float>(desktop.height);
                if (static_cast<float>(w) / static_cast<float>(h) == aspect) {
                    baseWidth_ = static_cast<uint32_t>(w);
                    baseHeight_ = static_cast<uint32_t>(h);
                } else {
                    baseWidth_ = static_cast<uint32_t>(w);
                    baseHeight_ = static_cast<uint32_t>(truncate_to_int32(static_cast<float>(w) / aspect));
                    graphicsContext_->SetSize(static_cast<int32_t>(baseWidth_), static_cast<int32_t>(baseHeight_));
                }
            }
        }
    }
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (renderer == nullptr) return;
    drawsIntoWindow_ = FrameFitsWindow();
    if (drawsIntoWindow_) defaultTarget_.Release();
    else {
        defaultTarget_ =
            renderer->CreateRenderTarget(static_cast<int32_t>(baseWidth_), static_cast<int32_t>(baseHeight_));
        if (defaultTarget_) defaultTarget_->SetLabel("frame");
    }
}

bool RunekilnGraphics::FrameFitsWindow() const
{
    // A frame target costs a full-screen copy at every present (on a
    // software renderer, the largest part of a simple frame): where the
    // back-end can draw into the window top row first, and the present
    // would copy the frame into it pixel for pixel
    // (window, and a letterboxed present's desktop, of the frame's size),
    // the frame goes there instead.
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    const TxPointer<TxRenderContext> context = renderer ? renderer->GetRenderContext() : TxPointer<TxRenderContext>();
    const TxPointer<TxRenderListProcessor> processor =
        context ? context->GetProcessor() : TxPointer<TxRenderListProcessor>();
    if (!processor || !processor->DrawsIntoWindow() || !graphicsContext_) return false;
    const auto frameSized = [this](int32_t width, int32_t height) {
        return static_cast<uint32_t>(width) == baseWidth_ && static_cast<uint32_t>(height) == baseHeight_;
    };
    const DesktopSize desktop = Desktop();
    return frameSized(graphicsContext_->GetWidth(), graphicsContext_->GetHeight()) &&
           (graphicsContext_->GetMode() != 1 || frameSized(desktop.width, desktop.height));
}

bool RunekilnGraphics::FrameInWindow(float& scale, float& left, float& top) const
{
    if (!graphicsContext_ || baseWidth_ == 0 || baseHeight_ == 0) return false;
    // A fullscreen window covers the desktop, whatever the mode's size.
    const DesktopSize desktop = Desktop();
    const bool fullscreen = graphicsContext_->GetMode() != 0 && desktop.width > 0 && desktop.height > 0;
    const float windowWidth = static_cast<float>(fullscreen ? desktop.width : graphicsContext_->GetWidth());
    const float windowHeight = static_cast<float>(fullscreen ? desktop.height : graphicsContext_->GetHeight());
    if (windowWidth <= 0.0f || windowHeight <= 0.0f) return false;
    const float baseWidth = static_cast<float>(baseWidth_);
    const float baseHeight = static_cast<float>(baseHeight_);
    scale = std::min(windowWidth / baseWidth, windowHeight / baseHeight);
    left = (windowWidth - baseWidth * scale) * 0.5f;
    top = (windowHeight - baseHeight * scale) * 0.5f;
    return true;
}

void RunekilnGraphics::WindowToBase(float& x, float& y) const
{
    float scale = 1.0f, left = 0.0f, top = 0.0f;
    if (!FrameInWindow(scale, left, top)) return;
    x = (x - left) / scale;
    y = (y - top) / scale;
}

void RunekilnGraphics::BaseToWindow(float& x, float& y) const
{
    float scale = 1.0f, left = 0.0f, top = 0.0f;
    if (!FrameInWindow(scale, left, top)) return;
    x = x * scale + left;
    y = y * scale + top;
}

void RunekilnGraphics::CollectDisplayModes()
{
    displayModes_.clear();
    const DesktopSize desktop = Desktop();
    const float aspect =
        desktop.height > 0 ? static_cast<float>(desktop.width) / static_cast<float>(desktop.height) : 0.0f;
    const int32_t count = graphicsContext_ ? graphicsContext_->GetDisplayModeCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t width = graphicsContext_->GetDisplayMode(i).width;
        bool known = false;
        for (const DisplayModeEntry& entry : displayModes_) known = known || entry.width == width;
        if (known || width > desktop.width) continue;
        const int32_t height = aspect > 0.0f ? truncate_to_int32(static_cast<float>(width) / aspect) : 0;
        displayModes_.push_back(DisplayModeEntry{width, height});
    }
    if (displayModes_.empty()) displayModes_.push_back(DisplayModeEntry{desktop.width, desktop.height});
}

void RunekilnGraphics::OnGraphicsEvent(const TxSystemEvent*)
{
    if (!graphicsContext_) return;
    // The base size, the default target and the target stack belong to the
    // command thread; it must have nothing left to run.
    WaitUntilDrained();
    if (static_cast<uint32_t>(graphicsContext_->GetWidth()) != baseWidth_ ||
        static_cast<uint32_t>(graphicsContext_->GetHeight()) != baseHeight_ || FrameFitsWindow() != drawsIntoWindow_) {
        ComputeBaseSize();
        stacks_.PopTarget();
        stacks_.PushTarget(defaultTarget_);
    }
    // The window's pixels lie elsewhere on the frame now.
    if (InputManager* input = InputManager::Instance()) input->FollowPointer();
}

void RunekilnGraphics::OnActivated(const TxSystemEvent*)
{
    // The pointer may have moved anywhere while the window was away.
    if (InputManager* input = InputManager::Instance()) input->FollowPointer();
}

// --- game-thread built-ins of the context ------------------------------------------------------

void RunekilnGraphics::DrawView(int32_t view)
{
    if (view != 0) return;
    DrawRoomFrame(0);
}

void RunekilnGraphics::GetBlendFactors(int32_t out[4]) const
{
    for (int i = 0; i < 4; ++i) out[i] = blend_[i];
}

void RunekilnGraphics::SetBlendFactors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                                       int32_t alphaDestination)
{
    blend_[0] = colourSource;
    blend_[1] = colourDestination;
    blend_[2] = alphaSource;
    blend_[3] = alphaDestination;
}

void RunekilnGraphics::RecordSpriteFromScreen(int32_t sprite, int32_t width, int32_t height)
{
    record_frame_command(&sprite_from_screen_exec, sprite, width, height);
}

// --- graphics command thread ------------------------------------------------------------------------

void RunekilnGraphics::FlushSpriteBatch()
{
    // A headless runtime may run without sprites: no batch to draw.
    if (SpriteManager* sprites = SpriteManager::Instance()) sprites->Flush();
}

void RunekilnGraphics::StartRenderContext()
{
    if (!renderContext_ || frameStarted_ != 0) return;
    renderContext_->Start();
    frameStarted_ = 1;
}

void RunekilnGraphics::EndRenderFrame()
{
    // A frame that never began is not ended: that would let the recording
    // side run a frame further ahead for good.
    if (!renderContext_ || frameStarted_ == 0) return;
    // The frame's end shows the window: what is drawn into it is read.
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->Covered().Closed();
    renderContext_->EndFrame();
    frameStarted_ = 0;
    presentedFrames_.fetch_add(1, std::memory_order_relaxed);
    NextRenderSlice();
}

void RunekilnGraphics::NextRenderSlice()
{
    renderFrames_.NextFrame();
    // The slice now entered was last used three frames ago; the lists that
    // read it, and its overflow blocks, have run.
    ReleaseOverflow(renderFrames_.GetSliceIndex());
}

void RunekilnGraphics::SetDefaultProjection(int32_t clear)
{
    int32_t width = static_cast<int32_t>(baseWidth_);
    int32_t height = static_cast<int32_t>(baseHeight_);
    if (!drawsIntoWindow_) {
        width = GetLoadedTextureWidth(defaultTarget_);
        height = GetLoadedTextureHeight(defaultTarget_);
    }
    // The window takes the frame as a target would, or keeps its own rows
    // for the present's copy.
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) {
        // The window's rows may be counted another way from here: boxes of
        // it taken before do not meet those taken after.
        renderer->Covered().Closed();
        renderer->List().SetWindowRows(drawsIntoWindow_ ? baseHeight_ : 0u);
    }
    float matrix[16];
    TargetProjection(static_cast<float>(width), static_cast<float>(height), matrix);
    PushTargetState(0, 0, width, height, defaultTarget_, matrix, clear, TxVector4{0.0f, 0.0f, 0.0f, 1.0f});
}

void RunekilnGraphics::TargetProjection(float width, float height, float matrix[16])
{
    const TxMatrix4 projection = TxUseDirect3D() != 0
                                     ? TxMatrix4::Orthographic(0.0f, 0.0f, width, height, -100.0f, 100.0f)
                                     : TxMatrix4::Orthographic(0.0f, height, width, 0.0f, -100.0f, 100.0f);
    std::memcpy(matrix, projection.rows, 16 * sizeof(float));
}

void RunekilnGraphics::PushTargetState(int32_t x, int32_t y, int32_t width, int32_t height,
                                       const TxPointer<TxTexture2d>& target, const float projection[16], int32_t clear,
                                       const TxVector4& colour)
{
    FlushSpriteBatch();
    stacks_.PushTarget(target);
    stacks_.PushProjection(projection);
    stacks_.PushTransform(kIdentityMatrix);
    stacks_.PushViewport(x, y, width, height);
    if (clear != 0) {
        if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->Clear(kTxClearColour, colour);
    }
}

void RunekilnGraphics::PopTargetState()
{
    FlushSpriteBatch();
    stacks_.PopTarget();
    stacks_.PopViewport();
    stacks_.PopProjection();
    stacks_.PopTransform();
}

bool RunekilnGraphics::IsTargetOverridden() const
{
    return stacks_.TargetDepth() != 0 && stacks_.TopTarget().Get() != defaultTarget_.Get();
}

void RunekilnGraphics::PresentFrame(int32_t)
{
    if (RunekilnGraphics* graphics = Instance()) graphics->Present();
}

void RunekilnGraphics::Present()
{
    FlushSpriteBatch();
    if (IsTargetOverridden()) return;
    float kept[16];
    std::memcpy(kept, stacks_.TopProjection(), sizeof kept);
    PopTargetState();
    PresentToWindow(TxPointer<TxTexture2d>(), 0);
    EndRenderFrame();
    StartRenderContext();
    SetDefaultProjection(0);
    SetProjection(kept);
}

void RunekilnGraphics::RecordPresentOffsets(TxRenderList& list, int32_t width, int32_t height)
{
    // Direct3D keeps shader constants in registers every program shares:
    // an offset the present program is not given reads whatever the last
    // program put in its register (a circle's centre, say, which moves the
    // picture off the target). Its offsets are set as for everything drawn
    // into the window: no texel offset, half a pixel toward the top left.
    if (!presentProgram_ || width <= 0 || height <= 0) return;
    if (presentProgram_->GetUniformLocation(kUniformTexelOffset) >= 0) {
        const float texel[2] = {0.0f, 0.0f};
        RecordShaderUniform(*presentProgram_, kUniformTexelOffset, texel, 2, list);
    }
    if (presentProgram_->GetUniformLocation(kUniformPixelOffset) >= 0) {
        const float pixel[2] = {-0.5f / static_cast<float>(width), -0.5f / static_cast<float>(height)};
        RecordShaderUniform(*presentProgram_, kUniformPixelOffset, pixel, 2, list);
    }
}

void RunekilnGraphics::PresentToWindow(const TxPointer<TxTexture2d>& destination, int32_t clear)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (renderer == nullptr) return;
    // Drawn straight into the window, the frame needs no copy: the window
    // only turns back to its own rows for the overlay.
    const bool inWindow = drawsIntoWindow_ && !destination;
    if (!inWindow && destination.Get() == defaultTarget_.Get()) return;
    FlushSpriteBatch();
    const TxPointer<TxTexture2d> source = defaultTarget_;
    const int32_t sourceWidth = GetLoadedTextureWidth(source);
    const int32_t sourceHeight = GetLoadedTextureHeight(source);
    int32_t destinationWidth = static_cast<int32_t>(baseWidth_);
    int32_t destinationHeight = static_cast<int32_t>(baseHeight_);
    if (destination) {
        destinationWidth = GetLoadedTextureWidth(destination);
        destinationHeight = GetLoadedTextureHeight(destination);
    }

    VertexBatchQuad quad;
    quad.width = sourceWidth;
    quad.height = sourceHeight;
    const bool letterbox = graphicsContext_ && graphicsContext_->GetMode() == 1;
    int32_t viewportWidth = destinationWidth;
    int32_t viewportHeight = destinationHeight;
    if (letterbox) {
        const DesktopSize desktop = Desktop();
        viewportWidth = desktop.width;
        viewportHeight = desktop.height;
    } else {
        quad.scaleX = sourceWidth > 0 ? static_cast<float>(destinationWidth) / static_cast<float>(sourceWidth) : 1.0f;
        quad.scaleY =
            sourceHeight > 0 ? static_cast<float>(destinationHeight) / static_cast<float>(sourceHeight) : 1.0f;
    }

    renderer->EnsureListRoom();
    const int32_t keptBlend = renderer->GetBlendFlag();
    const int32_t keptDepth = renderer->GetDepthFlag();
    renderer->SetBlendEnable(0);
    renderer->SetDepthTest(0);
    renderer->SetScissorTest(0);

    renderer->SetShaderProgram(presentProgram_);
    renderer->SetTarget(destination);
    renderer->ApplyTarget();
    if (inWindow) {
        renderer->Covered().Closed();
        renderer->List().SetWindowRows(0);
    }
    renderer->SetViewport(0, 0, viewportWidth, viewportHeight);
    if (clear != 0 && !inWindow) renderer->Clear(kTxClearColour, TxVector4{0.0f, 0.0f, 0.0f, 1.0f});
    // Into the window at its own size the target is copied: the same pixels
    // as the drawn quad, without a program run for each of them. OpenGL
    // always copies; Direct3D when its processor can (into the back buffer).
    const TxPointer<TxRenderContext> context = renderer->GetRenderContext();
    const TxPointer<TxRenderListProcessor> processor =
        context ? context->GetProcessor() : TxPointer<TxRenderListProcessor>();
    const bool copies = TxUseDirect3D() == 0 || (processor && processor->CopiesToWindow());
    const bool copy = !inWindow && !destination && copies && sourceWidth > 0 && sourceWidth == viewportWidth &&
                      sourceHeight == viewportHeight;
    if (copy) {
        renderer->Covered().Read(source.Get());
        renderer->List().CopyToWindow(source, static_cast<uint32_t>(sourceWidth), static_cast<uint32_t>(sourceHeight));
    } else if (!inWindow) {
        RecordPresentOffsets(renderer->List(), viewportWidth, viewportHeight);
        presentQuad_->Begin(source, nullptr, nullptr, nullptr);
        presentQuad_->AddQuad(quad);
        presentQuad_->Draw(renderer->List());
    }
    if (!destination && g_presentOverlay) g_presentOverlay();

    renderer->SetBlendEnable(keptBlend);
    renderer->SetDepthTest(keptDepth);
    renderer->SubmitRenderList();
    renderer->ResetBindings();
}

void RunekilnGraphics::ApplyDisplayMode(uint32_t width, uint32_t height, int32_t a, int32_t b, int32_t c)
{
    const uint32_t mode = a != 1 ? 0u : (b != 0 ? 2u : 1u);
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->SetDisplayMode(width, height, mode, c);
}

// --- script-facing functions -----------------------------------------------------------------------------

uint32_t graphics_base_width()
{
    RunekilnGraphics* g = RunekilnGraphics::Instance();
    return g ? g->BaseWidth() : RunekilnGraphics::kDefaultBaseWidth;
}

uint32_t graphics_base_height()
{
    RunekilnGraphics* g = RunekilnGraphics::Instance();
    return g ? g->BaseHeight() : RunekilnGraphics::kDefaultBaseHeight;
}

GMLValue* screen_base_width(GMLValue* result)
{
    return value_init_real(result, static_cast<double>(graphics_base_width()));
}

GMLValue* screen_base_height(GMLValue* result)
{
    return value_init_real(result, static_cast<double>(graphics_base_height()));
}

void graphics_set_draw_enabled(const GMLValue* value)
{
    // A headless runtime has no graphics object: nothing is drawn anyway.
    if (RunekilnGraphics* g = RunekilnGraphics::Instance()) g->SetDrawEnabled(arg_real(value) > 0.0 ? 1 : 0);
}

void get_blend_factors(int32_t out[4])
{
    // Without a graphics object: the default factors.
    if (RunekilnGraphics* g = RunekilnGraphics::Instance()) {
        g->GetBlendFactors(out);
        return;
    }
    out[0] = 8;
    out[1] = 9;
    out[2] = 8;
    out[3] = 9;
}

void set_blend_factors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource, int32_t alphaDestination)
{
    // A headless runtime has no graphics object: nothing is drawn anyway.
    RunekilnGraphics* g = RunekilnGraphics::Instance();
    if (g == nullptr) return;
    g->SetBlendFactors(colourSource, colourDestination, alphaSource, alphaDestination);
    command_push_blend_factors(colourSource, colourDestination, alphaSource, alphaDestination);
}

GMLValue* display_mode_count(GMLValue* result)
{
    RunekilnGraphics* g = RunekilnGraphics::Instance();
    return value_init_real(result, g ? static_cast<double>(g->DisplayModes().size()) : 0.0);
}

namespace {

const DisplayModeEntry* DisplayModeAt(const GMLValue* index)
{
    // A headless runtime has no graphics object: no display modes.
    RunekilnGraphics* g = RunekilnGraphics::Instance();
    if (g == nullptr) return nullptr;
    const int32_t n = arg_int(index);
    if (n < 0 || static_cast<size_t>(n) >= g->DisplayModes().size()) return nullptr;
    return &g->DisplayModes()[static_cast<size_t>(n)];
}

}  // namespace

GMLValue* display_mode_width(GMLValue* result, const GMLValue* index)
{
    const DisplayModeEntry* entry = DisplayModeAt(index);
    return value_init_real(result, entry ? static_cast<double>(entry->width) : 0.0);
}

GMLValue* display_mode_height(GMLValue* result, const GMLValue* index)
{
    const DisplayModeEntry* entry = DisplayModeAt(index);
    return value_init_real(result, entry ? static_cast<double>(entry->height) : 0.0);
}

}  // namespace gml
