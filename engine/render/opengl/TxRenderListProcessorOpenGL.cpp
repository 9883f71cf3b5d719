/*
 * Turns the words w1 to w4 of each render command into GL calls. Most setters first compare with
 * their shadow field and return on a match, so GL state touched anywhere in this class has to be
 * put back or written to the shadow too. EstablishState has to run first with a current context,
 * because it brings GL and shadow into agreement. The bound target and the window's row count
 * together decide the clip origin and the rows sent for viewport and scissor, and ApplyOrientation
 * recomputes these whenever either changes. RunList fills the keep-alive lists and EndFrame
 * rotates them.
 */
#include "engine/render/opengl/TxRenderListProcessorOpenGL.h"

#include "engine/graphics/TxGraphicsContext.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStateTables.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxResource.h"
#include "engine/render/opengl/TxResourceTexture2dOpenGL.h"
#include "engine/system/TxDisplayManager.h"
#include "platform/window/KeptFrameProbe.h"

#include <GL/glew.h>

#include <algorithm>

namespace {

void Enable(GLenum capability, bool on)
{
    if (on) glEnable(capability);
    else glDisable(capability);
}

}  // namespace

// Sized in full here, before any context exists, so that every unit below kSamplerUnits can be
// indexed without a further check. No GL call is made.
TxRenderListProcessorOpenGL::TxRenderListProcessorOpenGL() : samplers_(kSamplerUnits) {}

// Drops the lists and the sampler shadow without a GL call. The GL sampler objects are deleted in
// ReleaseAll, which needs the context current.
TxRenderListProcessorOpenGL::~TxRenderListProcessorOpenGL()
{
    keepAlive_[0].clear();
    keepAlive_[1].clear();
    samplers_.clear();
}

// Sends the whole shadow without comparing, since the setters trust it afterwards. GL starts with
// depth writes on while depthWrite_ starts at 0: without this pass, a SetDepthWrite of 0 would
// match the shadow, return early and leave depth writes on.
void TxRenderListProcessorOpenGL::EstablishState()
{
    Enable(GL_BLEND, blendEnabled_ != 0);
    glBlendEquation(TxGLBlendOperation(blendOperation_));
    glBlendFuncSeparate(TxGLBlendFactor(colourSource_), TxGLBlendFactor(colourDestination_),
                        TxGLBlendFactor(alphaSource_), TxGLBlendFactor(alphaDestination_));
    Enable(GL_DEPTH_TEST, depthTest_ != 0);
    glDepthMask(depthWrite_ != 0 ? GL_TRUE : GL_FALSE);
    glDepthFunc(TxGLDepthFunction(depthFunction_));
    Enable(GL_STENCIL_TEST, stencilTest_ != 0);
    glStencilFunc(TxGLStencilFunction(stencilFunction_), static_cast<GLint>(stencilReference_), stencilReadMask_);
    glStencilOp(TxGLStencilOperation(stencilFail_), TxGLStencilOperation(stencilDepthFail_),
                TxGLStencilOperation(stencilPass_));
    glStencilMask(stencilWriteMask_);
    Enable(GL_SCISSOR_TEST, scissorTest_ != 0);
    // Off first, so a cull mode other than 1 or 2 leaves culling disabled whatever the context had
    // before.
    glDisable(GL_CULL_FACE);
    if (cullMode_ == 1 || cullMode_ == 2) {
        glEnable(GL_CULL_FACE);
        glFrontFace(TxGLFrontFace(cullMode_));
    }
    // Pixel rows are tightly packed in memory. With GL's default alignment of 4, a row of three
    // one-byte pixels would be stepped over as four bytes and the following rows would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The probe presents frames, so it runs once per processor. Its answer survives ReleaseAll and
    // is used again when the state is next established.
    if (!probed_) {
        probed_ = true;
        keepsBackBuffer_ = ProbeKeptBackBuffer();
    }
    // Shadow and GL are both set to the lower-left origin, because ApplyOrientation calls
    // glClipControl only when the wanted origin differs from clipUpper_. The call is guarded since
    // the function exists only where the probe found clip control.
    clipUpper_ = false;
    if (DrawsIntoWindow()) glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    ApplyOrientation();

    if (samplerObjects_.empty() && GLEW_ARB_sampler_objects) {
        GLint units = 0;
        glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
        // A context with 16 units gets 16 objects and one with 192 gets 32. Units from the count
        // up to kSamplerUnits have no object and take the texture path in SetSampling.
        const uint32_t count = units < 0 ? 0 : std::min<uint32_t>(static_cast<uint32_t>(units), kSamplerUnits);
        samplerObjects_.resize(count, 0);
        if (count != 0) glGenSamplers(static_cast<GLsizei>(count), samplerObjects_.data());
    }
    // A new sampler object starts with GL's own defaults, and once bound it overrides the
    // texture's parameters, so each is given the shadow's values before it is bound.
    for (uint32_t unit = 0; unit < samplerObjects_.size(); ++unit) {
        const SamplerState& s = samplers_[unit];
        const GLuint sampler = samplerObjects_[unit];
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(TxGLFilter(s.magFilter)));
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(TxGLFilter(s.minFilter)));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, static_cast<GLint>(TxGLAddress(s.addressU)));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, static_cast<GLint>(TxGLAddress(s.addressV)));
        glBindSampler(unit, sampler);
    }
}

// Needs the context current. The sampler shadow is kept while samplerObjects_ is emptied, so the
// next EstablishState makes new objects and gives them the same filters and wrap modes.
void TxRenderListProcessorOpenGL::ReleaseAll()
{
    keepAlive_[0].clear();
    keepAlive_[1].clear();
    TxRenderListProcessor::ReleaseAll();
    if (!samplerObjects_.empty()) {
        for (uint32_t unit = 0; unit < samplerObjects_.size(); ++unit) glBindSampler(unit, 0);
        glDeleteSamplers(static_cast<GLsizei>(samplerObjects_.size()), samplerObjects_.data());
        samplerObjects_.clear();
    }
}

// The list is stored before it runs, so a list that itself holds the end-of-frame command is
// already in the current slot when EndFrame changes slots, and is not released while it is still
// running. A null list is passed on but not stored.
void TxRenderListProcessorOpenGL::RunList(const TxPointer<TxRenderContext>& context,
                                          const TxPointer<TxRenderList>& list)
{
    if (list) keepAlive_[keepAliveIndex_].push_back(list);
    TxRenderListProcessor::RunList(context, list);
}

void TxRenderListProcessorOpenGL::BeginFrame(TxRenderListData&, const TxRenderCommand&) {}

// Without a running context or its graphics context nothing is presented, but the keep-alive slots
// still rotate, so lists do not pile up.
void TxRenderListProcessorOpenGL::EndFrame(TxRenderListData&, const TxRenderCommand&)
{
    if (TxRenderContext* context = GetRunningContext()) {
        if (TxPointer<TxGraphicsContext> graphics = context->GetGraphicsContext()) graphics->SwapBuffers();
    }
    // With index 0, this frame's lists are in slot 0. The index becomes 1 and slot 1, holding the
    // previous frame's lists, is emptied for the coming frame. Slot 0 stays untouched until the
    // next EndFrame.
    keepAliveIndex_ = 1 - keepAliveIndex_;
    // Released after the swap so that a list dropped here cannot run back
    // into this vector.
    std::vector<TxPointer<TxRenderList>> released;
    released.swap(keepAlive_[keepAliveIndex_]);
    released.clear();
}

// w1 names the texture, w2 and w3 give the width and height in pixels. A resource of another kind,
// or one without a framebuffer, leaves the window unchanged. The kind is checked first because the
// cast to the texture class relies on it.
void TxRenderListProcessorOpenGL::CopyToWindow(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (resource == nullptr || resource->GetKind() != kTxResourceTexture2d) return;
    EnsureReady(*resource);
    auto* source = static_cast<TxResourceTexture2dOpenGL*>(resource->GetPlatformObject());
    if (source == nullptr || source->framebuffer == 0) return;
    const auto width = static_cast<GLint>(command.w2);
    const auto height = static_cast<GLint>(command.w3);
    // Targets keep the picture's top row first, the window its bottom row:
    // the copy turns it over. A copy of the same size costs a software
    // renderer far less than a quad that runs a program for every pixel.
    // The window stays the bound target afterwards.
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER, source->framebuffer);
    glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER, 0);
    // The destination rows run from height down to 0, which does the turning: at height 720,
    // source row 0 lands in window row 719.
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebufferEXT(GL_FRAMEBUFFER, 0);
}

bool TxRenderListProcessorOpenGL::DrawsIntoWindow() const { return keepsBackBuffer_; }

// False without clip control, without a display manager or without a graphics context for display
// 0. The answer then keeps windowRows_ at 0, and so keeps glClipControl from being called at all.
bool TxRenderListProcessorOpenGL::ProbeKeptBackBuffer()
{
    if (!GLEW_VERSION_4_5 && !GLEW_ARB_clip_control) return false;
    TxDisplayManager* displays = TxDisplayManager::Instance();
    TxPointer<TxGraphicsContext> graphics =
        displays != nullptr ? displays->GetContext(0) : TxPointer<TxGraphicsContext>();
    if (!graphics) return false;
    glBindFramebufferEXT(GL_FRAMEBUFFER, 0);
    // GL clips both drawing and clears to the scissor rectangle, so it must not cut into the
    // window while the probe uses it.
    glDisable(GL_SCISSOR_TEST);
    return platform::BackBufferKeepsPresentedFrames([&graphics] {
        graphics->SwapBuffers();
        return true;
    });
}

// w1 is the window's height in rows, or 0 to go back to bottom row first. The last height other
// than 0 is remembered separately, so CopyFromWindow can still find the top of the picture after
// the turn has been switched off.
void TxRenderListProcessorOpenGL::SetWindowRows(TxRenderListData&, const TxRenderCommand& command)
{
    if (!DrawsIntoWindow() || command.w1 == windowRows_) return;
    windowRows_ = command.w1;
    if (windowRows_ != 0) lastWindowRows_ = windowRows_;
    ApplyOrientation();
}

// The flag changes only after the base class has bound the window. Viewport and scissor are then
// sent again, because the same rectangle can mean different GL rows in the window and in a target.
void TxRenderListProcessorOpenGL::BindDefaultRenderTarget()
{
    TxRenderListProcessor::BindDefaultRenderTarget();
    windowBound_ = true;
    ApplyOrientation();
}

// Targets take rows as the commands give them, so leaving the window also returns the clip origin
// to lower left.
void TxRenderListProcessorOpenGL::RenderTargetBound()
{
    windowBound_ = false;
    ApplyOrientation();
}

// With 720 window rows, y 10 and height 100 give 720 - 10 - 100 = 610: the rectangle covers GL
// rows 610 to 709, ten rows below the top. For a target, or with windowRows_ at 0, y comes back
// unchanged.
int32_t TxRenderListProcessorOpenGL::GlRowOf(int32_t y, int32_t height) const
{
    if (!windowBound_ || windowRows_ == 0) return y;
    return static_cast<int32_t>(windowRows_) - y - height;
}

// Viewport and scissor are sent even when the origin stays the same, since the row count may have
// changed alone. If the window shrinks from 720 to 600 rows, a rectangle at y 10 with height 100
// moves from GL row 610 to 490.
void TxRenderListProcessorOpenGL::ApplyOrientation()
{
    const bool upper = windowBound_ && windowRows_ != 0;
    if (upper != clipUpper_) {
        // Facing is decided before the turn, so culling stays as it was.
        glClipControl(upper ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
        clipUpper_ = upper;
    }
    ApplyViewport();
    ApplyScissor();
}

// viewport_ holds the rows as commanded and the turn is worked out only here. Storing the turned
// row instead would turn it again at the next change of target.
void TxRenderListProcessorOpenGL::ApplyViewport()
{
    glViewport(viewport_[0], GlRowOf(viewport_[1], viewport_[3]), viewport_[2], viewport_[3]);
}

// Until the first SetScissorRect the shadow is all zeros. Sending that would make an empty
// rectangle and hide everything once the test is enabled.
void TxRenderListProcessorOpenGL::ApplyScissor()
{
    if (scissorSet_) glScissor(scissor_[0], GlRowOf(scissor_[1], scissor_[3]), scissor_[2], scissor_[3]);
}

// The counterpart of CopyToWindow, with the same words, but it works only while DrawsIntoWindow
// holds. It takes the top-left corner of the window and leaves the previously bound target bound
// again.
void TxRenderListProcessorOpenGL::CopyFromWindow(TxRenderListData& data, const TxRenderCommand& command)
{
    TxResource* resource = ResourceAt(data, command.w1);
    if (!DrawsIntoWindow() || resource == nullptr || resource->GetKind() != kTxResourceTexture2d) return;
    EnsureReady(*resource);
    auto* target = static_cast<TxResourceTexture2dOpenGL*>(resource->GetPlatformObject());
    if (target == nullptr || target->framebuffer == 0) return;
    const auto width = static_cast<GLint>(command.w2);
    const auto height = static_cast<GLint>(command.w3);
    const GLint rows = lastWindowRows_ != 0 ? static_cast<GLint>(lastWindowRows_) : height;
    // A blit is clipped by the scissor test of the framebuffer drawn to, so the test goes off for
    // the copy.
    if (scissorTest_ != 0) glDisable(GL_SCISSOR_TEST);
    // The back buffer keeps the presented frame until the next one is drawn
    // (DrawsIntoWindow holds only then).
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER, 0);
    glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER, target->framebuffer);
    // GL counts window rows from the bottom, so the top part starts at rows - height. With 720
    // rows and a height of 100, rows 620 to 719 are read, and row 719, the top one, lands in
    // target row 0.
    glBlitFramebuffer(0, rows - height, width, rows, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The window's alpha is no part of the picture: the copied corner is
    // made opaque, as a screen is.
    glBindFramebufferEXT(GL_FRAMEBUFFER, target->framebuffer);
    // The scissor limits the clear to the copied corner and the colour mask limits it to alpha, so
    // the copied colours and the rest of the target stay as they are.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width, height);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The colour mask has no shadow field, so it goes straight back to all channels. The clear
    // colour needs no restoring, because Clear sets it before each colour clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Enable(GL_SCISSOR_TEST, scissorTest_ != 0);
    TxPlatformResourceTexture2d* bound = GetBoundRenderTarget();
    if (!windowBound_ && bound != nullptr) bound->BindFramebuffer();
    else glBindFramebufferEXT(GL_FRAMEBUFFER, 0);
    ApplyScissor();
}

// w1 is the primitive, w2 the first vertex and w3 the number of vertices.
void TxRenderListProcessorOpenGL::DrawArrays(TxRenderListData&, const TxRenderCommand& command)
{
    glDrawArrays(TxGLPrimitive(command.w1), static_cast<GLint>(command.w2), static_cast<GLsizei>(command.w3));
}

// w1 is the primitive, w2 the first index and w3 the number of indices. The index buffer is held
// through the locked pointer for the length of the draw.
void TxRenderListProcessorOpenGL::DrawIndexed(TxRenderListData& data, const TxRenderCommand& command)
{
    TxPointer<TxResource> resource = data.lastIndexBuffer.Lock();
    // Without an index buffer there is no index format: the draw is skipped.
    if (!resource || resource->GetKind() != kTxResourceIndexBuffer) return;
    const int32_t format = static_cast<TxIndexBuffer*>(resource.Get())->GetIndexType();
    // GL wants a byte offset into the bound element buffer, passed as a pointer. First index 6
    // with two-byte indices gives offset 12. The widening comes before the multiplication so that
    // a 64-bit build does not wrap at 32 bits.
    const uintptr_t offset = static_cast<uintptr_t>(command.w2) * TxIndexBytes(format);
    glDrawElements(TxGLPrimitive(command.w1), static_cast<GLsizei>(command.w3), TxGLIndexType(format),
                   reinterpret_cast<const void*>(offset));
}

// Any word other than 0 is reduced to 1 before the comparison, so a 5 after a 1 counts as no
// change. The depth, stencil and scissor switches do the same.
void TxRenderListProcessorOpenGL::SetBlendEnable(TxRenderListData&, const TxRenderCommand& command)
{
    const uint32_t on = command.w1 != 0 ? 1 : 0;
    if (on == blendEnabled_) return;
    blendEnabled_ = on;
    Enable(GL_BLEND, on != 0);
}

void TxRenderListProcessorOpenGL::SetBlendOperation(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == blendOperation_) return;
    blendOperation_ = command.w1;
    glBlendEquation(TxGLBlendOperation(command.w1));
}

void TxRenderListProcessorOpenGL::SetBlendFactors(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == colourSource_ && command.w2 == colourDestination_ && command.w3 == alphaSource_ &&
        command.w4 == alphaDestination_)
        return;
    colourSource_ = command.w1;
    colourDestination_ = command.w2;
    alphaSource_ = command.w3;
    alphaDestination_ = command.w4;
    glBlendFuncSeparate(TxGLBlendFactor(colourSource_), TxGLBlendFactor(colourDestination_),
                        TxGLBlendFactor(alphaSource_), TxGLBlendFactor(alphaDestination_));
}

// Only the colour pair is compared and stored, but glBlendFuncSeparate sets all four factors at
// once, so the alpha pair is sent again from the shadow.
void TxRenderListProcessorOpenGL::SetColourBlendFactors(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == colourSource_ && command.w2 == colourDestination_) return;
    colourSource_ = command.w1;
    colourDestination_ = command.w2;
    glBlendFuncSeparate(TxGLBlendFactor(colourSource_), TxGLBlendFactor(colourDestination_),
                        TxGLBlendFactor(alphaSource_), TxGLBlendFactor(alphaDestination_));
}

void TxRenderListProcessorOpenGL::SetDepthTest(TxRenderListData&, const TxRenderCommand& command)
{
    const uint32_t on = command.w1 != 0 ? 1 : 0;
    if (on == depthTest_) return;
    depthTest_ = on;
    Enable(GL_DEPTH_TEST, on != 0);
}

void TxRenderListProcessorOpenGL::SetDepthWrite(TxRenderListData&, const TxRenderCommand& command)
{
    const uint32_t on = command.w1 != 0 ? 1 : 0;
    if (on == depthWrite_) return;
    depthWrite_ = on;
    glDepthMask(on != 0 ? GL_TRUE : GL_FALSE);
}

void TxRenderListProcessorOpenGL::SetDepthFunction(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == depthFunction_) return;
    depthFunction_ = command.w1;
    glDepthFunc(TxGLDepthFunction(command.w1));
}

void TxRenderListProcessorOpenGL::SetStencilTest(TxRenderListData&, const TxRenderCommand& command)
{
    const uint32_t on = command.w1 != 0 ? 1 : 0;
    if (on == stencilTest_) return;
    stencilTest_ = on;
    Enable(GL_STENCIL_TEST, on != 0);
}

// Function, reference and read mask travel in one GL call, so a change in any of the three sends
// all of them.
void TxRenderListProcessorOpenGL::SetStencilFunction(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == stencilFunction_ && command.w2 == stencilReference_ && command.w3 == stencilReadMask_) return;
    stencilFunction_ = command.w1;
    stencilReference_ = command.w2;
    stencilReadMask_ = command.w3;
    glStencilFunc(TxGLStencilFunction(command.w1), static_cast<GLint>(command.w2), command.w3);
}

// The command's order is pass, depth fail, stencil fail, while glStencilOp takes stencil fail,
// depth fail, pass. The fields are named by meaning to keep the two orders apart.
void TxRenderListProcessorOpenGL::SetStencilOperations(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == stencilPass_ && command.w2 == stencilDepthFail_ && command.w3 == stencilFail_) return;
    stencilPass_ = command.w1;
    stencilDepthFail_ = command.w2;
    stencilFail_ = command.w3;
    glStencilOp(TxGLStencilOperation(stencilFail_), TxGLStencilOperation(stencilDepthFail_),
                TxGLStencilOperation(stencilPass_));
}

void TxRenderListProcessorOpenGL::SetStencilWriteMask(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == stencilWriteMask_) return;
    stencilWriteMask_ = command.w1;
    glStencilMask(command.w1);
}

// w1 holds the flags, w2 the index of the colour's data block, w3 the depth and w4 the stencil
// value. GL applies the depth and stencil write masks to clears as well, so masks that would block
// a requested clear are opened first and restored afterwards.
void TxRenderListProcessorOpenGL::Clear(TxRenderListData& data, const TxRenderCommand& command)
{
    const uint32_t flags = command.w1;
    const uint32_t savedDepthWrite = depthWrite_;
    const uint32_t savedWriteMask = stencilWriteMask_;
    // With depth writes off, the saved value is 0 and the shadow becomes 1; the difference after
    // the clear triggers the restore. With writes already on, both stay 1 and no mask call is
    // made.
    if ((flags & kTxClearDepth) != 0 && depthWrite_ == 0) {
        glDepthMask(GL_TRUE);
        depthWrite_ = 1;
    }
    if ((flags & kTxClearStencil) != 0 && stencilWriteMask_ != 0xFFFFFFFFu) {
        glStencilMask(0xFFFFFFFFu);
        stencilWriteMask_ = 0xFFFFFFFFu;
    }
    GLbitfield mask = 0;
    if ((flags & kTxClearColour) != 0) {
        float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        // A block index outside the list's data leaves the clear colour at transparent black
        // instead of reading past the end.
        if (command.w2 < data.dataBlocks.size()) {
            const float* block = data.dataBlocks[command.w2].values;
            for (int i = 0; i < 4; ++i) colour[i] = block[i];
        }
        glClearColor(colour[0], colour[1], colour[2], colour[3]);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & kTxClearDepth) != 0) {
        glClearDepth(static_cast<double>(TxWordFloat(command.w3)));
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if ((flags & kTxClearStencil) != 0) {
        glClearStencil(static_cast<GLint>(command.w4));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    if ((flags & kTxClearDepth) != 0 && savedDepthWrite != depthWrite_) {
        glDepthMask(savedDepthWrite != 0 ? GL_TRUE : GL_FALSE);
        depthWrite_ = savedDepthWrite;
    }
    if ((flags & kTxClearStencil) != 0 && savedWriteMask != stencilWriteMask_) {
        glStencilMask(savedWriteMask);
        stencilWriteMask_ = savedWriteMask;
    }
}

// The words carry floats, which are cut towards zero: a width of 99.9 becomes 99. The rectangle is
// stored as well as sent, because ApplyOrientation needs it later.
void TxRenderListProcessorOpenGL::SetViewport(TxRenderListData&, const TxRenderCommand& command)
{
    viewport_[0] = static_cast<int32_t>(TxWordFloat(command.w1));
    viewport_[1] = static_cast<int32_t>(TxWordFloat(command.w2));
    viewport_[2] = static_cast<int32_t>(TxWordFloat(command.w3));
    viewport_[3] = static_cast<int32_t>(TxWordFloat(command.w4));
    ApplyViewport();
}

void TxRenderListProcessorOpenGL::SetScissorTest(TxRenderListData&, const TxRenderCommand& command)
{
    const uint32_t on = command.w1 != 0 ? 1 : 0;
    if (on == scissorTest_) return;
    scissorTest_ = on;
    Enable(GL_SCISSOR_TEST, on != 0);
}

// Stored whether or not the test is enabled, so the switch and the rectangle can arrive in either
// order. From here on, ApplyOrientation sends the rectangle too.
void TxRenderListProcessorOpenGL::SetScissorRect(TxRenderListData&, const TxRenderCommand& command)
{
    scissor_[0] = static_cast<int32_t>(TxWordFloat(command.w1));
    scissor_[1] = static_cast<int32_t>(TxWordFloat(command.w2));
    scissor_[2] = static_cast<int32_t>(TxWordFloat(command.w3));
    scissor_[3] = static_cast<int32_t>(TxWordFloat(command.w4));
    scissorSet_ = true;
    ApplyScissor();
}

// The two culling modes differ in which winding counts as the front face; no glCullFace call is
// made here.
void TxRenderListProcessorOpenGL::SetCullMode(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == cullMode_) return;
    cullMode_ = command.w1;
    if (command.w1 == kTxCullNone) {
        glDisable(GL_CULL_FACE);
    } else if (command.w1 == kTxCullClockwise || command.w1 == kTxCullCounterClockwise) {
        glEnable(GL_CULL_FACE);
        glFrontFace(TxGLFrontFace(command.w1));
    }
}

// w2 is the new value and w3 the texture unit; a unit of kSamplerUnits or more is ignored. The
// switch picks the shadow field, the GL parameter and the translated value together, so both paths
// below serve all four settings.
void TxRenderListProcessorOpenGL::SetSampling(const TxRenderCommand& command, Sampling which)
{
    const uint32_t unit = command.w3;
    const uint32_t value = command.w2;
    if (unit >= kSamplerUnits) return;
    SamplerState& s = samplers_[unit];
    uint32_t* field = nullptr;
    GLenum parameter = 0;
    GLint glValue = 0;
    switch (which) {
    case Sampling::Mag:
        field = &s.magFilter;
        parameter = GL_TEXTURE_MAG_FILTER;
        glValue = static_cast<GLint>(TxGLFilter(value));
        break;
    case Sampling::Min:
        field = &s.minFilter;
        parameter = GL_TEXTURE_MIN_FILTER;
        glValue = static_cast<GLint>(TxGLFilter(value));
        break;
    case Sampling::U:
        field = &s.addressU;
        parameter = GL_TEXTURE_WRAP_S;
        glValue = static_cast<GLint>(TxGLAddress(value));
        break;
    case Sampling::V:
        field = &s.addressV;
        parameter = GL_TEXTURE_WRAP_T;
        glValue = static_cast<GLint>(TxGLAddress(value));
        break;
    }
    if (unit < samplerObjects_.size()) {
        // Skipping is sound here because the sampler object belongs to this unit alone, whichever
        // texture is bound.
        if (*field == value) return;
        *field = value;
        glSamplerParameteri(samplerObjects_[unit], parameter, glValue);
        return;
    }
    // No sampler object for this unit: the parameter belongs to the texture
    // bound there, so it is set every time.
    *field = value;
    // glTexParameteri acts on the active unit's texture, so the unit is selected first, and it
    // stays active afterwards.
    glActiveTexture(GL_TEXTURE0 + unit);
    glTexParameteri(GL_TEXTURE_2D, parameter, glValue);
}

// This and the three setters after it share SetSampling and differ only in the field they name.
void TxRenderListProcessorOpenGL::SetMagFilter(TxRenderListData&, const TxRenderCommand& command)
{
    SetSampling(command, Sampling::Mag);
}

void TxRenderListProcessorOpenGL::SetMinFilter(TxRenderListData&, const TxRenderCommand& command)
{
    SetSampling(command, Sampling::Min);
}

void TxRenderListProcessorOpenGL::SetAddressU(TxRenderListData&, const TxRenderCommand& command)
{
    SetSampling(command, Sampling::U);
}

void TxRenderListProcessorOpenGL::SetAddressV(TxRenderListData&, const TxRenderCommand& command)
{
    SetSampling(command, Sampling::V);
}
