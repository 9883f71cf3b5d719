// Inputs the render tests build their lists from: a stream over a copy of
// some bytes, and the matrices that place pixel coordinates.
#pragma once

#include "engine/files/TxMemoryStream.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace rendertest {

inline TxPointer<TxStream> Memory(const void* bytes, size_t size)
{
    auto* copy = new uint8_t[size];
    std::memcpy(copy, bytes, size);
    return TxPointer<TxStream>(new TxMemoryStream(copy, size, true));
}

// Pixel coordinates (top left origin) of a w x h target to clip space, the
// translation in the fourth row; flipped puts row 0 at the bottom of clip
// space (an OpenGL render target).
inline std::vector<float> Ortho(float w, float h, bool flipped)
{
    std::vector<float> m(16, 0.0f);
    m[0] = 2.0f / w;
    m[5] = flipped ? 2.0f / h : -2.0f / h;
    m[10] = 1.0f;
    m[12] = -1.0f;
    m[13] = flipped ? -1.0f : 1.0f;
    m[15] = 1.0f;
    return m;
}

inline const std::vector<float> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace rendertest
