// Opening a dialogue scene: the dialogue controller is made unless one is
// running, and the dialogue content parts fill it with the current room's
// passage for the key.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (key), no result. Leaves the new controller in the caller's new_instance
// and sets the game controller's scale to 2 (skipped when the room has no
// game controller).
gml::GMLValue* dialogue_start(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                              const gml::GMLValue* key);
