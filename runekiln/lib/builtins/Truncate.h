// Conversions of doubles and floats to 32-bit integers with the results the
// runtime was built on: truncation toward zero, and -2147483648 for NaN and
// for every value outside the 32-bit range (what the processor's truncating
// conversion gives), never undefined behaviour.
#pragma once

#include <cstdint>

namespace gml {

inline int32_t truncate_to_int32(double x)
{
    if (x > -2147483649.0 && x < 2147483648.0) return static_cast<int32_t>(x);
    return INT32_MIN;  // NaN and out of range
}

inline int32_t truncate_to_int32(float x) { return truncate_to_int32(static_cast<double>(x)); }

}  // namespace gml
