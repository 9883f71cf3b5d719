// Whether the key a key global binds is held down now (keyboard_check_direct),
// for the player's movement and dodge roll. A key global holds the bound key
// as a one-letter string; its code is the letter's.
#pragma once

#include "catalogue/Globals.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::shared {

bool bound_key_held(gml::GMLInstance* self, gml::GMLInstance* other, catalogue::GlobalSlot key);

}  // namespace qwv2::shared
