// The button picture a text shows for a control name in an "<img>" tag:
// the game's answer when it registered one (its control bindings), else
// the button in slot 7 (the accept button); fonts 13, 69 and 89 ask for
// the small size flag.
#pragma once

#include <cstdint>

#include "engine/core/TxStringView.h"
#include "runekiln/lib/resources/AtlasPage.h"

namespace gml {

const AtlasFrame* LookupControlImage(TxStringView controlName, int32_t font);

}  // namespace gml
