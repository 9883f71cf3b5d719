// Key or button state written on the window thread and copied once per frame
// on the game thread. Every change is one atomic read-modify-write of one
// word, so a press and a release of different keys arriving between two
// copies are never lost and the copy never sees a torn word.
//
// A press is also latched until the next copy (TakeWord), so that a key
// pressed and released between two copies is down in the first of them
// and up in the one after: a quick tap is one press, never none. A copy
// made between two steps' copies (PeekWord: the services updated again in
// the middle of a frame, by a present from script code) takes no latch
// and keeps the bits the step's copy latched, so such a tap stays down
// until the step after it has read it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/input/TxInputElements.h"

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
        taken_[index] = pressed_[index].exchange(0, std::memory_order_relaxed);
        return words_[index].load(std::memory_order_relaxed) | taken_[index];
    }
    // A copy between two TakeWord calls: the bits down now, those the last
    // TakeWord latched and those pressed since (still latched for the next
    // TakeWord).
    uint32_t PeekWord(uint32_t index) const
    {
        return words_[index].load(std::memory_order_relaxed) | taken_[index] |
               pressed_[index].load(std::memory_order_relaxed);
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

public:
    // Game thread: the frame's copy into the button set. A reset (asked for
    // since the last copy) releases every bit first and forgets what the
    // last copy latched. The first copy in the middle of a frame (`refresh`)
    // leaves the frame's previous bits and the taps its step has yet to read
    // as they are (PeekWord); a second one without a frame copy between (a
    // loop of presents) is a frame of its own. Answers whether it peeked.
    bool CopyInto(TxButtonSetElement& buttons, bool reset, bool refresh)
    {
        if (reset) {
            buttons.current.ClearAll();
            taken_.fill(0);
        }
        peeked_ = refresh && !peeked_;
        if (peeked_) {
            for (uint32_t word = 0; word < kWordCount; ++word) buttons.current.SetWord(word, PeekWord(word));
            return true;
        }
        buttons.previous = buttons.current;
        for (uint32_t word = 0; word < kWordCount; ++word) buttons.current.SetWord(word, TakeWord(word));
        return false;
    }

private:
    // Game thread: the latched bits the last TakeWord took.
    std::array<uint32_t, kWordCount> taken_{};
    // Game thread: the last copy peeked.
    bool peeked_ = false;
};
