// Whether the member tables of this folder hold a row for a kind: the check
// that every enemy kind has each row its registered handlers read (a kind
// whose create is enemy_create needs a create row, and so on).
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/Objects.h"

namespace qwv2::enemies {

// The create row's weapon sprites, the first `count` of them (empty when the
// row keeps the sprite it was placed with); false when the kind has no row.
bool has_create_row(catalogue::ObjectId kind);
std::span<const int32_t> create_weapon_choices(catalogue::ObjectId kind);
bool has_draw_row(catalogue::ObjectId kind);
bool has_gun_step_row(catalogue::ObjectId kind);
bool has_melee_step_row(catalogue::ObjectId kind);

}  // namespace qwv2::enemies
