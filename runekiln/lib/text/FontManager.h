// The font manager as the text-measuring built-ins see it: the size of a
// text laid out with the current font and alignment. Measuring belongs to
// the font subsystem; with no font loaded every text measures 0.
#pragma once

#include <cstdint>

#include "engine/core/TxStringView.h"
#include "engine/system/TxSingleton.h"

namespace gml {

class FontManager : public TxSingleton<FontManager> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    virtual double TextWidth(TxStringView text) const { return 0.0; }
    virtual double TextHeight(TxStringView text) const { return 0.0; }

    // The game side's current font and alignment words, which the text
    // built-ins set before they record the same change for drawing.
    virtual void SetFont(int32_t font) {}
    virtual void SetHalign(int32_t value) {}
    virtual void SetValign(int32_t value) {}

    // Keeps a font loaded for good (the game's preloaded fonts). Loading the
    // font belongs to the font subsystem; the pins are counted here.
    virtual void PinFont(int32_t font) { ++pins_; }
    int32_t Pins() const { return pins_; }

private:
    int32_t pins_ = 0;
};

}  // namespace gml
