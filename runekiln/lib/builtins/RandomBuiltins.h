// random and choose: both draw from the C library's generator, whose state
// is kept per thread (the game thread's sequence is the one scripts see).
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

constexpr int32_t kChooseMaxArguments = 16;

// rand() / 32768 * n: a number in [0, n * 32767 / 32768].
double random_real(double n);
GMLValue* random(GMLValue* result, const GMLValue* n);

// Picks one of the first count arguments (count 1..16): i = random(count)
// truncated; 1..15 picks arguments[i], anything else arguments[0]. Returns
// the chosen argument itself; the caller copies it.
const GMLValue* choose_core(const GMLValue* const* arguments, int32_t count);

// Fixed-arity forms: write a copy of the chosen argument into result.
GMLValue* choose_1(GMLValue* result, const GMLValue* a1);
GMLValue* choose_2(GMLValue* result, const GMLValue* a1, const GMLValue* a2);
GMLValue* choose_3(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3);
GMLValue* choose_4(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4);
GMLValue* choose_5(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5);
GMLValue* choose_6(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5, const GMLValue* a6);
GMLValue* choose_7(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5, const GMLValue* a6, const GMLValue* a7);
GMLValue* choose_8(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5, const GMLValue* a6, const GMLValue* a7, const GMLValue* a8);
GMLValue* choose_9(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5, const GMLValue* a6, const GMLValue* a7, const GMLValue* a8, const GMLValue* a9);

}  // namespace gml
