// The state the options menu's pictures are drawn under, read once the
// graphics commands recorded so far have run: the fog of the sprites and
// surfaces and the fog of the texts (left on, it paints the sliders, the sun
// and the scenery in one flat colour), and the draw alpha.
#pragma once

#include <array>
#include <cstddef>
#include <ostream>

#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace optionstest {

struct PageDrawState {
    std::array<float, 4> spriteFog{};
    float textFog = 0;
    float drawAlpha = 0;
    bool operator==(const PageDrawState&) const = default;
};

inline void PrintTo(const PageDrawState& s, std::ostream* out)
{
    *out << "sprite fog (" << s.spriteFog[0] << ", " << s.spriteFog[1] << ", " << s.spriteFog[2] << ", "
         << s.spriteFog[3] << "), text fog " << s.textFog << ", draw alpha " << s.drawAlpha;
}

inline PageDrawState read_page_draw_state()
{
    gml::RunekilnGraphics::Get().WaitUntilDrained();
    PageDrawState state;
    const float* fog = gml::SpriteManager::Get().GetFog();
    for (size_t i = 0; i < state.spriteFog.size(); ++i) state.spriteFog[i] = fog[i];
    state.textFog = gml::FontManager::Get().GetFog()[3];
    state.drawAlpha = gml::PrimitiveRenderer::Get().GetRenderColour().alpha;
    return state;
}

}  // namespace optionstest
