// List built-ins over the list pool. A list argument that names no list
// makes the built-in do nothing and return its neutral value (0).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// The new list's id; -1 when there is no list pool.
GMLValue* ds_list_create(GMLValue* result);
GMLValue* ds_list_destroy(GMLValue* result, const GMLValue* list);
GMLValue* ds_list_clear(GMLValue* result, const GMLValue* list);
// Appends source's values onto list (list is not cleared first).
GMLValue* ds_list_copy(GMLValue* result, const GMLValue* list, const GMLValue* source);
GMLValue* ds_list_add(GMLValue* result, const GMLValue* list, const GMLValue* value);
GMLValue* ds_list_delete(GMLValue* result, const GMLValue* list, const GMLValue* index);
// A copy of the value at index; the Real 0 outside the list.
GMLValue* ds_list_find_value(GMLValue* result, const GMLValue* list, const GMLValue* index);
GMLValue* ds_list_size(GMLValue* result, const GMLValue* list);
GMLValue* ds_list_sort(GMLValue* result, const GMLValue* list, const GMLValue* ascending);

}  // namespace gml
