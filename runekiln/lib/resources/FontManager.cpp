/*
 * Turns font indices into positions in a list of BitmapFont objects and forwards measuring and
 * drawing to the font at that position. LoadFonts fills the list in record order, and SetFont or
 * SetRenderFont must have chosen a font before text is measured or drawn. Measuring reads only the
 * game-side state and drawing only the render-side state, so setting one leaves the other
 * unchanged.
 */
#include "runekiln/lib/resources/FontManager.h"

#include <cmath>

#include "engine/system/TxProgram.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

FontManager::FontManager(int32_t fontCount)
{
    for (int32_t i = 0; i < fontCount; ++i) fonts_.push_back(std::make_unique<BitmapFont>());
}

FontManager::~FontManager()
{
    for (const std::unique_ptr<BitmapFont>& font : fonts_) font->Update();
}

void FontManager::LoadFonts()
{
    const ResourceDatabase& database = ResourceDatabase::Get();
    const int32_t records = database.GetFontCount();
    // Stops at the shorter of the two lists: with 5 records and 3 fonts, records 3 and 4 are not
    // loaded.
    for (int32_t position = 0; position < records && position < FontCount(); ++position) {
        if (TxProgram* program = TxProgram::GetInstance())
            if (program->IsQuitRequested()) return;
        const FontRecord* record = database.GetFontRecordAt(position);
        const char* name = database.GetFontNameAt(position);
        fonts_[static_cast<size_t>(position)]->Load(record ? record->fontIndex : -1, TxString(name ? name : ""));
    }
}

void FontManager::Update()
{
    for (const std::unique_ptr<BitmapFont>& font : fonts_) font->Update();
}

// The position also indexes fonts_, because LoadFonts puts record n into fonts_[n]. A negative
// position becomes kNoFont, for which FontAt gives null, so measuring returns 0 and drawing does
// nothing.
int32_t FontManager::Resolve(int32_t font)
{
    const ResourceDatabase& database = ResourceDatabase::Get();
    const int32_t position = database.GetFontRecordPosition(font);
    return position >= 0 ? position : kNoFont;
}

// Keeps the resolved position rather than the index passed in, so GetFont returns a position.
void FontManager::SetFont(int32_t font) { font_ = Resolve(font); }

void FontManager::SetRenderFont(int32_t font) { renderFont_ = Resolve(font); }

BitmapFont* FontManager::FontAt(int32_t position)
{
    if (position < 0 || position >= FontCount()) return nullptr;
    return fonts_[static_cast<size_t>(position)].get();
}

int32_t FontManager::GetStringWidth(TxStringView text)
{
    BitmapFont* font = FontAt(font_);
    return font ? font->GetWidth(text, halign_, valign_, lineHeight_) : 0;
}

int32_t FontManager::GetStringHeight(TxStringView text)
{
    BitmapFont* font = FontAt(font_);
    return font ? font->GetHeight(text, halign_, valign_, lineHeight_) : 0;
}

void FontManager::PinFont(int32_t font)
{
    // Counts calls, not pinned fonts: it rises even when the index resolves to no font.
    ++pins_;
    if (BitmapFont* bitmap = FontAt(Resolve(font))) bitmap->Pin();
}

void FontManager::SetInternational(bool international)
{
    international_ = international;
    for (const std::unique_ptr<BitmapFont>& font : fonts_) font->SetInternational(international);
}

// 2.5 becomes 3.0, while 2.25 stays. -2.5 stays too, because trunc rounds toward zero and leaves a
// fraction of -0.5.
float FontManager::SnapTextCoordinate(float value) { return value - std::trunc(value) == 0.5f ? value + 0.5f : value; }

void FontManager::DrawText(float x, float y, TxStringView text)
{
    if (BitmapFont* font = FontAt(renderFont_))
        font->Draw(SnapTextCoordinate(x), SnapTextCoordinate(y), text, renderHalign_, renderValign_, renderLineHeight_);
}

void FontManager::DrawTextTransformed(float x, float y, TxStringView text, float xscale, float yscale, float angle)
{
    if (BitmapFont* font = FontAt(renderFont_))
        font->DrawTransformed(x, y, text, renderHalign_, renderValign_, renderLineHeight_, xscale, yscale, angle);
}

void FontManager::DrawTextColoured(float x, float y, TxStringView text, float xscale, float yscale, float angle,
                                   const float colours[16])
{
    if (BitmapFont* font = FontAt(renderFont_))
        font->DrawColoured(x, y, text, renderHalign_, renderValign_, renderLineHeight_, xscale, yscale, angle, colours);
}

void FontManager::SetFog(bool on, float red, float green, float blue)
{
    fog_[0] = red;
    fog_[1] = green;
    fog_[2] = blue;
    // The fourth component carries the on/off switch, so the colour is stored even when fog is
    // off.
    fog_[3] = on ? 1.0f : 0.0f;
}

}  // namespace gml
