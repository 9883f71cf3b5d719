// The dialogue content script, in six parts: each fills the dialogue
// controller named by the caller's new_instance with the lines of the
// passages it holds for the current room and key, and does nothing for any
// other room and key. Parts 1 to 3 live here, parts 4 to 6 with the
// cutscenes.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* dialogue_content_part_1(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
gml::GMLValue* dialogue_content_part_2(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
gml::GMLValue* dialogue_content_part_3(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
