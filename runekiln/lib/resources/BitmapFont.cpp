#include "runekiln/lib/resources/BitmapFont.h"

#include <cmath>

#include "engine/core/TxSuperFastHash.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ControlImageLookup.h"

namespace gml {
namespace {

using FontGuard = std::lock_guard<std::mutex>;

// The alignment values 0 to 5 as the key's letters.
uint64_t alignment_letter(int32_t value)
{
    constexpr char kLetters[] = {'L', 'C', 'R', 'T', 'M', 'B'};
    return value >= 0 && value < 6 ? static_cast<uint8_t>(kLetters[value]) : 0;
}

// Where a line starts and where the block's top lies, from the alignment.
float text_line_start(int32_t halign, int32_t width)
{
    if (halign == 1 || halign == 4) return std::trunc(-0.5f * static_cast<float>(width));
    if (halign == 2) return static_cast<float>(-width);
    return 0.0f;
}

float text_block_top(int32_t valign, int32_t height)
{
    if (valign == 1 || valign == 4) return std::trunc(-0.5f * static_cast<float>(height));
    if (valign == 5) return static_cast<float>(-height);
    return 0.0f;
}

float text_fraction(float offset, int32_t extent) { return extent != 0 ? offset / static_cast<float>(extent) : 0.0f; }

}  // namespace

BitmapFont::BitmapFont() = default;
BitmapFont::~BitmapFont() = default;

std::unique_ptr<BitmapFontFile> BitmapFont::ReadDescription(const TxString& path, bool emptyWhenMissing)
{
    BinaryFileReader file;
    file.Open(path);
    const uint64_t size = file.GetSize();
    if (size == 0) return emptyWhenMissing ? BitmapFontFile::Create("") : nullptr;
    std::string text(static_cast<size_t>(size), '\0');
    const uint32_t read = file.Read(text.data(), static_cast<uint32_t>(size));
    text.resize(read);
    return BitmapFontFile::Create(text.c_str());
}

void BitmapFont::Load(int32_t fontIndex, const TxString& name)
{
    const TxString base = TxString(kFolder) + name;
    std::unique_ptr<BitmapFontFile> normal = ReadDescription(base + ".fnt", true);
    std::unique_ptr<BitmapFontFile> international = ReadDescription(base + "_INT.fnt", false);
    SetDescriptions(fontIndex, std::move(normal), std::move(international));
    FontGuard guard(lock_);
    pathBase_ = base;
}

void BitmapFont::SetDescriptions(int32_t fontIndex, std::unique_ptr<BitmapFontFile> normal,
                                 std::unique_ptr<BitmapFontFile> international)
{
    FontGuard guard(lock_);
    fontIndex_ = fontIndex;
    normal_ = normal ? std::move(normal) : BitmapFontFile::Create("");
    international_ = std::move(international);
    current_ = normal_.get();
    cache_.clear();
}

void BitmapFont::LoadTexture()
{
    FontGuard guard(lock_);
    LoadTextureLocked();
}

void BitmapFont::LoadTextureLocked()
{
    if (pathBase_.Length() == 0) return;
    const bool international = international_ && current_ == international_.get();
    texture_ = CreateTextureFromFile(pathBase_ + (international ? "_INT_0.png" : "_0.png"), 0, 0, 0, 0);
}

uint64_t BitmapFont::CacheKey(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    const uint32_t hash = SuperFastHash(text.Data(), text.Length());
    const uint64_t height = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(lineHeight)));
    const uint64_t high = alignment_letter(halign) | alignment_letter(valign) << 8 | height << 16;
    return high << 32 | hash;
}

const CachedText& BitmapFont::GetCachedText(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    FontGuard guard(lock_);
    const uint64_t key = CacheKey(text, halign, valign, lineHeight);
    const std::string_view wanted(text.Data(), text.Length() > 0 ? static_cast<size_t>(text.Length()) : 0);
    auto [first, last] = cache_.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (it->second.text == wanted) {
            it->second.framesToLive = kFramesToLive;
            return it->second;
        }
    CachedText entry;
    if (!BuildText(entry, text, halign, valign, lineHeight)) return invalid_;
    entry.valid = 1;
    entry.text.assign(wanted);
    entry.framesToLive = kFramesToLive;
    return cache_.emplace(key, std::move(entry))->second;
}

int32_t BitmapFont::GetWidth(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    return GetCachedText(text, halign, valign, lineHeight).layout.widestLine;
}

int32_t BitmapFont::GetHeight(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    return GetCachedText(text, halign, valign, lineHeight).layout.totalHeight;
}

bool BitmapFont::BuildText(CachedText& entry, TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    if (!current_) return false;
    if (!texture_) LoadTextureLocked();
    entry.layout = TextLayout(text, current_, lineHeight, fontIndex_, LookupControlImage);
    const TextLayout& layout = entry.layout;
    int32_t glyphs = 0;
    int32_t pictures = 0;
    for (const TextLine& line : layout.lines)
        for (const TextItem& item : line.items) {
            if (item.kind == TextItem::kGlyph) ++glyphs;
            else if (item.picture) ++pictures;
        }
    if (layout.lines.empty() || (glyphs == 0 && pictures == 0)) return false;
    entry.glyphIndexCount = static_cast<uint16_t>(6 * glyphs);
    entry.pictureIndexCount = static_cast<uint16_t>(6 * pictures);
    entry.glyphVertices.reserve(static_cast<size_t>(4 * glyphs));
    entry.pictureVertices.reserve(static_cast<size_t>(4 * pictures));

    // The page's size gives the texture coordinates; while the page image
    // is missing, the size the description gives.
    int32_t pageWidth = current_->scaleW;
    int32_t pageHeight = current_->scaleH;
    if (texture_ && texture_->WaitUntilLoaded() && texture_->GetTextureWidth() > 0) {
        pageWidth = texture_->GetTextureWidth();
        pageHeight = texture_->GetTextureHeight();
    }
    const float perU = pageWidth > 0 ? 1.0f / static_cast<float>(pageWidth) : 0.0f;
    const float perV = pageHeight > 0 ? 1.0f / static_cast<float>(pageHeight) : 0.0f;

    const float blockTop = text_block_top(valign, layout.totalHeight);
    float lineTop = blockTop;
    for (const TextLine& line : layout.lines) {
        const float lineStart = text_line_start(halign, line.width);
        float pen = lineStart;
        for (const TextItem& item : line.items) {
            pen += static_cast<float>(item.kerning);
            if (item.kind == TextItem::kGlyph) {
                const FontGlyph& g = *item.glyph;
                const float left = pen + static_cast<float>(g.xoffset);
                const float top = lineTop + static_cast<float>(g.yoffset);
                const float right = left + static_cast<float>(g.width);
                const float bottom = top + static_cast<float>(g.height);
                const float leftU = static_cast<float>(g.x) * perU;
                const float rightU = static_cast<float>(g.x + g.width) * perU;
                const float topV = static_cast<float>(g.y) * perV;
                const float bottomV = static_cast<float>(g.y + g.height) * perV;
                const float bxLeft = text_fraction(left - lineStart, line.width);
                const float bxRight = text_fraction(right - lineStart, line.width);
                const float byTop = text_fraction(top - blockTop, layout.totalHeight);
                const float byBottom = text_fraction(bottom - blockTop, layout.totalHeight);
                entry.glyphVertices.push_back({right, top, rightU, topV, bxRight, byTop});
                entry.glyphVertices.push_back({right, bottom, rightU, bottomV, bxRight, byBottom});
                entry.glyphVertices.push_back({left, top, leftU, topV, bxLeft, byTop});
                entry.glyphVertices.push_back({left, bottom, leftU, bottomV, bxLeft, byBottom});
            } else if (item.picture) {
                const AtlasFrame& f = *item.picture;
                const float left = pen;
                const float right = pen + static_cast<float>(f.width);
                const float top = lineTop + (static_cast<float>(line.height) - static_cast<float>(f.height)) * 0.5f;
                const float bottom = top + static_cast<float>(f.height);
                entry.pictureVertices.push_back({right, top, f.rightU, f.topV});
                entry.pictureVertices.push_back({right, bottom, f.rightU, f.bottomV});
                entry.pictureVertices.push_back({left, top, f.leftU, f.topV});
                entry.pictureVertices.push_back({left, bottom, f.leftU, f.bottomV});
            }
            pen += static_cast<float>(item.Advance());
        }
        lineTop += static_cast<float>(line.height);
    }
    return true;
}

void BitmapFont::Update()
{
    FontGuard guard(lock_);
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Evicting frees the text's vertices, also for a text that was
        // measured and never drawn.
        if (--it->second.framesToLive < 1)
            it = cache_.erase(it);
        else
            ++it;
    }
    if (cache_.empty() && !pinned_) texture_.Release();
}

void BitmapFont::Pin()
{
    FontGuard guard(lock_);
    pinned_ = true;
    LoadTextureLocked();
}

void BitmapFont::SetInternational(bool international)
{
    {
        FontGuard guard(lock_);
        const bool wasInternational = international_ && current_ == international_.get();
        if (international && international_) {
            current_ = international_.get();
            texture_.Release();
        } else {
            current_ = normal_.get();
            if (wasInternational) texture_.Release();
        }
    }
    Update();
}

const BitmapFontFile* BitmapFont::CurrentDescription() const
{
    FontGuard guard(lock_);
    return current_;
}

TxPointer<TxTexture2d> BitmapFont::PageTexture() const
{
    FontGuard guard(lock_);
    return texture_;
}

int32_t BitmapFont::CachedTextCount() const
{
    FontGuard guard(lock_);
    return static_cast<int32_t>(cache_.size());
}

}  // namespace gml
