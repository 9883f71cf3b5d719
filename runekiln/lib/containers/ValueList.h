// The list of script values behind a list id: an ordered, growable array of
// values held inline. Copies of strings and arrays share their node, so
// adding, reading and sorting never copy text.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class ValueList {
public:
    int32_t id = -1;

    ValueList() = default;
    ValueList(const ValueList&) = delete;
    ValueList& operator=(const ValueList&) = delete;
    ~ValueList();

    // Stores the id, releases every value and empties the list.
    void Reset(int32_t newId);
    // Appends a copy of the value; the value may lie inside this list.
    void Add(const GMLValue* value);
    // Releases every value; the capacity is kept.
    void Clear();
    // Appends a copy of each of the source's values after the existing ones.
    // Appending a list to itself doubles it.
    void AppendAll(const ValueList& source);
    // Removes the value at index; an index outside the list changes nothing.
    void DeleteAt(int32_t index);
    // A copy of the value at index written into result; the Real 0 when the
    // index is outside the list.
    GMLValue* ValueAt(GMLValue* result, int32_t index) const;
    int32_t Size() const { return static_cast<int32_t>(values.size()); }
    // Sorts in place, ascending or descending (unstable).
    void Sort(bool ascending);

    // Read access for callers that only look.
    const GMLValue* Data() const { return values.data(); }

    // The values in order. Public like the id, so that the record stays
    // standard-layout with its id first (handle-pool entries are read by
    // their first member).
    std::vector<GMLValue> values;
};

static_assert(std::is_standard_layout_v<ValueList>, "a list record starts with its id");

// The orders Sort uses. Reals compare by number and strings by their bytes
// (a proper prefix first). A list that mixes the two still gets one defined
// order: every non-string value (read as a number) before every string; NaN
// after every other number. GreaterThan is the exact reverse of LessThan.
bool value_list_less(const GMLValue& a, const GMLValue& b);
bool value_list_greater(const GMLValue& a, const GMLValue& b);

}  // namespace gml
