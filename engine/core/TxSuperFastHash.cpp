/*
 * Hashes a byte run to 32 bits: the length seeds the state, each round mixes in four bytes, and
 * the leftover bytes and closing shifts finish it. Get16 builds its value from single bytes, so
 * neither alignment nor the machine's byte order affects the result.
 */
#include "engine/core/TxSuperFastHash.h"

namespace {

uint32_t Get16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

}  // namespace

uint32_t SuperFastHash(const void* data, int32_t length)
{
    if (length <= 0 || data == nullptr) return 0;
    const auto* p = static_cast<const uint8_t*>(data);
    uint32_t hash = static_cast<uint32_t>(length);
    // A length of 11 gives two rounds (11 >> 2) and a tail of 3, read where the loop left p.
    const int32_t tail = length & 3;
    for (int32_t blocks = length >> 2; blocks > 0; --blocks) {
        hash += Get16(p);
        const uint32_t mixed = (Get16(p + 2) << 11) ^ hash;
        hash = (hash << 16) ^ mixed;
        p += 4;
        hash += hash >> 11;
    }
    switch (tail) {
    case 3:
        hash += Get16(p);
        hash ^= hash << 16;
        hash ^= static_cast<uint32_t>(p[2]) << 18;
        hash += hash >> 11;
        break;
    case 2:
        hash += Get16(p);
        hash ^= hash << 11;
        hash += hash >> 17;
        break;
    case 1:
        hash += p[0];
        hash ^= hash << 10;
        hash += hash >> 1;
        break;
    default:
        break;
    }
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return hash;
}
