// The runtime's graphics object as the script built-ins see it: the graphics
// base size, the automatic-drawing switch, the four script blend factors and
// the recording of the screen-capture command for the graphics command
// thread.
#pragma once

#include <cstdint>

#include "engine/system/TxSingleton.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class RunekilnGraphics : public TxSingleton<RunekilnGraphics> {
public:
    static constexpr uint32_t kDefaultBaseWidth = 1440;
    static constexpr uint32_t kDefaultBaseHeight = 768;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    uint32_t BaseWidth() const { return baseWidth_; }
    uint32_t BaseHeight() const { return baseHeight_; }
    void SetBaseSize(uint32_t width, uint32_t height)
    {
        baseWidth_ = width;
        baseHeight_ = height;
    }

    bool DrawEnabled() const { return drawEnabled_; }
    void SetDrawEnabled(bool enabled) { drawEnabled_ = enabled; }

    void GetBlendFactors(int32_t out[4]) const;
    void SetBlendFactors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                         int32_t alphaDestination);

    // Records sprite_from_screen_exec (sprite, width, height) on the graphics
    // command list: the graphics thread copies the current frame into the
    // sprite's texture.
    virtual void RecordSpriteFromScreen(int32_t sprite, int32_t width, int32_t height);

private:
    uint32_t baseWidth_ = kDefaultBaseWidth;
    uint32_t baseHeight_ = kDefaultBaseHeight;
    bool drawEnabled_ = true;
    // Normal blending: source alpha, inverse source alpha, for colour and alpha.
    int32_t blend_[4] = {2, 3, 2, 3};
};

// The script-facing operations of the graphics object. Without a graphics
// object they read the defaults and change nothing.
uint32_t graphics_base_width();
uint32_t graphics_base_height();
// The base screen height as a Real.
GMLValue* screen_base_height(GMLValue* result);
// Automatic drawing on (value > 0) or off.
void graphics_set_draw_enabled(const GMLValue* value);
void get_blend_factors(int32_t out[4]);
void set_blend_factors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                       int32_t alphaDestination);

}  // namespace gml
