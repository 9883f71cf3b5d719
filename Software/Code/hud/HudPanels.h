// The HUD's drawing scripts that the game controller's draw event calls,
// each with (controller, other) and no result, that draw nothing yet: the
// skip prompt comes with the HUD.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* skip_prompt(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Room 211's form of the skip prompt.
gml::GMLValue* skip_prompt_variant(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
