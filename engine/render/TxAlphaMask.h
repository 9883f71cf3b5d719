// Which texels of a picture are not fully transparent (alpha above zero)
// and which are fully opaque (alpha 255), one bit a texel each: made once
// when a texture's pixels are loaded, so that what draws parts of the
// picture can leave out the parts where nothing shows, and draw the parts
// that hide what is under them without blending.
#pragma once

#include <cstdint>
#include <vector>

class TxAlphaMask {
public:
    // A box of texels; right and bottom are exclusive.
    struct Box {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
        bool Empty() const { return left >= right || top >= bottom; }
        bool operator==(const Box&) const = default;
    };

    TxAlphaMask() = default;
    // From width x height pixels of the bytes R, G, B, A, rows top first.
    TxAlphaMask(const uint8_t* rgba, int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // False outside the picture.
    bool Visible(int32_t x, int32_t y) const;
    // The box around the visible texels of the box given (cut to the
    // picture); empty when it holds none.
    Box VisibleBox(Box within) const;
    // Every texel of the box given (cut to the picture) is fully opaque;
    // false when the box holds no texel of the picture.
    bool AllOpaque(Box within) const;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t words_ = 0;  // 64-bit words a row
    std::vector<uint64_t> bits_;
    std::vector<uint64_t> opaque_;
};
