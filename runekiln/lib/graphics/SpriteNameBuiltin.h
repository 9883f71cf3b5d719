// sprite_get_name (game thread).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// The sprite's name from the resource database when the sprite is live in
// the sprite pool ("DYNAMICSPRITE" for one made at run time); "" otherwise.
GMLValue* sprite_get_name(GMLValue* result, const GMLValue* sprite);

}  // namespace gml
