// Key or button state written on the window thread and copied once per frame
// on the game thread. Every change is one atomic read-modify-write of one
// word, so a press and a release of different keys arriving between two
// copies are never lost and the copy never sees a torn word.
//
// A press is also latched until the next copy (TakeWord), so that a key
// pressed and released between two copies is down in the first of them
// and up in the one after: a quick tap is one press, never none.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

template <uint32_t BitCount>
class TxPendingBits {
public:
    static constexpr uint32_t kWordCount = (BitCount + 31) / 32;

    uint32_t GetBitCount() const { return BitCount; }

    void Set(uint32_t bit)
    {
        if (bit >= BitCount) return;
        words_[bit >> 5].fetch_or(1u << (bit & 31), std::memory_order_relaxed);
        pressed_[bit >> 5].fetch_or(1u << (bit & 31), std::memory_order_relaxed);
    }
    void Clear(uint32_t bit)
    {
        if (bit < BitCount) words_[bit >> 5].fetch_and(~(1u << (bit & 31)), std::memory_order_relaxed);
    }
    bool Get(uint32_t bit) const
    {
        return bit < BitCount && ((words_[bit >> 5].load(std::memory_order_relaxed) >> (bit & 31)) & 1u) != 0;
    }
    // A key or button code as the window code gives it: negative codes (and
    // codes past the end) are ignored or read as up.
    void Assign(int32_t code, bool down)
    {
        if (code < 0) return;
        if (down) Set(static_cast<uint32_t>(code));
        else Clear(static_cast<uint32_t>(code));
    }
    bool IsDown(int32_t code) const { return code >= 0 && Get(static_cast<uint32_t>(code)); }
    // The frame's copy of a word: the bits down now and those pressed since
    // the last copy (whose latch it clears).
    uint32_t TakeWord(uint32_t index)
    {
        return words_[index].load(std::memory_order_relaxed) | pressed_[index].exchange(0, std::memory_order_relaxed);
    }
    void ClearAll()
    {
        for (std::atomic<uint32_t>& word : words_) word.store(0, std::memory_order_relaxed);
        for (std::atomic<uint32_t>& word : pressed_) word.store(0, std::memory_order_relaxed);
    }

private:
    std::array<std::atomic<uint32_t>, kWordCount> words_{};
    // Bits pressed since the last TakeWord.
    std::array<std::atomic<uint32_t>, kWordCount> pressed_{};
};
