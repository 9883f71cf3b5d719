/*
 * Records render commands into one current list and submits finished lists to the render context.
 * Most recording goes through List(), which may first submit a nearly full list and start another,
 * so the remembered program, texture and flags are dropped when that happens. Program, uniforms
 * and texture are set first, then ApplyState commits the uniforms, then a draw or clear binds the
 * requested target and records itself. OpenLastDraw and CoverWithLastDraw must follow their draw
 * directly, because they look at the last command of the list.
 */
#include "runekiln/lib/graphics/BrasswingRenderer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/TxPath.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxShader.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/StreamingGeometryBuffer.h"
#include "runekiln/lib/graphics/SurfaceTable.h"

namespace gml {

namespace {

constexpr const char* kProgramNames[kProgramCount] = {
    "default", "sprite",   "surface",    "background",  "circle",          "shape",
    "font",    "iconfont", "sprite_fog", "surface_fog", "surface_outline", "iconfont_fog",
};

// Sampling values of the switches: filters 0 nearest / 1 linear; address
// 0 repeat / 1 clamp to edge.
uint32_t FilterOf(int32_t filtering) { return filtering != 0 ? 1u : 0u; }
// The switch and the recorded value run opposite ways: repeat 0 gives 1 (clamp), and a non-zero
// repeat gives 0.
uint32_t AddressOf(int32_t repeat) { return repeat == 0 ? 1u : 0u; }

// Whether the content has the vertex and fragment sources of the program
// for the back-end (an archive answers only by opening).
bool HasSources(const TxString& program)
{
    // One stage that does not open is enough to count the program as absent.
    for (int32_t stage : {kTxShaderVertex, kTxShaderFragment}) {
        if (!TxFile::Open(ShaderFileName(program, stage), kTxFileRead, false)) return false;
    }
    return true;
}

}  // namespace

BrasswingRenderer::BrasswingRenderer(const TxPointer<TxRenderContext>& context)
    : list_(new TxRenderList()), context_(context)
{
    // Identity until the setters are called, so a program selected before then gets defined
    // matrices instead of uninitialised floats.
    std::memcpy(projection_, kIdentityMatrix, sizeof projection_);
    std::memcpy(transform_, kIdentityMatrix, sizeof transform_);
    programs_.reserve(kProgramCount);
    // The position in programs_ is the program's number, so kProgramNames must keep the order of
    // RunekilnProgram: kProgramSurface is 2 and entry 2 is "surface". These twelve are loaded
    // without the source check that the two optional programs below go through.
    for (int32_t i = 0; i < kProgramCount; ++i) {
        TxPointer<RunekilnShaderProgram> program(new RunekilnShaderProgram());
        program->Load(TxPath::Combine(TxStringView("archive:Shaders"), TxStringView(kProgramNames[i])));
        programs_.push_back(program);
    }
    circleTiled_ = LoadOptionalProgram("circle_tiled");
    shapePair_ = LoadOptionalProgram("shape_pair");
}

TxPointer<RunekilnShaderProgram> BrasswingRenderer::LoadOptionalProgram(const char* name)
{
    const TxString path = TxPath::Combine(TxStringView("archive:Shaders"), TxStringView(name));
    // Checked before loading, so that callers can test the returned handle for empty to learn
    // whether the program can be used.
    if (!HasSources(path)) return TxPointer<RunekilnShaderProgram>();
    TxPointer<RunekilnShaderProgram> program(new RunekilnShaderProgram());
    program->Load(path);
    return program;
}

BrasswingRenderer::~BrasswingRenderer() = default;

TxStringView BrasswingRenderer::ProgramName(int32_t index)
{
    if (index < 0 || index >= kProgramCount) return TxStringView();
    return TxStringView(kProgramNames[index]);
}

TxPointer<RunekilnShaderProgram> BrasswingRenderer::GetShaderProgram(int32_t index) const
{
    // Compared with the filled size and not with kProgramCount, so the index is valid for the
    // vector itself; anything outside gives an empty handle.
    if (index < 0 || static_cast<size_t>(index) >= programs_.size()) return TxPointer<RunekilnShaderProgram>();
    return programs_[static_cast<size_t>(index)];
}

// --- the list -----------------------------------------------------------------

void BrasswingRenderer::EnsureListRoom()
{
    // With 65,536 entries a table and a headroom of 1,024 the limit is 64,512. A table of exactly
    // 64,512 entries still has the full headroom and stays; one entry more causes the hand-over.
    const TxRenderListData& data = list_->GetData();
    constexpr size_t kLimit = TxRenderListData::kMaxTableEntries - kTableHeadroom;
    if (data.resources.size() > kLimit || data.dataReferences.size() > kLimit || data.callbacks.size() > kLimit ||
        data.dataBlocks.size() > kLimit || list_->IsFull())
        HandOver();
}

// The reference is good only until the next call that may hand over, since list_ is another object
// afterwards. Fetch it again for each operation; within one operation the headroom lets several
// commands go through the same reference.
TxRenderList& BrasswingRenderer::List()
{
    EnsureListRoom();
    return *list_;
}

void BrasswingRenderer::HandOver()
{
    SubmitRenderList();
    // The new list binds its texture again, so it needs nothing of the old.
    texture_.Release();
    // The flags describe the current list only. Left set, they would make ResetBindings record
    // unbinds for things the new list has not bound.
    bound_ = 0;
}

void BrasswingRenderer::SubmitRenderList()
{
    // The next list cannot change how this one draws.
    covered_.Closed();
    // This handle keeps the old list alive until its capacities have been read below. The next
    // list reserves the same room, so a list that grew large need not grow step by step again.
    TxPointer<TxRenderList> finished = list_;
    if (context_) context_->Submit(finished);
    TxPointer<TxRenderList> next(new TxRenderList());
    next->Reserve(finished->GetCommandCapacity(), finished->GetResourceCapacity(), finished->GetDataReferenceCapacity(),
                  finished->GetCallbackCapacity(), finished->GetDataBlockCapacity());
    list_ = next;
    // With no current program, the next SetShaderProgram with a program cannot take its shortcut
    // for an unchanged one and binds into the new list.
    program_.Release();
}

// --- programs and matrices ------------------------------------------------------

void BrasswingRenderer::SetShaderProgram(const TxPointer<RunekilnShaderProgram>& program)
{
    // A hand-over forgets the current program: it must happen before the
    // comparison, or the new list would draw without its program.
    EnsureListRoom();
    if (program.Get() == program_.Get()) return;
    program_ = program;
    if (program) program->BindInto(*list_);
    bound_ |= kBoundProgram;
    // A program keeps the uniform values it was last given, and the matrices may have changed
    // while another one was current, so both are recorded again at each switch.
    SetProgramMatrices(program);
}

void BrasswingRenderer::SetProgramMatrices(const TxPointer<RunekilnShaderProgram>& program)
{
    if (!program) return;
    TxRenderList& list = List();
    RecordShaderUniform(*program, kUniformTransform, transform_, 16, list);
    RecordShaderUniform(*program, kUniformProjection, projection_, 16, list);
}

// The matrix reaches the current program at once; the others get it when SetShaderProgram selects
// them. Without a current program only the copy is kept.
void BrasswingRenderer::SetProjectionMatrix(const float matrix[16])
{
    std::memcpy(projection_, matrix, sizeof projection_);
    stateChanged_ |= 1;
    SetProgramMatrices(program_);
}

void BrasswingRenderer::SetTransformMatrix(const float matrix[16])
{
    std::memcpy(transform_, matrix, sizeof transform_);
    stateChanged_ |= 1;
    SetProgramMatrices(program_);
}

void BrasswingRenderer::SetUniform2(int32_t slot, float a, float b)
{
    // Without a current program the values are dropped, not kept for later, so the program has to
    // be selected first.
    if (!program_) return;
    const float values[2] = {a, b};
    RecordShaderUniform(*program_, slot, values, 2, List());
}

void BrasswingRenderer::SetUniform4(int32_t slot, float a, float b, float c, float d)
{
    if (!program_) return;
    const float values[4] = {a, b, c, d};
    RecordShaderUniform(*program_, slot, values, 4, List());
}

// Call this after the program, texture and uniforms are set and before the draw is recorded:
// uniforms set later would miss the commit at its end.
void BrasswingRenderer::ApplyState()
{
    if (TxUseDirect3D() != 0) {
        // The offsets below depend on the size of boundTarget_, so the requested target has to be
        // bound before they are worked out.
        ApplyTarget();
        if (program_) {
            // Direct3D 9 samples texel centres half a texel off and places
            // pixels half a pixel off: the shaders take both offsets. Every
            // program takes them for the target bound now, a texture set or
            // not: a program's offsets stay what they were set to last.
            float texel[2] = {0.0f, 0.0f};
            float pixel[2] = {0.0f, 0.0f};
            RunekilnGraphics* graphics = RunekilnGraphics::Instance();
            // True only when there is a graphics object, which is why the last branch below may
            // use the pointer without another test.
            const bool intoDefault = graphics != nullptr && boundTarget_.Get() == graphics->GetDefaultTarget().Get();
            const bool surfaceProgram = program_.Get() == GetShaderProgram(kProgramSurface).Get();
            if (!intoDefault) {
                if (surfaceProgram) {
                    // Away from the default target the surface program gets a texel offset and no
                    // pixel offset. A texture of 256 by 128 gives 0.5 / 256 = 0.00195 and 0.5 /
                    // 128 = 0.0039; without a texture the size reads as 0 and the offset stays
                    // zero, which also avoids a division by zero.
                    const int32_t w = texture_ ? GetLoadedTextureWidth(texture_) : 0;
                    const int32_t h = texture_ ? GetLoadedTextureHeight(texture_) : 0;
                    if (w > 0 && h > 0) {
                        texel[0] = 0.5f / static_cast<float>(w);
                        texel[1] = 0.5f / static_cast<float>(h);
                    }
                } else {
                    // The other programs are shifted by half a pixel of the target instead: 512 by
                    // 256 gives -0.00098 and -0.00195. An empty target handle reads as size 0 and
                    // leaves the offset zero.
                    const int32_t w = GetLoadedTextureWidth(boundTarget_);
                    const int32_t h = GetLoadedTextureHeight(boundTarget_);
                    if (w > 0 && h > 0) {
                        pixel[0] = -0.5f / static_cast<float>(w);
                        pixel[1] = -0.5f / static_cast<float>(h);
                    }
                }
            } else if (graphics->BaseWidth() > 0 && graphics->BaseHeight() > 0) {
                // For the default target the base size counts, not the size of a texture, and the
                // surface program is treated like the rest. A base of 320 by 180 gives -0.0015625
                // and -0.00278.
                pixel[0] = -0.5f / static_cast<float>(graphics->BaseWidth());
                pixel[1] = -0.5f / static_cast<float>(graphics->BaseHeight());
            }
            SetUniform2(kUniformTexelOffset, texel[0], texel[1]);
            SetUniform2(kUniformPixelOffset, pixel[0], pixel[1]);
        }
    }
    // Outside the back-end test because the uniforms have to be committed on both back-ends.
    if (program_) program_->CommitUniforms(List());
}

// --- targets -----------------------------------------------------------------------

void BrasswingRenderer::SetTarget(const TxPointer<TxTexture2d>& target)
{
    if (requestedTarget_.Get() != target.Get()) requestedTarget_ = target;
}

// Comparing only here, and not in SetTarget, saves commands: a request for another target and back
// again with no draw or clear between them leaves both handles equal, and nothing is recorded.
void BrasswingRenderer::ApplyTarget()
{
    if (requestedTarget_.Get() == boundTarget_.Get()) return;
    // What was drawn so far went into the target bound until now.
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) surfaces->SettleDrawing();
    boundTarget_ = requestedTarget_;
    List().SetRenderTarget(boundTarget_);
    bound_ |= kBoundTarget;
}

void BrasswingRenderer::Clear(uint32_t flags, const TxVector4& colour)
{
    // Must come first, or the clear would hit the target bound before the last SetTarget.
    ApplyTarget();
    const float values[4] = {colour.x, colour.y, colour.z, colour.w};
    List().Clear(flags, values, 1.0f, 0);
}

void BrasswingRenderer::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    List().SetViewport(x, y, width, height);
}

void BrasswingRenderer::SetScissorRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // Kept besides being recorded, because CoverWithLastDraw needs the rectangle to cut its box.
    scissorRect_ = TxPixelRect{x, y, width, height};
    scissorRectKnown_ = true;
    List().SetScissorRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height));
}

void BrasswingRenderer::SetScissorTest(int32_t on)
{
    scissorTest_ = on;
    List().AppendCommand(TxRenderCommand{kTxRenderScissorTest, static_cast<uint32_t>(on)});
}

// Ends with the window's back buffer bound and a viewport over the whole new size. It changes the
// target without ApplyTarget, so it settles the surfaces itself, and does so before anything is
// recorded. Both target handles are emptied together; if only one were, the next draw would see a
// difference and bind a target again.
void BrasswingRenderer::SetDisplayMode(uint32_t width, uint32_t height, uint32_t mode, int32_t flag)
{
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) surfaces->SettleDrawing();
    covered_.Closed();
    TxRenderList& list = List();
    list.AppendCommand(TxRenderCommand{kTxRenderSetDisplayMode, width, height, mode, static_cast<uint32_t>(flag)});
    list.SetViewport(0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height));
    list.SetRenderTarget(TxPointer<TxTexture2d>());
    boundTarget_.Release();
    requestedTarget_.Release();
    bound_ |= kBoundTarget;
}

// --- textures and buffers ------------------------------------------------------------

void BrasswingRenderer::SetTexture(const TxPointer<TxTexture2d>& texture)
{
    // What the next draw samples is read, bound anew or not.
    covered_.Read(texture.Get());
    // The sampling values are recorded together with a bind, so the same texture must be bound
    // again once a switch has changed; textureDirty_ forces that.
    if (texture.Get() == texture_.Get() && textureDirty_ == 0) return;
    TxRenderList& list = List();
    list.BindTexture(texture, 0);
    bound_ |= kBoundTexture;
    texture_ = texture;
    textureDirty_ = 0;
    // An empty handle has just been recorded as an unbind. It has no sampling to override, and the
    // code below would dereference it.
    if (!texture) return;
    // The sampling of stage 0 follows the two switches. The texture's own
    // description is left as it is (the render thread reads it while it
    // uploads); the bind above recorded it, the values below override it.
    const uint32_t filter = FilterOf(filtering_);
    const uint32_t address = AddressOf(repeat_);
    const TxTexture2d& t = *texture;
    // The bind above put the texture into the resource table, so the newest entry is its own.
    // Recording anything else with a resource between the two would make the overrides name the
    // wrong one.
    const uint32_t entry = static_cast<uint32_t>(list.GetData().resources.size() - 1);
    // Only differences are recorded. With filtering 0, a texture whose two filters are 1 gets both
    // filter commands, and one whose filters are already 0 gets neither.
    if (static_cast<uint32_t>(t.GetMagFilter()) != filter)
        list.AppendCommand(TxRenderCommand{kTxRenderMagFilter, entry, filter, 0});
    if (static_cast<uint32_t>(t.GetMinFilter()) != filter)
        list.AppendCommand(TxRenderCommand{kTxRenderMinFilter, entry, filter, 0});
    if (static_cast<uint32_t>(t.GetAddressU()) != address)
        list.AppendCommand(TxRenderCommand{kTxRenderAddressU, entry, address, 0});
    if (static_cast<uint32_t>(t.GetAddressV()) != address)
        list.AppendCommand(TxRenderCommand{kTxRenderAddressV, entry, address, 0});
}

void BrasswingRenderer::BindVertexBuffer(const TxPointer<TxVertexBuffer>& buffer)
{
    List().BindVertexBuffer(buffer);
    bound_ |= kBoundVertexBuffer;
}

void BrasswingRenderer::BindIndexBuffer(const TxPointer<TxIndexBuffer>& buffer)
{
    List().BindIndexBuffer(buffer);
    bound_ |= kBoundIndexBuffer;
}

void BrasswingRenderer::DrawStream(StreamingGeometryBuffer& buffer, uint32_t primitive,
                                   const TxPointer<TxStream>& stream, uint32_t count)
{
    ApplyTarget();
    buffer.Draw(List(), primitive, stream, count, TxPointer<TxIndexBuffer>(), false, 0, 0);
    // Both flags are set for an unindexed draw too, so ResetBindings unbinds both buffers after
    // it.
    bound_ |= kBoundVertexBuffer | kBoundIndexBuffer;
}

void BrasswingRenderer::DrawIndexedStream(StreamingGeometryBuffer& buffer, uint32_t primitive,
                                          const TxPointer<TxStream>& stream, uint32_t count,
                                          const TxPointer<TxIndexBuffer>& indices, uint32_t firstIndex,
                                          uint32_t indexCount)
{
    ApplyTarget();
    buffer.Draw(List(), primitive, stream, count, indices, true, firstIndex, indexCount);
    bound_ |= kBoundVertexBuffer | kBoundIndexBuffer;
}

void BrasswingRenderer::DrawStaticIndexed(const TxPointer<TxVertexBuffer>& vertices,
                                          const TxPointer<TxIndexBuffer>& indices, uint32_t primitive,
                                          uint32_t firstIndex, uint32_t indexCount, uint32_t vertexCount)
{
    // A draw that lacks either buffer is dropped whole, before it can cause a change of target.
    if (!vertices || !indices) return;
    ApplyTarget();
    TxRenderList& list = List();
    list.BindVertexBuffer(vertices);
    list.BindIndexBuffer(indices);
    list.DrawIndexed(primitive, firstIndex, indexCount, vertexCount);
    bound_ |= kBoundVertexBuffer | kBoundIndexBuffer;
}

void BrasswingRenderer::OpenLastDraw(const TxPixelRect& box)
{
    // Reads list_ directly and not through List(), which could hand over and leave an empty list
    // without the draw in question.
    const TxRenderListData& data = list_->GetData();
    if (depth_ != 0 || data.commands.empty()) return;
    // Any command recorded after the draw, even a change of state, makes this call do nothing.
    const uint32_t type = data.commands.back().type;
    if (type != kTxRenderDrawArrays && type != kTxRenderDrawIndexed) return;
    // The draw is named by its index in the list: with five commands recorded, the last is number
    // 4.
    covered_.Opened(boundTarget_.Get(), list_->CommandCount() - 1, box);
}

void BrasswingRenderer::CoverWithLastDraw(const TxPixelRect& box)
{
    const TxRenderListData& data = list_->GetData();
    // Depth testing bars this as it does in OpenLastDraw, so no draw is cut down while depth_ is
    // set.
    if (depth_ != 0 || data.commands.empty()) return;
    const uint32_t type = data.commands.back().type;
    if (type != kTxRenderDrawArrays && type != kTxRenderDrawIndexed) return;
    TxPixelRect cut = box;
    if (scissorTest_ != 0) {
        // With the test on but no rectangle known, the covered area cannot be told, so nothing is
        // claimed as covered.
        if (!scissorRectKnown_) return;
        // Intersection by corners. Box (10, 10, 100, 50) and scissor (50, 0, 200, 40) give corners
        // (50, 10) and (110, 40), so the cut is (50, 10, 60, 30).
        const int32_t x0 = std::max(cut.x, scissorRect_.x);
        const int32_t y0 = std::max(cut.y, scissorRect_.y);
        const int32_t x1 = std::min(cut.x + cut.width, scissorRect_.x + scissorRect_.width);
        const int32_t y1 = std::min(cut.y + cut.height, scissorRect_.y + scissorRect_.height);
        cut = TxPixelRect{x0, y0, x1 - x0, y1 - y0};
    }
    // Rectangles that do not meet give a negative size: a box ending at x 10 and a scissor
    // starting at 20 give width -10.
    if (cut.width <= 0 || cut.height <= 0) return;
    covered_.Covered(*list_, boundTarget_.Get(), cut);
}

const TxPointer<TxIndexBuffer>& BrasswingRenderer::GetQuadStripIndices()
{
    // Made on first use and then kept, so later calls share one buffer. As a strip the four
    // indices form the triangles 0, 1, 2 and 1, 2, 3.
    if (!quadStrip_) {
        const uint16_t strip[4] = {0, 1, 2, 3};
        quadStrip_ = CreateStaticIndexBuffer(strip, 4, true);
    }
    return quadStrip_;
}

void BrasswingRenderer::ResetBindings()
{
    TxRenderList& list = List();
    // Only what is flagged is unbound, so a second call in a row records nothing. The render
    // target is left alone here: boundTarget_ keeps its value although its flag is cleared.
    if (bound_ & kBoundProgram) list.SetShaderProgram(TxPointer<TxShaderProgram>());
    if (bound_ & kBoundTexture) list.BindTexture(TxPointer<TxTexture2d>(), 0);
    if (bound_ & kBoundVertexBuffer) list.BindVertexBuffer(TxPointer<TxVertexBuffer>());
    if (bound_ & kBoundIndexBuffer) list.BindIndexBuffer(TxPointer<TxIndexBuffer>());
    program_.Release();
    texture_.Release();
    bound_ = 0;
}

// --- switches and fixed state ----------------------------------------------------------

void BrasswingRenderer::SetFiltering(int32_t value)
{
    // Records nothing by itself; the new value takes effect at the next SetTexture, even for the
    // same texture. SetRepeat works the same way.
    filtering_ = value;
    textureDirty_ = 1;
}

void BrasswingRenderer::SetRepeat(int32_t value)
{
    repeat_ = value;
    textureDirty_ = 1;
}

void BrasswingRenderer::SetBlendEnable(int32_t on)
{
    blend_ = on;
    List().SetBlendEnable(on != 0);
}

void BrasswingRenderer::SetDepthTest(int32_t on)
{
    // Also read by OpenLastDraw and CoverWithLastDraw, which do nothing while it is non-zero.
    depth_ = on;
    List().SetDepthTest(on != 0);
}

void BrasswingRenderer::SetBlendFactors(uint32_t colourSource, uint32_t colourDestination, uint32_t alphaSource,
                                        uint32_t alphaDestination)
{
    // The four are stored together, so the queries below need to test only the first for
    // kUnknownFactor. They compare engine factors, so script values such as bm_one must be
    // translated before they get here.
    blendFactors_[0] = colourSource;
    blendFactors_[1] = colourDestination;
    blendFactors_[2] = alphaSource;
    blendFactors_[3] = alphaDestination;
    List().SetBlendFactors(colourSource, colourDestination, alphaSource, alphaDestination);
}

bool BrasswingRenderer::OpaqueSourceReplaces() const
{
    if (blendFactors_[0] == kUnknownFactor) return false;
    // Without blending the source is written as it is, whatever the factors say.
    if (blend_ == 0) return true;
    // Source alpha 1: (1, 0) for colour and alpha either way.
    const auto replaces = [](uint32_t source, uint32_t destination) {
        // With source alpha 1, normal blending gives 1 * source + (1 - 1) * destination, which is
        // the source.
        return (source == kTxBlendSourceAlpha && destination == kTxBlendInverseSourceAlpha) ||
               (source == kTxBlendOne && destination == kTxBlendZero);
    };
    return replaces(blendFactors_[0], blendFactors_[1]) && replaces(blendFactors_[2], blendFactors_[3]);
}

bool BrasswingRenderer::TransparentSourceKeeps() const
{
    if (blendFactors_[0] == kUnknownFactor || blend_ == 0) return false;
    // The source term is zero whatever its factor; the destination's
    // factor must be one for a source of zero.
    const auto keeps = [](uint32_t destination) {
        // For a source of (0, 0, 0, 0), one minus its alpha and one minus its colour are both 1,
        // so the result is 0 + 1 * destination.
        return destination == kTxBlendOne || destination == kTxBlendInverseSourceAlpha ||
               destination == kTxBlendInverseSourceColour;
    };
    return keeps(blendFactors_[1]) && keeps(blendFactors_[3]);
}

bool BrasswingRenderer::TransparentTexelKeeps() const
{
    if (blendFactors_[0] == kUnknownFactor || blend_ == 0) return false;
    const uint32_t source = blendFactors_[0];
    // Stricter than TransparentSourceKeeps, because the colour may be non-zero here and its factor
    // must cancel it. A red of 0.8 at alpha 0 adds 0.8 * 0 = 0 with the source alpha factor, but
    // the whole 0.8 with a factor of one.
    const bool noSourceColour =
        source == kTxBlendSourceAlpha || source == kTxBlendSourceAlphaSaturate || source == kTxBlendZero;
    // The source's alpha term is zero whatever its factor; the colour's
    // factor of one minus the source colour would not be one.
    const auto keeps = [](uint32_t destination) {
        return destination == kTxBlendOne || destination == kTxBlendInverseSourceAlpha;
    };
    return noSourceColour && keeps(blendFactors_[1]) && keeps(blendFactors_[3]);
}

void BrasswingRenderer::SetCullMode(uint32_t mode) { List().SetCullMode(mode); }

// --- resource makers --------------------------------------------------------------------

TxPointer<TxVertexBuffer> BrasswingRenderer::CreateStaticVertexBuffer(const void* data, int32_t count,
                                                                      const VertexFormat& format)
{
    TxPointer<TxStream> stream;
    // The stream gets its own copy, so the caller's memory may go once this returns. Four vertices
    // of stride 20 copy 80 bytes. Without data, or with a count of zero or less, the buffer maker
    // is still called, with an empty stream handle.
    if (data != nullptr && count > 0) {
        const size_t bytes = static_cast<size_t>(count) * static_cast<size_t>(format.GetStride());
        auto* copy = new uint8_t[bytes];
        std::memcpy(copy, data, bytes);
        stream = TxPointer<TxStream>(new TxMemoryStream(copy, bytes, true));
        stream->Seek(0);
    }
    return CreateVertexBufferFromStream(stream, count, format);
}

TxPointer<TxIndexBuffer> BrasswingRenderer::CreateStaticIndexBuffer(const void* data, int32_t count, bool sixteenBit)
{
    const int32_t type = sixteenBit ? kTxIndex16 : kTxIndex32;
    TxPointer<TxStream> stream;
    if (data != nullptr && count > 0) {
        // The count is in indices, not bytes: six indices take 12 bytes as 16-bit values and 24 as
        // 32-bit ones. `data` must hold that width, since it is copied without conversion.
        const size_t bytes = static_cast<size_t>(count) * (sixteenBit ? 2u : 4u);
        auto* copy = new uint8_t[bytes];
        std::memcpy(copy, data, bytes);
        stream = TxPointer<TxStream>(new TxMemoryStream(copy, bytes, true));
        stream->Seek(0);
    }
    return CreateIndexBufferFromStream(stream, count, type);
}

TxPointer<TxTexture2d> BrasswingRenderer::CreateRenderTarget(int32_t width, int32_t height)
{
    return CreateTexture(kTxTextureRGBA8, width, height, 1);
}

// --- free functions --------------------------------------------------------------------------

int32_t GetLoadedTextureWidth(const TxPointer<TxTexture2d>& texture)
{
    if (!texture) return 0;
    // Blocks the caller until loading has finished, so the size is not read too early; the height
    // and the filter setters below wait likewise.
    texture->WaitUntilLoaded();
    return texture->GetTextureWidth();
}

int32_t GetLoadedTextureHeight(const TxPointer<TxTexture2d>& texture)
{
    if (!texture) return 0;
    texture->WaitUntilLoaded();
    return texture->GetTextureHeight();
}

void SetTextureMagFilter(const TxPointer<TxTexture2d>& texture, int32_t value)
{
    if (!texture) return;
    texture->WaitUntilLoaded();
    // Changes the texture's own filter directly, with no render command, whereas SetFiltering
    // overrides it at each bind. A texture without a platform object is left unchanged.
    TxPlatformResourceTexture2d* platform = texture->GetPlatformTexture();
    if (platform != nullptr && platform->magFilter != value) platform->magFilter = value;
}

void SetTextureMinFilter(const TxPointer<TxTexture2d>& texture, int32_t value)
{
    if (!texture) return;
    texture->WaitUntilLoaded();
    TxPlatformResourceTexture2d* platform = texture->GetPlatformTexture();
    if (platform != nullptr && platform->minFilter != value) platform->minFilter = value;
}

void texture_set_interpolation_exec(bool on)
{
    // Sprites already batched were queued under the old setting, so they are drawn before the
    // switch changes. The flush happens even when no renderer exists.
    RunekilnGraphics::FlushSpriteBatch();
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->SetFiltering(on ? 1 : 0);
}

void texture_set_repeat_exec(bool on)
{
    // Same order as for interpolation: flushed after the change, the waiting sprites could be
    // drawn with the new addressing.
    RunekilnGraphics::FlushSpriteBatch();
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->SetRepeat(on ? 1 : 0);
}

}  // namespace gml
