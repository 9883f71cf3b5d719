// The bit sets of the input elements: words of 32 bits plus the number of
// bits in use. Bit i lies in bit (i mod 32) of word (i div 32); a bit at or
// beyond the count reads as 0 and cannot be set. Sized once at construction,
// so copying one into another of the same size allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

class TxBitVector {
public:
    TxBitVector() = default;
    explicit TxBitVector(uint32_t bitCount) : words_((bitCount + 31) / 32, 0u), bitCount_(bitCount) {}

    uint32_t GetBitCount() const { return bitCount_; }
    uint32_t GetWordCount() const { return static_cast<uint32_t>(words_.size()); }
    uint32_t GetWord(uint32_t index) const { return words_[index]; }
    void SetWord(uint32_t index, uint32_t value) { words_[index] = value; }

    bool Get(uint32_t bit) const { return bit < bitCount_ && ((words_[bit >> 5] >> (bit & 31)) & 1u) != 0; }
    void Set(uint32_t bit, bool on)
    {
        if (bit >= bitCount_) return;
        const uint32_t mask = 1u << (bit & 31);
        if (on) words_[bit >> 5] |= mask;
        else words_[bit >> 5] &= ~mask;
    }
    void ClearAll()
    {
        for (uint32_t& word : words_) word = 0;
    }

private:
    std::vector<uint32_t> words_;
    uint32_t bitCount_ = 0;
};
