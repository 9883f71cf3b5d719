// The four playable characters the character select offers, in entry order:
// the select makes the chosen one, and the arrival cars bring in the one a
// player file names.
#pragma once

#include <span>

#include "catalogue/Objects.h"

namespace qwv2::front_end {

// The object created for each entry, in entry order.
std::span<const catalogue::ObjectId> character_select_characters();
// The entry whose character is the object, or -1 when none is.
int character_select_entry_of(double object);

}  // namespace qwv2::front_end
