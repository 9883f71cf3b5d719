// Lookups of the weapons' sprite-keyed tables, each over a sweep of the
// sprites they hold and sprites they do not: the drop and throw matches, the
// restore entry and the overlay group by sprite; and the armed sprite by
// (weapon, character).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/state/tables/WeaponTables.h"

namespace {

using namespace qwv2::weapons;

// Every sprite up to 4100, so a sweep meets held sprites and misses.
std::vector<int32_t> sweep_sprites()
{
    std::vector<int32_t> sprites;
    for (int32_t s = 0; s < 4100; s += 7) sprites.push_back(s);
    return sprites;
}

template <class Lookup>
void run_lookups(benchmark::State& state, Lookup lookup)
{
    const std::vector<int32_t> sprites = sweep_sprites();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(sprites[i]));
        i = i + 1 == sprites.size() ? 0 : i + 1;
    }
}

void DropTableLookup(benchmark::State& state) { run_lookups(state, drop_matches); }
BENCHMARK(DropTableLookup);

void ThrowTableLookup(benchmark::State& state) { run_lookups(state, throw_matches); }
BENCHMARK(ThrowTableLookup);

void RestoreTableLookup(benchmark::State& state) { run_lookups(state, restore_entry); }
BENCHMARK(RestoreTableLookup);

void OverlayTableLookup(benchmark::State& state) { run_lookups(state, overlay_group); }
BENCHMARK(OverlayTableLookup);

void DropObjectEntryLookup(benchmark::State& state)
{
    const int32_t objects[] = {35, 1199, 1225, 2104, 2157, 1048, 1067, 1347, 859, 185, 1052, 763, 866, 324, 50};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drop_object_entry(objects[i]));
        i = i + 1 == std::size(objects) ? 0 : i + 1;
    }
}
BENCHMARK(DropObjectEntryLookup);

void ArmedSpriteLookup(benchmark::State& state)
{
    struct Pair {
        int32_t weapon, character;
    };
    const Pair pairs[] = {{83, 35},    {177, 1048}, {741, 1347}, {1349, 763},  {173, 1225},
                          {2261, 866}, {179, 859},  {9, 35},     {1352, 2157}, {880, 1067}};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qwv2::player::armed_sprite(pairs[i].weapon, pairs[i].character, 1.0));
        i = i + 1 == std::size(pairs) ? 0 : i + 1;
    }
}
BENCHMARK(ArmedSpriteLookup);

}  // namespace
