/*
 * Reads elements of script globals with bounds checks and adds to globals, treating a plain value
 * as a one-element array. The returned element pointer refers into the global's own storage and is
 * not a copy.
 */
#include "Software/Code/state/scores/ScoreValues.h"

#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace qwv2::scores {

const gml::GMLValue* global_element(catalogue::GlobalSlot array, double index)
{
    // Truncation comes before the sign test, so -0.5 reads element 0 and -1 gives null.
    const int32_t at = gml::truncate_to_int32(index);
    if (at < 0) return nullptr;
    gml::GMLValue* value = gml::script::global(array);
    if (gml::value_tag(value) != gml::ValueTag::Array) return at == 0 ? value : nullptr;
    const gml::ValueArray* elements = value->payload.node->payload.array;
    if (static_cast<uint32_t>(at) >= elements->Size()) return nullptr;
    return gml::value_element_get(value, static_cast<uint32_t>(at));
}

double global_element_number(catalogue::GlobalSlot array, double index)
{
    const gml::GMLValue* element = global_element(array, index);
    return element ? gml::value_number(element) : 0.0;
}

void add_to_global(catalogue::GlobalSlot slot, double amount)
{
    gml::GMLValue* target = gml::script::global(slot);
    // The sum is built in a temporary and then stored, so the global is not written while it is
    // being added.
    gml::script::Value addend(amount), sum;
    gml::value_add(sum.get(), target, addend.get());
    gml::value_set(target, sum.get());
}

}  // namespace qwv2::scores
