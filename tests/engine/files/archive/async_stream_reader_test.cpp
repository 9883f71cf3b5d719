#include "engine/files/TxMemoryStream.h"
#include "engine/files/archive/TxAsyncStreamReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

TxPointer<TxStream> SourceOver(std::vector<uint8_t>& bytes)
{
    return TxPointer<TxStream>(new TxMemoryStream(bytes.data(), bytes.size(), false));
}

struct DeliveryCase {
    int32_t buffers;
    int32_t bufferSize;
    size_t sourceSize;
    uint32_t chunk;
};

class ReadAheadDelivery : public ::testing::TestWithParam<DeliveryCase> {};

// Every byte arrives once and in order, whatever the read size, and the end
// answers 0 at once instead of waiting for a producer that has finished.
TEST_P(ReadAheadDelivery, DeliversEveryByteInOrderThenZero)
{
    const DeliveryCase& read = GetParam();
    std::vector<uint8_t> source = Pattern(read.sourceSize);
    TxPointer<TxStream> reader(new TxAsyncStreamReader(SourceOver(source), read.buffers, read.bufferSize, 0, 0));
    EXPECT_EQ(reader->GetSize(), read.sourceSize);

    std::vector<uint8_t> received;
    std::vector<uint8_t> chunk(read.chunk);
    for (;;) {
        uint32_t n = reader->Read(chunk.data(), read.chunk);
        if (n == 0) break;
        // Only the last read may come back short.
        if (n < read.chunk) {
            EXPECT_EQ(received.size() + n, read.sourceSize);
        }
        received.insert(received.end(), chunk.begin(), chunk.begin() + n);
        ASSERT_EQ(reader->Tell(), received.size());
        ASSERT_LE(received.size(), read.sourceSize);
    }
    EXPECT_EQ(received, source);
    EXPECT_EQ(reader->Read(chunk.data(), read.chunk), 0u);
    EXPECT_EQ(reader->Tell(), read.sourceSize);
}

// The archive's ring (4 x 64 KiB) over sources that end inside a buffer, on
// a buffer boundary and after several wraps of the ring; and rings of a few
// bytes, which hand buffers back and forth thousands of times.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadAheadDelivery,
                         ::testing::Values(DeliveryCase{4, 65536, 0, 4}, DeliveryCase{4, 65536, 1, 4},
                                           DeliveryCase{4, 65536, 65535, 4096}, DeliveryCase{4, 65536, 65536, 65536},
                                           DeliveryCase{4, 65536, 131072, 1}, DeliveryCase{4, 65536, 131072, 70000},
                                           DeliveryCase{4, 65536, 200000, 4}, DeliveryCase{4, 65536, 200000, 300000},
                                           DeliveryCase{3, 7, 0, 3}, DeliveryCase{3, 7, 7, 3},
                                           DeliveryCase{3, 7, 20, 7}, DeliveryCase{3, 7, 21, 50},
                                           DeliveryCase{3, 7, 3000, 1}, DeliveryCase{2, 5, 3000, 13},
                                           DeliveryCase{2, 5, 10, 10}),
                         [](const auto& info) {
                             const DeliveryCase& c = info.param;
                             return "Ring" + std::to_string(c.buffers) + "x" + std::to_string(c.bufferSize) + "_" +
                                    std::to_string(c.sourceSize) + "_by_" + std::to_string(c.chunk);
                         });

TEST(AsyncStreamReader, ReadsTheRequestedRangeFromTheStartOffset)
{
    std::vector<uint8_t> source = Pattern(1000);
    TxPointer<TxStream> reader(new TxAsyncStreamReader(SourceOver(source), 3, 64, 100, 300));
    std::vector<uint8_t> out(1000);
    EXPECT_EQ(reader->Read(out.data(), 1000), 300u);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 300, source.begin() + 100));
    EXPECT_EQ(reader->Read(out.data(), 1000), 0u);
}

TEST(AsyncStreamReader, LengthZeroMeansTheWholeSizeAndReadingStopsWhereTheSourceEnds)
{
    std::vector<uint8_t> source = Pattern(1000);
    TxPointer<TxStream> reader(new TxAsyncStreamReader(SourceOver(source), 4, 128, 100, 0));
    EXPECT_EQ(reader->GetSize(), 1000u);
    std::vector<uint8_t> out(2000);
    EXPECT_EQ(reader->Read(out.data(), 2000), 900u);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 900, source.begin() + 100));
}

TEST(AsyncStreamReader, SeekIsIgnoredAndReadingGoesOn)
{
    std::vector<uint8_t> source = Pattern(100);
    TxPointer<TxStream> reader(new TxAsyncStreamReader(SourceOver(source), 4, 16, 0, 0));
    uint8_t byte = 0;
    ASSERT_EQ(reader->Read(&byte, 1), 1u);
    reader->Seek(50);
    ASSERT_EQ(reader->Read(&byte, 1), 1u);
    EXPECT_EQ(byte, source[1]);
    EXPECT_EQ(reader->Tell(), 2u);
}

TEST(AsyncStreamReader, WithoutSourceEveryReadIsZero)
{
    TxPointer<TxStream> reader(new TxAsyncStreamReader(TxPointer<TxStream>(), 4, 16, 0, 0));
    uint8_t byte = 0;
    EXPECT_EQ(reader->Read(&byte, 1), 0u);
    EXPECT_EQ(reader->GetSize(), 0u);
}

// The producer waits for room in a full ring; destroying the reader (with or
// without reading) must stop and join it rather than hang.
TEST(AsyncStreamReader, DestroyingWhileTheProducerWaitsStopsIt)
{
    std::vector<uint8_t> source = Pattern(1 << 20);
    for (uint32_t readFirst : {0u, 1u, 5000u}) {
        TxPointer<TxStream> reader(new TxAsyncStreamReader(SourceOver(source), 3, 256, 0, 0));
        std::vector<uint8_t> out(readFirst + 1);
        EXPECT_EQ(reader->Read(out.data(), readFirst), readFirst);
        reader.Release();
    }
}

}  // namespace
