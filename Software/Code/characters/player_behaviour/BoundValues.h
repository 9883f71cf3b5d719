// What the combat scripts share about the values they read and write: the
// undefined value a lookup gives when no row matches (a NaN here, stored as
// the script's undefined value), the sprite a sprite constant is bound to,
// and the player as these scripts read it (the first objPlayerParent
// instance).
#pragma once

#include <cstdint>
#include <limits>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// No row matched: stored as the undefined value, read as 0.
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

inline bool is_undefined(double value) { return value != value; }
// The number a value reads as: the undefined value reads as 0.
inline double as_number(double value) { return is_undefined(value) ? 0.0 : value; }

// The sprite the constant is bound to; kUndefined when the loaded data
// lacks it.
double bound_sprite_of(int32_t constant);
// Whether the sprite value equals the bound sprite of the constant.
bool is_bound_sprite(double sprite, int32_t constant);

// Stores the number, or the undefined value for kUndefined.
void store(gml::GMLValue* slot, double value);
// Writes the value to the instance's sprite_index through the setter; the
// undefined value gives sprite 0.
void store_sprite(gml::GMLInstance* instance, double value);
// A result slot filled the same way as store.
gml::GMLValue* result_of(gml::GMLValue* result, double value);

// The player of these scripts: the first objPlayerParent instance (null
// when there is none).
gml::GMLInstance* first_player();
// The object's parent, -1 when it has none.
int32_t parent_of(double object);

}  // namespace qwv2::player
