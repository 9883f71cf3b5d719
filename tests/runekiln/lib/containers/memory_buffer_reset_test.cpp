#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryWriter.h"

namespace gml {
namespace {

// A buffer that has been written into and marked as holding content, over
// either a heap block it owns or an area on the caller's stack. Freeing the
// stack area, or leaking the heap block, is caught by the sanitizers.
struct UsedBuffer {
    uint8_t area[16];
    MemoryBuffer buffer;

    explicit UsedBuffer(bool owned)
    {
        std::memset(area, 0, sizeof(area));
        if (owned) {
            buffer.data = new uint8_t[16];
            buffer.ownsData = 1;
        } else {
            buffer.data = area;
        }
        buffer.length = 16;
        buffer.position = 5;
        buffer.hasContent = 1;
    }
};

struct Case {
    const char* name;
    bool owned;
    void (*clear)(MemoryBuffer&);
    // What stays attached afterwards.
    bool keepsArea;
    int32_t length;
};

void Reset(MemoryBuffer& buffer) { buffer.Reset(); }
void FreeData(MemoryBuffer& buffer) { buffer.FreeData(); }

TEST(MemoryBufferClear, FreesOnlyOwnedDataAndAlwaysRewinds)
{
    const Case cases[] = {
        {"reset owned", true, &Reset, false, 0},
        {"reset caller's area", false, &Reset, true, 16},
        {"free owned", true, &FreeData, false, 0},
        {"free caller's area", false, &FreeData, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsedBuffer used(c.owned);
        c.clear(used.buffer);
        EXPECT_EQ(used.buffer.data, c.keepsArea ? used.area : nullptr);
        EXPECT_EQ(used.buffer.length, c.length);
        EXPECT_EQ(used.buffer.position, 0);
        EXPECT_EQ(used.buffer.hasContent, 0);
        EXPECT_EQ(used.buffer.ownsData, 0);
        // A second clear and the destructor find nothing left to free.
        c.clear(used.buffer);
        EXPECT_EQ(used.buffer.position, 0);
    }
}

// After a reset the caller's area is written again from its start.
TEST(MemoryBufferClear, ResetAreaIsWrittenAgainFromTheStart)
{
    UsedBuffer used(false);
    used.buffer.Reset();
    MemoryWriter writer(&used.buffer);
    const uint8_t bytes[3] = {7, 8, 9};
    ASSERT_TRUE(writer.Write(bytes, 3));
    EXPECT_EQ(writer.Position(), 3);
    EXPECT_EQ(used.area[0], 7);
    EXPECT_EQ(used.area[2], 9);
}

}  // namespace
}  // namespace gml
