// Costs of the engine string's everyday operations: building, copying,
// comparing and formatting numbers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TxPath.h"
#include "engine/core/TxString.h"

namespace {

// Times single string operations, each in its own benchmark, with inputs built before the timed
// loop unless building them is what is measured. Results go through DoNotOptimize so the compiler
// cannot drop the work. The benchmarks share only this text, which construction copies from and
// the equal-length comparison varies by one byte.
const char kPath[] = "archive:Atlases/Levels/level_atlas_page_07.meta";

void BM_ConstructFromText(benchmark::State& state)
{
    for (auto _ : state) {
        TxString s(kPath);
        benchmark::DoNotOptimize(s.CStr());
    }
}
BENCHMARK(BM_ConstructFromText);

void BM_Copy(benchmark::State& state)
{
    const TxString source(std::string(static_cast<size_t>(state.range(0)), 'x'));
    for (auto _ : state) {
        TxString copy(source);
        benchmark::DoNotOptimize(copy.CStr());
    }
    // Turns the time into a byte rate, so the 16, 256 and 4096 character runs can be compared;
    // 1000 passes at 256 count as 256000 bytes.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Copy)->Arg(16)->Arg(256)->Arg(4096);

void BM_CompareEqualLength(benchmark::State& state)
{
    const TxString a(kPath);
    TxString b(kPath);
    *b.At(b.Length() - 1) = 'b';  // differs in the last byte
    for (auto _ : state) {
        // The lengths match, so only the contents can tell the two apart, and they first differ at
        // the final byte.
        benchmark::DoNotOptimize(a == b);
        benchmark::DoNotOptimize(a < b);
    }
}
BENCHMARK(BM_CompareEqualLength);

void BM_MapKeyOrder(benchmark::State& state)
{
    std::vector<TxString> names;
    for (int32_t i = 0; i < 256; ++i) names.push_back(TxString("spr") + TxString(i));
    const TxString probe("spr200");
    for (auto _ : state) {
        int32_t less = 0;
        // One pass makes 256 comparisons, so the reported time is for the whole scan, not for one
        // comparison.
        for (const TxString& name : names) less += name < probe ? 1 : 0;
        benchmark::DoNotOptimize(less);
    }
}
BENCHMARK(BM_MapKeyOrder);

void BM_FormatInt(benchmark::State& state)
{
    int32_t value = -2147483647;
    for (auto _ : state) {
        TxString s(value);
        benchmark::DoNotOptimize(s.CStr());
        value += 7919;
    }
}
BENCHMARK(BM_FormatInt);

void BM_FormatDouble(benchmark::State& state)
{
    double value = -123456789.0;
    for (auto _ : state) {
        TxString s(value);
        benchmark::DoNotOptimize(s.CStr());
        // Shrinks the magnitude by 0.1 % a pass, so it drops below 1 after about 18600 passes and
        // the figure mixes long and short whole parts.
        value *= 0.999;
    }
}
BENCHMARK(BM_FormatDouble);

void BM_FormatInt64Hex(benchmark::State& state)
{
    int64_t value = 0x123456789abcdef;
    for (auto _ : state) {
        TxString s(value, 16);
        benchmark::DoNotOptimize(s.CStr());
        ++value;
    }
}
BENCHMARK(BM_FormatInt64Hex);

void BM_CombineAndNormalise(benchmark::State& state)
{
    for (auto _ : state) {
        // Rebuilt every pass because the slashes are normalised in place; a reused path would have
        // no backslash left to convert.
        TxString p = TxPath::Combine("archive:Shaders\\gl", "basic.vsh");
        p.NormalizeSlashes();
        benchmark::DoNotOptimize(p.CStr());
    }
}
BENCHMARK(BM_CombineAndNormalise);

void BM_ToUpper(benchmark::State& state)
{
    // Nine of the letters are two-byte UTF-8 sequences, so the text mixes them with plain ASCII.
    const TxString text(
        "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84 / Hello world");
    for (auto _ : state) {
        TxString upper = TxString::ToUpper(text);
        benchmark::DoNotOptimize(upper.CStr());
    }
}
BENCHMARK(BM_ToUpper);

}  // namespace
