// The credits roll controller's set-up scripts, in their least form: the
// effect tables and the credit texts are not built yet; the texts' roll
// state starts cleared, so the credit display has nothing to show.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the credits roll controller. Prepares nothing yet.
gml::GMLValue* credits_effect_setup(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// (), no result; self is the credits roll controller in the credits room.
// The roll state's start values: `credits_active` and `credits_done` := 0
// (no texts are filled yet).
gml::GMLValue* credits_texts_setup(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
