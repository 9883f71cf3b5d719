// Inline fast paths of the value operations: numbers never leave the
// caller's code, and only strings and arrays take the out-of-line paths.
// Included at the end of GMLValue.h; not included on its own.
#pragma once

#include <cstdint>

namespace gml {

namespace detail {

// Tells whether the payload is a counted node pointer. Values with these two tags need a release,
// and copying their bits alone would create an owner that the count does not know of.
constexpr bool HoldsNode(ValueTag tag) { return tag == ValueTag::String || tag == ValueTag::Array; }

// Out-of-line slow paths (ValueOperators.cpp, GMLValue.cpp).
void SetRealGeneral(GMLValue* target, double number);
double ArrayNumber(const GMLValue* array);
void ReleaseNode(GMLValue* value);
void AssignWithNodes(GMLValue* target, const GMLValue* source);
void SetGeneral(GMLValue* target, const GMLValue* source);
GMLValue* AddGeneral(GMLValue* result, const GMLValue* left, const GMLValue* right);

enum class Relation { Equal, Less, LessEqual, Greater, GreaterEqual };
bool CompareGeneral(Relation relation, const GMLValue* left, const GMLValue* right);

// The tags have to be tested before the payloads are read as doubles, because for a String or
// Array the same bytes are a pointer.
inline bool BothReal(const GMLValue* a, const GMLValue* b)
{
    return a->tag == ValueTag::Real && b->tag == ValueTag::Real;
}

}  // namespace detail

// Overwrites without releasing, so a node held here would keep its count; call value_release first
// on a live value.
inline GMLValue* value_clear(GMLValue* value)
{
    value->payload.bits = 0;
    value->tag = ValueTag::Undefined;
    return value;
}

// Like value_clear, this releases nothing. The numeric operations below write their result through
// it, so a result that already holds a node must be released before the call.
inline GMLValue* value_init_real(GMLValue* value, double number)
{
    value->payload.real = number;
    value->tag = ValueTag::Real;
    return value;
}

inline GMLValue* value_make_real(GMLValue* value, double number) { return value_init_real(value, number); }
inline GMLValue* value_init_zero(GMLValue* value) { return value_init_real(value, 0.0); }

inline ValueTag value_tag(const GMLValue* value) { return value->tag; }

inline double value_number(const GMLValue* value)
{
    if (value->tag == ValueTag::Real) return value->payload.real;
    // Element 0 decides: an array whose first element is the Real 7 reads as 7, and an empty one
    // as 0.
    if (value->tag == ValueTag::Array) return detail::ArrayNumber(value);
    return 0.0;
}

inline void value_release(GMLValue* value)
{
    if (detail::HoldsNode(value->tag)) detail::ReleaseNode(value);
}

inline void value_destroy(GMLValue* value) { value_release(value); }

inline void value_set_real(GMLValue* target, double number)
{
    // A value holding no node is its own element 0 and has nothing to
    // release: written in place.
    if (target->tag == ValueTag::Real || target->tag == ValueTag::Undefined) {
        target->payload.real = number;
        target->tag = ValueTag::Real;
        return;
    }
    detail::SetRealGeneral(target, number);
}

inline void value_assign(GMLValue* target, const GMLValue* source)
{
    // Both sides matter: a node in the target needs releasing, and a node in the source gains an
    // owner. Plain bits may be copied only when neither holds one.
    if (!detail::HoldsNode(target->tag) && !detail::HoldsNode(source->tag)) {
        // An Undefined (or unknown) source leaves a payload of 0, never
        // stale bits.
        target->payload.bits = source->tag == ValueTag::Real ? source->payload.bits : 0;
        target->tag = source->tag;
        return;
    }
    detail::AssignWithNodes(target, source);
}

inline void value_set(GMLValue* target, const GMLValue* source)
{
    // The target's tag is already Real, so the payload is all that changes. An Undefined target
    // takes the general path even for a Real source.
    if (detail::BothReal(target, source)) {
        target->payload.real = source->payload.real;
        return;
    }
    detail::SetGeneral(target, source);
}

inline GMLValue* value_add(GMLValue* result, const GMLValue* left, const GMLValue* right)
{
    // Addition cannot simply read both sides with value_number as subtraction does, because a
    // String on the left means concatenation. The Reals 2 and 3 stay here and give 5.
    if (detail::BothReal(left, right)) return value_init_real(result, left->payload.real + right->payload.real);
    return detail::AddGeneral(result, left, right);
}

inline GMLValue* value_subtract(GMLValue* result, const GMLValue* left, const GMLValue* right)
{
    // Both numbers are read before the result is written, so the result may be the same storage as
    // an operand that holds no node. A String operand reads as 0: the Real 5 minus a String gives
    // 5.
    return value_init_real(result, value_number(left) - value_number(right));
}

inline GMLValue* value_multiply(GMLValue* result, const GMLValue* left, const GMLValue* right)
{
    return value_init_real(result, value_number(left) * value_number(right));
}

inline GMLValue* value_divide(GMLValue* result, const GMLValue* left, const GMLValue* right)
{
    // The divisor is not checked: with IEEE doubles 1 / 0 gives infinity and 0 / 0 gives NaN. An
    // Undefined divisor reads as 0 too.
    return value_init_real(result, value_number(left) / value_number(right));
}

inline GMLValue* value_add_real(GMLValue* result, const GMLValue* value, double number)
{
    return value_init_real(result, value_number(value) + number);
}

inline GMLValue* value_subtract_real(GMLValue* result, const GMLValue* value, double number)
{
    return value_init_real(result, value_number(value) - number);
}

inline GMLValue* value_multiply_real(GMLValue* result, const GMLValue* value, double number)
{
    return value_init_real(result, value_number(value) * number);
}

inline bool value_equal(const GMLValue* left, const GMLValue* right)
{
    if (detail::BothReal(left, right)) return left->payload.real == right->payload.real;
    return detail::CompareGeneral(detail::Relation::Equal, left, right);
}

inline bool value_less(const GMLValue* left, const GMLValue* right)
{
    if (detail::BothReal(left, right)) return left->payload.real < right->payload.real;
    return detail::CompareGeneral(detail::Relation::Less, left, right);
}

inline bool value_less_equal(const GMLValue* left, const GMLValue* right)
{
    // This is not the opposite of value_greater: with a NaN on either side both are false, so one
    // cannot be replaced by negating the other.
    if (detail::BothReal(left, right)) return left->payload.real <= right->payload.real;
    return detail::CompareGeneral(detail::Relation::LessEqual, left, right);
}

inline bool value_greater(const GMLValue* left, const GMLValue* right)
{
    if (detail::BothReal(left, right)) return left->payload.real > right->payload.real;
    return detail::CompareGeneral(detail::Relation::Greater, left, right);
}

inline bool value_greater_equal(const GMLValue* left, const GMLValue* right)
{
    if (detail::BothReal(left, right)) return left->payload.real >= right->payload.real;
    return detail::CompareGeneral(detail::Relation::GreaterEqual, left, right);
}

inline bool value_equal_real(const GMLValue* value, double number) { return value_number(value) == number; }
inline bool value_less_real(const GMLValue* value, double number) { return value_number(value) < number; }
inline bool value_greater_real(const GMLValue* value, double number) { return value_number(value) > number; }

// 0.5 is true; 0, negative numbers and NaN are false, and so are a String and Undefined, which
// read as 0. An Array is judged by its element 0.
inline bool value_to_bool(const GMLValue* value) { return value_number(value) > 0.0; }

}  // namespace gml
