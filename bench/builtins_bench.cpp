// Cost of the hottest small built-ins: lengthdir (called from hundreds of
// handlers every step), random, and sorting a list of values.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TxString.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/containers/ValueList.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

void BM_LengthdirX(benchmark::State& state)
{
    // Built before the loop, so that the cost of making the table stays out of the figure.
    gml::CreateSineTable();
    double direction = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gml::lengthdir_x(12.5, direction));
        // The angle changes on each call and is never wrapped, so it passes 360 after 263
        // iterations and the later calls take angles beyond a full turn.
        direction += 1.37;
    }
}
BENCHMARK(BM_LengthdirX);

void BM_LengthdirXValue(benchmark::State& state)
{
    gml::CreateSineTable();
    gml::GMLValue length, direction, result;
    gml::value_init_real(&length, 12.5);
    gml::value_init_real(&direction, 0.0);
    for (auto _ : state) {
        gml::lengthdir_x_value(&result, &length, &direction);
        benchmark::DoNotOptimize(result);
        // Writes the payload directly, which relies on value_init_real having already made
        // direction a real; only the number changes here.
        direction.payload.real += 1.37;
    }
}
BENCHMARK(BM_LengthdirXValue);

void BM_Random(benchmark::State& state)
{
    platform::CSrand(1);
    gml::GMLValue n, result;
    gml::value_init_real(&n, 360.0);
    for (auto _ : state) {
        gml::random(&result, &n);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Random);

// Sorting a shuffled list of n reals, or of n strings, ascending.
void SortList(benchmark::State& state, bool strings)
{
    gml::create_runtime_pools();
    const int32_t n = static_cast<int32_t>(state.range(0));
    std::vector<gml::GMLValue> source(static_cast<size_t>(n));
    platform::CSrand(7);
    for (gml::GMLValue& v : source) {
        // Two draws are joined to spread the keys over more values than one draw gives: a high
        // part of 2 and a low part of 5 make 65541.
        int32_t r = platform::CRand() * 32768 + platform::CRand();
        if (strings) gml::value_make_string(&v, TxString(("item" + std::to_string(r)).c_str()));
        else gml::value_init_real(&v, static_cast<double>(r));
    }
    gml::ValueList list;
    for (auto _ : state) {
        // Sort reorders the list itself, so without this refill from the untouched source the
        // second and later passes would sort a list already in order. The pause keeps the refill
        // out of the time.
        state.PauseTiming();
        list.Clear();
        for (const gml::GMLValue& v : source) list.Add(&v);
        state.ResumeTiming();
        list.Sort(true);
    }
    // Counts elements, not sorts, so the rates for 100 and 10000 can be compared per element.
    state.SetItemsProcessed(state.iterations() * n);
    list.Clear();
    // The source values are destroyed by hand once the timing is over, after the list filled from
    // them has been emptied.
    for (gml::GMLValue& v : source) gml::value_destroy(&v);
}

void BM_ListSortReals(benchmark::State& state) { SortList(state, false); }
void BM_ListSortStrings(benchmark::State& state) { SortList(state, true); }
BENCHMARK(BM_ListSortReals)->Arg(100)->Arg(10000);
BENCHMARK(BM_ListSortStrings)->Arg(100)->Arg(10000);

}  // namespace
