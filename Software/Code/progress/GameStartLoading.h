// The work the game does when it starts (the progress loader's game start,
// and the start-up choice screen's creation): the start globals go back to
// their start values, every progress file is loaded, and the settings are
// read.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The start globals and the progress files, in the order the game needs.
gml::GMLValue* progress_start_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The volume, sensitivity and controller settings.
gml::GMLValue* progress_start_settings(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
