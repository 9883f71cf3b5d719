// String built-ins. Positions are 1-based; a string argument is read as its
// text (a number as its "%g" text); results are new values. Counts and
// positions outside the text never reach outside it: a negative count copies
// or removes nothing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

GMLValue* string(GMLValue* result, const GMLValue* value);
GMLValue* string_length(GMLValue* result, const GMLValue* text);
GMLValue* string_copy(GMLValue* result, const GMLValue* text, const GMLValue* index, const GMLValue* count);
GMLValue* string_delete(GMLValue* result, const GMLValue* text, const GMLValue* index, const GMLValue* count);
// 1-based position of the first occurrence; -1 when there is none.
GMLValue* string_pos(GMLValue* result, const GMLValue* substring, const GMLValue* text);
// Occurrences, overlapping ones included.
GMLValue* string_count(GMLValue* result, const GMLValue* substring, const GMLValue* text);
GMLValue* string_replace_all(GMLValue* result, const GMLValue* text, const GMLValue* substring,
                             const GMLValue* replacement);
GMLValue* string_upper(GMLValue* result, const GMLValue* text);
GMLValue* string_lower(GMLValue* result, const GMLValue* text);
// The first byte as a signed 8-bit number.
GMLValue* ord(GMLValue* result, const GMLValue* text);
// Size of the text laid out with the current font and alignment; 0 when empty.
GMLValue* string_width(GMLValue* result, const GMLValue* text);
GMLValue* string_height(GMLValue* result, const GMLValue* text);

}  // namespace gml
