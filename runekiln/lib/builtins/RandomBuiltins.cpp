/*
 * Draws random numbers and picks one of several script values. Everything rests on random_real,
 * which scales one CRand draw, so random and the choose functions advance the same sequence. The
 * numbered choose functions pass their arguments to choose_fixed, which fills a full-size array,
 * lets choose_core pick a position and copies that value out.
 */
#include "runekiln/lib/builtins/RandomBuiltins.h"

#include <initializer_list>

#include "platform/CRand.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/Truncate.h"

namespace gml {

// Dividing by 32768 first gives a fraction of n: a draw of 16384 with n 10 gives 5. A draw below
// 32768 keeps the result under a positive n, and an n of 0 gives 0.
double random_real(double n) { return static_cast<double>(platform::CRand()) / 32768.0 * n; }

GMLValue* random(GMLValue* result, const GMLValue* n) { return value_init_real(result, random_real(arg_real(n))); }

// Returns a pointer to one of the caller's values, not a copy, so it is valid only as long as they
// are. Position 0 must be filled, as it is also the fallback.
const GMLValue* choose_core(const GMLValue* const* arguments, int32_t count)
{
    GMLValue r;
    value_init_real(&r, random_real(static_cast<double>(count)));
    // Truncation makes the bands nearly equal: with count 3, draws 0 to 10922 give index 0, 10923
    // to 21845 give 1, and higher ones 2.
    int32_t i = arg_int(&r);
    // A count below 16 never draws an index at or past itself, but an index
    // at or past count would name a position the caller did not fill.
    if (i >= 1 && i < kChooseMaxArguments && i < count) return arguments[i];
    return arguments[0];
}

namespace {

// Pads the unused positions with a temporary Undefined, picks, copies the
// pick into result and releases the temporary.
GMLValue* choose_fixed(GMLValue* result, std::initializer_list<const GMLValue*> given)
{
    GMLValue padding;
    value_make(&padding, ValueTag::Undefined);
    const GMLValue* arguments[kChooseMaxArguments];
    int32_t count = 0;
    for (const GMLValue* a : given) arguments[count++] = a;
    for (int32_t i = count; i < kChooseMaxArguments; ++i) arguments[i] = &padding;
    // Copied before the padding is destroyed, so result holds its own value and no pointer into
    // this frame is needed afterwards.
    value_copy(result, choose_core(arguments, count));
    value_destroy(&padding);
    return result;
}

}  // namespace

// The answer is fixed, yet a number is still drawn, so removing the call would shift later random
// results.
GMLValue* choose_1(GMLValue* result, const GMLValue* a1) { return choose_fixed(result, {a1}); }

GMLValue* choose_2(GMLValue* result, const GMLValue* a1, const GMLValue* a2) { return choose_fixed(result, {a1, a2}); }

GMLValue* choose_3(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3)
{
    return choose_fixed(result, {a1, a2, a3});
}

GMLValue* choose_4(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4)
{
    return choose_fixed(result, {a1, a2, a3, a4});
}

GMLValue* choose_5(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5)
{
    return choose_fixed(result, {a1, a2, a3, a4, a5});
}

GMLValue* choose_6(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5, const GMLValue* a6)
{
    return choose_fixed(result, {a1, a2, a3, a4, a5, a6});
}

GMLValue* choose_7(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5, const GMLValue* a6, const GMLValue* a7)
{
    return choose_fixed(result, {a1, a2, a3, a4, a5, a6, a7});
}

GMLValue* choose_8(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5, const GMLValue* a6, const GMLValue* a7, const GMLValue* a8)
{
    return choose_fixed(result, {a1, a2, a3, a4, a5, a6, a7, a8});
}

// Nine values fill positions 0 to 8, and the padding starts at 9.
GMLValue* choose_9(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3, const GMLValue* a4,
                   const GMLValue* a5, const GMLValue* a6, const GMLValue* a7, const GMLValue* a8, const GMLValue* a9)
{
    return choose_fixed(result, {a1, a2, a3, a4, a5, a6, a7, a8, a9});
}

}  // namespace gml
