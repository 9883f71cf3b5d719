/*
 * Checks TxMemoryStream's position, size, capacity and block ownership against plain strings.
 * StreamOf fills a stream and rewinds it, and Contents copies GetSize bytes straight from the
 * block, so checking contents does not depend on the position. The streams get their block in
 * three ways: allocated by their own writes, borrowed from the caller, or handed over with
 * ownership. Some checks after ReadFrom look at the block beyond GetSize, because ReadFrom can
 * leave a size smaller than the bytes held.
 */
#include "engine/files/TxMemoryStream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

TxPointer<TxMemoryStream> StreamOf(const std::string& bytes)
{
    TxPointer<TxMemoryStream> stream(new TxMemoryStream());
    stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // The write leaves the position at the end; without this the first read would return 0 bytes.
    stream->Seek(0);
    return stream;
}

std::string Contents(TxStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.GetData()), stream.GetSize());
}

TEST(MemoryStream, ReadsInChunksAndStopsAtTheEnd)
{
    TxPointer<TxMemoryStream> stream = StreamOf("0123456789");
    char buffer[4];
    std::vector<uint32_t> counts;
    std::string got;
    for (int i = 0; i < 4; ++i) {
        uint32_t n = stream->Read(buffer, 4);
        counts.push_back(n);
        // Appends n bytes, not 4: after the short third read the rest of the buffer still holds
        // bytes of the second.
        got.append(buffer, n);
    }
    // The fourth read starts at the end and gives 0, with no error or wait.
    EXPECT_EQ(counts, (std::vector<uint32_t>{4, 4, 2, 0}));
    EXPECT_EQ(got, "0123456789");
    EXPECT_EQ(stream->Tell(), 10u);
}

TEST(MemoryStream, SeekPastTheEndReadsNothingAndAWriteThereGrowsToExactlyTheEnd)
{
    TxPointer<TxMemoryStream> stream = StreamOf("0123456789");
    stream->Seek(20);
    EXPECT_EQ(stream->Tell(), 20u);  // no clamping
    char buffer[8];
    EXPECT_EQ(stream->Read(buffer, sizeof buffer), 0u);

    EXPECT_EQ(stream->Write("abcde", 5), 5u);
    // The write starts at 20 and adds 5, so the size is 25, not 10 + 5.
    EXPECT_EQ(stream->GetSize(), 25u);
    EXPECT_EQ(stream->GetCapacity(), 25u);  // no spare room
    EXPECT_EQ(stream->Tell(), 25u);
    // Just the two written ends are compared; bytes 10 to 19 are a gap that the test never filled.
    std::string contents = Contents(*stream);
    EXPECT_EQ(contents.substr(0, 10), "0123456789");
    EXPECT_EQ(contents.substr(20), "abcde");
}

TEST(MemoryStream, AWriteAtAPositionThatWrapsAroundIsRefused)
{
    TxPointer<TxMemoryStream> stream = StreamOf("0123456789");
    // From here 5 bytes would end at 2^64 + 3, which wraps to 3. A bare end-against-size check
    // would take that as fitting inside the 10 bytes, so the refusal has to notice the wrap.
    stream->Seek(UINT64_MAX - 1);
    EXPECT_EQ(stream->Write("abcde", 5), 0u);
    EXPECT_EQ(stream->GetSize(), 10u);
    EXPECT_EQ(Contents(*stream), "0123456789");
}

TEST(MemoryStream, WriteInsideTheDataOverwritesWithoutGrowing)
{
    TxPointer<TxMemoryStream> stream = StreamOf("0123456789");
    stream->Seek(3);
    stream->Write("xy", 2);
    EXPECT_EQ(stream->GetSize(), 10u);
    EXPECT_EQ(Contents(*stream), "012xy56789");
}

TEST(MemoryStream, BorrowedBlockIsWrittenInPlaceButNeverFreedOrOverrun)
{
    // The block lives on the stack: freeing it or writing past it would be
    // caught by the address sanitizer.
    std::array<uint8_t, 6> block{'a', 'b', 'c', 'd', 'e', 'f'};
    {
        // The false argument lends the block: the stream may write into it but must not free it.
        TxPointer<TxMemoryStream> stream(new TxMemoryStream(block.data(), block.size(), false));
        EXPECT_EQ(stream->GetSize(), 6u);
        stream->Seek(1);
        stream->Write("B", 1);
        EXPECT_EQ(block[1], 'B');  // inside the block: written in place

        stream->Seek(4);
        // 4 + 4 = 8 exceeds the 6 bytes lent, so the stream moves to a block of its own, carrying
        // "aBcd" over before it adds "EFGH".
        EXPECT_EQ(stream->Write("EFGH", 4), 4u);  // past the block: own copy
        EXPECT_TRUE(stream->OwnsData());
        EXPECT_NE(stream->GetData(), block.data());
        EXPECT_EQ(Contents(*stream), "aBcdEFGH");
    }
    // Checked after the stream is gone: the in-place B remains, while the later write left 'e' and
    // 'f' alone.
    EXPECT_EQ(std::string(block.begin(), block.end()), "aBcdef");
}

TEST(MemoryStream, BorrowedBlockSurvivesSetSizeAndReadFrom)
{
    std::array<uint8_t, 4> block{'w', 'x', 'y', 'z'};
    TxPointer<TxMemoryStream> grown(new TxMemoryStream(block.data(), block.size(), false));
    grown->SetSize(8);
    EXPECT_TRUE(grown->OwnsData());
    // Compares the 4 bytes carried over; nothing is expected of the 4 that SetSize added.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(grown->GetData()), 4), "wxyz");

    TxPointer<TxMemoryStream> filled(new TxMemoryStream(block.data(), block.size(), false));
    // ReadFrom stores at the current position, so this puts the 5 new bytes behind "wxyz", 9 in
    // all, and forces the move off the borrowed block.
    filled->Seek(4);
    EXPECT_EQ(filled->ReadFrom(TxPointer<TxStream>(StreamOf("12345"))), 5u);
    EXPECT_TRUE(filled->OwnsData());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(filled->GetData()), 9), "wxyz12345");
    EXPECT_EQ(std::string(block.begin(), block.end()), "wxyz");
}

TEST(MemoryStream, OwnedBlockIsReleasedWithTheStream)
{
    // The sanitizer's leak check and double-free check watch this one.
    uint8_t* block = new uint8_t[3]{1, 2, 3};
    TxPointer<TxMemoryStream> stream(new TxMemoryStream(block, 3, true));
    stream->Seek(3);
    // "\4" is a single byte of value 4. Written at position 3 it needs a fourth byte, which the
    // 3-byte block lacks.
    stream->Write("\4", 1);  // replaces (and frees) the owned block
    EXPECT_EQ(stream->GetSize(), 4u);
    EXPECT_EQ(stream->GetData()[0], 1);
    EXPECT_EQ(stream->GetData()[3], 4);
}

TEST(MemoryStream, ReadFromKeepsThePositionAndTakesTheBytesReadAsSize)
{
    TxPointer<TxMemoryStream> stream = StreamOf("ab");
    stream->Seek(2);
    EXPECT_EQ(stream->ReadFrom(TxPointer<TxStream>(StreamOf("cdef"))), 4u);
    EXPECT_EQ(stream->Tell(), 2u);
    // The size is the count read, not the end of what was written.
    EXPECT_EQ(stream->GetSize(), 4u);
    // Six bytes are in the block, 2 old and 4 read, although GetSize says 4; Contents would return
    // just "abcd".
    EXPECT_EQ(std::string(reinterpret_cast<char*>(stream->GetData()), 6), "abcdef");
}

TEST(MemoryStream, BuiltFromASourceHoldsItsBytesFromPositionZero)
{
    TxPointer<TxMemoryStream> copy(new TxMemoryStream(TxPointer<TxStream>(StreamOf("payload"))));
    EXPECT_EQ(copy->Tell(), 0u);
    EXPECT_EQ(Contents(*copy), "payload");

    // An empty source gives a usable empty stream whose reads return 0.
    TxPointer<TxMemoryStream> empty(new TxMemoryStream(TxPointer<TxStream>(new TxMemoryStream())));
    EXPECT_EQ(empty->GetSize(), 0u);
    char byte;
    EXPECT_EQ(empty->Read(&byte, 1), 0u);
}

TEST(MemoryStream, SetSizeKeepsTheBytesItAlreadyHad)
{
    TxPointer<TxMemoryStream> stream = StreamOf("abc");
    stream->SetSize(6);
    EXPECT_EQ(stream->GetSize(), 6u);
    EXPECT_EQ(stream->GetCapacity(), 6u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(stream->GetData()), 3), "abc");
    stream->SetSize(2);
    EXPECT_EQ(stream->GetSize(), 2u);
    // Shrinking lowers the size but keeps the 6-byte block, so size and capacity part here.
    EXPECT_EQ(stream->GetCapacity(), 6u);
    char buffer[4];
    // Asks for 4 and gets 2: reads are bounded by the size, not by the capacity.
    EXPECT_EQ(stream->Read(buffer, 4), 2u);
}

TEST(MemoryStream, IsMemoryBackedAndCannotBeCloned)
{
    TxPointer<TxMemoryStream> stream = StreamOf("x");
    EXPECT_TRUE(stream->IsMemoryBacked());
    EXPECT_TRUE(stream->WaitUntilReady());
    EXPECT_FALSE(stream->HasBuffer());
    // Clone answers with an empty handle, so a caller has to test the result before using it.
    EXPECT_FALSE(stream->Clone());
}

}  // namespace
