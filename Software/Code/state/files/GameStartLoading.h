// The work the game does when it starts (the progress loader's game start,
// and the start-up choice screen's creation): the start globals go back to
// their start values, every progress file is loaded, and the settings are
// read.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The start globals back to their start values.
gml::GMLValue* progress_start_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Every progress file, in the order the game needs.
gml::GMLValue* progress_start_files(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Both: the start globals, then the progress files.
gml::GMLValue* progress_start_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The volume, sensitivity and controller settings.
gml::GMLValue* progress_start_settings(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The settings the start-up choice screen reads: the movement mode (0 unless
// "\movement" holds one), the automatic cloud sync (on, whatever "\autosync"
// holds), the window flag (1) and the stored censorship choice. 1 when a
// censorship choice is stored; 0, and the setting unchanged, when none is.
// A restart of the game reads them again, since its road skips that screen.
gml::GMLValue* progress_start_choices(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
