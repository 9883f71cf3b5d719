// The location card descriptor and the level entry state: two scripts that
// set groups of globals which many other parts read. Neither reads self or
// other.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The twelve values in the order hour, minute, day, month, year, the same
// five as the final set, place and final place. Each is stored as it
// comes into its card_from_* / card_to_* global and location_place; the
// final place is not kept. No result.
gml::GMLValue* set_chapter_globals(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                   const gml::GMLValue* const (&values)[12]);

// The per-level globals back to the values a level starts with: a new
// empty kill-sprite list, the score parts, the combo, the HUD's ammunition
// and the special score flags. No result.
// It also marks the level entered.
gml::GMLValue* level_state_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::tables {

// Whether a level was entered (its state reset) since the last call; the
// mark is taken. The level controller answers it in the level's first room
// with the level's clock started (a level entered from the level select or
// a card has no choice screen before it to start it) and the level's first
// checkpoint, so that the restart key after a death plays the level again
// from its start and never loads a checkpoint of an earlier level.
bool level_entry_take();

}  // namespace qwv2::tables
