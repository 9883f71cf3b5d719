/*
 * Breaks a script string into lines and each line into glyph and picture items, measuring as it
 * goes. The constructor does all the work: SplitLines cuts the text and hands each piece to
 * BuildLine, which finds the picture tags and passes the text between them to AppendGlyphs. The
 * glyph and picture counters are members, so their limits hold for the whole text and not for one
 * line.
 */
#include "runekiln/lib/resources/TextLayout.h"

#include <algorithm>
#include <cstdint>

namespace gml {
namespace {

constexpr std::string_view kOpenLower = "<img>";
constexpr std::string_view kOpenUpper = "<IMG>";
constexpr std::string_view kCloseLower = "</img>";
constexpr std::string_view kCloseUpper = "</IMG>";
constexpr int32_t kFallbackGlyph = '%';

// A sum of metrics, held within int32: a height override from a script
// can be anything, and a text any number of lines long.
int32_t clamped_sum(int64_t sum) { return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)); }

}  // namespace

int32_t TextItem::Advance() const
{
    if (kind == kPicture) return picture ? static_cast<int32_t>(picture->width) : 0;
    return glyph ? glyph->xadvance : 0;
}

TextLayout::TextLayout(TxStringView text, const BitmapFontFile* font, int32_t lineHeightOverride, int32_t fontIndex,
                       ControlImageLookup lookup)
    : lineHeightOverride(lineHeightOverride), fontIndex(fontIndex), font_(font), lookup_(lookup)
{
    // font_ and lookup_ must be set before this call, as the splitting reads them. A negative
    // length is taken as empty text, which gives no lines at all.
    SplitLines(std::string_view(text.Data(), text.Length() > 0 ? static_cast<size_t>(text.Length()) : 0));
}

void TextLayout::SplitLines(std::string_view text)
{
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t end;
        if (text[i] == '#' && (i == 0 || text[i - 1] != '\\')) {
            // "a#b" gives "a" and "b"; "a#" gives just "a", since a break at the very end opens no
            // further line. After a backslash the "#" is ordinary text, and the backslash stays
            // too.
            end = i;  // the "#" is dropped
        } else if (text[i] == '\n' || i + 1 == text.size()) {
            end = i + 1;  // a newline stays in the line
        } else {
            continue;
        }
        TextLine& line = lines.emplace_back();
        BuildLine(line, text.substr(start, end - start));
        widestLine = std::max(widestLine, line.width);
        totalHeight = clamped_sum(int64_t(totalHeight) + line.height);
        itemCount += static_cast<int32_t>(line.items.size());
        start = i + 1;
    }
}

void TextLayout::BuildLine(TextLine& line, std::string_view text)
{
    size_t consumed = 0;
    for (;;) {
        size_t open = text.find(kOpenLower, consumed);
        std::string_view close = kCloseLower;
        if (open == std::string_view::npos) {
            open = text.find(kOpenUpper, consumed);
            close = kCloseUpper;
        }
        if (open == std::string_view::npos) break;
        // Both opening tags are five characters long, so the one size serves for either. The
        // closing tag must match the opening one in case.
        const size_t closing = text.find(close, open + kOpenLower.size());
        // An opening tag without its closing tag ends the search: the rest
        // of the line is plain text.
        if (closing == std::string_view::npos) break;
        AppendGlyphs(line, text.substr(consumed, open - consumed));
        // Past the limit the tag is still consumed, so its name does not turn up as glyphs.
        if (pictureItems < kMostQuadsOfAKind) {
            const std::string_view name = text.substr(open + kOpenLower.size(), closing - open - kOpenLower.size());
            TextItem picture;
            picture.kind = TextItem::kPicture;
            picture.picture =
                lookup_ ? lookup_(TxStringView(name.data(), static_cast<int32_t>(name.size())), fontIndex) : nullptr;
            line.items.push_back(picture);
            ++pictureItems;
        }
        consumed = closing + close.size();
    }
    AppendGlyphs(line, text.substr(consumed));
    // Only -1 means no override: 0 and other negative heights are used as they are.
    line.height = lineHeightOverride != -1 ? lineHeightOverride : (font_ ? font_->GetLineHeight() : 0);
    int64_t width = 0;
    for (const TextItem& item : line.items) width += int64_t(item.Advance()) + item.kerning;
    line.width = clamped_sum(width);
}

void TextLayout::AppendGlyphs(TextLine& line, std::string_view text)
{
    if (text.empty() || !font_) return;
    const platform::WString wide = TxStringView(text.data(), static_cast<int32_t>(text.size())).ToWide();
    for (char16_t unit : wide) {
        if (glyphItems >= kMostQuadsOfAKind) return;
        const FontGlyph* glyph = font_->GetGlyph(unit, kFallbackGlyph);
        // A character with neither its own glyph nor the fallback is dropped.
        if (!glyph) continue;
        TextItem item;
        item.glyph = glyph;
        // Kerning needs a glyph directly before this one in the line; the first glyph and one
        // after a picture keep 0.
        if (!line.items.empty() && line.items.back().kind == TextItem::kGlyph)
            item.kerning = font_->GetKerning(line.items.back().glyph, glyph);
        line.items.push_back(item);
        ++glyphItems;
    }
}

}  // namespace gml
