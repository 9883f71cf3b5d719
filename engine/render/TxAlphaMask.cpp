/*
 * Builds two bit planes from a picture's alpha bytes and answers questions about boxes of texels
 * from them. Both planes share one layout, row after row of 64-bit words, so a texel has the same
 * word and bit in each. The box queries first cut the box to the picture, then test up to 64
 * texels at a time, masking off the bits outside the box in the first and last word.
 */
#include "engine/render/TxAlphaMask.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

constexpr int32_t kWordBits = 64;

// The bits of a word from `from` (0..63) up.
uint64_t BitsFrom(int32_t from) { return ~uint64_t{0} << from; }
// The bits of a word below `to` (1..64).
uint64_t BitsBelow(int32_t to) { return to >= kWordBits ? ~uint64_t{0} : (uint64_t{1} << to) - 1; }

}  // namespace

TxAlphaMask::TxAlphaMask(const uint8_t* rgba, int32_t width, int32_t height)
{
    // Unusable input leaves a mask of size 0 x 0, for which the bounds checks and the cutting of
    // boxes answer before the empty vectors are read.
    if (rgba == nullptr || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    // Rounded up, so each row starts on a new word: a width of 65 takes (65 + 63) / 64 = 2 words,
    // the second with one bit in use.
    words_ = (width + kWordBits - 1) / kWordBits;
    bits_.assign(static_cast<size_t>(words_) * static_cast<size_t>(height), 0);
    opaque_.assign(bits_.size(), 0);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* alpha = rgba + (static_cast<size_t>(y) * static_cast<size_t>(width)) * 4 + 3;
        const size_t first = static_cast<size_t>(y) * static_cast<size_t>(words_);
        uint64_t* row = &bits_[first];
        uint64_t* opaqueRow = &opaque_[first];
        for (int32_t x = 0; x < width; ++x, alpha += 4) {
            const uint64_t bit = uint64_t{1} << (x % kWordBits);
            // Alpha 255 sets the bit in both planes, 128 only in this one, 0 in neither.
            if (*alpha != 0) row[x / kWordBits] |= bit;
            if (*alpha == 255) opaqueRow[x / kWordBits] |= bit;
        }
    }
}

bool TxAlphaMask::Visible(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const uint64_t word =
        bits_[static_cast<size_t>(y) * static_cast<size_t>(words_) + static_cast<size_t>(x / kWordBits)];
    return (word >> (x % kWordBits) & 1u) != 0;
}

TxAlphaMask::Box TxAlphaMask::VisibleBox(Box within) const
{
    within.left = std::max(within.left, 0);
    within.top = std::max(within.top, 0);
    within.right = std::min(within.right, width_);
    within.bottom = std::min(within.bottom, height_);
    // Starts inside out, left at the right edge and right at the left edge, so the first hit sets
    // all sides and a box without hits stays empty.
    Box found{within.right, within.bottom, within.left, within.top};
    if (within.Empty()) return Box{};
    const int32_t firstWord = within.left / kWordBits;
    const int32_t lastWord = (within.right - 1) / kWordBits;
    for (int32_t y = within.top; y < within.bottom; ++y) {
        const uint64_t* row = &bits_[static_cast<size_t>(y) * static_cast<size_t>(words_)];
        // The first and the last visible texel of the row's part.
        int32_t first = -1;
        int32_t last = -1;
        for (int32_t w = firstWord; w <= lastWord; ++w) {
            uint64_t word = row[w];
            // For left 70 and right 130 the words are 1 and 2: word 1 keeps its bits from 6 up,
            // word 2 those below 2. When both edges share a word, both masks apply.
            if (w == firstWord) word &= BitsFrom(within.left - w * kWordBits);
            if (w == lastWord) word &= BitsBelow(within.right - w * kWordBits);
            if (word == 0) continue;
            // Set by the first word with a hit only, while last moves on with each one. Bits 5 and
            // 9 in word 1 give first 64 + 5 = 69 and last 64 + (63 - 54) = 73.
            if (first < 0) first = w * kWordBits + std::countr_zero(word);
            last = w * kWordBits + (kWordBits - 1 - std::countl_zero(word));
        }
        if (first < 0) continue;
        found.left = std::min(found.left, first);
        found.right = std::max(found.right, last + 1);
        found.top = std::min(found.top, y);
        found.bottom = y + 1;
    }
    return found.Empty() ? Box{} : found;
}

bool TxAlphaMask::AllOpaque(Box within) const
{
    within.left = std::max(within.left, 0);
    within.top = std::max(within.top, 0);
    within.right = std::min(within.right, width_);
    within.bottom = std::min(within.bottom, height_);
    if (within.Empty()) return false;
    const int32_t firstWord = within.left / kWordBits;
    const int32_t lastWord = (within.right - 1) / kWordBits;
    for (int32_t y = within.top; y < within.bottom; ++y) {
        const uint64_t* row = &opaque_[static_cast<size_t>(y) * static_cast<size_t>(words_)];
        for (int32_t w = firstWord; w <= lastWord; ++w) {
            uint64_t wanted = ~uint64_t{0};
            // Only texels in the box are asked for. The unused bits past a row's end are never
            // set, so without the masks a box reaching the right edge could fail on them.
            if (w == firstWord) wanted &= BitsFrom(within.left - w * kWordBits);
            if (w == lastWord) wanted &= BitsBelow(within.right - w * kWordBits);
            if ((row[w] & wanted) != wanted) return false;
        }
    }
    return true;
}
