/*
 * Checks a texture's way from bytes to loaded pixels: decoding PNG and BMP images, accepting raw
 * pixels, noting which texels show, and the byte sizes of the formats. Small helpers build the
 * input in memory and wrap it in a stream. The load tests open a FakeBackEndScope, make a texture,
 * fetch its data stream and pass that pointer to the platform texture's Load, which may replace or
 * empty it. Size, format and alpha mask are read after Load, since loading is what settles them.
 */
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTestDoubles.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxAlphaMask.h"
#include "engine/render/TxImageDecode.h"
#include "engine/render/TxTexture2d.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using rendertest::FakeBackEndScope;

// Gives each channel its own formula, so that swapped channels or flipped rows change the bytes.
// Pixel (3, 2) is 6, 10, 5, 252. At 100 x 50 no channel wraps: the largest green is 49 * 5 = 245.
std::vector<uint8_t> Pattern(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> rgba(width * height * 4);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(y * width + x) * 4];
            p[0] = static_cast<uint8_t>(x * 2);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(x + y);
            p[3] = static_cast<uint8_t>(255 - x);
        }
    return rgba;
}

TxPointer<TxStream> Stream(const std::vector<uint8_t>& bytes)
{
    // The bytes are copied because callers pass temporaries that are gone before the stream is
    // read. The extra byte is not part of the size the stream is told.
    auto* copy = new uint8_t[bytes.size() + 1];
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
    return TxPointer<TxStream>(new TxMemoryStream(copy, bytes.size(), true));
}

TEST(ImageDecode, PngGivesTopRowFirstInRGBAOrder)
{
    const std::vector<uint8_t> rgba = Pattern(100, 50);
    // Starts at a value other than the expected 0, so the check below shows that the decoder wrote
    // it.
    uint32_t format = 9;
    int32_t width = 0;
    int32_t height = 0;
    TxPointer<TxStream> pixels = DecodeImage(Stream(rendertest::MakePng(100, 50, rgba)), false, format, width, height);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(format, 0u);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
    ASSERT_EQ(pixels->GetSize(), rgba.size());
    EXPECT_EQ(std::memcmp(pixels->GetData(), rgba.data(), rgba.size()), 0);
}

TEST(ImageDecode, EveryTruncationOfAnImageIsSafe)
{
    const std::vector<uint8_t> png = rendertest::MakePng(7, 5, Pattern(7, 5));
    // Begins with no bytes at all and stops one byte short of the whole image. Both a refusal and
    // a partial result pass; a result of the wrong size does not.
    for (size_t n = 0; n < png.size(); ++n) {
        std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(n));
        uint32_t format = 0;
        int32_t width = 0;
        int32_t height = 0;
        TxPointer<TxStream> pixels = DecodeImage(Stream(cut), false, format, width, height);
        // Whatever the decoder makes of it, a result always holds its pixels.
        if (pixels) {
            EXPECT_EQ(pixels->GetSize(), static_cast<uint64_t>(width) * height * 4) << n;
        }
    }
}

// A 32-bit BMP of the given size whose pixel data holds `dataBytes` bytes
// (all of them, or a cut).
std::vector<uint8_t> Bmp(int32_t width, int32_t height, size_t dataBytes)
{
    std::vector<uint8_t> bytes;
    // Both writers put the low byte first, as BMP fields require: u16(32) appends 0x20, 0x00.
    auto u16 = [&](uint32_t v) {
        for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // The header always claims the full pixel data, whatever dataBytes adds below. Unsigned 32
    // bits suffice for the largest case: 14100 * 14100 * 4 is 795,240,000.
    const uint32_t pixelBytes = static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * 4;
    bytes.push_back('B');
    bytes.push_back('M');
    u32(54 + pixelBytes);
    u32(0);
    // The pixels start after a 14-byte file header and a 40-byte info header.
    u32(54);
    u32(40);
    u32(static_cast<uint32_t>(width));
    u32(static_cast<uint32_t>(height));
    u16(1);
    u16(32);
    u32(0);
    u32(pixelBytes);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    bytes.resize(bytes.size() + dataBytes, 0x7F);
    return bytes;
}

// The size is read from the header and checked before anything is
// decoded: a few bytes that claim a huge image cost no allocation of its
// size. Sides up to 4096 pixels are taken (twice the game's atlas pages).
TEST(ImageDecode, ImagesBeyondTheLargestTextureAreRefusedFromTheirHeader)
{
    // 4096 and 4097 lie on the two sides of the limit, tried for width and height. Those images
    // carry all their pixels, so a refusal can come from the size alone. The last case has 54
    // header bytes and a single pixel byte.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool decoded;
    } cases[] = {
        {"16 x 8", Bmp(16, 8, 16 * 8 * 4), true},
        {"4096 x 1", Bmp(4096, 1, 4096 * 4), true},
        {"4097 x 1", Bmp(4097, 1, 4097 * 4), false},
        {"1 x 4097", Bmp(1, 4097, 4097 * 4), false},
        {"a 55-byte header of 14100 x 14100", Bmp(14100, 14100, 1), false},
    };
    for (const Case& c : cases) {
        uint32_t format = 9;
        int32_t width = 0;
        int32_t height = 0;
        TxPointer<TxStream> pixels = DecodeImage(Stream(c.bytes), false, format, width, height);
        EXPECT_EQ(static_cast<bool>(pixels), c.decoded) << c.name;
        if (pixels) {
            EXPECT_EQ(pixels->GetSize(), static_cast<uint64_t>(width) * height * 4) << c.name;
        }
    }
}

TEST(TextureLoad, ImageSetsTheSizeAndFormat)
{
    FakeBackEndScope scope;
    // The texture is given a size of 0 x 0 and colour format 3, so the 100 x 50 and format 0
    // expected below have to come from the decoded image.
    TxPointer<TxTexture2d> texture(
        new TxTexture2d(Stream(rendertest::MakePng(100, 50, Pattern(100, 50))), 0x100000 | 3, 0, 0, 0));
    TxPointer<TxStream> data = texture->GetDataStream();
    // Load takes the pointer by reference and swaps the encoded stream for the decoded pixels, so
    // data has a new size afterwards.
    EXPECT_TRUE(texture->GetPlatformTexture()->Load(data));
    EXPECT_EQ(texture->GetTextureWidth(), 100);
    EXPECT_EQ(texture->GetTextureHeight(), 50);
    EXPECT_EQ(texture->GetTextureFormat(), 0x100000u);  // colour format 0, depth flag kept
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetSize(), 100u * 50 * 4);
}

// Raw pixels are taken only when they cover the whole texture; anything
// shorter gives a texture without data rather than a read past the bytes.
TEST(TextureLoad, RawPixelsMustCoverTheTexture)
{
    FakeBackEndScope scope;
    struct Case {
        uint32_t format;
        int32_t width;
        int32_t height;
        size_t bytes;
        bool kept;
    };
    // The bytes needed are width * height * bytes per pixel: format 2 at 3 x 1 needs 3 * 2 = 6, so
    // 5 are dropped, and format 5 needs 16 for one pixel, so 15 are dropped. A zero or negative
    // side keeps nothing, however many bytes there are. Load still reports success in these cases.
    const Case cases[] = {
        {0, 2, 2, 16, true}, {0, 2, 2, 15, false}, {2, 3, 1, 6, true},  {2, 3, 1, 5, false},
        {4, 1, 1, 8, true},  {5, 1, 1, 15, false}, {0, 0, 0, 4, false}, {0, -2, 2, 16, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.bytes, 0x11);
        // Valid for all rows, as the smallest byte count is 4.
        bytes[0] = 0;  // not an image signature
        TxPointer<TxTexture2d> texture(new TxTexture2d(Stream(bytes), c.format, c.width, c.height, 0));
        TxPointer<TxStream> data = texture->GetDataStream();
        EXPECT_TRUE(texture->GetPlatformTexture()->Load(data));
        EXPECT_EQ(static_cast<bool>(data), c.kept) << c.format << " " << c.width << "x" << c.height << " " << c.bytes;
    }
}

TEST(TextureLoad, RawPixelsAfterTheStartAreCopiedFromThere)
{
    FakeBackEndScope scope;
    std::vector<uint8_t> bytes = {9, 9, 1, 2, 3, 4};
    TxPointer<TxStream> stream = Stream(bytes);
    // Leaves four bytes, just enough for one pixel of format 0. A copy from the start of the
    // stream would begin with 9 instead of 1.
    stream->Seek(2);
    TxPointer<TxTexture2d> texture(new TxTexture2d(stream, 0, 1, 1, 0));
    TxPointer<TxStream> data = texture->GetDataStream();
    EXPECT_TRUE(texture->GetPlatformTexture()->Load(data));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->GetSize(), 4u);
    EXPECT_EQ(data->GetData()[0], 1);
}

TEST(TextureLoad, MissingDataStillLoads)
{
    FakeBackEndScope scope;
    // With no stream the size passed in is kept, and Load succeeds while data stays empty.
    TxPointer<TxTexture2d> texture(new TxTexture2d(TxPointer<TxStream>(), 0, 320, 240, 1));
    TxPointer<TxStream> data;
    EXPECT_TRUE(texture->GetPlatformTexture()->Load(data));
    EXPECT_FALSE(data);
    EXPECT_EQ(texture->GetTextureWidth(), 320);
}

// The load of 8-bit R, G, B, A pixels, decoded or raw, notes which texels
// have alpha above zero, once: the mask is handed over when taken. Other
// formats and render targets have none.
TEST(TextureLoad, EightBitPixelsNoteTheTexelsThatShow)
{
    FakeBackEndScope scope;
    // 5 x 3, alpha only at (1, 0), (4, 1) and (0, 2), at 1, 255 and 1.
    std::vector<uint8_t> rgba(5 * 3 * 4, 0x7F);
    // Byte 3 of each pixel is alpha. The other channels stay at 0x7F, so a mask that read the
    // wrong channel would show all 15 texels.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    rgba[(0 * 5 + 1) * 4 + 3] = 1;
    rgba[(1 * 5 + 4) * 4 + 3] = 255;
    rgba[(2 * 5 + 0) * 4 + 3] = 1;
    const std::vector<uint8_t> png = rendertest::MakePng(5, 3, rgba);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint32_t format;
        int32_t renderTarget;
        bool masked;
    };
    // The 16-bit float case has the full 8 bytes per pixel, so its format, and not a lack of data,
    // is why it has no mask. The render target uses the same bytes as the raw pixels that do get
    // one.
    const Case cases[] = {
        {"an image", png, 0, 0, true},
        {"raw pixels", rgba, 0, 0, true},
        {"raw pixels of another format", std::vector<uint8_t>(5 * 3 * 8, 0), kTxTextureRGBA16F, 0, false},
        {"a render target", rgba, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TxPointer<TxTexture2d> texture(new TxTexture2d(Stream(c.bytes), c.format, 5, 3, c.renderTarget));
        TxPointer<TxStream> data = texture->GetDataStream();
        ASSERT_TRUE(texture->GetPlatformTexture()->Load(data));
        // Loading makes the mask, so it is taken after Load. Taking it empties the texture's own
        // pointer, which is why a second call must give null.
        const std::shared_ptr<const TxAlphaMask> mask = texture->TakeAlphaMask();
        ASSERT_EQ(static_cast<bool>(mask), c.masked);
        if (!mask) continue;
        EXPECT_FALSE(texture->TakeAlphaMask()) << "taken once";
        ASSERT_EQ(mask->Width(), 5);
        ASSERT_EQ(mask->Height(), 3);
        int shown = 0;
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 5; ++x) shown += mask->Visible(x, y) ? 1 : 0;
        EXPECT_EQ(shown, 3);
        EXPECT_TRUE(mask->Visible(1, 0));
        EXPECT_TRUE(mask->Visible(4, 1));
        EXPECT_TRUE(mask->Visible(0, 2));
        // A box is left, top, right, bottom, with right and bottom just outside it. (1, 0) and (4,
        // 1) therefore span 1, 0, 5, 2. The next box covers columns 2 and 3, where nothing shows.
        EXPECT_EQ(mask->VisibleBox({1, 0, 5, 2}), (TxAlphaMask::Box{1, 0, 5, 2}));
        EXPECT_TRUE(mask->VisibleBox({2, 0, 4, 3}).Empty());
    }
}

// The box around the visible texels of a box, across the words a wide
// mask's rows are kept in and cut to the picture.
TEST(TextureAlphaMask, TheVisibleBoxCrossesWordsAndStaysOnThePicture)
{
    constexpr int32_t kWidth = 200, kHeight = 4;
    std::vector<uint8_t> rgba(kWidth * kHeight * 4, 0);
    // Columns 63 and 64 are neighbours on the two sides of a multiple of 64, and 199 is the last
    // column.
    for (const auto& [x, y] : {std::pair{63, 1}, std::pair{64, 2}, std::pair{130, 0}, std::pair{199, 3}})
        rgba[(y * kWidth + x) * 4 + 3] = 9;
    const TxAlphaMask mask(rgba.data(), kWidth, kHeight);
    struct Case {
        TxAlphaMask::Box within, found;
    };
    // The right edge is exclusive: 0 to 64 finds the texel at 63 but not the one at 64, and 65 to
    // 130 misses the one at 130 and gives the zero box. A box reaching outside is cut to 0..200 by
    // 0..4, and one whose left lies beyond its right finds nothing.
    const Case cases[] = {
        {{0, 0, 200, 4}, {63, 0, 200, 4}}, {{0, 0, 64, 4}, {63, 1, 64, 2}},      {{64, 0, 128, 4}, {64, 2, 65, 3}},
        {{65, 0, 130, 4}, {0, 0, 0, 0}},   {{-50, -3, 400, 9}, {63, 0, 200, 4}}, {{129, 0, 131, 1}, {130, 0, 131, 1}},
        {{10, 0, 5, 4}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mask.VisibleBox(c.within), c.found) << c.within.left << ".." << c.within.right;
    }
    // Positions off the picture answer false. The second lies just past the visible texel (199,
    // 3).
    EXPECT_FALSE(mask.Visible(-1, 0));
    EXPECT_FALSE(mask.Visible(200, 3));
}

TEST(TextureBytes, PixelSizesOfTheColourFormats)
{
    const uint32_t expected[] = {4, 4, 2, 2, 8, 16, 4};
    for (uint32_t format = 0; format < 7; ++format) EXPECT_EQ(TxTextureBytesPerPixel(format), expected[format]);
    // The low bits choose format 2 with 2 bytes per pixel, so 3 * 5 * 2 = 30; the high flag bit
    // adds nothing. A zero side gives zero bytes.
    EXPECT_EQ(TxTextureByteSize(0x20002, 3, 5), 30u);
    EXPECT_EQ(TxTextureByteSize(0, 0, 5), 0u);
}

}  // namespace
