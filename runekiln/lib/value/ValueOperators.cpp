// Assignment, arithmetic, comparison, truth and element access on script
// values. Where strings and numbers both make sense, the left operand's
// scalar view decides: a String left side means the string operation.
#include "runekiln/lib/value/ValueOperators.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/TxString.h"
#include "platform/CLocale.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace gml {

namespace {

// Operand used when a reference has no slot, so the operators below can work on a plain pointer
// without a null case of their own. It is const and holds no node, so nothing has to release it.
const GMLValue kMissingVariable = {{0.0}, ValueTag::Undefined};

const GMLValue* Referenced(const VariableRef* ref) { return ref && ref->slot ? ref->slot : &kMissingVariable; }

// The text of a scalar view that is a String, or null.
const TxString* ScalarText(const GMLValue* scalar)
{
    // The text is reached through the node, and the node's block goes away with the pools, so a
    // String left over after game end yields null just as a non-string does. Callers need one null
    // test for both cases.
    if (scalar->tag != ValueTag::String || !value_pool_alive()) return nullptr;
    return scalar->payload.node->payload.string;
}

// Reads the text through the element-0 rule, so an array whose scalar view is a String gives that
// string's text. A value without text counts as empty here, where the callers of ScalarText can
// still tell the two apart.
TxStringView TextOrEmpty(const GMLValue* value)
{
    const TxString* text = ScalarText(value_scalar(value));
    return text ? TxStringView(*text) : TxStringView();
}

// Moves the finished text into a new node whose count of 1 belongs to the result. The result's old
// contents are overwritten without a release, so it must be storage that holds no node. When no
// node can be had, the result becomes Undefined.
GMLValue* StoreNewString(GMLValue* result, TxString&& text)
{
    ValueNode* node = node_new_string_adopt(std::move(text));
    if (!node) return value_clear(result);
    result->payload.node = node;
    result->tag = ValueTag::String;
    return result;
}

using detail::Relation;

bool CompareNumbers(Relation relation, double a, double b)
{
    // IEEE comparisons: every relation is false when either side is NaN.
    switch (relation) {
    case Relation::Equal:
        return a == b;
    case Relation::Less:
        return a < b;
    case Relation::LessEqual:
        return a <= b;
    case Relation::Greater:
        return a > b;
    case Relation::GreaterEqual:
        return a >= b;
    }
    return false;
}

bool CompareTexts(Relation relation, const TxString& a, const TxString& b)
{
    switch (relation) {
    case Relation::Equal:
        return TxString::Equals(a, b);
    case Relation::Less:
        return TxString::Less(a, b);
    case Relation::LessEqual:
        return TxString::LessOrEqual(a, b);
    case Relation::Greater:
        return TxString::Greater(a, b);
    case Relation::GreaterEqual:
        return TxString::GreaterOrEqual(a, b);
    }
    return false;
}

}  // namespace

// Two plain numbers are compared at once; otherwise both sides are reduced to their scalar views
// and the left one picks the rule. With "5" on the left and the number 5 on the right every
// relation is false, because ScalarText gives null for the right side. With the sides swapped, the
// string is read through value_number and compared as a number.
bool detail::CompareGeneral(Relation relation, const GMLValue* left, const GMLValue* right)
{
    if (left->tag == ValueTag::Real && right->tag == ValueTag::Real)
        return CompareNumbers(relation, left->payload.real, right->payload.real);
    const GMLValue* ls = value_scalar(left);
    const GMLValue* rs = value_scalar(right);
    if (ls->tag == ValueTag::String) {
        // A string compared with anything but a string is in no relation.
        const TxString* a = ScalarText(ls);
        const TxString* b = ScalarText(rs);
        return a && b && CompareTexts(relation, *a, *b);
    }
    return CompareNumbers(relation, value_number(ls), value_number(rs));
}

namespace {

// Turns a scalar into an array holding the old contents as element 0.
// False (the value unchanged) when no node or element can be had.
bool PromoteToArray(GMLValue* value)
{
    // An element is checked for here and the node is taken next, both before the value is touched,
    // so a failure leaves it as it was. The Grow(1) below relies on this check, since elements[0]
    // is then used without testing its result.
    FixedBlockPool* elements = element_pool();
    if (!elements || elements->Available() == 0) return false;
    ValueNode* node = node_new_array();
    if (!node) return false;
    GMLValue old;
    if (value->tag == ValueTag::Real || value_holds_node(value->tag)) value_copy(&old, value);
    else value_clear(&old);
    // The local copy already has its own hold on any node, so dropping the value's hold cannot
    // free the contents. Assigning to element 0 then adds a hold and releasing the copy removes
    // one, which leaves the count where it started.
    value_release(value);
    value->payload.node = node;
    value->tag = ValueTag::Array;
    node->payload.array->Grow(1);
    value_assign(node->payload.array->elements[0], &old);
    value_release(&old);
    return true;
}

GMLValue* ElementByValue(GMLValue* value, const GMLValue* index)
{
    // A negative index is caught before the cast to unsigned, where -1 would turn into 4294967295.
    // The caller gets the scratch value instead, so a write through the result does not reach the
    // script value.
    int32_t i = value_to_int(index);
    if (i < 0) return value_scratch();
    return value_element(value, static_cast<uint32_t>(i));
}

}  // namespace

// ---------------------------------------------------------------------------
// Assignment

void detail::AssignWithNodes(GMLValue* target, const GMLValue* source)
{
    // Payload and tag are gathered in locals because the source may lie in a block that the
    // release below gives back. Nothing reads the source after that release, and this order has to
    // stay.
    GMLValue::Payload payload;
    ValueTag tag = source->tag;
    if (tag == ValueTag::Real) {
        payload.real = source->payload.real;
    } else if (value_holds_node(tag) && value_pool_alive()) {
        // The new reference is taken before the old one is dropped, so that
        // assigning a value to itself (or to a value inside the released
        // node) keeps the node alive.
        payload.node = source->payload.node;
        // Strings and arrays are shared by assignment, so only the holder count changes. A value
        // with count 1 assigned to itself goes to 2 here and back to 1 at the release; in the
        // opposite order it would reach 0 and be freed while still needed.
        payload.node->count += 1;
    } else {
        // An Undefined source (or a node whose pools are gone) leaves a
        // payload of 0, so the target reads as 0 and never as stale bits.
        payload.bits = 0;
        if (value_holds_node(tag)) tag = ValueTag::Undefined;
    }
    if (value_holds_node(target->tag)) node_release(target->payload.node, target->tag);
    target->payload = payload;
    target->tag = tag;
}

void detail::SetGeneral(GMLValue* target, const GMLValue* source)
{
    // The source may be an element of the target's own array. The local copy keeps a hold on its
    // node while element 0 is fetched and overwritten, and the last release gives that hold back.
    // An array target keeps its other elements.
    GMLValue copy;
    value_copy(&copy, source);
    value_assign(value_element(target, 0), &copy);
    value_release(&copy);
}

void value_set_int(GMLValue* target, int32_t number) { value_set_real(target, number); }

void detail::SetRealGeneral(GMLValue* target, double number)
{
    // Takes the same route through element 0 as SetGeneral, but needs no release at the end
    // because a Real holds no node.
    GMLValue real;
    value_init_real(&real, number);
    value_assign(value_element(target, 0), &real);
}

void value_set_string(GMLValue* target, const TxString& text)
{
    // The local value and the element both hold the new node after the assignment, so the local
    // hold must be released or the node would never return to its pool.
    GMLValue string;
    value_make_string(&string, text);
    value_assign(value_element(target, 0), &string);
    value_release(&string);
}

void value_assign_from_ref(GMLValue* target, const VariableRef* ref) { value_set(target, Referenced(ref)); }

// ---------------------------------------------------------------------------
// Arithmetic

GMLValue* detail::AddGeneral(GMLValue* result, const GMLValue* left, const GMLValue* right)
{
    const GMLValue* ls = value_scalar(left);
    const GMLValue* rs = value_scalar(right);
    if (ls->tag == ValueTag::String) {
        // A string plus anything but a string has no meaning: Undefined.
        const TxString* a = ScalarText(ls);
        const TxString* b = ScalarText(rs);
        if (!a || !b) return value_clear(result);
        return StoreNewString(result, TxString::Concat(*a, *b));
    }
    // Reached when the left side is not a String, so a String on the right is read as a number and
    // not joined.
    return value_init_real(result, value_number(ls) + value_number(rs));
}

GMLValue* value_add_int(GMLValue* result, const GMLValue* value, int32_t number)
{
    // The integer operand makes this numeric in every case: a String value is read through
    // value_number, where value_add with a String on the left would give Undefined.
    return value_init_real(result, value_number(value) + number);
}

GMLValue* value_add_ref(GMLValue* result, const GMLValue* value, const VariableRef* ref)
{
    return value_add(result, value, Referenced(ref));
}

GMLValue* value_ref_add(GMLValue* result, const VariableRef* ref, const GMLValue* value)
{
    return value_add(result, Referenced(ref), value);
}

GMLValue* value_subtract_int(GMLValue* result, const GMLValue* value, int32_t number)
{
    return value_init_real(result, value_number(value) - number);
}

GMLValue* value_subtract_ref(GMLValue* result, const GMLValue* value, const VariableRef* ref)
{
    return value_subtract(result, value, Referenced(ref));
}

GMLValue* value_ref_subtract(GMLValue* result, const VariableRef* ref, const GMLValue* value)
{
    return value_subtract(result, Referenced(ref), value);
}

GMLValue* value_multiply_int(GMLValue* result, const GMLValue* value, int32_t number)
{
    return value_init_real(result, value_number(value) * number);
}

GMLValue* value_multiply_ref(GMLValue* result, const GMLValue* value, const VariableRef* ref)
{
    return value_multiply(result, value, Referenced(ref));
}

GMLValue* value_ref_multiply(GMLValue* result, const VariableRef* ref, const GMLValue* value)
{
    return value_multiply(result, Referenced(ref), value);
}

// Works on the bits because subtracting from zero would lose the sign of zero: 0 - 0 gives +0,
// while flipping the sign bit of 0 gives -0.
GMLValue* value_negate(GMLValue* result, const GMLValue* value)
{
    // Flips the sign bit, so -0 and NaN flip too.
    uint64_t bits = std::bit_cast<uint64_t>(value_number(value)) ^ (uint64_t(1) << 63);
    return value_init_real(result, std::bit_cast<double>(bits));
}

GMLValue* value_ref_negate(GMLValue* result, const VariableRef* ref) { return value_negate(result, Referenced(ref)); }

GMLValue* value_concat_string(GMLValue* result, const GMLValue* value, const TxString& text)
{
    // A value without text counts as empty, so joining the number 5 and "ab" gives "ab". This
    // differs from value_add, which gives Undefined when only one side is a String.
    return StoreNewString(result, TxString::Concat(TextOrEmpty(value), text));
}

double real_plus_value(double x, const GMLValue* value) { return x + value_number(value); }
double real_minus_value(double x, const GMLValue* value) { return x - value_number(value); }
double real_times_value(double x, const GMLValue* value) { return x * value_number(value); }

TxString value_string_concat(const TxString& left, const GMLValue* value)
{
    return TxString::Concat(left, TextOrEmpty(value));
}

// ---------------------------------------------------------------------------
// Comparisons

bool value_ref_equal(const VariableRef* ref, const GMLValue* r) { return value_equal(Referenced(ref), r); }
bool value_equal_ref(const GMLValue* l, const VariableRef* ref) { return value_equal(l, Referenced(ref)); }

bool value_string_equals(const TxString& text, const GMLValue* value)
{
    // A value whose scalar view is not a String equals no text, not even the empty one, which is
    // why the null is tested and TextOrEmpty is not used.
    const TxString* other = ScalarText(value_scalar(value));
    return other && TxString::Equals(text, *other);
}

// Negates equality, so operands that cannot be compared count as different: a String against a
// number is true here, and so is NaN against NaN.
bool value_ref_not_equal(const VariableRef* ref, const GMLValue* r) { return !value_equal(Referenced(ref), r); }
bool value_not_equal_real(const GMLValue* v, double x) { return !(value_number(v) == x); }

bool value_ref_less(const VariableRef* ref, const GMLValue* r) { return value_less(Referenced(ref), r); }
bool value_less_ref(const GMLValue* l, const VariableRef* ref) { return value_less(l, Referenced(ref)); }
bool real_less_value(double x, const GMLValue* v) { return x < value_number(v); }

bool value_ref_less_equal(const VariableRef* ref, const GMLValue* r) { return value_less_equal(Referenced(ref), r); }

bool value_ref_greater(const VariableRef* ref, const GMLValue* r) { return value_greater(Referenced(ref), r); }
bool value_greater_ref(const GMLValue* l, const VariableRef* ref) { return value_greater(l, Referenced(ref)); }
bool real_greater_value(double x, const GMLValue* v) { return x > value_number(v); }

bool value_ref_greater_equal(const VariableRef* ref, const GMLValue* r)
{
    return value_greater_equal(Referenced(ref), r);
}
bool value_greater_equal_ref(const GMLValue* l, const VariableRef* ref)
{
    return value_greater_equal(l, Referenced(ref));
}
bool value_greater_equal_real(const GMLValue* v, double x) { return value_number(v) >= x; }

// ---------------------------------------------------------------------------
// Truth and conversion

GMLValue* value_to_real(GMLValue* result, const GMLValue* value)
{
    // Looks at the value's own tag and not at its scalar view, so an array is not parsed but
    // handed on as an array. Undefined likewise stays Undefined and does not become 0. A String
    // whose pools are gone gives 0.
    if (value->tag == ValueTag::String) {
        const TxString* text = ScalarText(value);
        return value_init_real(result, text ? platform::ParseDoubleC(text->CStr(), nullptr) : 0.0);
    }
    return value_copy(result, value);
}

// ---------------------------------------------------------------------------
// In-place operations. They act on the target itself and read the right
// operand's own contents, without the element-0 rule.

void value_add_assign(GMLValue* target, const GMLValue* right)
{
    if (target->tag == ValueTag::Real) {
        // No conversion is made: a target of 5 with the String "3" on the right stays 5.
        if (right->tag == ValueTag::Real) target->payload.real += right->payload.real;
        return;
    }
    // A string target appends a string operand; other combinations (an
    // array or Undefined target, a non-string operand) leave it unchanged.
    if (target->tag != ValueTag::String || right->tag != ValueTag::String || !value_pool_alive()) return;
    // Read the text before making the target unique: the operand may be the
    // target itself.
    TxString appended(*right->payload.node->payload.string);
    // The node may have other holders, and appending to it directly would change their text as
    // well. The append therefore goes to the node that value_make_unique returns, and is dropped
    // when that is null.
    ValueNode* node = value_make_unique(target);
    if (node) node->payload.string->Append(appended);
}

void value_add_assign_real(GMLValue* target, double number)
{
    // An Undefined target counts as 0 and becomes the number itself, unlike in value_add_assign,
    // which leaves it Undefined. Strings and arrays are not changed.
    if (target->tag == ValueTag::Real) target->payload.real += number;
    else if (target->tag == ValueTag::Undefined) value_init_real(target, number);
}

void value_subtract_assign_real(GMLValue* target, double number)
{
    // An Undefined target counts as 0 here too, so subtracting 3 from it stores -3.
    if (target->tag == ValueTag::Real) target->payload.real -= number;
    else if (target->tag == ValueTag::Undefined) value_init_real(target, -number);
}

// ---------------------------------------------------------------------------
// Element access

GMLValue* value_element(GMLValue* value, uint32_t index)
{
    if (value->tag != ValueTag::Array) {
        if (index == 0) return value;  // a scalar is its own element 0
        // An index the element pool could never supply is refused before the promotion, so the
        // scalar is not turned into an array for nothing. With 400000 blocks, index 400000 is the
        // first one refused.
        if (index >= kElementPoolBlocks || !PromoteToArray(value)) return value_scratch();
    }
    // The caller may write through the returned pointer, so the array must not be shared with
    // other values at this point.
    ValueNode* node = value_make_unique(value);
    if (!node) return value_scratch();
    ValueArray* array = node->payload.array;
    // Grows just far enough to make the index exist: index 4 in an array of 2 asks for 4 + 1 - 2 =
    // 3 elements, and the ones in between are Undefined.
    if (index >= array->Size() && !array->Grow(index + 1 - array->Size())) return value_scratch();
    return array->elements[index];
}

GMLValue* value_element_at(GMLValue* value, const GMLValue* index) { return ElementByValue(value, index); }

GMLValue* value_element_get(GMLValue* value, uint32_t index)
{
    // The reading counterpart of value_element: it neither promotes, grows nor separates a shared
    // array. A scalar is returned for any index, and an index past the end of an array gives the
    // scratch value.
    if (value->tag != ValueTag::Array) return value;
    if (!value_pool_alive()) return value_scratch();
    ValueArray* array = value->payload.node->payload.array;
    return index < array->Size() ? array->elements[index] : value_scratch();
}

GMLValue* value_element_2d(GMLValue* value, uint32_t i, uint32_t j)
{
    // The promotion must come first, because value_element returns a scalar itself for index 0.
    // For the number 5 at [0, 1], the value becomes [5] and its row 0 then becomes [5, Undefined].
    // Without this step the column would be applied to the outer value, giving [5, Undefined]
    // instead of [[5, Undefined]].
    if (value->tag != ValueTag::Array && !PromoteToArray(value)) return value_scratch();
    return value_element(value_element(value, i), j);
}

GMLValue* value_element_2d_at(GMLValue* value, const GMLValue* i, const GMLValue* j)
{
    // Both indexes are read before the value is changed, so they may themselves be stored in the
    // array being accessed. A negative one returns before any promotion.
    int32_t row = value_to_int(i);
    int32_t column = value_to_int(j);
    if (row < 0 || column < 0) return value_scratch();
    return value_element_2d(value, static_cast<uint32_t>(row), static_cast<uint32_t>(column));
}

GMLValue** value_array_entry(ValueArray* array, uint32_t index)
{
    // Points at the slot in the vector, not at the element. Unlike an element pointer, it goes
    // stale when Grow enlarges the vector.
    return index < array->Size() ? &array->elements[index] : nullptr;
}

}  // namespace gml
