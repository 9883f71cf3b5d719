// The location card's intro, in its least form: the blocking slide-in with
// its frame drawing is not built yet, so the card is left as the intro
// leaves it: slide_factor at twenty additions of 0.05 and the shown hour,
// minute, month, day and year at their final values.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* location_card_intro(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
