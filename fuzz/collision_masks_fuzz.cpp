// The collision masks table ("_collision_masks.bin"). The first two bytes
// choose the sprite count (0-4095); the rest is the file. Every mask set
// kept belongs to a sprite of the table, holds exactly stride x height x
// frames bytes of its record, has rows wide enough for its width, and
// every pixel it answers for lies inside those bytes; together the sets
// hold no more bytes than the file. A second reading gives the same sets.
#include "FuzzSupport.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/collision/CollisionMaskTable.h"

#include <cstdint>
#include <cstring>

namespace {

void check_set(const gml::CollisionMaskSet& set, int32_t sprites)
{
    FUZZ_CHECK(set.spriteIndex >= 0 && set.spriteIndex < sprites);
    FUZZ_CHECK(set.stride >= 0 && set.width >= 0 && set.height >= 0 && set.frames >= 0);
    FUZZ_CHECK(static_cast<int64_t>(set.stride) >= (static_cast<int64_t>(set.width) + 7) / 8);
    const unsigned __int128 bytes = static_cast<unsigned __int128>(set.stride) *
                                    static_cast<unsigned __int128>(set.height) *
                                    static_cast<unsigned __int128>(set.frames);
    FUZZ_CHECK(bytes == set.bits.size());
    if (set.width == 0 || set.height == 0 || set.frames == 0) return;
    // The last pixel's byte, and reads at the corners.
    const unsigned __int128 last = (static_cast<unsigned __int128>(set.frames - 1) * static_cast<unsigned>(set.height) +
                                    static_cast<unsigned>(set.height - 1)) *
                                       static_cast<unsigned>(set.stride) +
                                   static_cast<unsigned>((set.width - 1) >> 3);
    FUZZ_CHECK(last < bytes);
    for (int32_t frame : {0, set.frames - 1})
        for (int32_t y : {0, set.height - 1})
            for (int32_t x : {0, set.width - 1}) {
                const size_t at =
                    (static_cast<size_t>(frame) * static_cast<size_t>(set.height) + static_cast<size_t>(y)) *
                        static_cast<size_t>(set.stride) +
                    static_cast<size_t>(x >> 3);
                FUZZ_CHECK(set.Bit(frame, x, y) == (((set.bits[at] >> (x & 7)) & 1) != 0));
            }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Choices choices(data, size);
    const int32_t low = choices.Byte();
    const int32_t sprites = (low | choices.Byte() << 8) % 4096;
    const uint8_t* file = choices.RestData();
    const size_t fileSize = choices.RestSize();

    gml::CollisionMaskTable table;
    int32_t firstCount = -1;
    for (int pass = 0; pass < 2; ++pass) {
        platform::ByteReader in(file, fileSize);
        const int32_t kept = table.Read(in, sprites);
        FUZZ_CHECK(kept == table.Count());
        if (pass == 1) FUZZ_CHECK(kept == firstCount);
        firstCount = kept;
        FUZZ_CHECK(table.Get(-1) == nullptr);
        FUZZ_CHECK(table.Get(sprites) == nullptr);
        uint64_t held = 0;
        for (int32_t sprite = 0; sprite < sprites; ++sprite) {
            const gml::CollisionMaskSet* set = table.Get(sprite);
            if (!set) continue;
            FUZZ_CHECK(set->spriteIndex == sprite);
            check_set(*set, sprites);
            held += set->bits.size();
        }
        FUZZ_CHECK(held <= fileSize);
    }
    return 0;
}
