#include "runekiln/lib/resources/BitmapFontFile.h"

#include <cstdio>
#include <cstring>

namespace gml {
namespace {

// The shortest element a record can come from ("<char/>").
constexpr size_t kSmallestElement = 7;

// Metrics (positions, sizes, offsets, advances, kerning, line height) lie
// within this bound; a larger one is damage and leaves its field as it
// was, so that sums of a line's metrics stay far inside int32.
constexpr int32_t kMostMetric = 32767;

// Elements nest no deeper than this (a font file nests three levels); the
// parser follows nesting down the stack, so a deeper text is refused
// before it is parsed.
constexpr int32_t kMostNesting = 16;

template <typename Record>
struct FontIntField {
    const char* name;
    int32_t Record::*field;
    bool metric = false;
};

const FontIntField<BitmapFontFile> kInfoInts[] = {
    {"unicode", &BitmapFontFile::unicode}, {"stretchH", &BitmapFontFile::stretchH}, {"smooth", &BitmapFontFile::smooth},
    {"aa", &BitmapFontFile::aa},           {"outline", &BitmapFontFile::outline},
};

const FontIntField<BitmapFontFile> kCommonInts[] = {
    {"lineHeight", &BitmapFontFile::lineHeight, true},
    {"base", &BitmapFontFile::base, true},
    {"scaleW", &BitmapFontFile::scaleW, true},
    {"scaleH", &BitmapFontFile::scaleH, true},
    {"packed", &BitmapFontFile::packed},
    {"alphaChnl", &BitmapFontFile::alphaChnl},
    {"redChnl", &BitmapFontFile::redChnl},
    {"greenChnl", &BitmapFontFile::greenChnl},
    {"blueChnl", &BitmapFontFile::blueChnl},
};

const FontIntField<FontGlyph> kGlyphInts[] = {
    {"id", &FontGlyph::id},
    {"x", &FontGlyph::x, true},
    {"y", &FontGlyph::y, true},
    {"width", &FontGlyph::width, true},
    {"height", &FontGlyph::height, true},
    {"xoffset", &FontGlyph::xoffset, true},
    {"yoffset", &FontGlyph::yoffset, true},
    {"xadvance", &FontGlyph::xadvance, true},
    {"page", &FontGlyph::page},
    {"chnl", &FontGlyph::chnl},
};

const FontIntField<FontKerning> kKerningInts[] = {
    {"first", &FontKerning::first},
    {"second", &FontKerning::second},
    {"amount", &FontKerning::amount, true},
};

// Stores the attribute's integer in the named field; false when no field
// has the name. A value that is not an integer, or a metric beyond the
// bound, leaves the field as it was.
template <typename Record, size_t N>
bool font_set_int(Record& record, const FontIntField<Record> (&fields)[N], const TiXmlAttribute& attribute)
{
    for (const FontIntField<Record>& f : fields) {
        if (std::strcmp(attribute.Name(), f.name) != 0) continue;
        int value = 0;
        if (attribute.QueryIntValue(&value) != TIXML_SUCCESS) return true;
        if (f.metric && (value < -kMostMetric || value > kMostMetric)) return true;
        record.*(f.field) = value;
        return true;
    }
    return false;
}

// Whether the text is whole UTF-8: every lead byte followed by as many
// continuation bytes as it announces. The parser reads UTF-8 by stepping
// over a character's bytes at once, so a lead byte just before the text's
// end would take it past the end.
bool font_text_is_utf8(const char* text)
{
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        const unsigned char lead = *p++;
        int follow = 0;
        if (lead >= 0xC2 && lead <= 0xDF) follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) follow = 2;
        else if (lead >= 0xF0 && lead <= 0xF4) follow = 3;
        else if (lead >= 0x80) return false;
        for (; follow > 0; --follow, ++p)
            if (*p < 0x80 || *p > 0xBF) return false;
    }
    return true;
}

// Skips past `close` from `p`; the text's end when it is not there.
const char* font_skip_past(const char* p, const char* close)
{
    const char* found = std::strstr(p, close);
    return found ? found + std::strlen(close) : p + std::strlen(p);
}

// How deep the text's elements nest, counted the way the parser reads
// them (comments, CDATA, declarations and quoted attribute values hold no
// elements), up to `most` + 1: a deeper text is not scanned further.
int32_t font_nesting(const char* p, int32_t most)
{
    int32_t depth = 0;
    while (*p) {
        if (*p != '<') {
            ++p;
            continue;
        }
        if (std::strncmp(p, "<!--", 4) == 0) {
            p = font_skip_past(p + 4, "-->");
        } else if (std::strncmp(p, "<![CDATA[", 9) == 0) {
            p = font_skip_past(p + 9, "]]>");
        } else if (p[1] == '?' || p[1] == '!') {
            p = font_skip_past(p + 2, ">");
        } else if (p[1] == '/') {
            if (depth > 0) --depth;
            p = font_skip_past(p + 2, ">");
        } else {
            if (++depth > most) return depth;
            // The tag up to its '>', past quoted values; "/>" closes it at once.
            ++p;
            char last = 0;
            while (*p && *p != '>') {
                if (*p == '"' || *p == '\'') {
                    const char quote = *p++;
                    while (*p && *p != quote) ++p;
                    if (*p) ++p;
                    last = quote;
                    continue;
                }
                if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') last = *p;
                ++p;
            }
            if (last == '/') --depth;
            if (*p) ++p;
        }
    }
    return depth;
}

template <typename Record, size_t N>
void font_fill_record(Record& record, const FontIntField<Record> (&fields)[N], const TiXmlAttribute* attribute)
{
    for (; attribute; attribute = attribute->Next()) font_set_int(record, fields, *attribute);
}

}  // namespace

std::unique_ptr<BitmapFontFile> BitmapFontFile::Create(const char* text)
{
    std::unique_ptr<BitmapFontFile> description(new BitmapFontFile());
    if (!text) return description;
    description->textLength_ = std::strlen(text);
    if (!font_text_is_utf8(text) || font_nesting(text, kMostNesting) > kMostNesting) return description;
    TiXmlDocument document;
    document.Parse(text, nullptr, TIXML_DEFAULT_ENCODING);
    document.Accept(description.get());
    return description;
}

int32_t BitmapFontFile::CappedCount(int32_t count) const
{
    if (count < 0) return 0;
    const size_t most = textLength_ / kSmallestElement;
    return static_cast<size_t>(count) > most ? static_cast<int32_t>(most) : count;
}

bool BitmapFontFile::VisitEnter(const TiXmlElement& element, const TiXmlAttribute* first)
{
    const char* name = element.Value();
    if (std::strcmp(name, "info") == 0) {
        for (const TiXmlAttribute* a = first; a; a = a->Next()) {
            const char* attribute = a->Name();
            int value = 0;
            if (std::strcmp(attribute, "face") == 0) {
                face = a->Value();
            } else if (std::strcmp(attribute, "charset") == 0) {
                charset = a->Value();
            } else if (std::strcmp(attribute, "size") == 0) {
                if (a->QueryIntValue(&value) == TIXML_SUCCESS) size = static_cast<int16_t>(value);
            } else if (std::strcmp(attribute, "bold") == 0) {
                if (a->QueryIntValue(&value) == TIXML_SUCCESS) bold = value != 0;
            } else if (std::strcmp(attribute, "italic") == 0) {
                if (a->QueryIntValue(&value) == TIXML_SUCCESS) italic = value != 0;
            } else if (std::strcmp(attribute, "padding") == 0) {
                int p[4] = {};
                if (std::sscanf(a->Value(), "%d,%d,%d,%d", &p[0], &p[1], &p[2], &p[3]) >= 1)
                    for (int i = 0; i < 4; ++i) padding[i] = static_cast<uint8_t>(p[i]);
            } else if (std::strcmp(attribute, "spacing") == 0) {
                int s[2] = {};
                if (std::sscanf(a->Value(), "%d,%d", &s[0], &s[1]) >= 1)
                    for (int i = 0; i < 2; ++i) spacing[i] = static_cast<uint8_t>(s[i]);
            } else {
                font_set_int(*this, kInfoInts, *a);
            }
        }
    } else if (std::strcmp(name, "common") == 0) {
        for (const TiXmlAttribute* a = first; a; a = a->Next()) {
            int value = 0;
            if (std::strcmp(a->Name(), "pages") == 0) {
                if (a->QueryIntValue(&value) != TIXML_SUCCESS) continue;
                pages = value;
                pageCount = CappedCount(value);
                pageTable.assign(static_cast<size_t>(pageCount), FontPage{});
            } else {
                font_set_int(*this, kCommonInts, *a);
            }
        }
    } else if (std::strcmp(name, "page") == 0) {
        if (pagesRead < static_cast<int32_t>(pageTable.size())) {
            FontPage& page = pageTable[static_cast<size_t>(pagesRead)];
            for (const TiXmlAttribute* a = first; a; a = a->Next()) {
                int value = 0;
                if (std::strcmp(a->Name(), "id") == 0 && a->QueryIntValue(&value) == TIXML_SUCCESS) page.id = value;
                if (std::strcmp(a->Name(), "file") == 0) page.file = a->Value();
            }
        }
        ++pagesRead;
    } else if (std::strcmp(name, "chars") == 0 || std::strcmp(name, "kernings") == 0) {
        const bool chars = name[0] == 'c';
        for (const TiXmlAttribute* a = first; a; a = a->Next()) {
            int value = 0;
            if (std::strcmp(a->Name(), "count") != 0 || a->QueryIntValue(&value) != TIXML_SUCCESS) continue;
            if (chars) {
                glyphCount = CappedCount(value);
                glyphs.assign(static_cast<size_t>(glyphCount), FontGlyph{});
            } else {
                kerningCount = CappedCount(value);
                kernings.assign(static_cast<size_t>(kerningCount), FontKerning{});
            }
        }
    } else if (std::strcmp(name, "char") == 0) {
        if (glyphsRead < static_cast<int32_t>(glyphs.size()))
            font_fill_record(glyphs[static_cast<size_t>(glyphsRead)], kGlyphInts, first);
        ++glyphsRead;
    } else if (std::strcmp(name, "kerning") == 0) {
        if (kerningsRead < static_cast<int32_t>(kernings.size()))
            font_fill_record(kernings[static_cast<size_t>(kerningsRead)], kKerningInts, first);
        ++kerningsRead;
    }
    return true;
}

const FontGlyph* BitmapFontFile::GetGlyph(int32_t code, int32_t fallback) const
{
    for (int32_t wanted : {static_cast<int32_t>(static_cast<uint16_t>(code)), fallback})
        for (const FontGlyph& glyph : glyphs)
            if (glyph.id == wanted) return &glyph;
    return nullptr;
}

int32_t BitmapFontFile::GetKerning(const FontGlyph* a, const FontGlyph* b) const
{
    if (!a || !b) return 0;
    for (const FontKerning& k : kernings)
        if (k.first == a->id && k.second == b->id) return k.amount;
    return 0;
}

}  // namespace gml
