// A byte area with a read/write position, through which saved game state and
// resident rooms are written and read. length is the number of valid bytes
// (or the capacity of an area to write into); the data is freed with the
// buffer only when ownsData is set.
#pragma once

#include <cstdint>

namespace gml {

struct MemoryBuffer {
    int32_t length = 0;
    int32_t position = 0;
    uint8_t* data = nullptr;
    uint8_t hasContent = 0;
    uint8_t ownsData = 0;

    MemoryBuffer() = default;
    // An area the caller owns (ownsData 0).
    MemoryBuffer(uint8_t* area, int32_t areaLength) : length(areaLength < 0 ? 0 : areaLength), data(area) {}
    MemoryBuffer(const MemoryBuffer&) = delete;
    MemoryBuffer& operator=(const MemoryBuffer&) = delete;
    ~MemoryBuffer() { FreeData(); }

    // Frees the data when the buffer owns it (a caller's area is only let
    // go, never freed); the buffer is left empty.
    void FreeData()
    {
        if (ownsData) delete[] data;
        data = nullptr;
        ownsData = 0;
        length = 0;
        position = 0;
        hasContent = 0;
    }

    // Makes the buffer ready to be filled again. Data the buffer owns is
    // freed (data and length become 0); a caller's area stays attached with
    // its length, so that it can be written again. The position and
    // hasContent become 0 in every case.
    void Reset()
    {
        if (ownsData) {
            delete[] data;
            data = nullptr;
            length = 0;
            ownsData = 0;
        }
        position = 0;
        hasContent = 0;
    }
};

}  // namespace gml
