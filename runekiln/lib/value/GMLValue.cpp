// Construction, release and access of script values.
#include "runekiln/lib/value/GMLValue.h"

#include <cstring>

#include "engine/core/TxString.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace gml {

namespace {

// The const value_scalar answers with this for an empty array or when the pools are gone. The
// other overload recognises it by its address, so it has to stay one object.
const GMLValue kUndefined = {{0.0}, ValueTag::Undefined};

int32_t ReadEntryId(const void* entry)
{
    int32_t id;
    std::memcpy(&id, entry, sizeof id);
    return id;
}

}  // namespace

// Builds into storage without releasing what was there, so a live String or Array must be released
// first. A negative length counts as 0 and gives an empty string.
GMLValue* value_make_string_bytes(GMLValue* value, const char* bytes, int32_t length)
{
    ValueNode* node = node_new_string(bytes, length < 0 ? 0 : length);
    if (!node) return value_clear(value);
    value->payload.node = node;
    value->tag = ValueTag::String;
    return value;
}

GMLValue* value_make_string(GMLValue* value, const TxString& text)
{
    return value_make_string_bytes(value, text.Data(), text.Length());
}

GMLValue* value_init_string(GMLValue* value, const TxString& text) { return value_make_string(value, text); }

GMLValue* value_make(GMLValue* value, ValueTag tag)
{
    ValueNode* node = nullptr;
    if (tag == ValueTag::String) {
        node = node_new_string("", 0);
    } else if (tag == ValueTag::Array) {
        node = node_new_array();
    } else {
        value->payload.bits = 0;
        value->tag = tag;
        return value;
    }
    if (!node) return value_clear(value);
    value->payload.node = node;
    value->tag = tag;
    return value;
}

GMLValue* value_copy(GMLValue* value, const GMLValue* source)
{
    if (value_holds_node(source->tag)) {
        // A node of pools that are gone cannot be shared any more.
        if (!value_pool_alive()) return value_clear(value);
        // The copy shares the node and only raises its count; value_make_unique separates the two
        // when one is to be changed.
        source->payload.node->count += 1;
    }
    value->payload = source->payload;
    value->tag = source->tag;
    return value;
}

GMLValue* value_from_id(GMLValue* value, bool present, int32_t id)
{
    return present ? value_init_real(value, id) : value_clear(value);
}

GMLValue* value_assign_id(GMLValue* value, bool present, int32_t id)
{
    // This temporary is only ever Real or Undefined, so it holds no node and needs no release
    // after the assignment.
    GMLValue number;
    if (present) value_init_real(&number, id);
    else value_clear(&number);
    value_assign(value_element(value, 0), &number);
    return value;
}

GMLValue* value_from_entry_id(GMLValue* value, const void* entry)
{
    return value_from_id(value, entry != nullptr, entry ? ReadEntryId(entry) : 0);
}

GMLValue* value_assign_entry_id(GMLValue* value, const void* entry)
{
    return value_assign_id(value, entry != nullptr, entry ? ReadEntryId(entry) : 0);
}

// The value keeps its tag and pointer, so it must be overwritten or dropped afterwards; a second
// release would count the same node down twice.
void detail::ReleaseNode(GMLValue* value) { node_release(value->payload.node, value->tag); }

void value_destroy_range(GMLValue* first, GMLValue* last)
{
    for (; first != last; ++first) value_release(first);
}

const GMLValue* value_scalar(const GMLValue* value)
{
    if (value->tag != ValueTag::Array) return value;
    if (!value_pool_alive()) return &kUndefined;
    const ValueArray* array = value->payload.node->payload.array;
    // This goes one level deep: when element 0 is itself an Array, that Array is returned, and
    // ArrayNumber then reads it as 0.
    return array->elements.empty() ? &kUndefined : array->elements[0];
}

double detail::ArrayNumber(const GMLValue* array)
{
    const GMLValue* scalar = value_scalar(array);
    return scalar->tag == ValueTag::Real ? scalar->payload.real : 0.0;
}

GMLValue* value_scalar(GMLValue* value)
{
    const GMLValue* scalar = value_scalar(static_cast<const GMLValue*>(value));
    // The shared constant must not be written, so a caller that may write gets the scratch value
    // in its place.
    return scalar == &kUndefined ? value_scratch() : const_cast<GMLValue*>(scalar);
}

// -3.9 gives -3. The lower bound is one below the smallest int32 because -2147483648.5 still
// truncates to -2147483648, which fits.
int32_t value_to_int(const GMLValue* value)
{
    double x = value_number(value);
    // Truncation toward zero; NaN and numbers outside 32 bits give
    // -2147483648, as the processor's truncating conversion does.
    if (x > -2147483649.0 && x < 2147483648.0) return static_cast<int32_t>(x);
    return INT32_MIN;
}

TxString* value_text(const GMLValue* value)
{
    const GMLValue* scalar = value_scalar(value);
    if (scalar->tag != ValueTag::String || !value_pool_alive()) return nullptr;
    return scalar->payload.node->payload.string;
}

ValueNode* value_make_unique(GMLValue* value)
{
    if (!value_holds_node(value->tag) || !value_pool_alive()) return nullptr;
    ValueNode* shared = value->payload.node;
    if (shared->count <= 1) return shared;

    ValueNode* fresh = nullptr;
    if (value->tag == ValueTag::String) {
        const TxString* text = shared->payload.string;
        fresh = node_new_string(text->Data(), text->Length());
        if (!fresh) return nullptr;
    } else {
        const ValueArray* source = shared->payload.array;
        fresh = node_new_array();
        if (!fresh) return nullptr;
        ValueArray* copy = fresh->payload.array;
        if (!copy->Grow(source->Size())) {
            // The unfinished copy goes back before the failure is reported; the value and the
            // shared node are still as they were.
            node_release(fresh, ValueTag::Array);
            return nullptr;
        }
        // Nested Strings and Arrays are not duplicated: each gains an owner, and is separated only
        // when that element is made unique itself.
        for (uint32_t i = 0; i < source->Size(); ++i) value_copy(copy->elements[i], source->elements[i]);
    }
    // A plain decrement is enough, since the count was at least 2 and another owner remains. It
    // waits until the copy is complete, so a failure above leaves the value unchanged.
    shared->count -= 1;
    value->payload.node = fresh;
    return fresh;
}

}  // namespace gml
