/*
 * Replays a recorded render list on the render thread. RunList walks the commands in order and
 * hands them to Execute, which calls a method for each known type; operands are looked up in the
 * list's side tables. The processor remembers what is bound and the scissor and blend state, so
 * that it can put back bindings an upload disturbed and cut a draw into pieces. Platform objects
 * queued for destruction wait in a locked list that is drained when a list starts. The display is
 * held across commands and let go around those that may wait.
 */
#include "engine/render/TxRenderListProcessor.h"

#include "engine/graphics/TxGraphicsContext.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderBackEnd.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxResourceManager.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/system/TxCommandLine.h"
#include "engine/threads/TxThread.h"

#include <GL/glew.h>

#include <algorithm>
#include <string>

namespace {

// The unbinding methods below issue OpenGL calls only when this holds; under Direct3D these
// versions do nothing.
bool UsesOpenGL() { return TxUseDirect3D() == 0; }

// The cast is unchecked, so the caller must have compared GetKind() first. A resource without a
// platform object gives an empty handle.
template <class T>
TxPointer<T> PlatformOf(TxResource& resource)
{
    return TxPointer<T>(static_cast<T*>(resource.GetPlatformObject()));
}

// Bit `kind` of an upload mask.
constexpr uint32_t KindBit(int32_t kind) { return 1u << kind; }

// Commands that may wait for other threads, which may need the display
// connection: they run with it let go.
bool MayWaitForOtherThreads(uint32_t type)
{
    // A type missing from this list runs with the display held. If it then waited for a thread
    // that needs the display, neither could go on, so a new command that can block belongs here.
    switch (type) {
    case kTxRenderCallback:
    case kTxRenderRunList:
    case kTxRenderSetDisplaySize:
    case kTxRenderSetDisplayOutput:
    case kTxRenderSetFullscreen:
    case kTxRenderSetDisplayMode:
        return true;
    default:
        return false;
    }
}

// Frames begin and end even over a lost display (nothing is swapped then):
// the back-end's bookkeeping of frames goes on.
bool IsFrameBoundary(uint32_t type) { return type == kTxRenderBeginFrame || type == kTxRenderEndFrame; }

// The window the context draws into; null when it has none (or no OpenGL
// window).
SDL_Window* DrawnWindowOf(TxRenderContext* context)
{
    if (context == nullptr) return nullptr;
    TxPointer<TxGraphicsContext> graphics = context->GetGraphicsContext();
    const TxDeviceDescription* d = graphics ? graphics->GetDeviceDescription() : nullptr;
    // The window is taken only from a description of the OpenGL kind; with any other kind
    // HoldDisplay gets null.
    return d != nullptr && d->kind == kTxDeviceOpenGL ? d->sdlWindow : nullptr;
}

// The fragment report's name of a texture: its maker's label and its size.
std::string TextureLabel(TxResource& resource)
{
    // The resource must be a texture, as the cast below does not check. An unlabelled render
    // target of 1280 by 720 reads "target 1280x720"; without a platform object there is no size to
    // add.
    std::string label = resource.GetLabel();
    const auto* texture = static_cast<const TxPlatformResourceTexture2d*>(resource.GetPlatformObject());
    if (texture == nullptr) return label.empty() ? "texture" : label;
    if (label.empty()) label = texture->renderTarget != 0 ? "target" : "texture";
    return label + " " + std::to_string(texture->width) + "x" + std::to_string(texture->height);
}

// Indexed by the factor number as the command carries it, so the order must follow those numbers:
// 2 reads srcA and 3 reads 1-srcA.
constexpr const char* kBlendFactorNames[] = {"0",    "1",      "srcA", "1-srcA", "dstA",   "1-dstA",
                                             "srcC", "1-srcC", "dstC", "1-dstC", "srcAsat"};
// Indexed by the blend operation's number; DrawLabel takes names from here only for operations it
// does not spell out as a sum or difference.
constexpr const char* kBlendOperationNames[] = {"+", "min", "max", "dst-src", "src-dst"};

// N is deduced from the array, so the range check follows the table when entries are added. A
// number past the end gives "?" instead of a read outside the table.
template <size_t N>
const char* NameIn(const char* const (&names)[N], uint32_t value)
{
    return value < N ? names[value] : "?";
}

}  // namespace

TxRenderListProcessor::TxRenderListProcessor() = default;

// Keeps a copy of the blend state for DrawLabel alone; the setters called after it in Execute do
// not depend on it. Nothing is noted while the fragment report is off.
void TxRenderListProcessor::NoteBlend(const TxRenderCommand& command)
{
    if (!fragments_.On()) return;
    switch (command.type) {
    case kTxRenderBlendEnable:
        blendOn_ = command.w1 != 0 ? 1 : 0;
        break;
    case kTxRenderBlendOperation:
        blendOperation_ = command.w1;
        break;
    // Both factor commands land here and only their first two words are kept, so the label shows
    // the colour factors and leaves separate alpha factors out.
    default:
        blendSource_ = command.w1;
        blendDestination_ = command.w2;
        break;
    }
}

// Joins program, stage 0 texture, blending and target into one line for the fragment report. With
// blending on, the add operation and factors 2 and 3, the blend part reads "src*srcA +
// dst*1-srcA"; with blending off it is "opaque" whatever the factors are.
std::string TxRenderListProcessor::DrawLabel()
{
    std::string blend = "opaque";
    if (blendOn_ != 0) {
        const char* source = NameIn(kBlendFactorNames, blendSource_);
        const char* destination = NameIn(kBlendFactorNames, blendDestination_);
        switch (blendOperation_) {
        case kTxBlendReverseSubtract:
            blend = std::string("dst*") + destination + " - src*" + source;
            break;
        case kTxBlendSubtract:
            blend = std::string("src*") + source + " - dst*" + destination;
            break;
        case kTxBlendAdd:
            blend = std::string("src*") + source + " + dst*" + destination;
            break;
        // Operations such as min are written as a function of both terms, for example "min(src*1,
        // dst*1)".
        default:
            blend = std::string(NameIn(kBlendOperationNames, blendOperation_)) + "(src*" + source + ", dst*" +
                    destination + ")";
            break;
        }
    }
    // The texture bound at stage 0 names the draw only when its program
    // reads one.
    const std::string texture =
        textureLabel_.empty() || !fragments_.DrawSamples() ? std::string("no texture") : textureLabel_;
    return (programLabel_.empty() ? std::string("no program") : programLabel_) + " | " + texture + " | " + blend +
           " | " + targetLabel_;
}

TxRenderListProcessor::~TxRenderListProcessor() { DestroyPending(); }

// The back-end supplies the concrete processor. The handle is empty when it has no factory, so the
// caller must test it.
TxPointer<TxRenderListProcessor> TxRenderListProcessor::Create()
{
    const TxRenderBackEnd& backEnd = TxGetRenderBackEnd();
    return TxPointer<TxRenderListProcessor>(backEnd.newProcessor ? backEnd.newProcessor() : nullptr);
}

TxPointer<TxRenderListProcessor> TxRenderListProcessor::Self() { return TxPointer<TxRenderListProcessor>(this); }

// Takes ownership: DestroyPending later calls Destroy on the object and deletes it. It must
// therefore be a heap object, not null, and queued only once. The lock lets threads other than the
// render thread queue.
void TxRenderListProcessor::QueueDestroy(TxPlatformResource* resource)
{
    platform::ScopedLock guard(pendingLock_);
    pending_.push_back(resource);
}

void TxRenderListProcessor::DestroyPending()
{
    // Destroying one object may release the last handle of another (a
    // program's stages), which then queues itself: drain until empty.
    for (;;) {
        // The batch is swapped out and destroyed with the lock released, because Destroy may lead
        // back into QueueDestroy, which takes the same lock. Objects queued meanwhile are picked
        // up by the next round.
        std::vector<TxPlatformResource*> taken;
        {
            platform::ScopedLock guard(pendingLock_);
            if (pending_.empty()) return;
            taken.swap(pending_);
        }
        for (TxPlatformResource* resource : taken) {
            resource->Destroy();
            delete resource;
        }
    }
}

// The count is a snapshot; another thread may queue more as soon as the lock is released.
size_t TxRenderListProcessor::GetPendingCount()
{
    platform::ScopedLock guard(pendingLock_);
    return pending_.size();
}

// Drops every binding the processor keeps alive. The drain comes last because releasing a last
// handle may queue the object, and it would otherwise stay in the pending list.
void TxRenderListProcessor::ReleaseAll()
{
    for (auto& texture : boundTextures_) texture.Release();
    boundVertexBuffer_.Release();
    boundIndexBuffer_.Release();
    boundShaderProgram_.Release();
    boundRenderTarget_.Release();
    boundConstants_.Release();
    fragments_.Release();
    DestroyPending();
}

// Returns a borrowed pointer, valid while the binding lasts. A stage out of range and an empty
// stage both give null.
TxPlatformResourceTexture2d* TxRenderListProcessor::GetBoundTexture(uint32_t stage) const
{
    return stage < kTextureStages ? boundTextures_[stage].Get() : nullptr;
}

// Framebuffer 0 is the window's own in OpenGL. boundRenderTarget_ is left as it is, so a caller
// that means to change the binding must release it as well.
void TxRenderListProcessor::BindDefaultRenderTarget()
{
    if (UsesOpenGL()) glBindFramebufferEXT(GL_FRAMEBUFFER, 0);
}

void TxRenderListProcessor::UnbindTexture(uint32_t stage)
{
    if (UsesOpenGL()) UnbindTextureUnit(stage);
}

// In OpenGL each attribute array remembers the buffer it was set up with, so clearing
// GL_ARRAY_BUFFER alone would leave later draws reading the old vertices. The three arrays are
// switched off first for that reason.
void TxRenderListProcessor::UnbindVertexBuffer()
{
    if (!UsesOpenGL()) return;
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void TxRenderListProcessor::UnbindIndexBuffer()
{
    if (UsesOpenGL()) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void TxRenderListProcessor::UnbindShaderProgram()
{
    if (UsesOpenGL()) glUseProgram(0);
}

// Calls itself indirectly for nested lists, through RunNested and the list's Execute. The previous
// context is kept on the stack and put back at the end, so the outer list's later callbacks and
// display commands see their own context again.
void TxRenderListProcessor::RunList(const TxPointer<TxRenderContext>& context, const TxPointer<TxRenderList>& list)
{
    // Done before the null check, so even a call with an empty list frees what was queued.
    DestroyPending();
    if (!list) return;
    TxRenderContext* previous = running_;
    running_ = context.Get();
    TxRenderListData& data = list->GetData();
    // Indexed: a callback may not append, but a nested list must not
    // invalidate this walk either.
    for (size_t i = 0; i < data.commands.size(); ++i) {
        const uint32_t type = data.commands[i].type;
        // With the display lost, a list of begin frame, draw, callback and end frame still runs
        // all but the draw: the callback takes the first branch and the frame boundaries pass the
        // second. Skipped state commands do not reach the remembered state either.
        if (MayWaitForOtherThreads(type)) LetDisplayGo();
        else if (!HoldDisplay() && !IsFrameBoundary(type)) continue;
        Execute(context, data, data.commands[i]);
    }
    // The outermost list lets the display go; a nested one leaves it to it.
    if (previous == nullptr) LetDisplayGo();
    running_ = previous;
}

// The hold is taken once and kept for the following commands, while its usability is asked again
// on every call. It belongs to the window of the context in running_, so running_ must be set
// before.
bool TxRenderListProcessor::HoldDisplay()
{
    if (!displayHold_) displayHold_.emplace(DrawnWindowOf(running_));
    return displayHold_->Usable();
}

// May be called with no hold taken. The next command that needs the display takes a new one
// through HoldDisplay.
void TxRenderListProcessor::LetDisplayGo() { displayHold_.reset(); }

// Only the low 16 bits are the index, since a texture upload packs its data reference into the
// high half: 0x00020005 means resource 5. An index past the table gives null, which the callers
// treat as no resource.
TxResource* TxRenderListProcessor::ResourceAt(TxRenderListData& data, uint32_t index)
{
    const uint32_t entry = TxLow16(index);
    return entry < data.resources.size() ? data.resources[entry].Get() : nullptr;
}

// Picks the method by type. State that later draws need, such as the scissor and blend values, is
// noted here before the setter runs, so code that calls a setter directly leaves the remembered
// state unchanged.
void TxRenderListProcessor::Execute(const TxPointer<TxRenderContext>& context, TxRenderListData& data,
                                    const TxRenderCommand& command)
{
    switch (command.type) {
    case kTxRenderSetDisplaySize:
    case kTxRenderSetDisplayOutput:
    case kTxRenderSetFullscreen:
    case kTxRenderSetDisplayMode:
        DisplayCommand(command);
        break;
    case kTxRenderRunList:
        RunNested(data, command);
        break;
    case kTxRenderBeginFrame:
        BeginFrame(data, command);
        break;
    case kTxRenderEndFrame:
        // The fragment report closes its frame first, while the frame being measured has not yet
        // been ended by the processor.
        fragments_.EndFrame();
        EndFrame(data, command);
        break;
    case kTxRenderSetRenderTarget:
        BindRenderTarget(data, command);
        break;
    case kTxRenderBindTexture:
        BindTexture(data, command);
        break;
    case kTxRenderBindVertexBuffer:
        BindVertexBuffer(data, command);
        break;
    case kTxRenderBindIndexBuffer:
        BindIndexBuffer(data, command);
        break;
    case kTxRenderSetShaderProgram:
        BindShaderProgram(data, command);
        break;
    case kTxRenderSetConstantsBuffer:
        BindConstantsBuffer(data, command);
        break;
    case kTxRenderCallback:
        RunCallback(data, command);
        break;
    case kTxRenderDrawArrays:
    case kTxRenderDrawIndexed:
        DrawCommand(data, command);
        break;
    case kTxRenderBlendEnable:
        NoteBlend(command);
        SetBlendEnable(data, command);
        break;
    case kTxRenderBlendOperation:
        NoteBlend(command);
        SetBlendOperation(data, command);
        break;
    case kTxRenderBlendFactors:
        NoteBlend(command);
        SetBlendFactors(data, command);
        break;
    case kTxRenderColourBlendFactors:
        NoteBlend(command);
        SetColourBlendFactors(data, command);
        break;
    case kTxRenderDepthTest:
        SetDepthTest(data, command);
        break;
    case kTxRenderDepthWrite:
        SetDepthWrite(data, command);
        break;
    case kTxRenderDepthFunction:
        SetDepthFunction(data, command);
        break;
    case kTxRenderStencilTest:
        SetStencilTest(data, command);
        break;
    case kTxRenderStencilFunction:
        SetStencilFunction(data, command);
        break;
    case kTxRenderStencilOperations:
        SetStencilOperations(data, command);
        break;
    case kTxRenderStencilWriteMask:
        SetStencilWriteMask(data, command);
        break;
    case kTxRenderClear:
        Clear(data, command);
        break;
    case kTxRenderViewport:
        SetViewport(data, command);
        break;
    case kTxRenderScissorTest:
        // The switch and the rectangle are remembered because PiecesLeft cuts pieces to them and
        // DrawInPieces puts them back after its own changes.
        scissorTest_ = command.w1 != 0 ? 1 : 0;
        SetScissorTest(data, command);
        break;
    case kTxRenderScissorRect:
        scissorRect_ = command;
        scissorRectKnown_ = true;
        SetScissorRect(data, command);
        break;
    case kTxRenderCullMode:
        SetCullMode(data, command);
        break;
    case kTxRenderUploadVertices:
        UploadVertices(data, command);
        break;
    case kTxRenderUploadIndices:
        UploadIndices(data, command);
        break;
    case kTxRenderUploadTexture:
        UploadTexture(data, command);
        break;
    case kTxRenderSetUniform:
        UploadUniforms(data, command);
        break;
    case kTxRenderMagFilter:
        SetMagFilter(data, command);
        break;
    case kTxRenderMinFilter:
        SetMinFilter(data, command);
        break;
    case kTxRenderAddressU:
        SetAddressU(data, command);
        break;
    case kTxRenderAddressV:
        SetAddressV(data, command);
        break;
    case kTxRenderCopyToWindow:
        CopyToWindow(data, command);
        break;
    case kTxRenderWindowRows:
        SetWindowRows(data, command);
        break;
    case kTxRenderCopyFromWindow:
        CopyFromWindow(data, command);
        break;
    default:
        break;  // 20, 21 and unknown types do nothing
    }
    (void)context;
}

// Every type but DrawArrays counts as indexed, so only the two draw types may be passed in.
void TxRenderListProcessor::Draw(TxRenderListData& data, const TxRenderCommand& command)
{
    if (command.type == kTxRenderDrawArrays) DrawArrays(data, command);
    else DrawIndexed(data, command);
}

// False means the draw has no usable pieces and is drawn whole. True means only the rectangles in
// `left` may be drawn, and with a count of 0 nothing at all.
bool TxRenderListProcessor::PiecesLeft(const TxRenderListData& data, const TxRenderCommand& command,
                                       TxDrawPieces& left) const
{
    if (data.drawPieces.empty() || data.commands.empty()) return false;
    const TxRenderCommand* first = data.commands.data();
    // Pieces are stored by command index, and the index comes from the command's address. The
    // argument must thus be the element in the list's own table; a copy has no index and is drawn
    // whole.
    if (&command < first || &command >= first + data.commands.size()) return false;
    const auto found = data.drawPieces.find(static_cast<uint32_t>(&command - first));
    if (found == data.drawPieces.end()) return false;
    // Without a known rectangle DrawInPieces would have nothing to restore afterwards, so the draw
    // is left whole.
    if (!scissorRectKnown_) return false;
    // The rectangle's words hold floats; converting to whole pixels cuts the fraction, so 10.75
    // becomes 10.
    const auto word = [](uint32_t w) { return static_cast<int32_t>(TxWordFloat(w)); };
    const int32_t keptX = word(scissorRect_.w1), keptY = word(scissorRect_.w2);
    const int32_t keptRight = keptX + word(scissorRect_.w3), keptBottom = keptY + word(scissorRect_.w4);
    left.count = 0;
    const TxDrawPieces& pieces = found->second;
    for (uint32_t i = 0; i < pieces.count; ++i) {
        const TxPixelRect& piece = pieces.rects[i];
        int32_t x0 = piece.x, y0 = piece.y, x1 = piece.x + piece.width, y1 = piece.y + piece.height;
        // The list's own scissor still counts while its test is on. A kept rectangle of 100 by 50
        // at 0,0 and a piece of 40 by 20 at 80,10 leave 20 by 20 at 80,10. With the test off the
        // piece stays whole.
        if (scissorTest_ != 0) {
            x0 = std::max(x0, keptX);
            y0 = std::max(y0, keptY);
            x1 = std::min(x1, keptRight);
            y1 = std::min(y1, keptBottom);
        }
        // A piece entirely outside the kept rectangle ends up with no width or height and is
        // dropped, so `left` may hold fewer pieces than were stored, even none.
        if (x0 >= x1 || y0 >= y1) continue;
        left.rects[left.count++] = TxPixelRect{x0, y0, x1 - x0, y1 - y0};
    }
    return true;
}

// Repeats the same draw once for each piece with the scissor set to it. The setters are called
// directly and not through Execute, so scissorRect_ and scissorTest_ still hold the list's values
// when they are restored.
void TxRenderListProcessor::DrawInPieces(TxRenderListData& data, const TxRenderCommand& command,
                                         const TxDrawPieces& pieces)
{
    const TxRenderCommand kept = scissorRect_;
    for (uint32_t i = 0; i < pieces.count; ++i) {
        const TxPixelRect& piece = pieces.rects[i];
        const TxRenderCommand rect{
            kTxRenderScissorRect, TxFloatWord(static_cast<float>(piece.x)), TxFloatWord(static_cast<float>(piece.y)),
            TxFloatWord(static_cast<float>(piece.width)), TxFloatWord(static_cast<float>(piece.height))};
        SetScissorRect(data, rect);
        // The test is switched on once, after the first rectangle is in place, and only if the
        // list had it off; the end of the method switches it off under the same condition.
        if (i == 0 && scissorTest_ == 0) SetScissorTest(data, TxRenderCommand{kTxRenderScissorTest, 1});
        Draw(data, command);
    }
    SetScissorRect(data, kept);
    if (scissorTest_ == 0) SetScissorTest(data, TxRenderCommand{kTxRenderScissorTest, 0});
}

void TxRenderListProcessor::DrawCommand(TxRenderListData& data, const TxRenderCommand& command)
{
    TxDrawPieces pieces;
    const bool cut = PiecesLeft(data, command, pieces);
    // Wholly hidden by later draws: left out, and no state is touched for
    // it. What was bound or set before it stays marked for the next draw.
    if (cut && pieces.count == 0) return;
    // Begin and end enclose all pieces, so the report sees one draw however many parts it is cut
    // into. The label is built only when the report is on, which spares the string work otherwise.
    fragments_.BeginDraw();
    if (cut) DrawInPieces(data, command, pieces);
    else Draw(data, command);
    if (fragments_.On()) fragments_.EndDraw(DrawLabel());
}

// Passes the command on as a request to the context's graphics object; without a running context
// or graphics object it is dropped. Go by the calls for the meaning of the words: the fullscreen
// type carries the vsync flag, and the display output type a window mode.
void TxRenderListProcessor::DisplayCommand(const TxRenderCommand& command)
{
    if (running_ == nullptr) return;
    TxPointer<TxGraphicsContext> graphics = running_->GetGraphicsContext();
    if (!graphics) return;
    switch (command.type) {
    case kTxRenderSetDisplaySize:
        graphics->RequestSize(static_cast<int32_t>(command.w1), static_cast<int32_t>(command.w2));
        break;
    case kTxRenderSetDisplayOutput:
        graphics->RequestWindowMode(static_cast<int32_t>(command.w1));
        break;
    case kTxRenderSetFullscreen:
        graphics->RequestVsync(command.w1 != 0);
        break;
    default:
        graphics->RequestDisplayMode(static_cast<int32_t>(command.w1), static_cast<int32_t>(command.w2),
                                     static_cast<int32_t>(command.w3), command.w4 != 0);
        break;
    }
}

void TxRenderListProcessor::RunNested(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceRenderList) return;
    // The handle keeps the nested list alive while it runs. Going through its Execute instead of
    // RunList also records the nested list's own duration.
    TxPointer<TxRenderList> nested(static_cast<TxRenderList*>(resource));
    if (nested) nested->Execute(TxPointer<TxRenderContext>(running_));
}

// Blocks the render thread until the resource has left its pending and upload states, working on
// the manager's uploads meanwhile so that the wait can end. The callers here ignore the result and
// test the platform object, which they must fetch after this call.
bool TxRenderListProcessor::EnsureReady(TxResource& resource)
{
    uint32_t mask = 0;
    while (resource.IsPending() || resource.IsAwaitingUpload()) {
        // The loading may take long: the other threads' calls on the
        // display do not wait for it.
        LetDisplayGo();
        TxResourceManager* manager = TxResourceManager::Instance();
        // Nothing will ever move the resource on once the manager is gone.
        if (manager == nullptr || manager->IsStopped()) break;
        // The mask gathers the kinds of resources uploaded over all rounds. A round that had
        // nothing to upload sleeps briefly, so that the loop does not spin while another thread is
        // still loading.
        if (manager->ProcessUploads(mask, Self()) == 0) TxThread::Sleep(1);
    }
    // Uploading may have replaced bindings behind the processor's back; they are put back before
    // the waiting command goes on with its own.
    if (mask != 0) RestoreBindings(mask);
    return resource.IsReady();
}

// Stage 0 is the unit UploadTexture borrows, so it alone needs restoring after an update.
void TxRenderListProcessor::RestoreStage0()
{
    if (boundTextures_[0]) boundTextures_[0]->Bind(0);
    else UnbindTexture(0);
}

void TxRenderListProcessor::RebindVertexBuffer()
{
    if (boundVertexBuffer_) boundVertexBuffer_->Bind();
    else UnbindVertexBuffer();
}

void TxRenderListProcessor::RebindIndexBuffer()
{
    if (boundIndexBuffer_) boundIndexBuffer_->Bind();
    else UnbindIndexBuffer();
}

// Puts back only what the uploaded kinds can have disturbed. For textures that means the
// framebuffer as well as stage 0, and a shader stage counts like a whole program. The changed
// marks are not touched, because the remembered bindings stay the same.
void TxRenderListProcessor::RestoreBindings(uint32_t kindMask)
{
    if (kindMask & KindBit(kTxResourceTexture2d)) {
        if (boundRenderTarget_) {
            boundRenderTarget_->BindFramebuffer();
            RenderTargetBound();
        } else {
            BindDefaultRenderTarget();
        }
        RestoreStage0();
    }
    if (kindMask & KindBit(kTxResourceVertexBuffer)) RebindVertexBuffer();
    if (kindMask & KindBit(kTxResourceIndexBuffer)) RebindIndexBuffer();
    if (kindMask & (KindBit(kTxResourceShader) | KindBit(kTxResourceShaderProgram))) {
        if (boundShaderProgram_) boundShaderProgram_->Use();
        else UnbindShaderProgram();
    }
}

// A missing resource or one that is not a texture selects the window, so a null target in the
// command is the normal way back to it.
void TxRenderListProcessor::BindRenderTarget(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceTexture2d) {
        BindDefaultRenderTarget();
        boundRenderTarget_.Release();
        if (fragments_.On()) targetLabel_ = "window";
        return;
    }
    EnsureReady(*resource);
    TxPointer<TxPlatformResourceTexture2d> target = PlatformOf<TxPlatformResourceTexture2d>(*resource);
    if (fragments_.On()) targetLabel_ = "into " + TextureLabel(*resource);
    if (target) {
        target->BindFramebuffer();
        RenderTargetBound();
    }
    boundRenderTarget_ = std::move(target);
}

void TxRenderListProcessor::BindTexture(TxRenderListData& data, const TxRenderCommand& command)
{
    const uint32_t stage = command.w2;
    // The check also protects the shift and the array index below; a stage out of range is
    // ignored.
    if (stage >= kTextureStages) return;
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceTexture2d) {
        if (stage == 0 && fragments_.On()) textureLabel_.clear();
        UnbindTexture(stage);
        if (boundTextures_[stage]) textureChanged_ |= 1u << stage;
        boundTextures_[stage].Release();
        return;
    }
    EnsureReady(*resource);
    auto* texture = static_cast<TxPlatformResourceTexture2d*>(resource->GetPlatformObject());
    if (texture != nullptr) texture->Bind(stage);
    if (stage == 0 && fragments_.On()) textureLabel_ = TextureLabel(*resource);
    // Bind has already run even for the same texture; only the changed mark depends on the
    // comparison. Each stage has its own bit, so a change at stage 1 sets 0x2 and leaves the other
    // stages' marks alone.
    if (texture != boundTextures_[stage].Get()) {
        textureChanged_ |= 1u << stage;
        boundTextures_[stage] = TxPointer<TxPlatformResourceTexture2d>(texture);
    }
}

void TxRenderListProcessor::BindVertexBuffer(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    // A resource of another kind is treated as none, so it unbinds the buffer instead of being
    // cast to the wrong type.
    if (resource != nullptr && resource->GetKind() != kTxResourceVertexBuffer) resource = nullptr;
    data.lastVertexBuffer = resource != nullptr ? TxPointer<TxResource>(resource) : TxPointer<TxResource>();
    if (resource == nullptr) {
        UnbindVertexBuffer();
        if (boundVertexBuffer_) vertexBufferChanged_ = 1;
        boundVertexBuffer_.Release();
        return;
    }
    EnsureReady(*resource);
    auto* buffer = static_cast<TxPlatformResourceVertexBufferBase*>(resource->GetPlatformObject());
    if (buffer != nullptr) buffer->Bind();
    // Binding the same buffer again sets no mark, but it does not clear one from an earlier change
    // either.
    if (buffer == boundVertexBuffer_.Get()) return;
    vertexBufferChanged_ = 1;
    boundVertexBuffer_ = TxPointer<TxPlatformResourceVertexBufferBase>(buffer);
}

void TxRenderListProcessor::BindIndexBuffer(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource != nullptr && resource->GetKind() != kTxResourceIndexBuffer) resource = nullptr;
    // Noted before the wait and as a weak reference, so the list remembers the buffer named
    // without keeping it alive through this field.
    data.lastIndexBuffer = resource != nullptr ? TxPointer<TxResource>(resource) : TxPointer<TxResource>();
    if (resource == nullptr) {
        UnbindIndexBuffer();
        if (boundIndexBuffer_) indexBufferChanged_ = 1;
        boundIndexBuffer_.Release();
        return;
    }
    EnsureReady(*resource);
    auto* buffer = static_cast<TxPlatformResourceIndexBufferBase*>(resource->GetPlatformObject());
    if (buffer != nullptr) buffer->Bind();
    if (buffer == boundIndexBuffer_.Get()) return;
    indexBufferChanged_ = 1;
    boundIndexBuffer_ = TxPointer<TxPlatformResourceIndexBufferBase>(buffer);
}

void TxRenderListProcessor::BindShaderProgram(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceShaderProgram) {
        UnbindShaderProgram();
        if (boundShaderProgram_) shaderProgramChanged_ = 1;
        boundShaderProgram_.Release();
        return;
    }
    EnsureReady(*resource);
    if (fragments_.On()) {
        // The program's own name, without its folder.
        programLabel_ = resource->GetLabel();
        // Cuts after the last slash or colon, so "shaders/post:blur" becomes "blur"; a label with
        // neither stays whole.
        const size_t slash = programLabel_.find_last_of("/:");
        if (slash != std::string::npos) programLabel_.erase(0, slash + 1);
    }
    auto* program = static_cast<TxPlatformResourceShaderProgram*>(resource->GetPlatformObject());
    if (program != nullptr) program->Use();
    if (program == boundShaderProgram_.Get()) return;
    shaderProgramChanged_ = 1;
    boundShaderProgram_ = TxPointer<TxPlatformResourceShaderProgram>(program);
}

void TxRenderListProcessor::BindConstantsBuffer(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceConstantsBuffer) {
        constantsChanged_ = boundConstants_ ? 1 : 0;
        boundConstants_.Release();
        return;
    }
    EnsureReady(*resource);
    auto* constants = static_cast<TxPlatformResourceConstantsBuffer*>(resource->GetPlatformObject());
    // Apply runs on every bind, also for the buffer already bound.
    if (constants != nullptr) constants->Apply();
    constantsChanged_ = constants != boundConstants_.Get() ? 1 : 0;
    if (constantsChanged_) boundConstants_ = TxPointer<TxPlatformResourceConstantsBuffer>(constants);
}

// Updates a range of a vertex buffer from the list's data reference; the range comes from the last
// two words. The bound buffer is replaced for the update and put back after it, so an upload
// between a bind and its draw does not change what is drawn.
void TxRenderListProcessor::UploadVertices(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceVertexBuffer) return;
    const uint32_t reference = TxLow16(command.w2);
    if (reference >= data.dataReferences.size()) return;
    EnsureReady(*resource);
    auto* buffer = static_cast<TxPlatformResourceVertexBufferBase*>(resource->GetPlatformObject());
    if (buffer == nullptr) return;
    buffer->Bind();
    buffer->Update(data.dataReferences[reference], static_cast<int32_t>(command.w3), static_cast<int32_t>(command.w4));
    RebindVertexBuffer();
}

void TxRenderListProcessor::UploadIndices(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceIndexBuffer) return;
    const uint32_t reference = TxLow16(command.w2);
    // A reference past the table drops the upload before any waiting or binding is done.
    if (reference >= data.dataReferences.size()) return;
    EnsureReady(*resource);
    auto* buffer = static_cast<TxPlatformResourceIndexBufferBase*>(resource->GetPlatformObject());
    if (buffer == nullptr) return;
    buffer->Bind();
    buffer->Update(data.dataReferences[reference], static_cast<int32_t>(command.w3), static_cast<int32_t>(command.w4));
    RebindIndexBuffer();
}

void TxRenderListProcessor::UploadTexture(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceTexture2d) return;
    // Both indices share the first word: the resource in the low half, the data reference in the
    // high half.
    const uint32_t reference = TxHigh16(command.w1);
    if (reference >= data.dataReferences.size()) return;
    EnsureReady(*resource);
    auto* texture = static_cast<TxPlatformResourceTexture2d*>(resource->GetPlatformObject());
    if (texture == nullptr || texture->renderTarget == 1) return;
    const uint32_t colour = texture->format & 0xFFFFu;
    if (colour != 0 && colour != 2 && colour != 3 && colour != 4 && colour != 5) {
        texture->format &= 0xFFFF0000u;
        return;
    }
    texture->Bind(0);
    // Width and height share the last word, and a half of 0 stands for the texture's full size.
    // 0x00400080 gives 128 wide and 64 high; 0x00000080 gives 128 wide and the full height.
    const uint32_t width = TxLow16(command.w4) != 0 ? TxLow16(command.w4) : static_cast<uint32_t>(texture->width);
    const uint32_t height = TxHigh16(command.w4) != 0 ? TxHigh16(command.w4) : static_cast<uint32_t>(texture->height);
    texture->Update(data.dataReferences[reference], static_cast<int32_t>(command.w2),
                    static_cast<int32_t>(TxLow16(command.w3)), static_cast<int32_t>(TxHigh16(command.w3)),
                    static_cast<int32_t>(width), static_cast<int32_t>(height));
    RestoreStage0();
}

void TxRenderListProcessor::UploadUniforms(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceConstantsBuffer) return;
    const uint32_t count = TxLow16(command.w2);
    const uint32_t first = TxHigh16(command.w2);
    // Values are stored four to a block, rounded up: 5 values from block 2 need 2 blocks, so the
    // table must hold at least 4. Both numbers come from 16 bits, so the sum cannot overflow.
    if (first + (count + 3) / 4 > data.dataBlocks.size()) return;
    EnsureReady(*resource);
    auto* constants = static_cast<TxPlatformResourceConstantsBuffer*>(resource->GetPlatformObject());
    if (constants == nullptr) return;
    // The pointer runs on through the following blocks, which lie next to each other in the
    // vector. With no values it is null, because `first` may then equal the table's size and must
    // not be indexed.
    const float* values = count != 0 ? data.dataBlocks[first].values : nullptr;
    constants->SetConstants(static_cast<int32_t>(command.w3), values, count);
}

void TxRenderListProcessor::RunCallback(TxRenderListData& data, const TxRenderCommand& command)
{
    // The whole word is the index here, not just its low half as for resources.
    if (command.w1 >= data.callbacks.size()) return;
    // The entry is copied, so the call does not depend on its place in the table. The target is a
    // bare pointer that the list does not keep alive; it must still be valid when the list runs.
    const TxRenderCallback callback = data.callbacks[command.w1];
    if (callback.invoker != nullptr)
        callback.invoker(callback.target, TxPointer<TxRenderContext>(running_), command.w2, command.w3);
}
