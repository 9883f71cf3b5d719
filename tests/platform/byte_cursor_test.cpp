// The byte cursor every binary format is read and written with.
#include "platform/ByteCursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using platform::ByteReader;
using platform::ByteSource;
using platform::ByteWriter;

// One record of every field kind, written with the writer.
std::vector<uint8_t> record_fixture()
{
    // The numeric fields take 1 + 2 + 4 + 4 + 8 + 4 + 8 = 31 bytes, the sized string 4 + 4 and the
    // raw tail 3. The record is therefore 42 bytes long, and its u32 starts at offset 3.
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.WriteU8(0xAB);
    out.WriteI16(-2);
    out.WriteU32(0x01020304u);
    out.WriteI32(-5);
    out.WriteU64(0x1122334455667788ull);
    out.WriteF32(1.5f);
    out.WriteF64(-0.25);
    out.WriteSizedString("door");
    out.WriteBytes("xyz", 3);
    EXPECT_FALSE(out.Failed());
    return bytes;
}

// The fields stand in the order record_fixture() writes them. The bytes carry no field tags, so
// the writer, this struct and read_record() have to change together.
struct Record {
    uint8_t u8;
    int16_t i16;
    uint32_t u32;
    int32_t i32;
    uint64_t u64;
    float f32;
    double f64;
    std::string name;
    // Three raw characters without a terminator, so a comparison has to pass the length.
    char tail[3];
};

Record read_record(ByteReader& in)
{
    Record r{};
    r.u8 = in.ReadU8();
    r.i16 = in.ReadI16();
    r.u32 = in.ReadU32();
    r.i32 = in.ReadI32();
    r.u64 = in.ReadU64();
    r.f32 = in.ReadF32();
    r.f64 = in.ReadF64();
    // The 16 is the longest string accepted, not a fixed width: "door" takes only its length
    // prefix and four characters.
    r.name = in.ReadSizedString(16);
    in.ReadBytes(r.tail, 3);
    return r;
}

// A stream-like source over bytes that can be told to deliver fewer bytes
// than it claims to hold.
class FakeSource final : public ByteSource {
public:
    // The delivery limit counts bytes from the start of the source over all Take() calls together.
    // The default SIZE_MAX sets no limit.
    explicit FakeSource(std::vector<uint8_t> bytes, size_t delivers = SIZE_MAX)
        : bytes_(std::move(bytes)), delivers_(delivers)
    {
    }
    // Counts the bytes held and ignores delivers_, which is how the source can claim more than it
    // hands out.
    uint64_t Remaining() override { return bytes_.size() - at_; }
    bool Take(void* destination, size_t count) override
    {
        // Only the delivery limit is checked here, so a caller has to keep count within
        // Remaining(). A refused call copies nothing and leaves at_ where it was.
        if (at_ + count > delivers_) return false;
        std::memcpy(destination, bytes_.data() + at_, count);
        at_ += count;
        return true;
    }

private:
    std::vector<uint8_t> bytes_;
    size_t delivers_;
    size_t at_ = 0;
};

TEST(ByteReader, ReadsEveryFieldLittleEndianFromMemoryAndFromASource)
{
    const std::vector<uint8_t> bytes = record_fixture();
    EXPECT_EQ(bytes[3], 0x04) << "the low byte of a u32 comes first";
    FakeSource source(bytes);
    ByteReader fromMemory(bytes.data(), bytes.size());
    ByteReader fromSource(source);
    // Both readers go through identical checks, so reading from memory and reading from a source
    // must agree on values, position and failure state.
    for (ByteReader* in : {&fromMemory, &fromSource}) {
        const Record r = read_record(*in);
        EXPECT_FALSE(in->Failed());
        EXPECT_EQ(in->Remaining(), 0u);
        EXPECT_EQ(in->Position(), bytes.size());
        EXPECT_EQ(r.u8, 0xAB);
        EXPECT_EQ(r.i16, -2);
        EXPECT_EQ(r.u32, 0x01020304u);
        EXPECT_EQ(r.i32, -5);
        EXPECT_EQ(r.u64, 0x1122334455667788ull);
        EXPECT_EQ(r.f32, 1.5f);
        EXPECT_EQ(r.f64, -0.25);
        EXPECT_EQ(r.name, "door");
        EXPECT_EQ(std::string(r.tail, 3), "xyz");
    }
}

TEST(ByteReader, EveryTruncationFailsAndStaysFailed)
{
    const std::vector<uint8_t> bytes = record_fixture();
    // Lengths 0 to 41 are tried. Even the longest lacks the last tail byte, so no cut can hold a
    // whole record. At length 0 the data pointer may be null.
    for (size_t length = 0; length < bytes.size(); ++length) {
        // Copied into a buffer of exactly that length, so the sanitizer sees
        // any read past it.
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        FakeSource source(cut);
        ByteReader fromMemory(cut.data(), cut.size());
        ByteReader fromSource(source);
        for (ByteReader* in : {&fromMemory, &fromSource}) {
            // The values are dropped; only the state after the failure matters. With length 5, the
            // u8 and i16 use three bytes and the u32 then finds two of its four.
            read_record(*in);
            EXPECT_TRUE(in->Failed()) << "length " << length;
            EXPECT_EQ(in->Remaining(), 0u) << "length " << length;
            // Bytes may still be unread here, as the two left at length 5, yet the failed reader
            // has to return 0 instead of the next one.
            EXPECT_EQ(in->ReadU8(), 0) << "a failed reader reads nothing more";
            // Fields before the cut were consumed, so the position depends on where the cut falls;
            // it must only stay within the data.
            EXPECT_LE(in->Position(), length);
        }
    }
}

TEST(ByteReader, FailedReadsGiveZerosAndConsumeNothing)
{
    const uint8_t bytes[] = {1, 2, 3};
    ByteReader in(bytes, sizeof bytes);
    // Four bytes are asked of three. The read must not hand out a partial value or move the
    // position.
    EXPECT_EQ(in.ReadU32(), 0u);
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.Position(), 0u);
    char out[3] = {'a', 'b', 'c'};
    // Exactly three bytes are still unread, so this read would fit; it is refused because the
    // earlier failure sticks.
    EXPECT_FALSE(in.ReadBytes(out, 3));
    EXPECT_EQ(std::string(out, 3), std::string(3, '\0')) << "the destination is zero-filled";
    EXPECT_EQ(in.ReadString(1), "");

    // A reader without data is not failed from the start: it accepts an empty read and fails at
    // the first read that needs a byte.
    ByteReader none;
    EXPECT_EQ(none.Remaining(), 0u);
    EXPECT_TRUE(none.ReadBytes(nullptr, 0)) << "nothing asked, nothing missing";
    EXPECT_EQ(none.ReadU16(), 0);
    EXPECT_TRUE(none.Failed());
}

TEST(ByteReader, StoredCountsAndLengthsAreCheckedAgainstWhatRemains)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.WriteU32(0xFFFFFFFFu);  // a length far past the data
    out.WriteBytes("abcdefgh", 8);
    struct Case {
        const char* what;
        uint64_t count;
        uint64_t recordBytes;
        bool fits;
    } cases[] = {
        {"all twelve bytes as one record each", 12, 1, true},
        {"one byte too many", 13, 1, false},
        {"three records of four bytes", 3, 4, true},
        {"four records of four bytes", 4, 4, false},
        {"a count that overflows count * size", UINT64_MAX / 2 + 1, 2, false},
        {"records of no size", 1000, 0, true},
    };
    for (const Case& c : cases) {
        ByteReader in(bytes.data(), bytes.size());
        EXPECT_EQ(in.Fits(c.count, c.recordBytes), c.fits) << c.what;
        EXPECT_FALSE(in.Failed()) << "asking does not fail the reader: " << c.what;
    }

    // The first four bytes are read as the length 0xFFFFFFFF while only eight bytes follow, so the
    // string must be refused.
    ByteReader in(bytes.data(), bytes.size());
    EXPECT_EQ(in.ReadSizedString(), "") << "a length past the data";
    EXPECT_TRUE(in.Failed());

    std::vector<uint8_t> named;
    ByteWriter w(named);
    w.WriteSizedString("abcdef");
    ByteReader capped(named.data(), named.size());
    // All six characters are present, so only the cap of 5 can refuse them. The cap is inclusive:
    // a cap of 6 accepts the same string below.
    EXPECT_EQ(capped.ReadSizedString(5), "") << "a length above the cap";
    EXPECT_TRUE(capped.Failed());
    ByteReader exact(named.data(), named.size());
    EXPECT_EQ(exact.ReadSizedString(6), "abcdef");
}

TEST(ByteReader, SkipAndFailByHand)
{
    const uint8_t bytes[] = {1, 0, 0, 0, 2, 0, 0, 0};
    ByteReader in(bytes, sizeof bytes);
    EXPECT_TRUE(in.Skip(4));
    EXPECT_EQ(in.ReadU32(), 2u);
    // Skip and ReadU32 have used all eight bytes, so even one more is too many, and a refused skip
    // fails the reader as a refused read does.
    EXPECT_FALSE(in.Skip(1));
    EXPECT_TRUE(in.Failed());

    FakeSource source({1, 2, 3, 4, 5});
    ByteReader fromSource(source);
    EXPECT_TRUE(fromSource.Skip(3));
    EXPECT_EQ(fromSource.ReadU8(), 4);
    fromSource.Fail();
    EXPECT_EQ(fromSource.Remaining(), 0u);
    EXPECT_EQ(fromSource.ReadU8(), 0) << "a reader failed by hand reads nothing more";
}

TEST(ByteReader, ASourceThatDeliversLessThanItClaimsFailsTheReader)
{
    // The source still claims the whole record. The u8 and i16 use three bytes, and the u32 would
    // need the total to reach seven, past the limit of six.
    FakeSource source(record_fixture(), 6);
    ByteReader in(source);
    EXPECT_EQ(in.ReadU8(), 0xAB);
    EXPECT_EQ(in.ReadI16(), -2);
    EXPECT_EQ(in.ReadU32(), 0u) << "the source stops after six bytes";
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ByteWriter, AFixedAreaRefusesWhatDoesNotFitAndEverythingAfter)
{
    // A u32, a u64 and a u8: 13 bytes.
    struct Case {
        const char* what;
        size_t area;
        size_t written;  // bytes in the area once the writes stop
    } cases[] = {
        {"room for everything", 13, 13},
        {"the u8 does not fit", 12, 12},
        {"the u64 does not fit: the u8 after it is refused too", 11, 4},
        {"not even the u32", 3, 0},
        {"no area", 0, 0},
    };
    // With 11 bytes, the u32 leaves 7 and the u64 is refused. The u8 would fit in those 7 but is
    // refused as well, so the position stays at 4.
    for (const Case& c : cases) {
        std::vector<uint8_t> area(c.area, 0xEE);
        ByteWriter out(area.data(), area.size());
        out.WriteU32(7);
        out.WriteU64(9);
        out.WriteU8(1);
        EXPECT_EQ(out.Failed(), c.written < 13) << c.what;
        EXPECT_EQ(out.Position(), c.written) << c.what;
        EXPECT_EQ(out.Remaining(), c.written < 13 ? 0u : c.area - c.written) << c.what;
        // The bytes past the last accepted write must keep their 0xEE fill, which shows that a
        // refused write leaves no partial value behind.
        for (size_t i = c.written; i < c.area; ++i) EXPECT_EQ(area[i], 0xEE) << c.what << ": byte " << i;
    }
}

TEST(ByteWriter, SizedStringsGoInWholeOrNotAtAll)
{
    uint8_t area[6] = {};
    ByteWriter out(area, sizeof area);
    EXPECT_FALSE(out.WriteSizedString("abc")) << "4 + 3 bytes do not fit in 6";
    EXPECT_EQ(out.Position(), 0u);
    EXPECT_TRUE(out.Failed());

    std::vector<uint8_t> bytes;
    // The limit of 8 is met exactly by the four-byte length and four characters, so the next
    // single byte is the first one refused.
    ByteWriter limited(bytes, 8);
    EXPECT_TRUE(limited.WriteSizedString("abcd"));
    EXPECT_FALSE(limited.WriteU8(0)) << "past the vector's limit";
    EXPECT_EQ(bytes.size(), 8u);
}

TEST(ByteWriter, WriteAtPatchesOnlyInsideTheWritableBytes)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.WriteU32(0);
    out.WriteU32(0);
    const uint8_t patch[] = {9, 9};
    EXPECT_TRUE(out.WriteAt(6, patch, 2));
    EXPECT_FALSE(out.WriteAt(7, patch, 2)) << "one byte past what was written";
    // SIZE_MAX + 2 wraps to 1, so a check that added offset and count would let this patch
    // through.
    EXPECT_FALSE(out.WriteAt(SIZE_MAX, patch, 2));
    EXPECT_FALSE(out.Failed()) << "a refused patch does not fail the writer";
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 9, 9}));

    uint8_t area[4] = {};
    ByteWriter fixed(area, sizeof area);
    // Nothing has been written to this area yet. For a fixed area the bound is its size, whereas
    // for a vector it is the bytes written so far.
    EXPECT_TRUE(fixed.WriteAt(2, patch, 2)) << "anywhere inside a fixed area";
    EXPECT_FALSE(fixed.WriteAt(3, patch, 2));
}

}  // namespace
