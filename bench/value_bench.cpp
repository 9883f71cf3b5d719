// Hot paths of the script value: real arithmetic and comparison, string and
// array assignment, array element access and building a new string.
#include <benchmark/benchmark.h>

#include "engine/core/TxString.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml;

// Constructed during static initialization, so the runtime pools exist before main starts a
// benchmark that makes values.
struct Pools {
    Pools() { create_runtime_pools(); }
};
const Pools kPools;

void BM_RealAdd(benchmark::State& state)
{
    GMLValue a, b, result;
    value_init_real(&a, 1.25);
    value_init_real(&b, 2.5);
    for (auto _ : state) {
        // Giving out the address makes the compiler assume that the operand may have changed, so
        // it cannot work out 1.25 + 2.5 once and reuse the sum.
        benchmark::DoNotOptimize(&a);
        value_add(&result, &a, &b);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_RealAdd);

void BM_RealLess(benchmark::State& state)
{
    GMLValue a, b;
    value_init_real(&a, 1.25);
    value_init_real(&b, 2.5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&a);
        bool less = value_less(&a, &b);
        benchmark::DoNotOptimize(less);
    }
}
BENCHMARK(BM_RealLess);

// Alternates the target between two shared nodes: each assignment drops one
// reference and takes another.
void AssignAlternating(benchmark::State& state, GMLValue* first, GMLValue* second)
{
    GMLValue target;
    // Starts on the first node, and each iteration ends there again, so both assignments in the
    // loop switch nodes and neither assigns a node to itself.
    value_copy(&target, first);
    for (auto _ : state) {
        value_assign(&target, second);
        value_assign(&target, first);
        benchmark::DoNotOptimize(target);
    }
    // Two assignments per iteration: 100 iterations count as 200 items.
    state.SetItemsProcessed(state.iterations() * 2);
    // Drops only the target's own reference; the callers still hold theirs and release them
    // afterwards.
    value_release(&target);
}

void BM_StringAssign(benchmark::State& state)
{
    GMLValue a, b;
    value_make_string(&a, TxString("first"));
    value_make_string(&b, TxString("second"));
    AssignAlternating(state, &a, &b);
    value_release(&a);
    value_release(&b);
}
BENCHMARK(BM_StringAssign);

void BM_ArrayAssign(benchmark::State& state)
{
    GMLValue a, b;
    value_make(&a, ValueTag::Array);
    value_make(&b, ValueTag::Array);
    value_set_real(value_element(&a, 3), 1.0);
    value_set_real(value_element(&b, 3), 2.0);
    AssignAlternating(state, &a, &b);
    value_release(&a);
    value_release(&b);
}
BENCHMARK(BM_ArrayAssign);

void BM_ArrayElementRead(benchmark::State& state)
{
    GMLValue a;
    value_make(&a, ValueTag::Array);
    // 63 is the highest index the loop reads, and it is written before the timing starts.
    value_set_real(value_element(&a, 63), 1.0);
    uint32_t i = 0;
    double sum = 0;
    for (auto _ : state) {
        sum += value_number(value_element(&a, i));
        // The mask wraps the index because 64 is a power of two: after 62 comes 63, then 64 & 63
        // gives 0.
        i = (i + 1) & 63;
    }
    // Using the sum after the loop keeps the compiler from dropping the reads as dead code.
    benchmark::DoNotOptimize(sum);
    value_release(&a);
}
BENCHMARK(BM_ArrayElementRead);

void BM_StringBuild(benchmark::State& state)
{
    GMLValue left, right, result;
    value_make_string(&left, TxString("score: "));
    value_make_string(&right, TxString("12345"));
    for (auto _ : state) {
        value_add(&result, &left, &right);
        benchmark::DoNotOptimize(result);
        // Released inside the loop, so that the built strings do not pile up; the time therefore
        // covers building a string and letting it go.
        value_release(&result);
    }
    value_release(&left);
    value_release(&right);
}
BENCHMARK(BM_StringBuild);

}  // namespace
