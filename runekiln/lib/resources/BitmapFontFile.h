// The XML description of one bitmap font (the BMFont form: a "font" root
// with "info", "common", "pages", "chars" and "kernings"): where each glyph
// lies on the font's page and how far the pen moves after it, the kerning
// pairs and the line height. Parsed with TinyXML through a visitor that
// looks at every element of the tree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

namespace gml {

struct FontGlyph {
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t xoffset = 0;
    int32_t yoffset = 0;
    int32_t xadvance = 0;
    int32_t page = 0;
    int32_t chnl = 0;
};

struct FontPage {
    int32_t id = 0;
    std::string file;
};

struct FontKerning {
    int32_t first = 0;
    int32_t second = 0;
    int32_t amount = 0;
};

class BitmapFontFile : public TiXmlVisitor {
public:
    // The description of a NUL-terminated XML text; never fails: a text that
    // does not parse, is not UTF-8, or whose elements nest deeper than a
    // font's gives a description without glyphs. Metrics beyond +-32767 are
    // not taken.
    static std::unique_ptr<BitmapFontFile> Create(const char* text);

    bool VisitEnter(const TiXmlElement& element, const TiXmlAttribute* firstAttribute) override;

    // The glyph of a character code (taken as 16 bits), else the glyph of
    // the fallback code, else null.
    const FontGlyph* GetGlyph(int32_t code, int32_t fallback) const;
    // The kerning amount of the pair; 0 when either is null or no pair is
    // listed (the first listing of a pair counts).
    int32_t GetKerning(const FontGlyph* a, const FontGlyph* b) const;
    int32_t GetLineHeight() const { return lineHeight; }

    // "info"
    std::string face;
    int16_t size = 0;
    uint8_t bold = 0;
    uint8_t italic = 0;
    std::string charset;
    int32_t unicode = 0, stretchH = 0, smooth = 0, aa = 0, outline = 0;
    uint8_t padding[4] = {};
    uint8_t spacing[2] = {};
    // "common"
    int32_t lineHeight = 0, base = 0, scaleW = 0, scaleH = 0, pages = 0, packed = 0;
    int32_t alphaChnl = 0, redChnl = 0, greenChnl = 0, blueChnl = 0;
    // Declared counts, tables and the elements seen of each.
    int32_t glyphCount = 0, pageCount = 0, kerningCount = 0;
    std::vector<FontGlyph> glyphs;
    std::vector<FontPage> pageTable;
    std::vector<FontKerning> kernings;
    int32_t pagesRead = 0, glyphsRead = 0, kerningsRead = 0;

private:
    // A declared count, none when negative, and never more records than
    // the text could hold elements for.
    int32_t CappedCount(int32_t count) const;

    size_t textLength_ = 0;
};

}  // namespace gml
