// The Direct3D processor over a device that records its calls: state
// commands only fill the cache, each draw applies what is dirty in a fixed
// order, clears and draws reach the device as Direct3D 9 takes them, and a
// draw left out leaves what was set for it to the next draw.
#include "engine/render/d3d/RecordingDevice.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/graphics/TxDeviceDescription.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "engine/render/d3d/TxResourceShaderD3D.h"
#include "engine/render/d3d/TxResourceShaderProgramD3D.h"
#include "engine/render/d3d/TxResourceTexture2dD3D.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using rendertest::RecordingDevice;

// Spells a render state change the way the recording device writes it, so State(27, 0) gives "RS
// 27=0".
std::string State(int state, uint32_t value) { return "RS " + std::to_string(state) + "=" + std::to_string(value); }

// Runs render lists through a real processor whose device only records, and compares the recorded
// text call by call. The processor lives for the whole test, so its cached state and dirty marks
// carry over from one list to the next; many tests depend on that and draw once first to use up
// the initial marks.
class D3DProcessorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* description = new TxDeviceDescription();
        description->kind = kTxDeviceDirect3D9;
        graphics_ = TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
        description->device = &device_;
        // The reference added here goes with the pointer in the description. Together with the
        // device's own one it has to balance in TearDown, where the count must be 1 again.
        device_.AddRef();
        processor_->UseGraphicsContext(graphics_);
        ASSERT_EQ(processor_->GetDevice(), &device_);
    }

    void TearDown() override
    {
        // The processor lets go of its device objects while the context still exists; only after
        // both are gone can the count show a leaked reference.
        processor_->ReleaseAll();
        processor_.Release();
        graphics_.Release();
        EXPECT_EQ(device_.references, 1u) << "every reference taken on the device is given back";
    }

    Calls Run(const TxPointer<TxRenderList>& list)
    {
        // Anything recorded outside a run, such as calls from creating resources, is dropped
        // first, so the result holds the calls of this list alone. The render context is null.
        device_.calls.clear();
        processor_->RunList(TxPointer<TxRenderContext>(), list);
        return device_.Take();
    }

    // Runs one draw of a triangle so that everything dirty is applied.
    Calls Draw()
    {
        // Three vertices are the fewest that make a triangle, so the draw is really issued and the
        // marks are used up.
        TxPointer<TxRenderList> list(new TxRenderList());
        list->DrawArrays(kTxPrimitiveTriangleList, 0, 3);
        return Run(list);
    }

    // Removes the calls that begin with one of the prefixes and keeps the rest in order. With
    // rfind searching from position 0 only a match at the very start counts, so "Scissor" does not
    // drop a call that merely contains the word.
    static Calls Without(const Calls& calls, const std::vector<std::string>& prefixes)
    {
        Calls kept;
        for (const std::string& call : calls) {
            bool drop = false;
            for (const std::string& prefix : prefixes) drop = drop || call.rfind(prefix, 0) == 0;
            if (!drop) kept.push_back(call);
        }
        return kept;
    }

    // The calls every draw makes whatever changed: the render target (none
    // here) with the default depth-stencil surface, the viewport and the
    // scissor rectangle the target change reset, and the draw.
    static Calls Framed(Calls middle, const std::string& draw = "Draw 4 0 1")
    {
        // The middle part goes between the viewport and the scissor rectangle because the
        // processor applies changed states there; the comparison is by position, so a state sent
        // after the scissor would fail.
        Calls calls = {"RenderTarget 0 none", "DepthStencil none", "Viewport 0 0 0 0"};
        calls.insert(calls.end(), middle.begin(), middle.end());
        calls.push_back("Scissor 0 0 0 0");
        calls.push_back(draw);
        return calls;
    }

    RecordingDevice device_;
    TxPointer<TxGraphicsContext> graphics_;
    TxPointer<TxRenderListProcessorD3D> processor_{new TxRenderListProcessorD3D()};
};

// A new processor has everything marked dirty, so its first draw spells out every default. The
// list is compared whole, which pins both the values and the order in which the groups are
// applied: targets, viewport, textures with their samplers, render states, scissor, buffers,
// shaders, then the draw.
TEST_F(D3DProcessorTest, TheFirstDrawAppliesEveryStateInOrder)
{
    Calls expected = {"RenderTarget 0 none", "DepthStencil none", "Viewport 0 0 0 0"};
    for (int stage = 0; stage < 16; ++stage) {
        const std::string s = std::to_string(stage);
        expected.push_back("Texture " + s + " none");
        expected.push_back("SS " + s + " 5=2");
        expected.push_back("SS " + s + " 6=2");
        expected.push_back("SS " + s + " 1=3");
        expected.push_back("SS " + s + " 2=3");
    }
    const Calls states = {
        State(22, 1),  // no culling
        State(27, 0),        State(171, 1),      State(209, 1),   State(19, 5),
        State(20, 6),                                                                      // source alpha, inverse
        State(207, 2),       State(208, 1),                                                // one, zero
        State(7, 0),         State(14, 0),       State(23, 2),                             // depth off, less
        State(52, 0),        State(56, 1),       State(57, 0),    State(58, 0xFFFFFFFFu),  // stencil off, never, 0, all
        State(53, 1),        State(54, 1),       State(55, 1),    State(59, 0xFFFFFFFFu),  // keep x3, all bits
        State(174, 0),       "Scissor 0 0 0 0",  "Stream 0 none", "Indices none",
        "VertexShader none", "PixelShader none", "Draw 4 0 1"};
    expected.insert(expected.end(), states.begin(), states.end());
    EXPECT_EQ(Draw(), expected);
    // Nothing changed: only what every draw makes.
    EXPECT_EQ(Draw(), Framed({}));
}

TEST_F(D3DProcessorTest, StateCommandsReachTheDeviceOnlyAtTheNextDraw)
{
    // Uses up the initial dirty marks; without it the first case would see every default state as
    // well.
    Draw();
    struct Case {
        const char* name;
        void (*record)(TxRenderList&);
        Calls applied;
    };
    // The cases share one processor and run in order, each starting from the state the last one
    // left. The second repeats the factors the first ended with and expects nothing, so moving or
    // removing a case can change what later ones should see.
    const Case cases[] = {
        {"blend factors: all four, once",
         [](TxRenderList& l) {
             // The two calls differ only in the third factor. The last value wins, so state 207 is
             // written once, with 1 for zero, and the 2 for one from the first call is never sent.
             l.SetBlendFactors(kTxBlendOne, kTxBlendZero, kTxBlendOne, kTxBlendOne);
             l.SetBlendFactors(kTxBlendOne, kTxBlendZero, kTxBlendZero, kTxBlendOne);
         },
         {State(19, 2), State(20, 1), State(207, 1), State(208, 2)}},
        {"the same blend factors again: nothing",
         [](TxRenderList& l) { l.SetBlendFactors(kTxBlendOne, kTxBlendZero, kTxBlendZero, kTxBlendOne); },
         {}},
        {"colour factors only",
         [](TxRenderList& l) {
             // This command carries the colour pair alone, so states 207 and 208 must stay out of
             // the result.
             l.AppendCommand({kTxRenderColourBlendFactors, kTxBlendSourceAlpha, kTxBlendOne, 0, 0});
         },
         {State(19, 5), State(20, 2)}},
        {"blend operation for colour and alpha",
         [](TxRenderList& l) {
             l.AppendCommand({kTxRenderBlendOperation, kTxBlendReverseSubtract, 0, 0, 0});
         },
         {State(171, 3), State(209, 3)}},
        {"blend on and off again: marked, applied once with the last value",
         [](TxRenderList& l) {
             // The value ends where it began, but setting it to true has marked it dirty and
             // setting it back does not take the mark away. One write of the old value is
             // therefore expected.
             l.SetBlendEnable(true);
             l.SetBlendEnable(false);
         },
         {State(27, 0)}},
        {"cull mode", [](TxRenderList& l) { l.SetCullMode(kTxCullCounterClockwise); }, {State(22, 3)}},
        {"depth test and a compare out of range",
         [](TxRenderList& l) {
             // The compare value 99 is no valid function; it has to come out as 8 rather than be
             // passed on or read past a table.
             l.SetDepthTest(true);
             l.AppendCommand({kTxRenderDepthFunction, 99, 0, 0, 0});
         },
         {State(7, 1), State(23, 8)}},
        {"stencil function: function, reference, read mask",
         [](TxRenderList& l) {
             l.AppendCommand({kTxRenderStencilFunction, kTxCompareEqual, 3, 7, 0});
         },
         {State(56, 3), State(57, 3), State(58, 7)}},
        {"stencil operations: fail, depth fail, pass",
         [](TxRenderList& l) {
             l.AppendCommand({kTxRenderStencilOperations, kTxStencilReplace, kTxStencilInvert, kTxStencilZero, 0});
         },
         {State(53, 2), State(54, 6), State(55, 3)}},
        {"stencil write mask is a flag",
         [](TxRenderList& l) {
             l.AppendCommand({kTxRenderStencilWriteMask, 0xF0, 0, 0, 0});
         },
         {State(59, 1)}},
        {"sampler of stage 3",
         [](TxRenderList& l) {
             // The fourth field picks the stage. For the filters the third field is the value: 0
             // becomes 1 on the device, while 1 is what the stage already holds, so the last
             // command marks nothing.
             l.AppendCommand({kTxRenderMagFilter, 0, 0, 3, 0});
             l.AppendCommand({kTxRenderAddressV, 0, 0, 3, 0});
             l.AppendCommand({kTxRenderMinFilter, 0, 1, 3, 0});  // unchanged
         },
         {"SS 3 5=1", "SS 3 2=1"}},
        {"a stage past the last is ignored",
         [](TxRenderList& l) {
             // Stages run from 0 to 15, so 16 is the first one out of range and must not touch the
             // cache.
             l.AppendCommand({kTxRenderMagFilter, 0, 0, 16, 0});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TxPointer<TxRenderList> list(new TxRenderList());
        c.record(*list);
        // Not even the render target is set by a list without a draw or clear. The draw that
        // follows applies the case's states and clears their marks for the next case.
        EXPECT_EQ(Run(list), Calls{}) << "state commands alone make no device call";
        EXPECT_EQ(Draw(), Framed(c.applied));
    }
}

TEST_F(D3DProcessorTest, ViewportAndScissorTakeTheLastValuesTruncated)
{
    Draw();
    TxPointer<TxRenderList> list(new TxRenderList());
    list->SetViewport(1.0f, 2.0f, 3.0f, 4.0f);
    list->SetViewport(5.9f, 6.5f, 70.2f, 80.7f);
    list->SetScissorTest(true);
    list->SetScissorRect(10.7f, 20.2f, 30.9f, 40.1f);
    list->DrawArrays(kTxPrimitiveTriangleList, 0, 3);
    EXPECT_EQ(Run(list), (Calls{"RenderTarget 0 none", "DepthStencil none", "Viewport 5 6 70 80", State(174, 1),
                                "Scissor 10 20 40 60", "Draw 4 0 1"}));
}

// The recorded numbers are the primitive type, the first vertex and the primitive count. Seven
// vertices make 7 / 3 = 2 triangles in a list, four make 4 - 2 = 2 in a strip, five make 3 in a
// fan. Strips of 1 and 0 vertices are tried because an unsigned count minus 2 would wrap to a huge
// number. The unknown type 99 is drawn as a triangle list.
TEST_F(D3DProcessorTest, DrawsCountWholePrimitivesAndSkipTooFewVertices)
{
    Draw();
    struct Case {
        uint32_t primitive;
        uint32_t vertices;
        const char* draw;  // null: no draw call
    } cases[] = {
        {kTxPrimitiveTriangleList, 7, "Draw 4 2 2"},  {kTxPrimitiveTriangleList, 2, nullptr},
        {kTxPrimitiveTriangleStrip, 4, "Draw 5 2 2"}, {kTxPrimitiveTriangleStrip, 2, nullptr},
        {kTxPrimitiveTriangleStrip, 1, nullptr},      {kTxPrimitiveTriangleStrip, 0, nullptr},
        {kTxPrimitiveTriangleFan, 5, "Draw 6 2 3"},   {kTxPrimitiveTriangleFan, 1, nullptr},
        {kTxPrimitiveLineList, 5, "Draw 2 2 2"},      {kTxPrimitiveLineList, 1, nullptr},
        {kTxPrimitivePointList, 3, "Draw 1 2 3"},     {99, 6, "Draw 4 2 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.primitive) + " with " + std::to_string(c.vertices));
        TxPointer<TxRenderList> list(new TxRenderList());
        list->DrawArrays(c.primitive, 2, c.vertices);
        Calls expected = Framed({});
        // The closing draw is taken off and put back only if one is expected: even with too few
        // vertices the target, viewport and scissor calls are still made.
        expected.pop_back();
        if (c.draw != nullptr) expected.push_back(c.draw);
        EXPECT_EQ(Run(list), expected);
    }
    TxPointer<TxRenderList> list(new TxRenderList());
    // Five indices from index 6 over 9 vertices make 5 - 2 = 3 strip triangles, recorded as vertex
    // count 9, start 6, count 3. The second call has only two indices and must add nothing.
    list->DrawIndexed(kTxPrimitiveTriangleStrip, 6, 5, 9);
    list->DrawIndexed(kTxPrimitiveTriangleStrip, 6, 2, 9);
    const Calls calls = Without(Run(list), {"RenderTarget", "DepthStencil", "Viewport", "Scissor"});
    EXPECT_EQ(calls, (Calls{"DrawIndexed 5 0 0 9 6 3"}));
}

// A clear sets the target itself but does not apply the viewport or other pending states. The
// colour is packed with alpha first and each channel cut to a byte: 0.5 * 255 = 127.5 gives 7F and
// 0.25 * 255 = 63.75 gives 3F.
TEST_F(D3DProcessorTest, ClearsWithWritesOnAndPutsTheShadowValuesBack)
{
    Draw();
    TxPointer<TxRenderList> list(new TxRenderList());
    const float colour[4] = {1.0f, 0.5f, 0.25f, 1.0f};
    // Leaves 0x0F waiting in the cache with no draw to apply it. After the clear, state 58 is put
    // back to this cached value and not to the all-bits value the device held before.
    list->AppendCommand({kTxRenderStencilFunction, kTxCompareEqual, 1, 0x0F, 0});
    list->Clear(kTxClearColour | kTxClearDepth | kTxClearStencil, colour, 0.5f, 3);
    EXPECT_EQ(Run(list), (Calls{"RenderTarget 0 none", "DepthStencil none", State(14, 1), State(58, 0xFFFFFFFFu),
                                "Clear 0 7 FFFF7F3F 0.5 3", State(14, 0), State(58, 0x0F)}));
    // The shadow and its dirty marks are untouched: the next draw applies the
    // stencil function as it would have.
    EXPECT_EQ(Draw(), Framed({State(56, 3), State(57, 1), State(58, 0x0F)}));

    // A clear of colour alone needs neither state 14 nor 58, so neither is switched.
    list = TxPointer<TxRenderList>(new TxRenderList());
    list->Clear(kTxClearColour, colour, 1.0f, 0);
    EXPECT_EQ(Run(list), (Calls{"RenderTarget 0 none", "DepthStencil none", "Clear 0 1 FFFF7F3F 1 0"}));
}

TEST_F(D3DProcessorTest, AClearIntoATargetWithoutDepthClearsColourOnly)
{
    // The same three clear flags go to a target without and with a depth format. Without one they
    // shrink from 7 to 1, leaving only the colour bit.
    for (const uint32_t format : {0u, kTxDepth24Stencil8}) {
        SCOPED_TRACE(format);
        TxPointer<TxTexture2d> target(new TxTexture2d(TxPointer<TxStream>(), format, 8, 8, 1));
        // The texture has no stream to load from, so the test marks it ready by hand.
        target->SetState(ResourceState::Ready);
        TxPointer<TxRenderList> list(new TxRenderList());
        const float colour[4] = {0, 0, 0, 1};
        list->SetRenderTarget(target);
        list->Clear(kTxClearColour | kTxClearDepth | kTxClearStencil, colour, 1.0f, 0);
        list->SetRenderTarget(TxPointer<TxTexture2d>());
        // The render state calls are filtered out because only the case with depth needs them
        // around its clear.
        const Calls calls = Without(Run(list), {"RenderTarget", "DepthStencil", "RS "});
        EXPECT_EQ(calls, Calls{format == 0 ? "Clear 0 1 FF000000 1 0" : "Clear 0 7 FF000000 1 0"});
    }
}

// A surface's quad as a level draws it: its vertices, its indices and its
// program, made on the device.
class D3DLeftOutDraws : public D3DProcessorTest {
protected:
    // Makes real device objects for a four-vertex quad through the recording device. The shaders
    // are attached before the loop, since creating the program needs both of them.
    void SetUp() override
    {
        D3DProcessorTest::SetUp();
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
        vertices_ = TxPointer<TxVertexBuffer>(new TxVertexBuffer(TxPointer<TxStream>(), 4, format));
        indices_ = TxPointer<TxIndexBuffer>(new TxIndexBuffer(TxPointer<TxStream>(), 4, kTxIndex16));
        program_ = TxPointer<TxShaderProgram>(new TxShaderProgram());
        auto* program = static_cast<TxResourceShaderProgramD3D*>(program_->GetPlatformObject());
        program->vertex =
            Compile("float4 main(float3 p : POSITION) : POSITION { return float4(p, 1.0); }", kTxShaderVertex);
        program->fragment = Compile("float4 main() : COLOR { return float4(1.0, 1.0, 1.0, 1.0); }", kTxShaderFragment);
        for (TxResource* resource :
             {static_cast<TxResource*>(vertices_.Get()), static_cast<TxResource*>(indices_.Get()),
              static_cast<TxResource*>(program_.Get())}) {
            resource->GetPlatformObject()->SetProcessor(TxPointer<TxRenderListProcessor>(processor_.Get()));
            ASSERT_TRUE(resource->GetPlatformObject()->Create(TxPointer<TxStream>()));
            resource->SetState(ResourceState::Ready);
        }
        // Uses up the first-draw defaults, so that the cases record only their own changes.
        Draw();
    }

    void TearDown() override
    {
        // The resources go before the base class releases the processor and checks the device's
        // count; their own buffer counts are checked last.
        vertices_.Release();
        indices_.Release();
        program_.Release();
        D3DProcessorTest::TearDown();
        EXPECT_EQ(device_.vertexBuffer.references, 0u);
        EXPECT_EQ(device_.indexBuffer.references, 0u);
    }

    TxPointer<TxPlatformResource> Compile(const char* source, int32_t stage)
    {
        TxPointer<TxResourceShaderD3D> shader(new TxResourceShaderD3D());
        shader->stage = stage;
        shader->SetProcessor(TxPointer<TxRenderListProcessor>(processor_.Get()));
        const size_t length = std::strlen(source);
        auto* bytes = new uint8_t[length];
        std::memcpy(bytes, source, length);
        EXPECT_TRUE(shader->Create(TxPointer<TxStream>(new TxMemoryStream(bytes, length, true)))) << stage;
        return TxPointer<TxPlatformResource>(shader.Get());
    }

public:
    // Public because the test's lambdas call it through a D3DLeftOutDraws reference, and the
    // generated test class, being derived, may not reach a protected member that way.
    void Quad(TxRenderList& list, bool bound)
    {
        list.SetShaderProgram(bound ? program_ : TxPointer<TxShaderProgram>());
        list.BindVertexBuffer(bound ? vertices_ : TxPointer<TxVertexBuffer>());
        list.BindIndexBuffer(bound ? indices_ : TxPointer<TxIndexBuffer>());
    }

    // The quad drawn as a triangle fan; with no piece left when hidden.
    static void DrawQuad(TxRenderList& list, bool hidden)
    {
        // The count before the draw is added is the index that draw will get, and SetDrawPieces
        // needs this index to find it.
        const uint32_t draw = list.CommandCount();
        list.DrawIndexed(kTxPrimitiveTriangleFan, 0, 4, 4);
        if (hidden) list.SetDrawPieces(draw, TxDrawPieces{});
    }

protected:
    TxPointer<TxVertexBuffer> vertices_;
    TxPointer<TxIndexBuffer> indices_;
    TxPointer<TxShaderProgram> program_;
};

// Each case makes a normal draw, then a list whose only draw is hidden, then another normal draw.
// If the hidden draw cleared the dirty marks without sending anything, the last draw would run
// with stale buffers, shaders or blending.
TEST_F(D3DLeftOutDraws, WhatWasSetForADrawLeftOutReachesTheDeviceAtTheNextDraw)
{
    const Calls quad = {"Declaration", "Stream 0 buffer", "Indices buffer", "VertexShader shader",
                        "PixelShader shader"};
    // Unbinding sends no declaration, since there is no vertex format to declare.
    const Calls none = {"Stream 0 none", "Indices none", "VertexShader none", "PixelShader none"};
    const struct Case {
        const char* what;
        bool drawnBound;  // the draw before was made with the quad bound
        std::function<void(D3DLeftOutDraws&, TxRenderList&)> beforeHidden, afterHidden;
        Calls applied;  // what the next draw applies (render target, viewport and scissor aside)
    } cases[] = {
        {"the quad bound, and bound again for the next draw", false,
         [](D3DLeftOutDraws& t, TxRenderList& l) { t.Quad(l, true); },
         [](D3DLeftOutDraws& t, TxRenderList& l) { t.Quad(l, true); }, quad},
        {"the quad bound, nothing bound after", false, [](D3DLeftOutDraws& t, TxRenderList& l) { t.Quad(l, true); },
         [](D3DLeftOutDraws&, TxRenderList&) {}, quad},
        {"everything unbound, and unbound again", true, [](D3DLeftOutDraws& t, TxRenderList& l) { t.Quad(l, false); },
         [](D3DLeftOutDraws& t, TxRenderList& l) { t.Quad(l, false); }, none},
        {"blending switched on",
         false,
         [](D3DLeftOutDraws&, TxRenderList& l) { l.SetBlendEnable(true); },
         [](D3DLeftOutDraws&, TxRenderList&) {},
         {State(27, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the device to a known starting point, with the quad bound or not as the case asks
        // and blending off. What it records is not checked.
        TxPointer<TxRenderList> first(new TxRenderList());
        Quad(*first, c.drawnBound);
        first->SetBlendEnable(false);
        DrawQuad(*first, false);
        Run(first);

        TxPointer<TxRenderList> list(new TxRenderList());
        // Gives the hidden draw a pending scissor too, which must not be sent either.
        list->SetScissorRect(0.0f, 0.0f, 64.0f, 64.0f);
        c.beforeHidden(*this, *list);
        DrawQuad(*list, true);
        EXPECT_EQ(Run(list), Calls{}) << "the hidden draw reaches the device in no way";

        // A new list shows that the pending changes are kept by the processor and not by the list
        // that set them.
        list = TxPointer<TxRenderList>(new TxRenderList());
        c.afterHidden(*this, *list);
        DrawQuad(*list, false);
        Calls expected = c.applied;
        // Four indices in a fan make 4 - 2 = 2 triangles.
        expected.push_back("DrawIndexed 6 0 0 4 0 2");
        EXPECT_EQ(Without(Run(list), {"RenderTarget", "DepthStencil", "Viewport", "Scissor"}), expected);
    }
}

TEST_F(D3DProcessorTest, FramesBeginAndPresent)
{
    TxPointer<TxRenderList> list(new TxRenderList());
    list->BeginFrame();
    list->EndFrame();
    EXPECT_EQ(Run(list), (Calls{"BeginScene", "EndScene", "Present 0"}));
    // The flags are looked up when the frame is presented, not once at the start: the same list,
    // run again unchanged, now presents with 256 instead of 0.
    graphics_->GetDeviceDescription()->presentation.Flags = 4;
    EXPECT_EQ(Run(list), (Calls{"BeginScene", "EndScene", "Present 256"})) << "forced immediate";
}

}  // namespace
