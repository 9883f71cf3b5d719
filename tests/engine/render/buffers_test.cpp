/*
 * Checks how vertex formats and shader constants lay out their data, when a buffer update is
 * accepted, and what render resources pass to their back end. The first four tests work on plain
 * values and a constants buffer filled directly, so they set up no back end. The last two open a
 * FakeBackEndScope before making any resource. One of them records commands in a render list and
 * compares the log after a processor has run it, and the other swaps back ends between
 * constructions.
 */
#include "engine/render/RenderTestDoubles.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/render/VertexFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stride is the running sum of component size times count: 12 + 8 + 16 = 36 for the three
// float elements, then 3 more for three bytes. Nothing is padded, so 39 is expected rather than
// 40. The element with type 7 adds nothing to the stride but still counts as the fifth element.
TEST(VertexFormatLayout, StrideAddsFloatsAndBytes)
{
    VertexFormat format;
    format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
    format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
    format.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
    EXPECT_EQ(format.GetStride(), 36);
    format.AddElement(3, kTxVertexColour, kTxComponentBytes, 3);
    format.AddElement(4, kTxVertexColour, 7, 4);
    EXPECT_EQ(format.GetStride(), 39);
    EXPECT_EQ(format.GetElements().size(), 5u);
    VertexFormat copy = format;
    EXPECT_EQ(copy.GetStride(), 39);
}

// Makes a zero-filled stream of the given length. At least one byte is allocated, while the stream
// is still told the requested size.
TxPointer<TxStream> Bytes(size_t size)
{
    return TxPointer<TxStream>(new TxMemoryStream(new uint8_t[size == 0 ? 1 : size](), size, true));
}

// An update outside the capacity (not from element 0) or with too little
// data is refused; one from 0 may grow the buffer.
TEST(BufferUpdates, RangeAndDataAreChecked)
{
    struct Case {
        const char* name;
        int32_t first;
        int32_t count;
        size_t dataBytes;  // 0: no data
        bool allowed;
    };
    // Checked against a capacity of 8 elements of 12 bytes. Elements 5 to 7 just fit, 6 + 3 = 9
    // runs over, and 20 is accepted only because it starts at 0. Four elements need 48 bytes, so
    // 47 is refused.
    const Case cases[] = {
        {"inside", 5, 3, 3 * 12, true},
        {"up to the end", 0, 8, 8 * 12, true},
        {"past the end, not from 0", 6, 3, 3 * 12, false},
        {"growing from 0", 0, 20, 20 * 12, true},
        {"short data", 0, 4, 4 * 12 - 1, false},
        {"no data", 2, 4, 0, true},
        {"negative first", -1, 2, 24, false},
        {"negative count", 0, -2, 0, false},
    };
    for (const Case& c : cases) {
        // Zero bytes becomes a null pointer, not an empty stream, so the "no data" case covers an
        // update that brings no stream at all.
        TxPointer<TxStream> data = c.dataBytes != 0 ? Bytes(c.dataBytes) : TxPointer<TxStream>();
        EXPECT_EQ(TxBufferUpdateAllowed(data, c.first, c.count, 8, 12), c.allowed) << c.name;
    }
}

TEST(ConstantsBuffer, HandlesGetSlotsInFirstWriteOrder)
{
    TxFakeResourceConstantsBuffer constants;
    const float v[4] = {1, 2, 3, 4};
    std::vector<float> w(16);
    for (int i = 0; i < 16; ++i) w[i] = static_cast<float>(10 + i);
    // Offsets count floats and follow the order of first writes, not handle values: 7 takes 0 to
    // 3, 3 takes 4 to 19, and 9 takes 20 and 21, which makes the total 22.
    constants.SetConstants(7, v, 4);
    constants.SetConstants(3, w.data(), 16);
    // A null source still reserves its two floats.
    constants.SetConstants(9, nullptr, 2);
    ASSERT_EQ(constants.GetSlots().size(), 3u);
    EXPECT_EQ(constants.GetSlots().at(7).offset, 0);
    EXPECT_EQ(constants.GetSlots().at(3).offset, 4);
    EXPECT_EQ(constants.GetSlots().at(9).offset, 20);
    EXPECT_EQ(constants.GetTotal(), 22);
    EXPECT_EQ(constants.GetValues()[20], 0.0f);  // allotted, zero
    EXPECT_EQ(constants.GetValues()[4], 10.0f);
}

// A later, longer write to a handle copies only what its first write
// allotted: the next handle's values stay intact.
TEST(ConstantsBuffer, LongerLaterWriteStaysInItsSlot)
{
    TxFakeResourceConstantsBuffer constants;
    const float two[2] = {1, 2};
    const float next[2] = {7, 8};
    const float four[4] = {3, 4, 5, 6};
    constants.SetConstants(0, two, 2);
    constants.SetConstants(1, next, 2);
    // Handle 0 was allotted two floats, so only 3 and 4 are copied; 5 and 6 would have landed on
    // handle 1's 7 and 8.
    constants.SetConstants(0, four, 4);
    EXPECT_EQ(constants.GetValues(), (std::vector<float>{3, 4, 7, 8}));
}

TEST(ConstantsBuffer, ApplyPushesEverySlotInHandleOrderToTheBoundProgram)
{
    rendertest::FakeBackEndScope scope;
    TxPointer<TxRenderListProcessor> processor(new rendertest::RecordingProcessor());
    TxPointer<TxRenderContext> context(new TxRenderContext(1, processor));
    TxPointer<TxShaderProgram> program(new TxShaderProgram());
    // Program and constants are marked Ready by hand, since no stream is loaded here.
    program->SetState(ResourceState::Ready);
    TxPointer<TxConstantsBuffer> constants(new TxConstantsBuffer(TxPointer<TxStream>()));
    constants->SetState(ResourceState::Ready);
    constants->GetPlatformObject()->SetProcessor(processor);
    const float v[4] = {1, 2, 3, 4};
    const float w[2] = {5, 6};
    TxPointer<TxRenderList> list(new TxRenderList());
    list->SetShaderProgram(program);
    // Handle 7 is written first, yet the log below expects 3 before 7: storage follows write
    // order, while applying follows handle order.
    list->SetShaderUniform(constants, 7, v, 4);
    list->SetShaderUniform(constants, 3, w, 2);
    list->SetConstantsBuffer(constants);
    processor->RunList(context, list);
    // Each parameter shows up once, after the program is in use, so the uniform writes alone push
    // nothing to the program.
    EXPECT_EQ(rendertest::Log::Get().Take(),
              (std::vector<std::string>{"program use", "parameter 3: 5 6", "parameter 7: 1 2 3 4"}));
    EXPECT_EQ(processor->GetBoundConstantsBuffer(), constants->GetPlatformBuffer());
}

TEST(BufferResources, DescriptionsReachTheBackEnd)
{
    rendertest::FakeBackEndScope scope;
    VertexFormat format;
    format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
    TxPointer<TxVertexBuffer> vertices(new TxVertexBuffer(TxPointer<TxStream>(), 92, format));
    EXPECT_EQ(vertices->GetVertexCount(), 92);
    EXPECT_EQ(vertices->GetVertexFormat().GetStride(), 8);
    EXPECT_EQ(vertices->GetPlatformBuffer()->stride, 8);
    TxPointer<TxIndexBuffer> indices(new TxIndexBuffer(TxPointer<TxStream>(), 4, kTxIndex16));
    EXPECT_EQ(indices->GetIndexType(), 1);
    EXPECT_EQ(indices->GetIndexCount(), 4);
    // The back end set at construction decides what an index buffer gets; the 16-bit type has to
    // read back as 1 from both back ends.
    TxSetRenderBackEnd(&TxDirect3DRenderBackEnd());
    TxPointer<TxIndexBuffer> direct3D(new TxIndexBuffer(TxPointer<TxStream>(), 4, kTxIndex16));
    EXPECT_EQ(direct3D->GetIndexType(), 1);
    // A back-end without a class for the kind: no back-end object, nothing
    // to describe.
    const TxRenderBackEnd withoutIndexBuffers = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    TxSetRenderBackEnd(&withoutIndexBuffers);
    TxPointer<TxIndexBuffer> none(new TxIndexBuffer(TxPointer<TxStream>(), 4, kTxIndex16));
    // With no back-end object to ask, the type reads as -1, which keeps it distinct from the 1
    // expected above.
    EXPECT_EQ(none->GetIndexType(), -1);
}

}  // namespace
