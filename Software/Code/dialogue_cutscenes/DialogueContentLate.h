// Parts 4 to 6 of the dialogue content script, the same as parts 1 to 3
// (Software/Code/scene_dialogue/DialogueContent.h) for the remaining
// passages.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* dialogue_content_part_4(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
gml::GMLValue* dialogue_content_part_5(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
gml::GMLValue* dialogue_content_part_6(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
