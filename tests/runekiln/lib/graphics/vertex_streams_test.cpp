// The frame vertex streams: stream memory from a frame allocator, the pool
// that recycles streams once the render thread gives them back, and the
// growing vertex buffer that uploads and draws them.
#include "engine/render/RenderTestDoubles.h"

#include "engine/render/TxForwardAllocator.h"
#include "engine/render/TxFrameAllocator.h"
#include "engine/render/TxFrameBufferStream.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "runekiln/lib/graphics/SharedBatchQueue.h"
#include "runekiln/lib/graphics/StreamingGeometryBuffer.h"

#include <memory>
#include <vector>

namespace {

// Members are initialised in declaration order and each needs the one before it: the frame
// allocator takes the raw block, the forward allocator takes the frame allocator's address. Keep
// that order when adding members.
struct StreamMemory {
    static constexpr uint64_t kBytes = 1 << 20;
    std::unique_ptr<uint8_t[]> block{new uint8_t[kBytes]};
    TxFrameAllocator frames{block.get(), kBytes, 1};
    TxForwardAllocator allocator{&frames};
    // Bytes handed out so far, measured as the distance of the cursor from the block's start.
    uint64_t Used() const { return static_cast<uint64_t>(frames.GetCursor() - frames.GetBlock()); }
};

// Filling a stream one vertex at a time costs memory in proportion to what
// it holds (the block at least doubles), and keeps every byte written.
TEST(FrameBufferStream, GrowsGeometricallyAndKeepsWhatWasWritten)
{
    StreamMemory memory;
    TxFrameBufferStream stream(&memory.allocator);
    // Starting from a reservation of zero leaves all the growth to the writes below.
    ASSERT_TRUE(stream.Reserve(0));
    constexpr uint32_t kVertices = 4000;
    for (uint32_t i = 0; i < kVertices; ++i) {
        const float vertex[6] = {static_cast<float>(i), 0, 0, 0, 0, 1};
        ASSERT_EQ(stream.Write(vertex, sizeof vertex), sizeof vertex);
    }
    const uint64_t written = uint64_t{kVertices} * 24;
    // 4000 vertices of 24 bytes are 96000 bytes, so the limit is 384000. With doubling, the last
    // block is under twice the data and all the blocks together under twice the last, hence the
    // factor of 4. Growth by a fixed step would exceed it.
    EXPECT_LE(memory.Used(), 4 * written);
    const auto* data = reinterpret_cast<const float*>(stream.GetData());
    for (uint32_t i = 0; i < kVertices; ++i) ASSERT_EQ(data[i * 6], static_cast<float>(i));
}

TEST(FrameBufferStream, AFullAllocatorCutsTheWriteInsteadOfOverrunning)
{
    StreamMemory memory;
    TxFrameBufferStream stream(&memory.allocator);
    ASSERT_TRUE(stream.Reserve(static_cast<uint32_t>(StreamMemory::kBytes - 64)));
    std::vector<uint8_t> bytes(128, 7);
    // The reservation ends at 1048512 and the position is 1048480, which leaves 32 bytes.
    stream.Seek(StreamMemory::kBytes - 96);
    // 32 bytes fit before the block's end; no larger block can be had.
    EXPECT_EQ(stream.Write(bytes.data(), 128), 32u);
    // At most 64 bytes of the block are left, so a fresh stream cannot get 1024 either.
    EXPECT_FALSE(TxFrameBufferStream(&memory.allocator).Reserve(1024));
}

TEST(SharedBatchQueue, AStreamComesBackFreeOnlyAfterItsReturnIsFlushed)
{
    StreamMemory memory;
    gml::SharedBatchQueue queue(&memory.allocator);
    gml::BatchStream a = queue.Acquire(96);
    gml::BatchStream b = queue.Acquire(96);
    EXPECT_EQ(a.poolIndex, 0);
    EXPECT_EQ(b.poolIndex, 1);
    EXPECT_EQ(a.stream->GetSize(), 96u);

    queue.Return(a.poolIndex, a.poolWord);
    EXPECT_EQ(queue.FreeCount(), 0u);
    // Not flushed yet: a third stream is a new one.
    EXPECT_EQ(queue.Acquire(0).poolIndex, 2);
    // Return only queues the stream; this call is what makes it available to Acquire.
    queue.FlushPending();
    EXPECT_EQ(queue.FreeCount(), 1u);
    EXPECT_EQ(queue.ReturnedCount(), 0u);

    // Moves the position to 3, so the Tell check below shows that Acquire rewinds a recycled
    // stream.
    a.stream->Write("abc", 3);
    gml::BatchStream again = queue.Acquire(576);
    EXPECT_EQ(again.poolIndex, 0);
    EXPECT_EQ(again.stream.Get(), a.stream.Get());
    EXPECT_EQ(again.stream->Tell(), 0u);
    EXPECT_EQ(again.stream->GetSize(), 576u);
    // Indexes 0, 1 and 2 exist; reusing 0 added no entry.
    EXPECT_EQ(queue.EntryCount(), 3u);
}

TEST(SharedBatchQueue, ReturnsOfUnknownIndexesAreIgnored)
{
    StreamMemory memory;
    gml::SharedBatchQueue queue(&memory.allocator);
    queue.Acquire(0);
    // Only index 0 exists, and it is still out: 5 lies past the end and -1 before the start, so
    // neither may free anything.
    queue.Return(5, 0);
    queue.Return(-1, 0);
    queue.FlushPending();
    EXPECT_EQ(queue.FreeCount(), 0u);
}

// --- the growing vertex buffer ---------------------------------------------------------

class GeometryBuffer : public ::testing::Test {
protected:
    // Two position floats and four colour floats make 24 bytes a vertex, the stride that Vertices
    // reserves by.
    VertexFormat Format()
    {
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
        format.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
        return format;
    }
    // The contents are never written, as these tests look only at counts, offsets and capacities.
    TxPointer<TxStream> Vertices(uint32_t count)
    {
        auto* stream = new TxFrameBufferStream(&memory_.allocator);
        stream->Reserve(count * 24);
        return TxPointer<TxStream>(stream);
    }
    std::vector<TxRenderCommand> Draws(const TxRenderList& list)
    {
        std::vector<TxRenderCommand> draws;
        for (const TxRenderCommand& c : list.GetData().commands)
            if (c.type == kTxRenderDrawArrays) draws.push_back(c);
        return draws;
    }

    rendertest::FakeBackEndScope backEnd_;
    StreamMemory memory_;
};

TEST_F(GeometryBuffer, ABatchThatDoesNotFitBehindTheUsedOnesGoesIntoANewBufferFromItsStart)
{
    gml::StreamingGeometryBuffer buffer(Format(), 4096, -1, 0, 100);
    TxRenderList list;
    buffer.Draw(list, kTxPrimitiveTriangleList, Vertices(3000), 3000, TxPointer<TxIndexBuffer>(), false, 0, 0);
    // Holding a reference keeps the first buffer alive, so its address cannot be reused and the
    // pointer comparison below stays meaningful.
    TxPointer<TxVertexBuffer> first = buffer.GetVertexBuffer();
    buffer.Draw(list, kTxPrimitiveTriangleList, Vertices(3000), 3000, TxPointer<TxIndexBuffer>(), false, 0, 0);
    EXPECT_NE(buffer.GetVertexBuffer().Get(), first.Get());
    EXPECT_EQ(buffer.BuffersMade(), 2u);
    // The first draw leaves 1096 of 4096 vertices, too few for 3000 more, but an empty buffer of
    // the same capacity is enough, so nothing grows.
    EXPECT_EQ(buffer.VertexCapacity(), 4096u);
    EXPECT_EQ(buffer.UsedVertices(), 3000u);
    const std::vector<TxRenderCommand> draws = Draws(list);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].w2, 0u);
    // A start of 3000 here would mean the batch had been appended behind the first one.
    EXPECT_EQ(draws[1].w2, 0u);
    EXPECT_EQ(draws[1].w3, 3000u);
}

TEST_F(GeometryBuffer, CapacityGrowsByItsPercentUntilTheRequestFits)
{
    struct Case {
        uint32_t capacity, request, percent, grown;
    };
    // At 50 percent, 100 becomes 150 and then 225, the first step to hold 151. A percentage or
    // capacity of 0 can never grow by steps, so the result is the request itself.
    const Case cases[] = {
        {4096, 100, 100, 4096}, {4096, 4097, 100, 8192}, {4096, 9000, 100, 16384},
        {100, 151, 50, 225},    {4096, 5000, 0, 5000},   {0, 10, 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacity << " for " << c.request << " by " << c.percent << "%");
        EXPECT_EQ(gml::StreamingGeometryBuffer::GrowCapacity(c.capacity, c.request, c.percent), c.grown);
    }
    gml::StreamingGeometryBuffer buffer(Format(), 4096, -1, 0, 100);
    TxRenderList list;
    // The very first batch already exceeds the starting 4096, so one doubling to 8192 is expected.
    buffer.Draw(list, kTxPrimitiveTriangleList, Vertices(5000), 5000, TxPointer<TxIndexBuffer>(), false, 0, 0);
    EXPECT_EQ(buffer.VertexCapacity(), 8192u);
    EXPECT_EQ(buffer.UsedVertices(), 5000u);
}

}  // namespace
