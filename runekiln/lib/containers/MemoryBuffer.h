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

    // Frees the data when the buffer owns it; the buffer is left empty.
    void FreeData()
    {
        if (ownsData) delete[] data;
        data = nullptr;
        ownsData = 0;
        length = 0;
        position = 0;
    }
};

}  // namespace gml
