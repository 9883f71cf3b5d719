// A script string laid out for one font: lines of glyph items and, for
// "<img>name</img>" tags, controller button pictures. Lines break at "#"
// (unless a backslash comes before it) and after a newline character; the
// text between tags is read as UTF-8 and each UTF-16 code unit becomes one
// glyph. The layout gives each line's width and height and the block's,
// which measuring uses directly and drawing turns into quads.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/TxStringView.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/BitmapFontFile.h"

namespace gml {

// The button picture for a control name in a font; null when none.
using ControlImageLookup = const AtlasFrame* (*)(TxStringView controlName, int32_t font);

struct TextItem {
    static constexpr int32_t kGlyph = 0;
    static constexpr int32_t kPicture = 1;

    int32_t kind = kGlyph;
    const FontGlyph* glyph = nullptr;
    int32_t kerning = 0;
    const AtlasFrame* picture = nullptr;

    // How far the pen moves after the item (a picture without an image: 0).
    int32_t Advance() const;
};

struct TextLine {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<TextItem> items;
};

class TextLayout {
public:
    // A text's glyphs and pictures are drawn through 16-bit index counts of
    // 6 per quad: no more of each are laid out.
    static constexpr int32_t kMostQuadsOfAKind = 10922;

    // The empty layout: no lines, override -1, font -1.
    TextLayout() = default;
    TextLayout(TxStringView text, const BitmapFontFile* font, int32_t lineHeightOverride, int32_t fontIndex,
               ControlImageLookup lookup);

    int32_t GetLineCount() const { return static_cast<int32_t>(lines.size()); }
    const TextLine& GetLine(int32_t position) const { return lines[static_cast<size_t>(position)]; }

    std::vector<TextLine> lines;
    int32_t widestLine = 0;
    int32_t totalHeight = 0;
    int32_t lineHeightOverride = -1;
    int32_t itemCount = 0;
    int32_t fontIndex = -1;
    int32_t glyphItems = 0;
    int32_t pictureItems = 0;

private:
    void SplitLines(std::string_view text);
    void BuildLine(TextLine& line, std::string_view text);
    void AppendGlyphs(TextLine& line, std::string_view text);

    const BitmapFontFile* font_ = nullptr;
    ControlImageLookup lookup_ = nullptr;
};

}  // namespace gml
