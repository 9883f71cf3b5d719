/*
 * Asks the game's registered hook first and takes its answer as final, even a null one; without a
 * hook it falls back to ButtonImages, or null without an instance.
 */
#include "runekiln/lib/resources/ControlImageLookup.h"

#include "runekiln/lib/core/GameHooks.h"
#include "runekiln/lib/resources/ButtonImages.h"

namespace gml {

const AtlasFrame* LookupControlImage(TxStringView controlName, int32_t font)
{
    if (const auto game = game_hooks().controlImage) return game(controlName, font);
    constexpr int32_t kAcceptSlot = 7;
    const int32_t size = font == 13 || font == 69 || font == 89 ? 1 : 0;
    const ButtonImages* images = ButtonImages::Instance();
    return images ? images->GetImage(kAcceptSlot, size) : nullptr;
}

}  // namespace gml
