// A constant set of room indexes, written as the lists and ranges of room
// constants the scripts test, and answered by one bit test per room.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "catalogue/Resources.h"

namespace qwv2::choice {

// An inclusive run of rooms ("232 to 245"), or one room.
struct RoomRun {
    consteval RoomRun(catalogue::RoomId room)  // NOLINT: implicit on purpose
        : first(catalogue::ToIndex(room)), last(catalogue::ToIndex(room))
    {
    }
    consteval RoomRun(catalogue::RoomId from, catalogue::RoomId to)
        : first(catalogue::ToIndex(from)), last(catalogue::ToIndex(to))
    {
    }
    int32_t first;
    int32_t last;
};

class RoomSet {
public:
    static constexpr int32_t kCapacity = 512;

    consteval RoomSet(std::initializer_list<RoomRun> runs)
    {
        for (const RoomRun& run : runs)
            for (int32_t room = run.first; room <= run.last; ++room) {
                bits_[static_cast<size_t>(room) / 64] |= uint64_t{1} << (room % 64);
                ++size_;
            }
    }

    constexpr bool Has(int32_t room) const
    {
        if (room < 0 || room >= kCapacity) return false;
        return (bits_[static_cast<size_t>(room) / 64] >> (room % 64) & 1) != 0;
    }
    // The number of rooms listed (a room listed twice counts twice).
    constexpr int32_t Size() const { return size_; }

private:
    std::array<uint64_t, kCapacity / 64> bits_{};
    int32_t size_ = 0;
};

static_assert(catalogue::kRoomIdCount <= RoomSet::kCapacity, "every room fits the set");

}  // namespace qwv2::choice
