// The blend vocabulary of the scripts: values 0..3 name the blend modes of
// draw_set_blend_mode, 4..14 the blend factors of set_blend_factors. The
// renderer is given the engine's factors (blend_engine_factor).
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

enum EBlendModes : int32_t {
    bm_normal = 0,
    bm_add = 1,
    bm_subtract = 2,
    bm_max = 3,
    bm_zero = 4,
    bm_one = 5,
    bm_src_color = 6,
    bm_inv_src_color = 7,
    bm_src_alpha = 8,
    bm_inv_src_alpha = 9,
    bm_dest_alpha = 10,
    bm_inv_dest_alpha = 11,
    bm_dest_color = 12,
    bm_inv_dest_color = 13,
    bm_src_alpha_sat = 14,
};

// The engine blend factor of a value; the blend modes and values outside
// the vocabulary give zero.
uint32_t blend_engine_factor(int32_t value);

// Sets the four factors of a mode (colour source, colour destination,
// alpha source, alpha destination): 0 normal (source alpha, inverse source
// alpha for both), 1 additive (source alpha, one for both), 2 subtractive
// (zero, inverse source colour; zero, inverse source alpha), 3 (source
// alpha, inverse source colour; source alpha, inverse source alpha). Other
// modes change nothing.
void draw_set_blend_mode(const GMLValue* mode);

}  // namespace gml
