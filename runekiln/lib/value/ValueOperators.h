// The value operators (assignment, arithmetic, comparison, truth and element
// access) are declared with the value itself in GMLValue.h; this header is
// the place callers of the operators include.
#pragma once

#include "runekiln/lib/value/GMLValue.h"
