// Bitmap font descriptions (the XML of a font file) and the layout of texts
// in them. The first input byte chooses the line-height override (-1, the
// font's, or one of a few sizes up to the int32 limits); the input up to
// its first NUL is the font file, the rest the text laid out (with
// "<img>...</img>" pictures 0 to 4096 pixels wide).
//
// The font is read on a thread with the stack of the loader thread that
// reads fonts, so a parse that nests too deep shows as a stack overflow,
// from a text that ends just before an unmapped page, so a read past its
// end shows at once. A text that is not UTF-8 gives no glyphs.
// Every metric taken lies within +-32767. The layout's line widths, total
// height and widest line are the sums and maximum of its items' advances,
// kernings and line heights, computed here in 64 bits and held within
// int32; no kind of item is laid out more than 10922 times.
#include "FuzzSupport.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/BitmapFontFile.h"
#include "runekiln/lib/resources/TextLayout.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The loader thread's stack under the sanitizers (the Release build gives
// it 256 KiB, with frames far smaller).
constexpr size_t kLoaderStack = 1 << 20;
constexpr int32_t kMostMetric = 32767;

gml::AtlasFrame g_picture;

const gml::AtlasFrame* picture_lookup(TxStringView name, int32_t) { return name.Length() > 0 ? &g_picture : nullptr; }

struct FontJob {
    const char* text;
    std::unique_ptr<gml::BitmapFontFile> font;
};

void* read_font(void* argument)
{
    auto* job = static_cast<FontJob*>(argument);
    job->font = gml::BitmapFontFile::Create(job->text);
    return nullptr;
}

// The text ending just before an unmapped page, so that a read past its
// end stops the run at once, also in the parser, which is not instrumented.
class GuardedText {
public:
    explicit GuardedText(const std::string& text)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t bytes = text.size() + 1;
        size_ = (bytes + page - 1) / page * page + page;
        void* area = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        FUZZ_CHECK(area != MAP_FAILED);
        area_ = static_cast<char*>(area);
        FUZZ_CHECK(mprotect(area_ + size_ - page, page, PROT_NONE) == 0);
        text_ = area_ + size_ - page - bytes;
        std::memcpy(text_, text.c_str(), bytes);
    }
    ~GuardedText() { munmap(area_, size_); }
    const char* Get() const { return text_; }

private:
    char* area_ = nullptr;
    char* text_ = nullptr;
    size_t size_ = 0;
};

// Whether every lead byte is followed by the continuation bytes it
// announces (strict UTF-8 leads).
bool is_utf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i++]);
        const size_t follow = lead < 0x80                    ? 0
                              : lead >= 0xC2 && lead <= 0xDF ? 1
                              : lead >= 0xE0 && lead <= 0xEF ? 2
                              : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                             : 99;
        if (follow == 99 || follow > text.size() - i) return false;
        for (size_t k = 0; k < follow; ++k, ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

std::unique_ptr<gml::BitmapFontFile> read_on_loader_stack(const char* text)
{
    FontJob job{text, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kLoaderStack);
    pthread_t thread;
    FUZZ_CHECK(pthread_create(&thread, &attributes, read_font, &job) == 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return std::move(job.font);
}

bool metric(int32_t value) { return value >= -kMostMetric && value <= kMostMetric; }

int32_t held(int64_t sum) { return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    static const int32_t kOverrides[] = {-1, -1, 0, 12, 32767, INT32_MAX, INT32_MIN, -5};
    const int32_t lineHeight = kOverrides[data[0] % 8];
    g_picture.width = static_cast<uint32_t>(data[0]) * 16;
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;
    const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(rest, 0, restSize));
    const size_t fontSize = nul ? static_cast<size_t>(nul - rest) : restSize;
    const std::string fontText(reinterpret_cast<const char*>(rest), fontSize);
    const std::string text = nul ? std::string(reinterpret_cast<const char*>(nul + 1), restSize - fontSize - 1) : "";

    const GuardedText guarded(fontText);
    const std::unique_ptr<gml::BitmapFontFile> font = read_on_loader_stack(guarded.Get());
    FUZZ_CHECK(font);
    if (!is_utf8(fontText)) FUZZ_CHECK(font->glyphs.empty() && font->kernings.empty() && font->lineHeight == 0);
    for (int32_t value : {font->lineHeight, font->base, font->scaleW, font->scaleH}) FUZZ_CHECK(metric(value));
    for (const gml::FontGlyph& g : font->glyphs)
        for (int32_t value : {g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance}) FUZZ_CHECK(metric(value));
    for (const gml::FontKerning& k : font->kernings) FUZZ_CHECK(metric(k.amount));

    const gml::TextLayout layout(TxStringView(text.data(), static_cast<int32_t>(text.size())), font.get(), lineHeight,
                                 0, picture_lookup);
    FUZZ_CHECK(layout.glyphItems <= gml::TextLayout::kMostQuadsOfAKind);
    FUZZ_CHECK(layout.pictureItems <= gml::TextLayout::kMostQuadsOfAKind);
    int64_t height = 0;
    int32_t widest = 0;
    int32_t items = 0;
    for (const gml::TextLine& line : layout.lines) {
        int64_t width = 0;
        for (const gml::TextItem& item : line.items) {
            const int64_t advance = item.kind == gml::TextItem::kPicture
                                        ? (item.picture ? int64_t(item.picture->width) : 0)
                                        : (item.glyph ? int64_t(item.glyph->xadvance) : 0);
            width += advance + item.kerning;
        }
        FUZZ_CHECK(line.width == held(width));
        FUZZ_CHECK(line.height == (lineHeight != -1 ? lineHeight : font->lineHeight));
        height = std::clamp<int64_t>(height + line.height, INT32_MIN, INT32_MAX);
        widest = std::max(widest, line.width);
        items += static_cast<int32_t>(line.items.size());
    }
    FUZZ_CHECK(layout.totalHeight == held(height));
    FUZZ_CHECK(layout.widestLine == widest);
    FUZZ_CHECK(layout.itemCount == items);
    return 0;
}
