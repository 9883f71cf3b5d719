#include "runekiln/lib/containers/ValueList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/TxString.h"

namespace gml {

ValueList::~ValueList() { Clear(); }

void ValueList::Reset(int32_t newId)
{
    id = newId;
    Clear();
}

void ValueList::Add(const GMLValue* value)
{
    // Copy first: the source may be one of our own values, which a growing
    // array would move before it is read.
    GMLValue copy;
    value_copy(&copy, value);
    values.push_back(copy);  // the list takes over the copy's reference
}

void ValueList::Clear()
{
    for (GMLValue& v : values) value_destroy(&v);
    values.clear();
}

void ValueList::AppendAll(const ValueList& source)
{
    const size_t n = source.values.size();
    values.reserve(values.size() + n);
    // Index, not iterate: the source may be this list, growing as we go.
    for (size_t i = 0; i < n; ++i) {
        GMLValue copy;
        value_copy(&copy, &source.values[i]);
        values.push_back(copy);
    }
}

void ValueList::DeleteAt(int32_t index)
{
    if (index < 0 || index >= Size()) return;
    value_destroy(&values[static_cast<size_t>(index)]);
    // Shift the later values down one place; each keeps its own reference.
    values.erase(values.begin() + index);
}

GMLValue* ValueList::ValueAt(GMLValue* result, int32_t index) const
{
    if (index < 0 || index >= Size()) return value_init_real(result, 0.0);
    return value_copy(result, &values[static_cast<size_t>(index)]);
}

namespace {

bool is_string(const GMLValue& v) { return value_tag(value_scalar(&v)) == ValueTag::String; }

}  // namespace

bool value_list_less(const GMLValue& a, const GMLValue& b)
{
    if (a.tag == ValueTag::Real && b.tag == ValueTag::Real) {
        double x = a.payload.real;
        double y = b.payload.real;
        if (x < y) return true;
        if (!std::isnan(x) && !std::isnan(y)) return false;
        return !std::isnan(x) && std::isnan(y);  // NaN after every number
    }
    bool as = is_string(a);
    bool bs = is_string(b);
    if (as != bs) return bs;  // numbers first
    if (as) {
        const TxString* ta = value_text(&a);
        const TxString* tb = value_text(&b);
        return TxString::Less(*ta, *tb);
    }
    double x = value_number(&a);
    double y = value_number(&b);
    bool xn = std::isnan(x);
    bool yn = std::isnan(y);
    if (xn || yn) return !xn && yn;  // NaN after every number
    return x < y;
}

bool value_list_greater(const GMLValue& a, const GMLValue& b) { return value_list_less(b, a); }

void ValueList::Sort(bool ascending)
{
    if (ascending) std::sort(values.begin(), values.end(), value_list_less);
    else std::sort(values.begin(), values.end(), value_list_greater);
}

}  // namespace gml
