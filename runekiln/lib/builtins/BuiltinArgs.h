// How built-ins read their arguments: every argument through its scalar view
// (an array reads its element 0), never rejected for its kind; integers by
// truncation toward zero to 32 bits. Also the neutral result (the Real 0)
// that built-ins give when an argument names nothing.
#pragma once

#include <cstdint>

#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {

inline double arg_real(const GMLValue* value) { return value ? value_number(value) : 0.0; }

inline int32_t arg_int(const GMLValue* value) { return truncate_to_int32(arg_real(value)); }

inline GMLValue* neutral_result(GMLValue* result) { return value_init_real(result, 0.0); }

}  // namespace gml
