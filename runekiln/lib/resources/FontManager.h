// The runtime's entry point for text: one BitmapFont per font record, the
// script-visible text state (font, horizontal and vertical alignment) and
// the measuring built-ins. The state exists twice: a game side, changed at
// once by the built-ins and used for measuring on the game thread, and a
// render side, changed by the graphics commands the same built-ins record
// and used when those commands draw on the graphics command thread.
//
// Alignment values are the script's 0 to 5: horizontally 1 and 4 centre
// each line and 2 right-aligns it; vertically 1 and 4 centre the block and
// 5 puts its bottom at the given y; other values mean left or top.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/TxStringView.h"
#include "engine/system/TxSingleton.h"
#include "runekiln/lib/resources/BitmapFont.h"

namespace gml {

class FontManager : public TxSingleton<FontManager> {
public:
    static constexpr int32_t kNoFont = -1;

    // fontCount: the configured number of fonts.
    explicit FontManager(int32_t fontCount = 0);
    ~FontManager() override;
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Loader: each font record's descriptions, stopping when a quit is
    // requested.
    void LoadFonts();
    // Once per frame: texts not used for two frames are evicted.
    void Update();

    // Game side.
    void SetFont(int32_t font);
    void SetHalign(int32_t value) { halign_ = value; }
    void SetValign(int32_t value) { valign_ = value; }
    int32_t GetFont() const { return font_; }
    int32_t GetHalign() const { return halign_; }
    int32_t GetValign() const { return valign_; }
    // What string_width and string_height report: the text laid out with
    // the game-side font and alignment; 0 without a font.
    virtual int32_t GetStringWidth(TxStringView text);
    virtual int32_t GetStringHeight(TxStringView text);
    // Keeps a font's page loaded for good (the game's preloaded fonts).
    void PinFont(int32_t font);
    int32_t Pins() const { return pins_; }
    // Every font with an international description switches to it (or
    // back).
    void SetInternational(bool international);
    bool IsInternational() const { return international_; }

    // Render side.
    void SetRenderFont(int32_t font);
    void SetRenderHalign(int32_t value) { renderHalign_ = value; }
    void SetRenderValign(int32_t value) { renderValign_ = value; }
    int32_t GetRenderFont() const { return renderFont_; }
    // Where DrawText places a text: a coordinate whose fraction is exactly
    // 0.5 moves up by 0.5 so glyphs land on whole pixels.
    static float SnapTextCoordinate(float value);
    // Draw with the render-side font and alignment; nothing without a font.
    // DrawText tints with the primitive renderer's render-side colour and
    // snaps half-pixel coordinates; the others place the text as given.
    void DrawText(float x, float y, TxStringView text);
    void DrawTextTransformed(float x, float y, TxStringView text, float xscale, float yscale, float angle);
    // Colours: red, green, blue, alpha of the top-left, top-right,
    // bottom-right and bottom-left corners of the text's block.
    void DrawTextColoured(float x, float y, TxStringView text, float xscale, float yscale, float angle,
                          const float colours[16]);
    void SetFog(bool on, float red, float green, float blue);
    const float* GetFog() const { return fog_; }

    // The font at a record position; null outside the array.
    BitmapFont* FontAt(int32_t position);
    int32_t FontCount() const { return static_cast<int32_t>(fonts_.size()); }

private:
    // The record position of a font index; kNoFont outside the table.
    static int32_t Resolve(int32_t font);

    int32_t halign_ = 0;
    int32_t valign_ = 3;
    int32_t font_ = kNoFont;
    int32_t lineHeight_ = -1;
    int32_t renderHalign_ = 0;
    int32_t renderValign_ = 3;
    int32_t renderFont_ = kNoFont;
    int32_t renderLineHeight_ = -1;
    std::vector<std::unique_ptr<BitmapFont>> fonts_;
    float fog_[4] = {};
    int32_t pins_ = 0;
    bool international_ = false;
};

}  // namespace gml
