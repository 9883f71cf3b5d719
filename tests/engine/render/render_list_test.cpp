/*
 * These tests check what the TxRenderList writers record: commands whose words hold plain values
 * or 16-bit indices into side tables of resources, callbacks, data blocks and data references.
 * They read the tables back through GetData, then fill them to 65,536 entries to see that the next
 * call returns false and adds no command. Only the empty-list timing test executes a list, so the
 * others may record null callbacks or empty buffers. The last test exercises the timing ring
 * alone, with made-up times.
 */
#include "engine/render/RenderTestDoubles.h"
#include "engine/files/TxMemoryStream.h"

#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rendertest::FakeBackEndScope;

// Reducing the commands to their type numbers lets a test compare the whole recorded sequence,
// order included, in one expectation.
std::vector<uint32_t> Types(const TxRenderList& list)
{
    std::vector<uint32_t> types;
    for (const TxRenderCommand& c : list.GetData().commands) types.push_back(c.type);
    return types;
}

TEST(RenderListWriters, TextureBoundTwiceSharesOneResourceEntry)
{
    FakeBackEndScope scope;
    TxPointer<TxTexture2d> texture(new TxTexture2d(TxPointer<TxStream>(), 0, 4, 4, 0));
    // These two settings make the four expected values alternate 1, 0, 1, 0, so a swap of
    // neighbouring commands would show.
    texture->GetPlatformTexture()->magFilter = 1;
    texture->GetPlatformTexture()->addressV = 0;
    TxPointer<TxRenderList> list(new TxRenderList());
    EXPECT_TRUE(list->BindTexture(texture, 3));
    EXPECT_TRUE(list->BindTexture(texture, 3));
    const TxRenderListData& data = list->GetData();
    ASSERT_EQ(data.resources.size(), 1u);
    // One bind records a run of five commands, 9 and then 39 to 42. Binding again repeats the run
    // but finds the texture already in the resource table, so w1 is index 0 in all ten.
    EXPECT_EQ(Types(*list), (std::vector<uint32_t>{9, 39, 40, 41, 42, 9, 39, 40, 41, 42}));
    for (const TxRenderCommand& c : data.commands) EXPECT_EQ(c.w1, 0u);
    // Stage, then the texture's magnification, minification, U and V values.
    EXPECT_EQ(data.commands[0].w2, 3u);
    EXPECT_EQ(data.commands[1].w2, 1u);
    EXPECT_EQ(data.commands[2].w2, 0u);
    EXPECT_EQ(data.commands[3].w2, 1u);
    EXPECT_EQ(data.commands[4].w2, 0u);
    EXPECT_EQ(data.commands[4].w3, 3u);
    EXPECT_EQ(data.stageTextures.at(3).Get(), texture.Get());
}

TEST(RenderListWriters, EmptyTextureRecordsOnlyTheUnbind)
{
    TxPointer<TxRenderList> list(new TxRenderList());
    // An empty pointer is valid input: the call succeeds, but there is no texture to read filter
    // values from and none to remember for the stage.
    EXPECT_TRUE(list->BindTexture(TxPointer<TxTexture2d>(), 1));
    EXPECT_EQ(Types(*list), (std::vector<uint32_t>{9}));
    EXPECT_TRUE(list->GetData().stageTextures.empty());
}

TEST(RenderListWriters, UniformValuesFillWholeBlocks)
{
    TxPointer<TxConstantsBuffer> constants(new TxConstantsBuffer(TxPointer<TxStream>()));
    TxPointer<TxRenderList> list(new TxRenderList());
    const float values[5] = {1, 2, 3, 4, 5};
    EXPECT_TRUE(list->SetShaderUniform(constants, 7, values, 5));
    const TxRenderListData& data = list->GetData();
    // Blocks hold four floats, so five values take two blocks; the second holds 5 followed by
    // three zeros.
    ASSERT_EQ(data.dataBlocks.size(), 2u);
    EXPECT_EQ(data.dataBlocks[1].values[0], 5.0f);
    EXPECT_EQ(data.dataBlocks[1].values[1], 0.0f);
    EXPECT_EQ(data.dataBlocks[1].values[3], 0.0f);
    ASSERT_EQ(data.commands.size(), 1u);
    EXPECT_EQ(data.commands[0].type, 38u);
    // The low half of w2 keeps the number of floats passed, 5, not the number of blocks or the
    // padded size of 8.
    EXPECT_EQ(TxLow16(data.commands[0].w2), 5u);
    EXPECT_EQ(TxHigh16(data.commands[0].w2), 0u);
    EXPECT_EQ(data.commands[0].w3, 7u);
}

TEST(RenderListWriters, ClearReusesTheLastBlockWhenGivenIt)
{
    TxPointer<TxRenderList> list(new TxRenderList());
    const float red[4] = {1, 0, 0, 1};
    EXPECT_TRUE(list->Clear(1, red, 1.0f, 0));
    const float* last = list->GetData().dataBlocks.back().values;
    // The colour passed in is the block already stored by the first clear, so no second block is
    // added and both commands can share index 0.
    EXPECT_TRUE(list->Clear(3, last, 0.5f, 7));
    const TxRenderListData& data = list->GetData();
    EXPECT_EQ(data.dataBlocks.size(), 1u);
    EXPECT_EQ(data.commands[1].w2, 0u);
    // The word stores the float's bits, not a converted integer; TxWordFloat turns them back into
    // 0.5.
    EXPECT_EQ(TxWordFloat(data.commands[1].w3), 0.5f);
    EXPECT_EQ(data.commands[1].w4, 7u);
}

TEST(RenderListWriters, UniformByNameResolvesAgainstTheListsProgram)
{
    FakeBackEndScope scope;
    TxPointer<TxShaderProgram> program(new TxShaderProgram(TxString("archive:Shaders/none"), {}));
    TxPointer<TxConstantsBuffer> constants(new TxConstantsBuffer(TxPointer<TxStream>()));
    TxPointer<TxRenderList> list(new TxRenderList());
    const float one = 1.0f;
    // Without a program the name cannot be resolved, yet the call still returns true: false is not
    // how this case is reported.
    EXPECT_TRUE(list->SetShaderUniformByName(constants, "uniform_Color", &one, 1));
    EXPECT_TRUE(list->GetData().commands.empty());  // no program yet
    list->SetShaderProgram(program);
    list->SetShaderUniformByName(constants, "uniform_Color", &one, 1);
    list->SetShaderUniformByName(constants, "uniform_Fog", &one, 1);
    list->SetShaderUniformByName(constants, "uniform_Color", &one, 1);
    const auto& commands = list->GetData().commands;
    // One command sets the program and three set uniforms. The two names get locations 0 and 1,
    // and the repeated name gets 0 again instead of a new one.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[1].w3, 0u);
    EXPECT_EQ(commands[2].w3, 1u);
    EXPECT_EQ(commands[3].w3, 0u);
    EXPECT_EQ(list->GetShaderProgram().Get(), program.Get());
}

// Side-table indices are 16 bits: a table that would pass 65,536 entries
// makes the writer report the list full instead of wrapping to entry 0.
struct FullTableCase {
    const char* name;
    // Makes one writer call that should add one entry to the table under test, and returns the
    // writer's result. The index i lets a case make its entries differ.
    bool (*fill)(TxRenderList& list, int i);
};

// Each call makes a new object, because a resource bound twice shares one entry and the table
// would never fill.
TxPointer<TxConstantsBuffer> NewConstants() { return TxPointer<TxConstantsBuffer>(new TxConstantsBuffer()); }

const FullTableCase kFullTables[] = {
    {"resources", [](TxRenderList& l, int) { return l.SetConstantsBuffer(NewConstants()); }},
    {"callbacks", [](TxRenderList& l, int) { return l.AddCallback(nullptr, nullptr, 0, 0); }},
    {"clear colours",
     [](TxRenderList& l, int i) {
         // The red value changes with i, since a repeated colour could reuse the last block.
         // Floats hold whole numbers exactly up to 2^24, so all 65,537 colours are distinct.
         const float c[4] = {static_cast<float>(i), 0, 0, 0};
         return l.Clear(1, c, 1.0f, 0);
     }},
    {"uniform blocks",
     [](TxRenderList& l, int) {
         // One shared buffer keeps the resource table at a single entry, so the block table is
         // what runs out. It is static because a lambda with captures would not convert to the
         // function pointer.
         static TxPointer<TxConstantsBuffer> constants = NewConstants();
         // Four floats fill exactly one block, so each call uses one entry even though the values
         // repeat.
         const float v[4] = {1, 2, 3, 4};
         return l.SetShaderUniform(constants, 0, v, 4);
     }},
};

TEST(RenderListWriters, FullSideTableIsReportedNotWrapped)
{
    for (const FullTableCase& c : kFullTables) {
        SCOPED_TRACE(c.name);
        TxPointer<TxRenderList> list(new TxRenderList());
        for (int i = 0; i < 65536; ++i) ASSERT_TRUE(c.fill(*list, i)) << i;
        const size_t commands = list->GetData().commands.size();
        // Holding exactly 65,536 entries, with indices 0 to 65535, does not count as full; the
        // flag is raised by the first call that is refused.
        EXPECT_FALSE(list->IsFull());
        EXPECT_FALSE(c.fill(*list, 65536));
        EXPECT_TRUE(list->IsFull());
        // A refused call must leave no command behind, since that command would have no valid
        // index to carry.
        EXPECT_EQ(list->GetData().commands.size(), commands);
        // Every recorded index still names its own entry.
        EXPECT_LE(list->GetData().resources.size(), 65536u);
        EXPECT_LE(list->GetData().callbacks.size(), 65536u);
        EXPECT_LE(list->GetData().dataBlocks.size(), 65536u);
    }
}

TEST(RenderListWriters, UploadTakesBothEntriesOrNone)
{
    FakeBackEndScope scope;
    VertexFormat format;
    format.AddElement(0, 0, 1, 2);
    TxPointer<TxVertexBuffer> buffer(new TxVertexBuffer(TxPointer<TxStream>(), 4, format));
    TxPointer<TxRenderList> list(new TxRenderList());
    for (int i = 0; i < 65536; ++i) {
        // A new stream each time gives every upload its own data reference, while the one buffer
        // keeps the resource table at a single entry.
        TxPointer<TxStream> data(new TxMemoryStream());
        ASSERT_TRUE(list->UpdateVertexBuffer(buffer, data, 0, 1));
    }
    TxPointer<TxStream> data(new TxMemoryStream());
    EXPECT_FALSE(list->UpdateVertexBuffer(buffer, data, 0, 1));
    EXPECT_EQ(list->GetData().resources.size(), 1u);
    EXPECT_EQ(list->GetData().dataReferences.size(), 65536u);
}

TEST(RenderListTiming, EmptyListStillRecordsASample)
{
    // What the cases before this one logged is not this list's.
    rendertest::Log::Get().Clear();
    TxPointer<TxRenderList> list(new TxRenderList());
    EXPECT_EQ(list->GetState(), ResourceState::Ready);
    EXPECT_EQ(list->GetKind(), kTxResourceRenderList);
    TxPointer<TxRenderListProcessor> processor(new rendertest::RecordingProcessor());
    TxPointer<TxRenderContext> context(new TxRenderContext(1, processor));
    // Execute is called directly on this thread, so the sample can be read as soon as it returns.
    list->Execute(context);
    EXPECT_EQ(list->GetTiming().GetWriteIndex(), 1u);
    EXPECT_GE(list->GetTiming().GetLast(), 0.0f);
    // A start of -1 marks that no measurement is open once End has stored the sample.
    EXPECT_EQ(list->GetTiming().GetStart(), -1.0);
    EXPECT_TRUE(rendertest::Log::Get().Take().empty());
}

TEST(RenderListTiming, RingWrapsAndKeepsStatisticsOfPositiveSamples)
{
    TxTimingRing ring;
    // Filling the ring exactly brings the write index back to 0. The mean of 0.375 and the last
    // sample of 0.25 rely on kCapacity being even, so that both durations occur equally often and
    // the final i is odd.
    for (uint32_t i = 0; i < TxTimingRing::kCapacity; ++i) {
        ring.Begin(10.0);
        ring.End(10.0 + (i % 2 == 0 ? 0.5 : 0.25));
    }
    EXPECT_EQ(ring.GetWriteIndex(), 0u);
    EXPECT_FLOAT_EQ(ring.GetMinimum(), 0.25f);
    EXPECT_FLOAT_EQ(ring.GetMaximum(), 0.5f);
    EXPECT_FLOAT_EQ(ring.GetMean(), 0.375f);
    EXPECT_FLOAT_EQ(ring.GetLast(), 0.25f);
}

}  // namespace
