// The sound flag of the backdrop props (other subsystems call the script
// `random_flash_gate`): their random sounds and flashes are off in rooms 78
// and 2.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result: the caller's `random_flash_enabled` becomes 1, or 0 in
// rooms 78 and 2.
gml::GMLValue* prop_sound_flag_by_room(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
