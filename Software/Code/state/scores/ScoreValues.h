// What the results-screen scripts do with script values: reading one
// element of a global array and adding to a script global.
#pragma once

#include "catalogue/Globals.h"
#include "runekiln/lib/value/GMLValue.h"

namespace qwv2::scores {

// Element index (truncated toward zero) of a script global: a plain value
// is its own element 0. Null for a negative index and for an element the
// global does not hold, which reads as undefined.
const gml::GMLValue* global_element(catalogue::GlobalSlot array, double index);
// The element's number; 0 when the global does not hold it.
double global_element_number(catalogue::GlobalSlot array, double index);

// global = global + amount, with the script addition (numbers add).
void add_to_global(catalogue::GlobalSlot slot, double amount);

}  // namespace qwv2::scores
