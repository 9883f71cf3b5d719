/*
 * Tests TxBuffer, a resizable block of bytes, and TxBufferStream, which reads and writes a window
 * of such a buffer at a position of its own. BufferWith prepares a buffer and Contents copies its
 * bytes out, so what a stream wrote is checked on the buffer directly. The stream keeps no bytes
 * itself: clones share data but not position, and a write past the end grows the buffer when its
 * flags and the window allow it. Growing can move the block, so a pointer from Data() has to be
 * fetched again after such a write.
 */
#include "engine/files/savedata/TxBuffer.h"
#include "engine/files/savedata/TxBufferStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TxPointer<TxBuffer> BufferWith(const std::string& bytes, int32_t flags = TxBuffer::kDefaultFlags)
{
    TxPointer<TxBuffer> buffer(new TxBuffer());
    buffer->SetFlags(flags);
    buffer->Allocate(static_cast<uint32_t>(bytes.size()));
    // Data() is null after Allocate(0), and memcpy must not be given a null pointer even for zero
    // bytes.
    if (!bytes.empty()) std::memcpy(buffer->Data(), bytes.data(), bytes.size());
    return buffer;
}

std::string Contents(const TxPointer<TxBuffer>& buffer)
{
    // The size test keeps the null Data() of an empty buffer away from the string constructor.
    return buffer->Size() == 0 ? std::string() : std::string(reinterpret_cast<char*>(buffer->Data()), buffer->Size());
}

TEST(Buffer, ResizeKeepsThePrefixAndAllocateStartsOver)
{
    TxPointer<TxBuffer> buffer = BufferWith("abcdef");
    ASSERT_TRUE(buffer->Resize(3));
    EXPECT_EQ(Contents(buffer), "abc");
    ASSERT_TRUE(buffer->Resize(5));
    // Shrinking to 3 gave up "def", so after growing back to 5 just the first 3 bytes are known.
    EXPECT_EQ(Contents(buffer).substr(0, 3), "abc");
    EXPECT_EQ(buffer->Size(), 5u);

    ASSERT_TRUE(buffer->Allocate(0));
    EXPECT_EQ(buffer->Data(), nullptr);
    EXPECT_EQ(buffer->Size(), 0u);
    ASSERT_TRUE(buffer->Resize(0));
    EXPECT_EQ(buffer->Data(), nullptr);
}

TEST(Buffer, AnAlignedBufferGetsAlignedBlocks)
{
    TxPointer<TxBuffer> buffer(new TxBuffer());
    buffer->SetAlignment(256);
    ASSERT_TRUE(buffer->Allocate(10));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer->Data()) % 256, 0u);
    // 1000 bytes cannot fit the 10-byte block, so this checks that the alignment also holds for a
    // block made by Resize.
    ASSERT_TRUE(buffer->Resize(1000));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer->Data()) % 256, 0u);
}

TEST(BufferStream, WritesGrowAGrowableBufferToExactlyTheNewEnd)
{
    TxPointer<TxBuffer> buffer = BufferWith("");
    TxPointer<TxStream> stream(new TxBufferStream(buffer));
    EXPECT_EQ(stream->Write("abc", 3), 3u);
    EXPECT_EQ(buffer->Size(), 3u);
    stream->Seek(1);
    // Starts at 1 and ends at 5, so two bytes are overwritten and the size becomes 5, not 3 + 4 =
    // 7.
    EXPECT_EQ(stream->Write("XYZW", 4), 4u);
    EXPECT_EQ(Contents(buffer), "aXYZW");
    EXPECT_EQ(stream->Tell(), 5u);
    EXPECT_EQ(stream->GetSize(), 5u);
    EXPECT_TRUE(stream->IsMemoryBacked());
    EXPECT_EQ(stream->GetData(), buffer->Data());
}

// A file written a few bytes at a time (a save store, a text file) must not
// copy its whole block at every write: the block grows geometrically, so
// 100,000 writes replace it a few dozen times, and the bytes stay exact.
TEST(BufferStream, ManySmallWritesReplaceTheBlockALogarithmicNumberOfTimes)
{
    // Runs once with no alignment set and once with 64, so that growth is checked both for plain
    // and for aligned blocks.
    for (uint32_t alignment : {0u, 64u}) {
        SCOPED_TRACE(alignment);
        TxPointer<TxBuffer> buffer = BufferWith("");
        buffer->SetAlignment(alignment);
        TxPointer<TxStream> stream(new TxBufferStream(buffer));
        std::string expected;
        int blocks = 0;
        const uint8_t* last = nullptr;
        for (uint32_t i = 0; i < 100000; ++i) {
            // The middle byte is the low 8 bits of i, so the data includes zero bytes and has to
            // be compared by length, not as C strings.
            const char piece[3] = {static_cast<char>('a' + i % 26), static_cast<char>(i), '\n'};
            // Lengths run 1, 2, 3 and repeat, which makes 199,999 bytes over the 100,000 writes.
            const uint32_t length = 1 + i % 3;
            ASSERT_EQ(stream->Write(piece, length), length);
            expected.append(piece, length);
            // Counts changes of address. last starts as null, so the first allocation counts too;
            // a block that grew without moving would not.
            if (buffer->Data() != last) ++blocks;
            last = buffer->Data();
            ASSERT_EQ(buffer->Size(), expected.size());
        }
        // As a yardstick, growing by half each time from 64 bytes passes 199,999 in 20 steps, so
        // 40 leaves room, while growing to the exact size at each write could move the block
        // thousands of times.
        EXPECT_LE(blocks, 40);
        EXPECT_GE(buffer->Capacity(), buffer->Size());
        EXPECT_EQ(Contents(buffer), expected);
        if (alignment != 0) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer->Data()) % alignment, 0u);
        }
        // Seeking back and overwriting inside the size neither grows nor
        // moves the block.
        stream->Seek(1);
        EXPECT_EQ(stream->Write("XY", 2), 2u);
        EXPECT_EQ(buffer->Data(), last);
        EXPECT_EQ(buffer->Size(), expected.size());
        // The fourth byte is included to show that the 2-byte write stopped where it should.
        EXPECT_EQ(Contents(buffer).substr(0, 4), expected.substr(0, 1) + "XY" + expected.substr(3, 1));
    }
}

TEST(Buffer, GrowKeepsTheBytesAndNeverShrinks)
{
    TxPointer<TxBuffer> buffer = BufferWith("abc");
    EXPECT_TRUE(buffer->Grow(3));
    // A smaller size is refused with false and changes nothing, whereas asking for the current
    // size succeeds.
    EXPECT_FALSE(buffer->Grow(2));
    EXPECT_EQ(Contents(buffer), "abc");
    ASSERT_TRUE(buffer->Grow(5));
    EXPECT_EQ(buffer->Size(), 5u);
    // Size and capacity part here: 5 bytes are in use, and the spare room lets later small writes
    // keep the block.
    EXPECT_GE(buffer->Capacity(), 64u);
    EXPECT_EQ(Contents(buffer).substr(0, 3), "abc");
    // Resize still makes the block exactly the size asked for.
    ASSERT_TRUE(buffer->Resize(4));
    EXPECT_EQ(buffer->Capacity(), 4u);
    EXPECT_EQ(Contents(buffer).substr(0, 3), "abc");
}

TEST(BufferStream, WritesStopAtTheEndOfTheWindowWithoutTheGrowableFlag)
{
    struct Case {
        const char* name;
        // 7 is 3 with bit 4 added, and that bit marks the rows named growable.
        int32_t flags;
        uint32_t windowStart;
        // -1 lets the window run to the end of the buffer; on a growable buffer such a window does
        // not limit growth.
        int32_t windowLength;
        // Counted from the window's start. In the second row start 1 and position 1 put the write
        // at byte 2; the window ends before byte 4, so "WX" fits and 2 is returned.
        uint32_t position;
        const char* expectedBuffer;
        uint32_t expectedWritten;
    };
    const Case cases[] = {
        {"fixed buffer, whole window", 3, 0, -1, 4, "0123WX", 2},
        {"fixed buffer, short window", 3, 1, 3, 1, "01WX45", 2},
        {"growable buffer, short window inside it", 7, 1, 3, 0, "0WXY45", 3},
        {"growable buffer, window to its end", 7, 2, -1, 3, "01234WXYZ", 4},
        {"fixed buffer, position at the end", 3, 0, -1, 6, "012345", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TxPointer<TxBuffer> buffer = BufferWith("012345", c.flags);
        TxBufferStream stream(buffer, c.windowStart, c.windowLength, c.position);
        // A write that does not fit is cut short, not refused, so callers have to compare the
        // count returned. In the third row even a growable buffer takes just 3 bytes, because the
        // window has a fixed length.
        EXPECT_EQ(stream.Write("WXYZ", 4), c.expectedWritten);
        EXPECT_EQ(Contents(buffer), c.expectedBuffer);
    }
}

TEST(BufferStream, ReadsStopAtTheEndOfTheWindow)
{
    TxPointer<TxBuffer> buffer = BufferWith("0123456789");
    // The window covers bytes 2 to 6, "23456", so reads of 4 give 4, then 1, then 0.
    TxBufferStream stream(buffer, 2, 5);
    EXPECT_EQ(stream.GetSize(), 5u);
    char out[10] = {};
    EXPECT_EQ(stream.Read(out, 4), 4u);
    EXPECT_EQ(std::string(out, 4), "2345");
    EXPECT_EQ(stream.Read(out, 4), 1u);
    EXPECT_EQ(out[0], '6');
    EXPECT_EQ(stream.Read(out, 4), 0u);
    stream.Seek(100);
    // The seek is cut to 10, the size of the whole buffer and not the window's 5, and reading
    // there gives 0.
    EXPECT_EQ(stream.Tell(), 10u);
    EXPECT_EQ(stream.Read(out, 4), 0u);
    EXPECT_EQ(stream.Read(nullptr, 4), 0u);
}

TEST(BufferStream, WithoutABufferNothingIsReadOrWritten)
{
    TxBufferStream stream;
    char byte = 'x';
    EXPECT_FALSE(stream.HasBuffer());
    EXPECT_EQ(stream.Write(&byte, 1), 0u);
    EXPECT_EQ(stream.Read(&byte, 1), 0u);
    EXPECT_EQ(stream.GetSize(), 0u);
    EXPECT_EQ(stream.GetData(), nullptr);
}

TEST(BufferStream, ACloneSharesTheBytesAndStartsAtTheSamePosition)
{
    TxPointer<TxBuffer> buffer = BufferWith("0123456789");
    TxPointer<TxStream> stream(new TxBufferStream(buffer));
    stream->Seek(5);
    TxPointer<TxStream> clone = stream->Clone();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Tell(), 5u);
    // Lands in bytes 5 and 6 and moves the clone alone: the original is still at 5 and reads "ab"
    // next.
    EXPECT_EQ(clone->Write("ab", 2), 2u);
    char out[2] = {};
    EXPECT_EQ(stream->Read(out, 2), 2u);
    EXPECT_EQ(std::string(out, 2), "ab");
    // The read took the original to 7, so 'c' goes to byte 7, where the clone then finds it.
    EXPECT_EQ(stream->Write("c", 1), 1u);
    clone->Seek(7);
    EXPECT_EQ(clone->Read(out, 1), 1u);
    EXPECT_EQ(out[0], 'c');
}

// Pooled streams are returned to the pool and handed out again; a great many
// of them alive at once make the pool grow without disturbing each other.
TEST(BufferStream, PooledStreamsAreIndependent)
{
    std::vector<TxPointer<TxStream>> streams;
    for (int i = 0; i < 100; ++i) {
        // The temporary handle to the buffer is gone after this statement, so the stream has to
        // keep its buffer alive for the reads below.
        streams.emplace_back(new TxBufferStream(BufferWith(std::string(1, static_cast<char>('A' + i % 26)))));
    }
    for (int i = 0; i < 100; ++i) {
        char byte = 0;
        ASSERT_EQ(streams[i]->Read(&byte, 1), 1u);
        EXPECT_EQ(byte, static_cast<char>('A' + i % 26));
    }
    streams.clear();
    // Built after 100 streams were given back, so it may reuse one's memory and must show its own
    // buffer all the same.
    TxPointer<TxStream> again(new TxBufferStream(BufferWith("z")));
    EXPECT_EQ(again->GetSize(), 1u);
}

}  // namespace
