// The script value: every number, string, array or nothing that compiled
// game code handles. Values are 16-byte plain records passed by pointer;
// strings and arrays live in reference-counted nodes from fixed pools.
//
// All operations are plain functions named value_<verb>. Those that build a
// value write it into storage the caller provides and return that storage.
// Values belong to the game thread; counts are plain integers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "runekiln/lib/value/VariableRef.h"

class TxString;

namespace gml {

enum class ValueTag : int32_t {
    Undefined = 0,
    Real = 1,
    String = 2,
    Array = 3,
};

struct ValueNode;
class ValueArray;

// A value declared without an initialiser is Undefined with payload 0, so
// releasing or overwriting it never touches a node it does not hold.
struct GMLValue {
    union Payload {
        double real;        // Real
        ValueNode* node;    // String, Array
        uint64_t bits = 0;  // Undefined and every other tag: 0
    } payload;
    ValueTag tag = ValueTag::Undefined;
};

static_assert(sizeof(GMLValue) == 16, "a script value is 16 bytes");
static_assert(std::is_trivially_copyable_v<GMLValue>, "values are copied as plain bytes");
static_assert(offsetof(GMLValue, tag) == 8, "the tag follows the 8-byte payload");
static_assert(sizeof(GMLValue::Payload) == 8, "the payload is 64 bits");

// ---------------------------------------------------------------------------
// Runtime pools (node, element, instance and core pools; the slot-table pool)

bool create_runtime_pools();
bool create_slot_table_pool();
void destroy_runtime_pools();

namespace detail {
// True while the node, element, instance and core pools all exist; kept by
// create_runtime_pools and destroy_runtime_pools.
extern bool poolsAlive;
}  // namespace detail

inline bool value_pool_alive() { return detail::poolsAlive; }

// ---------------------------------------------------------------------------
// Construction

inline GMLValue* value_clear(GMLValue* value);
inline GMLValue* value_init_real(GMLValue* value, double number);
inline GMLValue* value_make_real(GMLValue* value, double number);
inline GMLValue* value_init_zero(GMLValue* value);
// A new String holding a copy of the text. When no node can be had (the node
// pool is exhausted) the value becomes Undefined.
GMLValue* value_make_string(GMLValue* value, const TxString& text);
GMLValue* value_init_string(GMLValue* value, const TxString& text);
// Same, from raw bytes (not required to be NUL-terminated).
GMLValue* value_make_string_bytes(GMLValue* value, const char* bytes, int32_t length);
// String/Array: a new node holding an empty string or array; any other tag:
// payload 0 and the tag as given.
GMLValue* value_make(GMLValue* value, ValueTag tag);
GMLValue* value_copy(GMLValue* value, const GMLValue* source);

// Values from runtime records. The value_from forms construct; the
// value_assign forms store into element 0 of an existing value.
GMLValue* value_from_id(GMLValue* value, bool present, int32_t id);
GMLValue* value_assign_id(GMLValue* value, bool present, int32_t id);
// entry: a handle-pool entry whose first member is its int32 id, or null.
GMLValue* value_from_entry_id(GMLValue* value, const void* entry);
GMLValue* value_assign_entry_id(GMLValue* value, const void* entry);

template <class Instance>
GMLValue* value_from_instance(GMLValue* value, const Instance* instance)
{
    return value_from_id(value, instance != nullptr, instance ? instance->id : 0);
}

// A missing path gives the Real -1.
template <class PathRecord>
GMLValue* value_from_path(GMLValue* value, const PathRecord* path)
{
    return value_init_real(value, path ? static_cast<double>(path->id) : -1.0);
}

template <class GridRecord>
GMLValue* value_from_grid(GMLValue* value, const GridRecord* grid)
{
    return value_from_id(value, grid != nullptr, grid ? grid->id : 0);
}

template <class Instance>
GMLValue* value_assign_instance_id(GMLValue* value, const Instance* instance)
{
    return value_assign_id(value, instance != nullptr, instance ? instance->id : 0);
}

template <class Object>
GMLValue* value_assign_object_index(GMLValue* value, const Object* object)
{
    return value_assign_id(value, object != nullptr, object ? object->index : 0);
}

// ---------------------------------------------------------------------------
// Release

inline void value_release(GMLValue* value);
inline void value_destroy(GMLValue* value);
void value_destroy_range(GMLValue* first, GMLValue* last);

// ---------------------------------------------------------------------------
// Access

inline ValueTag value_tag(const GMLValue* value);
// The value itself, or its element 0 when it holds an Array (an empty array
// reads as Undefined).
const GMLValue* value_scalar(const GMLValue* value);
GMLValue* value_scalar(GMLValue* value);
// The scalar view's double: a Real's number, 0 for every other kind (a
// String's payload is a pointer and never reads as a number).
inline double value_number(const GMLValue* value);
int32_t value_to_int(const GMLValue* value);
// The text of the scalar view's node; null when the scalar view is not a String.
TxString* value_text(const GMLValue* value);
// Makes the String or Array node private to this value (copy on write).
// Null when the value holds neither, or when no node or element blocks are
// left for the copy (the value is then unchanged).
ValueNode* value_make_unique(GMLValue* value);

// ---------------------------------------------------------------------------
// Assignment

inline void value_assign(GMLValue* target, const GMLValue* source);
inline void value_set(GMLValue* target, const GMLValue* source);
void value_set_int(GMLValue* target, int32_t number);
inline void value_set_real(GMLValue* target, double number);
void value_set_string(GMLValue* target, const TxString& text);
void value_assign_from_ref(GMLValue* target, const VariableRef* ref);

// ---------------------------------------------------------------------------
// Arithmetic into caller storage. value_add is a concatenation when the left
// scalar view is a String (Undefined when the right one is not a String);
// otherwise every form is numeric, a String reading as 0.

inline GMLValue* value_add(GMLValue* result, const GMLValue* left, const GMLValue* right);
inline GMLValue* value_add_real(GMLValue* result, const GMLValue* value, double number);
GMLValue* value_add_int(GMLValue* result, const GMLValue* value, int32_t number);
GMLValue* value_add_ref(GMLValue* result, const GMLValue* value, const VariableRef* ref);
GMLValue* value_ref_add(GMLValue* result, const VariableRef* ref, const GMLValue* value);
inline GMLValue* value_subtract(GMLValue* result, const GMLValue* left, const GMLValue* right);
inline GMLValue* value_subtract_real(GMLValue* result, const GMLValue* value, double number);
GMLValue* value_subtract_int(GMLValue* result, const GMLValue* value, int32_t number);
GMLValue* value_subtract_ref(GMLValue* result, const GMLValue* value, const VariableRef* ref);
GMLValue* value_ref_subtract(GMLValue* result, const VariableRef* ref, const GMLValue* value);
inline GMLValue* value_multiply(GMLValue* result, const GMLValue* left, const GMLValue* right);
inline GMLValue* value_multiply_real(GMLValue* result, const GMLValue* value, double number);
GMLValue* value_multiply_int(GMLValue* result, const GMLValue* value, int32_t number);
GMLValue* value_multiply_ref(GMLValue* result, const GMLValue* value, const VariableRef* ref);
GMLValue* value_ref_multiply(GMLValue* result, const VariableRef* ref, const GMLValue* value);
inline GMLValue* value_divide(GMLValue* result, const GMLValue* left, const GMLValue* right);
GMLValue* value_negate(GMLValue* result, const GMLValue* value);
GMLValue* value_ref_negate(GMLValue* result, const VariableRef* ref);
// The value's text (empty when it is not a String) followed by the text.
GMLValue* value_concat_string(GMLValue* result, const GMLValue* value, const TxString& text);

double real_plus_value(double x, const GMLValue* value);
double real_minus_value(double x, const GMLValue* value);
double real_times_value(double x, const GMLValue* value);
TxString value_string_concat(const TxString& left, const GMLValue* value);

// ---------------------------------------------------------------------------
// Comparisons: bytes when the left scalar view is a String (a String and a
// non-string are in no relation: all false, not-equal true), else IEEE
// doubles with no tolerance.

inline bool value_equal(const GMLValue* left, const GMLValue* right);
bool value_ref_equal(const VariableRef* ref, const GMLValue* right);
bool value_equal_ref(const GMLValue* left, const VariableRef* ref);
inline bool value_equal_real(const GMLValue* value, double number);
bool value_string_equals(const TxString& text, const GMLValue* value);
bool value_ref_not_equal(const VariableRef* ref, const GMLValue* right);
bool value_not_equal_real(const GMLValue* value, double number);
inline bool value_less(const GMLValue* left, const GMLValue* right);
bool value_ref_less(const VariableRef* ref, const GMLValue* right);
bool value_less_ref(const GMLValue* left, const VariableRef* ref);
inline bool value_less_real(const GMLValue* value, double number);
bool real_less_value(double number, const GMLValue* value);
inline bool value_less_equal(const GMLValue* left, const GMLValue* right);
bool value_ref_less_equal(const VariableRef* ref, const GMLValue* right);
inline bool value_greater(const GMLValue* left, const GMLValue* right);
bool value_ref_greater(const VariableRef* ref, const GMLValue* right);
bool value_greater_ref(const GMLValue* left, const VariableRef* ref);
inline bool value_greater_real(const GMLValue* value, double number);
bool real_greater_value(double number, const GMLValue* value);
inline bool value_greater_equal(const GMLValue* left, const GMLValue* right);
bool value_ref_greater_equal(const VariableRef* ref, const GMLValue* right);
bool value_greater_equal_ref(const GMLValue* left, const VariableRef* ref);
bool value_greater_equal_real(const GMLValue* value, double number);

// ---------------------------------------------------------------------------
// Truth and conversion

inline bool value_to_bool(const GMLValue* value);
// The built-in `real`: a String becomes the leading number of its text.
GMLValue* value_to_real(GMLValue* result, const GMLValue* value);

// ---------------------------------------------------------------------------
// In-place operations (+= and -= on plain values). They read the target and
// the operand themselves, without the element-0 rule: a Real target adds a
// Real operand, a String target appends a String operand; an Undefined
// target of the _real forms becomes the Real 0 +/- the number; every other
// combination leaves the target unchanged.

void value_add_assign(GMLValue* target, const GMLValue* right);
void value_add_assign_real(GMLValue* target, double number);
void value_subtract_assign_real(GMLValue* target, double number);

// ---------------------------------------------------------------------------
// Element access

// The element at the index, growing and promoting as needed. When the
// element pool cannot supply the growth, a scratch value is returned that
// reads as Undefined and absorbs writes.
GMLValue* value_element(GMLValue* value, uint32_t index);
// Index by value: negative indexes are refused (scratch value).
GMLValue* value_element_at(GMLValue* value, const GMLValue* index);
GMLValue* value_element_get(GMLValue* value, uint32_t index);
GMLValue* value_element_2d(GMLValue* value, uint32_t i, uint32_t j);
GMLValue* value_element_2d_at(GMLValue* value, const GMLValue* i, const GMLValue* j);
GMLValue** value_array_entry(ValueArray* array, uint32_t index);

}  // namespace gml

#include "runekiln/lib/value/GMLValueInline.h"
