// The OpenGL-backed device: drawing. Before each draw the recorded state
// that changed since the last one goes to OpenGL; a draw whose state did
// not change costs a few comparisons besides the draw call.
#include "platform/d3d9/Buffers.h"
#include "platform/d3d9/DepthStencilSurface.h"
#include "platform/d3d9/GlTranslate.h"
#include "platform/d3d9/OpenGLDevice.h"
#include "platform/d3d9/RenderStates.h"
#include "platform/d3d9/Shaders.h"
#include "platform/d3d9/Texture.h"
#include "platform/d3d9/VertexDeclaration.h"

#include <algorithm>
#include <string>

namespace d3d9 {

// A missing target is refused before the flag is looked at, so the flag stays set for the next
// draw that has one. When nothing changed, the call ends after two tests and leaves the
// framebuffer binding as it is.
HRESULT OpenGLDevice::BindTargets()
{
    if (renderTarget_ == nullptr) return D3DERR_INVALIDCALL;
    if (!targetsDirty_) return D3D_OK;
    const bool window = renderTarget_->IsWindow();
    if (window) {
        // The window has no depth or stencil buffer: what tests them moves
        // the back buffer out of it first (MoveBackBufferForDepth).
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDrawBuffer(GL_BACK);
    } else {
        const GLuint colour = renderTarget_->GlName();
        const GLuint depth = depthStencil_ != nullptr ? depthStencil_->GlName() : 0;
        glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        // A surface with stencil fills both attachment points at once. Otherwise stencil is
        // detached explicitly, since drawFramebuffer_ is reused and could still hold the previous
        // surface's stencil. With no surface, depth is 0 and both points end up empty.
        if (depthStencil_ != nullptr && depthStencil_->HasStencil()) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        } else {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
    }
    if (window != windowBound_) {
        // The window's rows run from the bottom: the upper left clip origin
        // turns the shaders' flip back (and facing with it, so culling
        // stays as it is), and the rows of the viewport and the scissor
        // rectangle are counted again.
        glClipControl(window ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
        windowBound_ = window;
        viewportDirty_ = true;
        scissorDirty_ = true;
    }
    targetsDirty_ = false;
    return D3D_OK;
}

// Converts a span of rows counted from the top into the lowest row OpenGL expects. With a back
// buffer 720 high, rows 10 to 110 begin at 720 - 110 = 610 in the window. In a texture target row
// 0 is already the top, so the answer is 10.
GLint OpenGLDevice::GlRow(int32_t top, int32_t bottom) const
{
    return windowBound_ ? static_cast<GLint>(backBuffer_.Desc().Height) - bottom : top;
}

// Must run after BindTargets: GlRow reads windowBound_, and a switch between window and texture
// marks both flags there.
void OpenGLDevice::ApplyViewport()
{
    if (viewportDirty_) {
        const auto top = static_cast<int32_t>(viewport_.Y);
        glViewport(static_cast<GLint>(viewport_.X), GlRow(top, top + static_cast<int32_t>(viewport_.Height)),
                   static_cast<GLsizei>(viewport_.Width), static_cast<GLsizei>(viewport_.Height));
        glDepthRange(viewport_.MinZ, viewport_.MaxZ);
        viewportDirty_ = false;
    }
    if (scissorDirty_) {
        // An inverted rectangle becomes an empty one, because glScissor rejects a negative size
        // with an error and would keep the previous rectangle. Left 50 and right 20 give a width
        // of 0. The bottom passed to GlRow is clamped the same way, so row and height agree.
        glScissor(scissor_.left, GlRow(scissor_.top, std::max(scissor_.bottom, scissor_.top)),
                  std::max(scissor_.right - scissor_.left, 0), std::max(scissor_.bottom - scissor_.top, 0));
        scissorDirty_ = false;
    }
}

void OpenGLDevice::ApplyRenderStates()
{
    // The flags are taken before the values are copied. A group marked after this exchange keeps
    // its bit for the next draw; clearing the flags after the copy could drop the mark of a change
    // the copy had missed.
    const uint32_t dirty = renderStatesDirty_.exchange(0, std::memory_order_acq_rel);
    if (dirty == 0) return;
    uint32_t s[kRenderStateCount];
    {
        // The lock covers only the copy. The OpenGL calls below work on the snapshot, so they
        // neither hold up a thread waiting for the lock nor see values change halfway.
        std::lock_guard<std::mutex> guard(lock_);
        std::copy(std::begin(renderStates_), std::end(renderStates_), s);
    }
    auto enable = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
    if (dirty & kRenderStateGroupBlend) {
        enable(GL_BLEND, s[D3DRS_ALPHABLENDENABLE] != 0);
        // Without separate alpha blending the colour factors and operation apply to alpha too,
        // which is what the calls that are not separate do. Switching the state off therefore also
        // replaces any alpha factors set earlier.
        if (s[D3DRS_SEPARATEALPHABLENDENABLE] != 0) {
            glBlendFuncSeparate(GlBlendFactor(s[D3DRS_SRCBLEND]), GlBlendFactor(s[D3DRS_DESTBLEND]),
                                GlBlendFactor(s[D3DRS_SRCBLENDALPHA]), GlBlendFactor(s[D3DRS_DESTBLENDALPHA]));
            glBlendEquationSeparate(GlBlendEquation(s[D3DRS_BLENDOP]), GlBlendEquation(s[D3DRS_BLENDOPALPHA]));
        } else {
            glBlendFunc(GlBlendFactor(s[D3DRS_SRCBLEND]), GlBlendFactor(s[D3DRS_DESTBLEND]));
            glBlendEquation(GlBlendEquation(s[D3DRS_BLENDOP]));
        }
    }
    // A target without the buffer a test needs (the window, a surface
    // without stencil, none bound) passes it, as Direct3D tests nothing
    // there either.
    if (dirty & kRenderStateGroupDepth) {
        // Without the depth test OpenGL writes no depth either, as Direct3D.
        enable(GL_DEPTH_TEST, s[D3DRS_ZENABLE] != 0);
        glDepthMask(s[D3DRS_ZWRITEENABLE] != 0 ? GL_TRUE : GL_FALSE);
        glDepthFunc(GlCompare(s[D3DRS_ZFUNC]));
    }
    if (dirty & kRenderStateGroupStencil) {
        enable(GL_STENCIL_TEST, s[D3DRS_STENCILENABLE] != 0);
        glStencilFunc(GlCompare(s[D3DRS_STENCILFUNC]), static_cast<GLint>(s[D3DRS_STENCILREF]), s[D3DRS_STENCILMASK]);
        glStencilOp(GlStencilOperation(s[D3DRS_STENCILFAIL]), GlStencilOperation(s[D3DRS_STENCILZFAIL]),
                    GlStencilOperation(s[D3DRS_STENCILPASS]));
        glStencilMask(s[D3DRS_STENCILWRITEMASK]);
    }
    if (dirty & kRenderStateGroupCull) {
        // Window coordinates run as Direct3D's (y down), so a triangle that
        // is clockwise on the screen has a positive area for OpenGL, which
        // calls that counter-clockwise.
        const uint32_t cull = s[D3DRS_CULLMODE];
        enable(GL_CULL_FACE, cull == D3DCULL_CW || cull == D3DCULL_CCW);
        // The side to keep is declared the front and the back is culled. For D3DCULL_CW the front
        // is GL_CW, so what OpenGL calls counter-clockwise is dropped, and that is the clockwise
        // triangle on the screen. With culling off the order is set but has no effect.
        glFrontFace(cull == D3DCULL_CW ? GL_CW : GL_CCW);
        glCullFace(GL_BACK);
    }
    if (dirty & kRenderStateGroupScissor) enable(GL_SCISSOR_TEST, s[D3DRS_SCISSORTESTENABLE] != 0);
}

void OpenGLDevice::ApplyTextures()
{
    // Each pass clears the lowest set bit. For binary 1010 it visits stage 1, then stage 3, and
    // ends.
    for (uint32_t dirty = texturesDirty_; dirty != 0; dirty &= dirty - 1) {
        const auto stage = static_cast<uint32_t>(__builtin_ctz(dirty));
        // An empty stage binds texture 0, so the texture bound there before does not stay in use.
        const GLuint name = textures_[stage] != nullptr ? textures_[stage]->GlName() : 0;
        glActiveTexture(GL_TEXTURE0 + stage);
        glBindTexture(GL_TEXTURE_2D, name);
    }
    texturesDirty_ = 0;
    for (uint32_t dirty = samplersDirty_; dirty != 0; dirty &= dirty - 1) {
        const auto stage = static_cast<uint32_t>(__builtin_ctz(dirty));
        const uint32_t* s = samplerStates_[stage];
        // Sampler objects are addressed by name, so no texture unit has to be selected. All four
        // parameters are sent whichever one changed, because the flag is kept for the stage and
        // not for the state.
        glSamplerParameteri(samplers_[stage], GL_TEXTURE_MAG_FILTER, GlFilter(s[D3DSAMP_MAGFILTER]));
        glSamplerParameteri(samplers_[stage], GL_TEXTURE_MIN_FILTER, GlFilter(s[D3DSAMP_MINFILTER]));
        glSamplerParameteri(samplers_[stage], GL_TEXTURE_WRAP_S, GlAddress(s[D3DSAMP_ADDRESSU]));
        glSamplerParameteri(samplers_[stage], GL_TEXTURE_WRAP_T, GlAddress(s[D3DSAMP_ADDRESSV]));
    }
    samplersDirty_ = 0;
}

// Links the pair and stores the result in programs_ even when it fails, with name 0. UseProgram
// then finds the failed entry and refuses the draw instead of linking again each time.
OpenGLDevice::Program* OpenGLDevice::LinkProgram(ShaderObject& vertex, ShaderObject& pixel)
{
    Program made;
    const GLuint v = vertex.GlName();
    const GLuint f = pixel.GlName();
    if (v != 0 && f != 0) {
        made.name = glCreateProgram();
        glAttachShader(made.name, v);
        glAttachShader(made.name, f);
        glLinkProgram(made.name);
        GLint linked = GL_FALSE;
        glGetProgramiv(made.name, GL_LINK_STATUS, &linked);
        // Once linked, the program no longer needs the shader objects. Detaching them lets OpenGL
        // free a shader as soon as it is deleted, and the same shader can go on to be linked into
        // other pairs.
        glDetachShader(made.name, v);
        glDetachShader(made.name, f);
        if (linked != GL_TRUE) {
            glDeleteProgram(made.name);
            made.name = 0;
        }
    }
    if (made.name != 0) {
        made.vertexConstants = glGetUniformLocation(made.name, "vs_c");
        made.pixelConstants = glGetUniformLocation(made.name, "ps_c");
        made.pixelSize = glGetUniformLocation(made.name, "vs_pixel");
        // The count later tells glUniform4fv how many registers to read from the device's array,
        // so it is capped at that array's register count.
        made.vertexRegisters =
            static_cast<GLsizei>(std::min<uint32_t>(vertex.Code().constantRegisters, kVertexShaderConstantCount));
        made.pixelRegisters =
            static_cast<GLsizei>(std::min<uint32_t>(pixel.Code().constantRegisters, kPixelShaderConstantCount));
        // Sampler register sN reads texture stage N.
        glUseProgram(made.name);
        for (uint32_t mask = pixel.Code().samplerMask; mask != 0; mask &= mask - 1) {
            const int stage = __builtin_ctz(mask);
            const std::string name = "ps_s" + std::to_string(stage);
            // A sampler that the linker removed gives location -1, which glUniform1i ignores. The
            // units are part of the program's state and need setting only once.
            glUniform1i(glGetUniformLocation(made.name, name.c_str()), stage);
        }
    }
    // Must be built exactly as in UseProgram, and ForgetPrograms takes it apart in the same
    // halves.
    const uint64_t key = static_cast<uint64_t>(vertex.Serial()) << 32 | pixel.Serial();
    return &(programs_[key] = made);
}

HRESULT OpenGLDevice::UseProgram()
{
    if (programDirty_) {
        // Returns with programDirty_ still set, so the pair is looked up once both shaders are
        // bound.
        if (vertexShader_ == nullptr || pixelShader_ == nullptr) return D3DERR_INVALIDCALL;
        ShaderObject& vertex = vertexShader_->Object();
        ShaderObject& pixel = pixelShader_->Object();
        const uint64_t key = static_cast<uint64_t>(vertex.Serial()) << 32 | pixel.Serial();
        auto found = programs_.find(key);
        program_ = found != programs_.end() ? &found->second : LinkProgram(vertex, pixel);
        programDirty_ = false;
        glUseProgram(program_->name);
    }
    // Tested outside the block above because a failed pair clears programDirty_ as well; later
    // draws with it arrive here directly.
    if (program_ == nullptr || program_->name == 0) return D3DERR_INVALIDCALL;
    Program& p = *program_;
    // Uniform values live in each program, so each remembers the version it last received. If A
    // was drawn at version 7 and B at 5, switching to B uploads the registers, while going back to
    // A uploads nothing as long as the version is still 7.
    if (p.vertexVersion != vertexConstantsVersion_) {
        if (p.vertexConstants >= 0) glUniform4fv(p.vertexConstants, p.vertexRegisters, vertexConstants_);
        p.vertexVersion = vertexConstantsVersion_;
    }
    if (p.pixelVersion != pixelConstantsVersion_) {
        if (p.pixelConstants >= 0) glUniform4fv(p.pixelConstants, p.pixelRegisters, pixelConstants_);
        p.pixelVersion = pixelConstantsVersion_;
    }
    if (p.viewportVersion != viewportVersion_) {
        // The size of one pixel as a fraction of the viewport: a width of 1280 gives 0.00078125.
        // An empty viewport gives 0 and avoids the division by zero.
        const float w = viewport_.Width > 0 ? 1.0f / static_cast<float>(viewport_.Width) : 0.0f;
        const float h = viewport_.Height > 0 ? 1.0f / static_cast<float>(viewport_.Height) : 0.0f;
        if (p.pixelSize >= 0) glUniform4f(p.pixelSize, w, h, 0.0f, 0.0f);
        p.viewportVersion = viewportVersion_;
    }
    return D3D_OK;
}

// Needs a stream and a declaration, which PrepareDraw has checked. A buffer whose contents changed
// is uploaded without setting the attribute pointers again; those follow only from inputDirty_.
void OpenGLDevice::ApplyVertexInput()
{
    BufferStore& vertices = stream_->Store();
    if (inputDirty_ || vertices.NeedsUpload()) {
        // Comes before the pointers are set, because glVertexAttribPointer records whichever
        // buffer is bound to GL_ARRAY_BUFFER at that moment.
        vertices.Upload(GL_ARRAY_BUFFER);
        if (inputDirty_) {
            for (const VertexAttribute& a : declaration_->Attributes()) {
                const uintptr_t offset = static_cast<uintptr_t>(streamOffset_) + a.offset;
                glVertexAttribPointer(a.location, a.size, a.type, GL_FALSE, static_cast<GLsizei>(streamStride_),
                                      reinterpret_cast<const void*>(offset));
            }
            const uint32_t wanted = declaration_->LocationMask();
            // Only the difference is switched. With locations 0 and 1 enabled (binary 011) and 1
            // and 2 wanted (110), location 2 is enabled, location 0 is disabled and location 1 is
            // left alone.
            for (uint32_t on = wanted & ~enabledAttributes_; on != 0; on &= on - 1)
                glEnableVertexAttribArray(static_cast<GLuint>(__builtin_ctz(on)));
            for (uint32_t off = enabledAttributes_ & ~wanted; off != 0; off &= off - 1)
                glDisableVertexAttribArray(static_cast<GLuint>(__builtin_ctz(off)));
            enabledAttributes_ = wanted;
            inputDirty_ = false;
        }
    }
    // Indices are optional, as DrawPrimitive uses none. An unbound index buffer leaves the flag
    // set until one is bound.
    if (indices_ != nullptr && (indicesDirty_ || indices_->Store().NeedsUpload())) {
        indices_->Store().Upload(GL_ELEMENT_ARRAY_BUFFER);
        indicesDirty_ = false;
    }
}

// The order matters. The framebuffer is settled first, including a possible move of the back
// buffer, because viewport and scissor rows depend on it. The program follows the viewport and the
// textures, and vertex input comes last. A failure on the way leaves the finished steps applied
// and the remaining flags set.
HRESULT OpenGLDevice::PrepareDraw()
{
    if (stream_ == nullptr || declaration_ == nullptr) return D3DERR_INVALIDCALL;
    CatchUp();
    const HRESULT bound = BindTargets();
    if (!Succeeded(bound)) return bound;
    if (windowBound_ && depthStencil_ != nullptr && DepthOrStencilTested()) MoveBackBufferForDepth();
    ApplyViewport();
    ApplyRenderStates();
    ApplyTextures();
    const HRESULT used = UseProgram();
    if (!Succeeded(used)) return used;
    ApplyVertexInput();
    return D3D_OK;
}

// Tells whether the vertices from first on lie within the stream. The last vertex needs only the
// declaration's extent and not a whole stride: with offset 16, extent 28, stride 32 and four
// vertices from 0, the end is 16 + 28 + 3 * 32 = 140 bytes.
bool OpenGLDevice::VerticesInside(uint64_t first, uint64_t count) const
{
    if (stream_ == nullptr || declaration_ == nullptr) return false;
    if (count == 0) return true;
    const uint64_t length = stream_->Store().Length();
    const uint64_t last = first + count - 1;
    uint64_t end = static_cast<uint64_t>(streamOffset_) + declaration_->Extent();
    if (streamStride_ != 0) {
        // Refuses early what could not fit at a stride of even one byte, which also bounds the
        // product below so that it cannot overflow 64 bits.
        if (last > length) return false;
        end += last * streamStride_;
    }
    return end <= length;
}

// All arguments are checked before PrepareDraw, so a draw refused for its range has changed no
// OpenGL state. A draw of no vertices succeeds without needing any binding.
HRESULT OpenGLDevice::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    GLenum mode = GL_TRIANGLES;
    uint64_t vertices = 0;
    if (!PrimitiveVertices(type, primitiveCount, mode, vertices)) return D3DERR_INVALIDCALL;
    if (vertices == 0) return D3D_OK;
    if (!VerticesInside(startVertex, vertices)) return D3DERR_INVALIDCALL;
    const HRESULT prepared = PrepareDraw();
    if (!Succeeded(prepared)) return prepared;
    glDrawArrays(mode, static_cast<GLint>(startVertex), static_cast<GLsizei>(vertices));
    return D3D_OK;
}

HRESULT OpenGLDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                           uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount)
{
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    GLenum mode = GL_TRIANGLES;
    uint64_t count = 0;
    if (!PrimitiveVertices(type, primitiveCount, mode, count)) return D3DERR_INVALIDCALL;
    if (count == 0) return D3D_OK;
    // The index range is checked first, since IndexRange reads those indices. It also bounds
    // count, which makes the narrowing casts below harmless.
    if (indices_ == nullptr || static_cast<uint64_t>(startIndex) + count > indices_->IndexCount())
        return D3DERR_INVALIDCALL;
    // The vertices the indices name, not only the range the caller declares,
    // must lie inside the vertex buffer.
    uint32_t lowest = 0;
    uint32_t highest = 0;
    indices_->IndexRange(startIndex, static_cast<uint32_t>(count), lowest, highest);
    // A negative baseVertex is allowed as long as the sum is not negative: -4 with a lowest index
    // of 4 starts at vertex 0. With base 100 and indices from 2 to 9, the eight vertices from 102
    // to 109 are checked.
    const int64_t first = static_cast<int64_t>(baseVertex) + lowest;
    if (first < 0 || !VerticesInside(static_cast<uint64_t>(first), static_cast<uint64_t>(highest - lowest) + 1))
        return D3DERR_INVALIDCALL;
    const HRESULT prepared = PrepareDraw();
    if (!Succeeded(prepared)) return prepared;
    const uint32_t size = indices_->IndexSize();
    // With an element buffer bound, the pointer argument is a byte offset into it: start index 6
    // with 2-byte indices gives 12. OpenGL adds baseVertex to each index after reading it.
    glDrawElementsBaseVertex(mode, static_cast<GLsizei>(count), size == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                             reinterpret_cast<const void*>(static_cast<uintptr_t>(startIndex) * size), baseVertex);
    return D3D_OK;
}

}  // namespace d3d9
