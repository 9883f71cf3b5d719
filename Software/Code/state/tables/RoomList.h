// The rooms one row of a per-room table names (at most nine), written as
// the room constants the scripts test, and the consteval index of a table's
// rows by room that lets a call find its row with one look-up instead of a
// room test per row.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "catalogue/Resources.h"

namespace qwv2::room_setup {

class RoomList {
public:
    static constexpr int32_t kCapacity = 9;

    consteval RoomList() = default;
    consteval RoomList(std::initializer_list<catalogue::RoomId> rooms)
    {
        if (rooms.size() > kCapacity) throw "a row names at most nine rooms";
        for (catalogue::RoomId room : rooms) rooms_[static_cast<size_t>(size_++)] = catalogue::ToIndex(room);
    }

    constexpr int32_t Size() const { return size_; }
    constexpr int32_t operator[](int32_t i) const { return rooms_[static_cast<size_t>(i)]; }
    constexpr bool Has(int32_t room) const
    {
        for (int32_t i = 0; i < size_; ++i)
            if (rooms_[static_cast<size_t>(i)] == room) return true;
        return false;
    }

private:
    std::array<int32_t, kCapacity> rooms_{};
    int32_t size_ = 0;
};

// Every room index a table can name is below this.
constexpr int32_t kRoomIndexCapacity = 512;
static_assert(catalogue::kRoomIdCount <= kRoomIndexCapacity, "every room fits the tables' index");

}  // namespace qwv2::room_setup
