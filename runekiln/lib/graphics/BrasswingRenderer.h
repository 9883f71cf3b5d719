// The runtime's single writer of render lists, on the graphics command
// thread. It keeps the current render list and the state it has recorded
// into it (shader program, texture, vertex and index buffers, render
// target, the projection and transform matrices, the texture-sampling
// switches, blending and depth test) and records a command only when that
// state changes. It also owns the twelve built-in shader programs.
//
// A list's side tables hold at most 65,536 entries each; before one of them
// could run full the renderer hands the list over to the render context and
// goes on in a new one, so nothing recorded is ever lost.
//
// The game thread touches it only at the end of a tick (SubmitRenderList),
// while the command thread is idle.
//
// It exists only while the graphics object has a render context: a runtime
// without a window (the tools', most tests') records graphics commands but
// renders nothing. Its users therefore reach it through Instance() and
// skip the rendering when it is absent.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxVector.h"
#include "engine/render/TxRenderList.h"
#include "engine/system/TxSingleton.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "runekiln/lib/graphics/CoveredDraws.h"
#include "runekiln/lib/graphics/RunekilnShaderProgram.h"

class TxStream;
class VertexFormat;

namespace gml {

class StreamingGeometryBuffer;

// The built-in programs.
enum RunekilnProgram : int32_t {
    kProgramDefault = 0,
    kProgramSprite = 1,
    kProgramSurface = 2,
    kProgramBackground = 3,
    kProgramCircle = 4,
    kProgramShape = 5,
    kProgramFont = 6,
    kProgramIconFont = 7,
    kProgramSpriteFog = 8,
    kProgramSurfaceFog = 9,
    kProgramSurfaceOutline = 10,
    kProgramIconFontFog = 11,
    kProgramCount = 12,
};

// Bound-state flags: what the current list has bound.
constexpr uint8_t kBoundProgram = 1;
constexpr uint8_t kBoundTexture = 2;
constexpr uint8_t kBoundVertexBuffer = 4;
constexpr uint8_t kBoundIndexBuffer = 8;
constexpr uint8_t kBoundTarget = 16;

class BrasswingRenderer : public TxSingleton<BrasswingRenderer> {
public:
    // Room kept free in every side table: no single renderer operation
    // records more entries than this.
    static constexpr size_t kTableHeadroom = 1024;

    // Identity matrices, a new list, the twelve programs loaded from
    // "archive:Shaders".
    explicit BrasswingRenderer(const TxPointer<TxRenderContext>& context);
    ~BrasswingRenderer() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // The name of a built-in program ("default" ...); empty outside 0..11.
    static TxStringView ProgramName(int32_t index);

    TxPointer<TxRenderContext> GetRenderContext() const { return context_; }
    TxPointer<RunekilnShaderProgram> GetShaderProgram(int32_t index) const;
    // The circle program that also samples a tiled layer under the circle
    // ("archive:Shaders/circle_tiled"), loaded only when the content has
    // both of its sources for the back-end; empty otherwise (the real
    // content has none: the two are then drawn one after the other).
    const TxPointer<RunekilnShaderProgram>& GetCircleTiledProgram() const { return circleTiled_; }
    // The shape program that gives two subtractive shapes over the same
    // pixels as one ("archive:Shaders/shape_pair": a second colour a
    // vertex), loaded the same way; empty when the content has none.
    const TxPointer<RunekilnShaderProgram>& GetShapePairProgram() const { return shapePair_; }
    const TxPointer<RunekilnShaderProgram>& GetCurrentProgram() const { return program_; }

    // The current list, handed over first when a side table is near full.
    TxRenderList& List();
    TxPointer<TxRenderList> GetRenderList() const { return list_; }
    // Hands the list over when one of its side tables lacks the headroom.
    void EnsureListRoom();
    // Submits the current list, starts a new one with the same reserved
    // capacities and forgets the current program. Without a render context
    // the list is dropped.
    void SubmitRenderList();

    // Programs and matrices.
    void SetShaderProgram(const TxPointer<RunekilnShaderProgram>& program);
    void SetProgramMatrices(const TxPointer<RunekilnShaderProgram>& program);
    void SetProjectionMatrix(const float matrix[16]);
    void SetTransformMatrix(const float matrix[16]);
    const float* GetProjectionMatrix() const { return projection_; }
    const float* GetTransformMatrix() const { return transform_; }
    void SetUniform2(int32_t slot, float a, float b);
    void SetUniform4(int32_t slot, float a, float b, float c, float d);
    // The D3D half-pixel offsets, then the program's pending uniforms.
    void ApplyState();

    // Targets: the requested target becomes bound (recorded) only when a
    // clear or a draw needs it. An empty handle is the window's back buffer.
    void SetTarget(const TxPointer<TxTexture2d>& target);
    void ApplyTarget();
    const TxPointer<TxTexture2d>& GetBoundTarget() const { return boundTarget_; }
    const TxPointer<TxTexture2d>& GetRequestedTarget() const { return requestedTarget_; }
    void Clear(uint32_t flags, const TxVector4& colour);
    void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetScissorRect(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetScissorTest(int32_t on);
    // Whether the scissor test was last switched on.
    int32_t GetScissorTest() const { return scissorTest_; }
    // The scissor rectangle set last; false before the first.
    bool GetScissorRect(TxPixelRect& rect) const
    {
        rect = scissorRect_;
        return scissorRectKnown_;
    }
    void SetFrameFlag(int32_t value) { SetScissorTest(value); }
    void SetDisplayMode(uint32_t width, uint32_t height, uint32_t mode, int32_t flag);

    // Textures and buffers.
    void SetTexture(const TxPointer<TxTexture2d>& texture);
    const TxPointer<TxTexture2d>& GetTexture() const { return texture_; }
    void BindVertexBuffer(const TxPointer<TxVertexBuffer>& buffer);
    void BindIndexBuffer(const TxPointer<TxIndexBuffer>& buffer);
    void DrawStream(StreamingGeometryBuffer& buffer, uint32_t primitive, const TxPointer<TxStream>& stream,
                    uint32_t count);
    // The same drawn through an index buffer: `indexCount` indices from
    // `firstIndex`.
    void DrawIndexedStream(StreamingGeometryBuffer& buffer, uint32_t primitive, const TxPointer<TxStream>& stream,
                           uint32_t count, const TxPointer<TxIndexBuffer>& indices, uint32_t firstIndex,
                           uint32_t indexCount);
    // Binds the buffers and records an indexed draw from them.
    void DrawStaticIndexed(const TxPointer<TxVertexBuffer>& vertices, const TxPointer<TxIndexBuffer>& indices,
                           uint32_t primitive, uint32_t firstIndex, uint32_t indexCount, uint32_t vertexCount);
    // Indices 0, 1, 2, 3: one quad as a strip (the background layers).
    const TxPointer<TxIndexBuffer>& GetQuadStripIndices();
    // Unbinds what the list has bound (program, texture, buffers), forgets
    // the program and texture, clears the flags.
    void ResetBindings();
    uint8_t GetBoundFlags() const { return bound_; }

    // Texture sampling switches (0 = nearest / clamped).
    void SetFiltering(int32_t value);
    void SetRepeat(int32_t value);
    int32_t GetFiltering() const { return filtering_; }
    int32_t GetRepeat() const { return repeat_; }

    // Blending, depth test, cull mode: recorded as given; the flags keep
    // the last values.
    void SetBlendEnable(int32_t on);
    void SetDepthTest(int32_t on);
    void SetBlendFactors(uint32_t colourSource, uint32_t colourDestination, uint32_t alphaSource,
                         uint32_t alphaDestination);
    void SetCullMode(uint32_t mode);
    int32_t GetBlendFlag() const { return blend_; }
    // Whether the last factors set are these four.
    bool BlendFactorsAre(uint32_t colourSource, uint32_t colourDestination, uint32_t alphaSource,
                         uint32_t alphaDestination) const
    {
        return blendFactors_[0] == colourSource && blendFactors_[1] == colourDestination &&
               blendFactors_[2] == alphaSource && blendFactors_[3] == alphaDestination;
    }
    // True when a fully opaque source colour replaces the target's pixel
    // as it is: blending off, or factors set to normal blending or to
    // source-only. False while no factors have been set.
    bool OpaqueSourceReplaces() const;
    // True when blending is on and a fully opaque source replaces the pixel:
    // a draw whose every fragment is opaque then gives the same pixels, colour
    // and alpha, with blending off, and a software rasteriser need not read
    // the target.
    bool OpaqueDrawNeedsNoBlend() const { return GetBlendFlag() != 0 && OpaqueSourceReplaces(); }
    // True when a transparent black source (0, 0, 0, 0) leaves the target's
    // pixel as it is: blending on, with destination factors of one minus
    // the source's alpha or colour, or one. False while no factors have
    // been set.
    bool TransparentSourceKeeps() const;
    // True when a source of alpha zero, whatever its colour, leaves the
    // target's pixel as it is: blending on, a colour source factor that is
    // zero at alpha zero (source alpha, its saturation, or zero) and
    // destination factors of one or one minus the source's alpha. False
    // while no factors have been set.
    bool TransparentTexelKeeps() const;
    int32_t GetDepthFlag() const { return depth_; }

    // The draws of the list that later draws may hide (CoveredDraws).
    CoveredDraws& Covered() { return covered_; }
    // The draw just recorded changes no pixel of the bound target outside
    // the box: a later draw that replaces pixels of it may hide it in part.
    // Not with depth writes, whose values would be lost with the pixels.
    void OpenLastDraw(const TxPixelRect& box);
    // The draw just recorded replaced every pixel of the box (cut to the
    // scissor rectangle while the test is on) of the bound target: the open
    // draws into it are drawn over the rest only.
    void CoverWithLastDraw(const TxPixelRect& box);

    // Resource makers.
    TxPointer<TxVertexBuffer> CreateStaticVertexBuffer(const void* data, int32_t count, const VertexFormat& format);
    TxPointer<TxIndexBuffer> CreateStaticIndexBuffer(const void* data, int32_t count, bool sixteenBit);
    TxPointer<TxTexture2d> CreateRenderTarget(int32_t width, int32_t height);

private:
    void HandOver();
    // The program "archive:Shaders/<name>" when the content has both of its
    // sources for the back-end (an archive answers only by opening); empty
    // otherwise.
    static TxPointer<RunekilnShaderProgram> LoadOptionalProgram(const char* name);

    float projection_[16];
    float transform_[16];
    uint8_t bound_ = 0;
    int32_t stateChanged_ = 0;
    int32_t filtering_ = 0;
    int32_t repeat_ = 0;
    int32_t scissorTest_ = 0;
    bool scissorRectKnown_ = false;
    TxPixelRect scissorRect_;
    CoveredDraws covered_;
    int32_t depth_ = 0;
    int32_t blend_ = 0;
    // The last blend factors set; kUnknownFactor until the first.
    static constexpr uint32_t kUnknownFactor = 0xFFFFFFFFu;
    uint32_t blendFactors_[4] = {kUnknownFactor, kUnknownFactor, kUnknownFactor, kUnknownFactor};
    int32_t textureDirty_ = 0;
    TxPointer<TxRenderList> list_;
    TxPointer<RunekilnShaderProgram> program_;
    TxPointer<TxTexture2d> texture_;
    TxPointer<TxTexture2d> boundTarget_;
    TxPointer<TxTexture2d> requestedTarget_;
    std::vector<TxPointer<RunekilnShaderProgram>> programs_;
    TxPointer<RunekilnShaderProgram> circleTiled_;
    TxPointer<RunekilnShaderProgram> shapePair_;
    TxPointer<TxRenderContext> context_;
    TxPointer<TxIndexBuffer> quadStrip_;
};

// The texture's size in pixels once it has loaded (0 without a texture).
int32_t GetLoadedTextureWidth(const TxPointer<TxTexture2d>& texture);
int32_t GetLoadedTextureHeight(const TxPointer<TxTexture2d>& texture);
// A texture's own sampling filters (0 nearest, 1 linear), written once it
// has loaded and only when they differ.
void SetTextureMagFilter(const TxPointer<TxTexture2d>& texture, int32_t value);
void SetTextureMinFilter(const TxPointer<TxTexture2d>& texture, int32_t value);

// Executors of texture_set_interpolation and texture_set_repeat: flush the
// sprite batch, set the switch and force the next texture bind.
void texture_set_interpolation_exec(bool on);
void texture_set_repeat_exec(bool on);

}  // namespace gml
