/*
 * Runs render lists through the platform-independent part of the list processor, with a recording
 * back end in place of a graphics API, and compares the calls it receives. The recording processor
 * and the fake resources write a line of text for each call to one shared Log, so a test can check
 * the calls and their order as a list of strings. Take returns the lines and empties the log; a
 * test that leaves lines behind would hand them to the next comparison. RunList works on the
 * calling thread, so whichever thread calls it acts as the render thread.
 */
#include "engine/render/RenderTestDoubles.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using rendertest::FakeBackEndScope;
using rendertest::Log;
using Entries = std::vector<std::string>;

// Holds one processor with its context for a test. Some tests make further processors and run them
// with the same context, when they need one that has not run anything yet.
class ProcessorTest : public ::testing::Test {
protected:
    explicit ProcessorTest(bool withManager = false) : scope_(withManager) {}

    void Run(const TxPointer<TxRenderList>& list) { processor_->RunList(context_, list); }

    // The state is set by hand, so the texture counts as loaded without any loading having taken
    // place. Nothing was uploaded for it either, which decides how its back-end object is
    // destroyed later.
    TxPointer<TxTexture2d> ReadyTexture()
    {
        TxPointer<TxTexture2d> texture(new TxTexture2d(TxPointer<TxStream>(), 0, 2, 2, 0));
        texture->SetState(ResourceState::Ready);
        return texture;
    }

    // Members are built in this order and destroyed in reverse: the fake back end is in place
    // before the processor and context are made and goes away after them, and the context needs
    // the processor. Reordering them would break this.
    FakeBackEndScope scope_;
    TxPointer<TxRenderListProcessor> processor_{new rendertest::RecordingProcessor()};
    TxPointer<TxRenderContext> context_{new TxRenderContext(1, processor_)};
};

// Covers 0, two numbers inside the used range, the number after the last one in the table below,
// and one far beyond. The draw recorded after them shows that the processor goes on with the rest
// of the list.
TEST_F(ProcessorTest, UnknownAndUnusedCommandTypesDoNothing)
{
    TxPointer<TxRenderList> list(new TxRenderList());
    for (uint32_t type : {0u, 20u, 21u, 43u, 1000u}) list->AppendCommand(TxRenderCommand{type, 1, 2, 3, 4});
    list->AppendCommand(TxRenderCommand{kTxRenderDrawArrays, 4, 0, 3, 0});
    Run(list);
    EXPECT_EQ(Log::Get().Take(), (Entries{"DrawArrays 4"}));
}

TEST_F(ProcessorTest, StateCommandsReachTheirSlots)
{
    struct Case {
        uint32_t type;
        const char* slot;
    };
    // The command types are written as plain numbers, so a renumbered command is noticed here. The
    // 9 in the expected entry is the command's first word, which the recording slot logs after its
    // name.
    const Case cases[] = {{6, "BeginFrame"},           {7, "EndFrame"},
                          {15, "DrawArrays"},          {16, "DrawIndexed"},
                          {17, "SetBlendEnable"},      {18, "SetBlendOperation"},
                          {19, "SetBlendFactors"},     {22, "SetColourBlendFactors"},
                          {23, "SetDepthTest"},        {24, "SetDepthWrite"},
                          {25, "SetDepthFunction"},    {26, "SetStencilTest"},
                          {27, "SetStencilFunction"},  {28, "SetStencilOperations"},
                          {29, "SetStencilWriteMask"}, {30, "Clear"},
                          {31, "SetViewport"},         {32, "SetScissorTest"},
                          {33, "SetScissorRect"},      {34, "SetCullMode"},
                          {39, "SetMagFilter"},        {40, "SetMinFilter"},
                          {41, "SetAddressU"},         {42, "SetAddressV"}};
    for (const Case& c : cases) {
        TxPointer<TxRenderList> list(new TxRenderList());
        list->AppendCommand(TxRenderCommand{c.type, 9, 0, 0, 0});
        Run(list);
        EXPECT_EQ(Log::Get().Take(), (Entries{std::string(c.slot) + " 9"})) << c.type;
    }
}

TEST_F(ProcessorTest, TextureChangedBitsFollowRealChangesOnly)
{
    TxPointer<TxTexture2d> texture = ReadyTexture();
    TxPointer<TxRenderList> list(new TxRenderList());
    list->BindTexture(TxPointer<TxTexture2d>(), 2);
    // A new processor starts with all 32 stages marked as changed, so that its first draw applies
    // everything.
    Run(list);
    // Stage 2 was empty: still only the initial bits.
    EXPECT_EQ(processor_->GetTextureChangedMask(), 0xFFFFFFFFu);

    // Observe from a known mask: clear the bits through unbinding is not
    // possible, so follow stage 5 from an empty processor of our own.
    TxPointer<TxRenderListProcessor> fresh(new rendertest::RecordingProcessor());
    TxPointer<TxRenderList> twice(new TxRenderList());
    // The second bind finds the same texture on stage 5 already. No draw has been made, so the
    // mask is still full either way, and what is checked here is the texture that ends up bound.
    twice->BindTexture(texture, 5);
    twice->BindTexture(texture, 5);
    fresh->RunList(context_, twice);
    EXPECT_EQ(fresh->GetBoundTexture(5), texture->GetPlatformTexture());
    EXPECT_EQ(fresh->GetTextureChangedMask(), 0xFFFFFFFFu);
    Log::Get().Clear();

    TxPointer<TxRenderList> unbind(new TxRenderList());
    unbind->BindTexture(TxPointer<TxTexture2d>(), 5);
    fresh->RunList(context_, unbind);
    EXPECT_EQ(fresh->GetBoundTexture(5), nullptr);
    EXPECT_EQ(Log::Get().Take(), (Entries{"unbind texture 5"}));
}

// A processor whose draws apply the bindings and clear their marks, as the
// Direct3D one does.
class ApplyingProcessor : public rendertest::RecordingProcessor {
public:
    // A draw that the processor leaves out does not get here, so its marks stay set. For one that
    // is made, the entry is logged first, then the texture mask and the marks of the program,
    // vertex buffer and index buffer go back to 0.
    void DrawArrays(TxRenderListData& data, const TxRenderCommand& command) override
    {
        RecordingProcessor::DrawArrays(data, command);
        ClearTextureChanged();
        ClearBindingChanges();
    }
};

TEST_F(ProcessorTest, BufferChangedFlagsCompareWithTheBoundObject)
{
    TxPointer<TxTexture2d> texture = ReadyTexture();
    TxPointer<TxShaderProgram> program(new TxShaderProgram());
    program->SetState(ResourceState::Ready);
    TxPointer<TxRenderList> list(new TxRenderList());
    list->SetShaderProgram(program);
    list->SetShaderProgram(TxPointer<TxShaderProgram>());
    list->SetShaderProgram(TxPointer<TxShaderProgram>());
    Run(list);
    // No draw has applied anything yet: the first one applies the program.
    EXPECT_EQ(processor_->GetShaderProgramChanged(), 1u);
    EXPECT_EQ(processor_->GetBoundShaderProgram(), nullptr);
    // The second unbind finds nothing bound and still reaches the back end: comparing with the
    // bound object decides the changed mark, not whether the call is made.
    EXPECT_EQ(Log::Get().Take(), (Entries{"program use", "unbind program", "unbind program"}));

    TxPointer<TxRenderList> again(new TxRenderList());
    again->SetShaderProgram(program);
    Run(again);
    EXPECT_EQ(processor_->GetShaderProgramChanged(), 1u);
    EXPECT_EQ(processor_->GetBoundShaderProgram(), program->GetPlatformProgram());
}

// A mark set by a bind lasts until a draw is made, however often the
// binding is made again before it: a draw left out applies nothing.
TEST_F(ProcessorTest, ABindingChangedStaysMarkedUntilADrawIsMade)
{
    TxPointer<TxShaderProgram> program(new TxShaderProgram());
    program->SetState(ResourceState::Ready);
    TxPointer<TxVertexBuffer> vertices(new TxVertexBuffer());
    vertices->SetState(ResourceState::Ready);
    TxPointer<TxIndexBuffer> indices(new TxIndexBuffer());
    indices->SetState(ResourceState::Ready);
    TxPointer<TxTexture2d> texture = ReadyTexture();
    // Binds or unbinds all four kinds of object at once, so that one expected number can be
    // checked against four marks. The texture goes to stage 0, whose bit in the mask is 1, the
    // same value as the other three flags.
    const auto bindAll = [&](TxRenderList& list, bool bound) {
        list.SetShaderProgram(bound ? program : TxPointer<TxShaderProgram>());
        list.BindVertexBuffer(bound ? vertices : TxPointer<TxVertexBuffer>());
        list.BindIndexBuffer(bound ? indices : TxPointer<TxIndexBuffer>());
        list.BindTexture(bound ? texture : TxPointer<TxTexture2d>(), 0);
    };
    const auto draw = [](TxRenderList& list, bool hidden) {
        // The count before recording is the index the draw is about to get. An empty set of pieces
        // attached to that index makes the processor leave the draw out.
        const uint32_t command = list.CommandCount();
        list.DrawArrays(4, 0, 6);
        if (hidden) list.SetDrawPieces(command, TxDrawPieces{});
    };
    // The expected mark depends on what happened since the last draw made. Unbinding sets it to 1
    // and unbinding again does not take it back, even with a left-out draw in between. With a real
    // draw in between, the mark is cleared to 0, and the second unbind changes nothing, so it
    // stays 0.
    const struct Case {
        const char* what;
        std::function<void(TxRenderList&)> record;
        uint32_t changed;
    } cases[] = {
        {"bound again", [&](TxRenderList& l) { bindAll(l, true); }, 0},
        {"unbound", [&](TxRenderList& l) { bindAll(l, false); }, 1},
        {"unbound, and unbound again",
         [&](TxRenderList& l) {
             bindAll(l, false);
             bindAll(l, false);
         },
         1},
        {"unbound, a draw left out, unbound again",
         [&](TxRenderList& l) {
             bindAll(l, false);
             draw(l, true);
             bindAll(l, false);
         },
         1},
        {"unbound, a draw made, unbound again",
         [&](TxRenderList& l) {
             bindAll(l, false);
             draw(l, false);
             bindAll(l, false);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TxPointer<TxRenderListProcessor> processor(new ApplyingProcessor());
        TxPointer<TxRenderList> list(new TxRenderList());
        // Common starting point: everything is bound and one draw has been made, so all the marks
        // are 0 before the case records its own commands.
        bindAll(*list, true);
        draw(*list, false);
        // The left-out draw needs this: with no scissor rectangle set there is nothing to put back
        // afterwards, and a draw with pieces is then drawn whole, as the test of the pieces shows.
        list->SetScissorRect(0.0f, 0.0f, 8.0f, 8.0f);
        c.record(*list);
        processor->RunList(context_, list);
        EXPECT_EQ(processor->GetShaderProgramChanged(), c.changed);
        EXPECT_EQ(processor->GetVertexBufferChanged(), c.changed);
        EXPECT_EQ(processor->GetIndexBufferChanged(), c.changed);
        EXPECT_EQ(processor->GetTextureChangedMask(), c.changed);
    }
    // Only the marks matter here; the calls logged along the way are dropped so that they do not
    // reach another test.
    Log::Get().Clear();
}

// A list run from inside another one has its commands carried out at that point, between the two
// cull commands of the outer list, frame commands included.
TEST_F(ProcessorTest, NestedListRunsItsFrameCommandsInPlace)
{
    TxPointer<TxRenderList> inner(new TxRenderList());
    inner->BeginFrame();
    inner->DrawArrays(0, 0, 3);
    inner->EndFrame();
    TxPointer<TxRenderList> outer(new TxRenderList());
    outer->SetCullMode(1);
    outer->AppendResourceCommand(kTxRenderRunList, inner, 0, 0);
    outer->SetCullMode(2);
    Run(outer);
    EXPECT_EQ(Log::Get().Take(),
              (Entries{"SetCullMode 1", "BeginFrame 0", "DrawArrays 0", "EndFrame 0", "SetCullMode 2"}));
    // The inner list keeps timing of its own, and being run once through the outer list moves that
    // on by one.
    EXPECT_EQ(inner->GetTiming().GetWriteIndex(), 1u);
}

TEST_F(ProcessorTest, ADrawWithPiecesIsDrawnUnderEachPieceAndTheScissorPutBack)
{
    // The log shows just the first word of a command, here the bits of the rectangle's x as an
    // integer, so the expected entries tell rectangles apart by x alone.
    const auto rect = [](float x) { return "SetScissorRect " + std::to_string(TxFloatWord(x)); };
    // Against the rectangle set, which spans x from 20 to 80, left (0 to 10) and outside (90 to
    // 95) have no overlap, while right (30 to 40) lies within it in x. With the test on, right is
    // therefore the one piece drawn; with the test off no cut is made, and left is drawn as well.
    const TxPixelRect left{0, 0, 10, 50}, right{30, 0, 10, 50}, outside{90, 0, 5, 5};
    const struct Case {
        const char* what;
        bool rectSet;  // a scissor rectangle (20, 0, 60 x 40) was set before
        bool testOn;   // and the test switched on
        std::vector<TxPixelRect> pieces;
        Entries drawn;
    } cases[] = {
        {"two pieces, the test off",
         true,
         false,
         {left, right},
         {rect(0), "SetScissorTest 1", "DrawArrays 4", rect(30), "DrawArrays 4", rect(20), "SetScissorTest 0"}},
        {"cut to the rectangle set, the test on",
         true,
         true,
         {left, right, outside},
         {rect(30), "DrawArrays 4", rect(20)}},
        {"no piece left: left out, the scissor untouched", true, false, {}, {}},
        {"every piece outside the rectangle set, the test on: left out", true, true, {outside}, {}},
        {"no rectangle to put back: drawn whole", false, false, {left}, {"DrawArrays 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TxPointer<TxRenderListProcessor> processor(new rendertest::RecordingProcessor());
        TxPointer<TxRenderList> list(new TxRenderList());
        if (c.rectSet) list->SetScissorRect(20.0f, 0.0f, 60.0f, 40.0f);
        if (c.testOn) list->SetScissorTest(true);
        // Taken before the draw is recorded, so it is the index of that draw, which SetDrawPieces
        // needs below.
        const uint32_t draw = list->CommandCount();
        list->DrawArrays(4, 0, 6);
        TxDrawPieces pieces;
        // Fills the array from the front and counts as it goes; the cases use three pieces at
        // most.
        for (const TxPixelRect& piece : c.pieces) pieces.rects[pieces.count++] = piece;
        list->SetDrawPieces(draw, pieces);
        processor->RunList(context_, list);
        Entries seen = Log::Get().Take();
        // What the setup itself ran.
        seen.erase(seen.begin(), seen.begin() + (c.rectSet ? 1 : 0) + (c.testOn ? 1 : 0));
        EXPECT_EQ(seen, c.drawn);
    }
}

struct Seen {
    void* target = nullptr;
    TxRenderContext* context = nullptr;
    uint32_t a = 0;
    uint32_t b = 0;
};

// Has the signature that AddCallback takes. The context is kept as a plain pointer, which holds no
// reference and serves only to compare identity afterwards.
void Remember(void* target, const TxPointer<TxRenderContext>& context, uint32_t a, uint32_t b)
{
    auto* seen = static_cast<Seen*>(target);
    seen->target = target;
    seen->context = context.Get();
    seen->a = a;
    seen->b = b;
}

TEST_F(ProcessorTest, CallbackGetsItsTargetTheContextAndBothWords)
{
    Seen seen;
    TxPointer<TxRenderList> list(new TxRenderList());
    list->AddCallback(&seen, &Remember, 11, 22);
    // One callback was added, so index 5 names none; the command has to be passed over without
    // disturbing what the first one stored.
    list->AppendCommand(TxRenderCommand{kTxRenderCallback, 5, 0, 0, 0});  // no such callback
    Run(list);
    EXPECT_EQ(seen.target, &seen);
    EXPECT_EQ(seen.context, context_.Get());
    EXPECT_EQ(seen.a, 11u);
    EXPECT_EQ(seen.b, 22u);
}

TEST_F(ProcessorTest, TextureUploadChecksFormatAndRestoresStageZero)
{
    TxPointer<TxTexture2d> texture = ReadyTexture();
    // The low part of this format, 7, is no known colour format. After the run that part is gone
    // and 0x10000 is left.
    TxPointer<TxTexture2d> odd(new TxTexture2d(TxPointer<TxStream>(), 0x10007, 2, 2, 0));
    odd->SetState(ResourceState::Ready);
    TxPointer<TxTexture2d> target(new TxTexture2d(TxPointer<TxStream>(), 0, 2, 2, 1));
    target->SetState(ResourceState::Ready);
    TxPointer<TxRenderList> list(new TxRenderList());
    TxPointer<TxStream> pixels(new TxMemoryStream());
    list->AppendTwoResourceCommand(kTxRenderUploadTexture, texture, pixels, 0, 0);  // reference index 0
    // The words are written by hand to ask for level 1, offset (1, 0) and size (1, 0). A height of
    // 0 is filled in from the texture, which is why the log shows an update of 1x2.
    list->GetData().commands.back() =
        TxRenderCommand{kTxRenderUploadTexture, TxPack16(0, 0), 1, TxPack16(1, 0), TxPack16(1, 0)};
    list->AppendTwoResourceCommand(kTxRenderUploadTexture, odd, pixels, 0, 0);
    list->GetData().commands.back() = TxRenderCommand{kTxRenderUploadTexture, TxPack16(1, 0), 0, 0, 0};
    // A render target as the destination: it leaves no entry in the log, so neither a bind nor an
    // update was made for it. Stage 0 was empty before the one upload that went through, and is
    // unbound again after it.
    list->AppendTwoResourceCommand(kTxRenderUploadTexture, target, pixels, 0, 0);
    list->GetData().commands.back() = TxRenderCommand{kTxRenderUploadTexture, TxPack16(2, 0), 0, 0, 0};
    Run(list);
    EXPECT_EQ(Log::Get().Take(), (Entries{"texture bind 0", "texture update 1 1,0 1x2", "unbind texture 0"}));
    EXPECT_EQ(odd->GetTextureFormat(), 0x10000u);  // an unknown colour format is cleared, not uploaded
}

TEST_F(ProcessorTest, UniformsPastTheDataAreaAreIgnored)
{
    TxPointer<TxConstantsBuffer> constants(new TxConstantsBuffer(TxPointer<TxStream>()));
    constants->SetState(ResourceState::Ready);
    TxPointer<TxRenderList> list(new TxRenderList());
    const float v[2] = {3, 4};
    list->SetShaderUniform(constants, 9, v, 2);
    // Appended by hand so that it can point outside the data the list holds. The single slot with
    // the values 3 and 4 checked below shows that it left nothing behind.
    list->AppendCommand(TxRenderCommand{kTxRenderSetUniform, 0, TxPack16(4, 1), 8, 0});  // block 1 is missing
    Run(list);
    auto* buffer = static_cast<TxFakeResourceConstantsBuffer*>(constants->GetPlatformBuffer());
    EXPECT_EQ(buffer->GetSlots().size(), 1u);
    EXPECT_EQ(buffer->GetValues(), (std::vector<float>{3, 4}));
}

// Back-end objects die on the render thread, between lists, whoever drops
// them last.
TEST_F(ProcessorTest, DroppedBackEndObjectsAreDestroyedAtTheNextList)
{
    TxPointer<TxTexture2d> texture = ReadyTexture();
    // With a processor set, the back-end object goes to that processor's queue when its last owner
    // drops it, instead of being destroyed on the spot.
    texture->GetPlatformObject()->SetProcessor(processor_);
    std::thread other([&] { texture.Release(); });
    // Joined first, so the release on the other thread is over when the count is read. One object
    // is pending and the log is empty: it was queued there, not destroyed.
    other.join();
    EXPECT_EQ(processor_->GetPendingCount(), 1u);
    EXPECT_TRUE(Log::Get().Take().empty());
    // Reset, so that the comparison at the end can only succeed with an id stored during the run
    // that follows. An empty list is enough to clear the queue.
    rendertest::DestroyThread() = std::thread::id();
    Run(TxPointer<TxRenderList>(new TxRenderList()));
    EXPECT_EQ(processor_->GetPendingCount(), 0u);
    EXPECT_EQ(Log::Get().Take(), (Entries{"texture destroy"}));
    EXPECT_EQ(rendertest::DestroyThread(), std::this_thread::get_id());
}

// No processor was set on the back-end object here, so there is no queue for it to go to, and
// nothing is left pending after the release.
TEST_F(ProcessorTest, ObjectNeverUploadedIsDeletedAtOnce)
{
    TxPointer<TxTexture2d> texture = ReadyTexture();
    texture.Release();
    EXPECT_EQ(processor_->GetPendingCount(), 0u);
}

// Has the scope set up its manager as well, so that a texture can be created from a stream and go
// through loading, instead of being set to ready by hand.
class ProcessorWithManager : public ProcessorTest {
protected:
    ProcessorWithManager() : ProcessorTest(true) {}
};

// An upload to a texture that is still loading waits for it, uploads it on
// this thread, then restores stage 0 and the render target.
TEST_F(ProcessorWithManager, UploadToALoadingTextureWaitsForIt)
{
    rendertest::Gate gate;
    // The loader is given a pointer to the local gate, which has to live until the load has gone
    // through; the join below comes first.
    rendertest::LoadGate() = &gate;
    // Sixteen bytes are the 2 x 2 texels at four bytes each.
    TxPointer<TxStream> raw(new TxMemoryStream(new uint8_t[16](), 16, true));
    TxPointer<TxTexture2d> texture = CreateTextureFromStream(raw, 0, 2, 2, 0);
    TxPointer<TxRenderList> list(new TxRenderList());
    TxPointer<TxStream> pixels(new TxMemoryStream());
    list->AppendTwoResourceCommand(kTxRenderUploadTexture, texture, pixels, 0, 0);
    list->GetData().commands.back().w1 = TxPack16(0, 0);
    list->GetData().commands.back().w2 = 0;
    // The list runs on a second thread because it waits for the texture there; run on the test
    // thread, it would wait for a gate that is opened one line further down.
    std::thread render([&] { Run(list); });
    gate.Open();
    render.join();
    EXPECT_EQ(texture->GetState(), ResourceState::Ready);
    // The first three entries belong to the texture's own creation, with the render target and
    // stage 0 put back after it. The last three are the upload asked for, of the whole 2 x 2 level
    // because the region words are 0, with stage 0 emptied again.
    EXPECT_EQ(Log::Get().Take(), (Entries{"texture create", "default target", "unbind texture 0", "texture bind 0",
                                          "texture update 0 0,0 2x2", "unbind texture 0"}));
}

}  // namespace
