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

    // Keeps a font loaded for good (the game's preloaded fonts). Loading the
    // font belongs to the font subsystem; the pins are counted here.
    virtual void PinFont(int32_t font) { ++pins_; }
    int32_t Pins() const { return pins_; }

    // Switches every font to its international variant (the fonts with the
    // glyphs of the languages beyond the first two) or back to the normal
    // one. The variants belong to the font subsystem; the choice is kept here.
    virtual void SetInternationalFonts(bool international) { international_ = international; }
    bool InternationalFonts() const { return international_; }

private:
    int32_t pins_ = 0;
    bool international_ = false;
};

}  // namespace gml
