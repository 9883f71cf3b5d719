// The language setting: the localisation manager's current language, kept
// in "savedata:language.dat" (one little-endian int32), and the choice of
// languages the options offer. Only the languages of the supported system
// languages are offered, and only such a system language picks a language
// by itself. A language file too short for its index, or naming a language
// no table has, counts as missing; the start sets its bytes aside
// ("language.dat.damaged"), says so on standard error and writes it again
// with the language it picks.
#pragma once

#include <cstdint>
#include <span>

#include "runekiln/lib/value/GMLValue.h"

namespace qwv2::progress {

// The system-language codes whose tables are offered: English, French,
// German, Spanish, Polish, Russian, Brazilian Portuguese.
std::span<const int32_t> supported_system_languages();

}  // namespace qwv2::progress

gml::GMLValue* language_get(gml::GMLValue* result);
gml::GMLValue* language_set(gml::GMLValue* result, const gml::GMLValue* index);
// Fills the caller's name and index arrays with the offered languages, the
// count into `count`, and into `current` the position of the saved language
// (or of the system language's).
gml::GMLValue* language_list(gml::GMLValue* result, gml::GMLValue* names, gml::GMLValue* current, gml::GMLValue* count,
                             gml::GMLValue* indexes);
