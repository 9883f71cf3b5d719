/*
 * Swaps a finished character animation for the sprite it rests in, by lookup in a sorted table.
 * The build turns the constant rows into entries that hold the loaded data's sprite indexes, in
 * one vector that the build and the lookup share. The end-of-animation script searches it for its
 * instance's sprite, then writes the new sprite, the speed and, for some rows, the mirror sign or
 * the finale. The build has to run first: until then the vector is empty and the script changes
 * nothing.
 */
#include "Software/Code/kit/characters/AnimationEndTable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// A row: the sprite whose animation ended, the sprite it rests in, and
// whether the next run is drawn mirrored. Sprites are the indexes of their
// resource constants; a two-key row is written as two rows.
struct AnimEndRow {
    int32_t ended;
    int32_t next;
    bool flips;
};

// Row {13, 9, true} reads: when sprite 13 ends, show 9 and negate the mirror sign. Several sprites
// may share one rest sprite, as 2028 to 2033 all go to 2022. Row order matters only between rows
// whose ended sprites bind to the same index.
constexpr AnimEndRow kAnimEndRows[] = {
    {13, 9, true},       {14, 10, false},     {15, 10, false},     {16, 11, false},     {126, 12, true},
    {291, 293, false},   {298, 293, false},   {314, 320, false},   {315, 321, true},    {316, 322, true},
    {317, 324, true},    {318, 327, false},   {319, 326, true},    {337, 325, false},   {340, 323, true},
    {537, 534, false},   {538, 536, false},   {1093, 1092, false}, {1094, 1108, false}, {1095, 1102, false},
    {1096, 1103, false}, {1097, 1105, false}, {1098, 1104, false}, {1099, 1106, false}, {1100, 1101, false},
    {1107, 535, false},  {1245, 1237, false}, {1246, 1238, true},  {1247, 1239, true},  {1248, 1240, true},
    {1249, 1241, true},  {1250, 1242, false}, {1251, 1244, false}, {1257, 1243, true},  {1412, 1402, false},
    {1413, 1403, false}, {1414, 1404, false}, {1415, 1405, false}, {1416, 1406, false}, {1417, 1406, false},
    {1418, 1407, false}, {1419, 1408, false}, {1420, 1409, false}, {1421, 1401, false}, {1422, 1410, false},
    {1477, 1478, false}, {1480, 1479, false}, {1481, 1482, false}, {1575, 1578, true},  {1576, 1579, false},
    {1585, 1584, false}, {1586, 1583, false}, {1736, 1735, true},  {1737, 1740, false}, {1738, 1742, false},
    {1739, 1741, false}, {1788, 1779, false}, {1789, 1780, true},  {1790, 1781, true},  {1791, 1782, true},
    {1792, 1783, true},  {1793, 1784, false}, {1794, 1785, false}, {1795, 1787, false}, {1807, 1786, true},
    {1816, 1810, false}, {1817, 1811, true},  {1818, 1812, true},  {1819, 465, true},   {1820, 1815, false},
    {1830, 1833, true},  {1831, 1832, false}, {1835, 462, true},   {2003, 2014, true},  {2004, 2015, true},
    {2013, 2022, true},  {2028, 2022, false}, {2029, 2022, false}, {2030, 2022, false}, {2031, 2022, false},
    {2032, 2022, false}, {2033, 2022, false}, {2056, 2046, false}, {2326, 2022, false}, {2333, 2329, true},
    {2338, 2334, false}, {2339, 2335, true},  {2340, 2336, false}, {2341, 2337, false}, {2359, 2347, true},
    {2360, 2348, false}, {2361, 2349, true},  {2362, 2351, false}, {2363, 2352, false}, {2364, 2350, true},
    {2365, 2353, true},  {2366, 2354, false}, {2367, 2355, false}, {2368, 2356, false}, {2369, 2357, true},
    {2370, 2358, true},  {2406, 2396, true},  {2407, 2397, true},  {2408, 2398, false}, {2409, 2398, false},
    {2410, 2399, false}, {2411, 2400, true},  {2412, 2401, false}, {2413, 2402, false}, {2414, 2403, false},
    {2415, 2404, false}, {2416, 2405, false}, {2417, 2394, true},  {2466, 2099, true},  {2529, 2541, false},
    {2530, 2542, true},  {2531, 2543, true},  {2532, 2544, true},  {2533, 2547, false}, {2534, 2550, false},
    {2535, 2551, true},  {2536, 2539, false}, {2537, 2540, false}, {2538, 2553, true},  {2546, 2545, false},
    {2549, 2548, true},  {2564, 2545, false}, {2565, 2552, false}, {2567, 2553, false}, {2853, 2851, true},
    {2854, 2852, false}, {2855, 2849, false}, {2856, 2849, false}, {2857, 2850, false}, {2858, 2848, false},
    {2869, 2868, false}, {2870, 2868, false}, {2871, 2867, false}, {2872, 2866, false}, {2881, 2865, true},
    {2882, 2883, false}, {2901, 2897, false}, {2902, 2897, false}, {2903, 2898, false}, {2904, 2899, false},
    {2905, 2900, false}, {3164, 3165, true},  {3193, 3192, false}, {3230, 3229, false}, {3243, 3242, false},
    {3362, 3361, true},  {3607, 3601, true},  {3608, 3602, false}, {3609, 3603, false}, {3610, 3604, true},
    {3611, 3605, true},  {3612, 3606, true},  {3700, 3694, true},  {3701, 3695, false}, {3702, 3696, false},
    {3703, 3697, true},  {3704, 3698, false}, {3705, 3693, true},  {3706, 3699, true},  {3720, 3719, false},
    {3857, 3856, false}, {3858, 1401, false}, {3870, 3869, false}, {3871, 3869, false}, {3895, 3894, true},
    {3909, 3908, true},  {3994, 3995, false}};
static_assert(std::size(kAnimEndRows) == 172);

// The row whose end also flashes the screen and clears the set piece.
constexpr int32_t kFinaleSprite = 2567;

// A row with its sprites bound to the loaded data's indexes.
struct AnimEndEntry {
    int32_t ended;
    int32_t next;
    bool flips;
    // Set at build time from the constant number, because the bound index may differ from 2567 in
    // the loaded data.
    bool finale;
};

// The vector is created on the first call, so its use does not depend on the order in which static
// objects of different files are initialised. Entries stay sorted by ended, without duplicates;
// the binary search relies on it.
std::vector<AnimEndEntry>& anim_end_entries()
{
    static std::vector<AnimEndEntry> entries;
    return entries;
}

// Returns a pointer into the vector, valid only until the next build, or null when no row matches.
const AnimEndEntry* anim_end_find(double sprite)
{
    const std::vector<AnimEndEntry>& entries = anim_end_entries();
    // The bounds admit exactly the values whose truncation fits in int32_t; casting others is
    // undefined behaviour. Written as a negated test, it also turns away NaN, for which the
    // comparisons are false.
    if (!(sprite > -2147483649.0 && sprite < 2147483648.0)) return nullptr;
    // Value equality: only a whole sprite value can match a row.
    const auto key = static_cast<int32_t>(sprite);
    if (key != sprite) return nullptr;
    auto at = std::lower_bound(entries.begin(), entries.end(), key,
                               [](const AnimEndEntry& e, int32_t k) { return e.ended < k; });
    // lower_bound gives the first entry not below key, which may be the end or a larger sprite, so
    // both are ruled out before the entry is used.
    return at != entries.end() && at->ended == key ? &*at : nullptr;
}

void anim_end_finale()
{
    gml::value_set_real(variable_of(ToIndex(ObjectId::objGameController), VariableId::screen_flash), 1.0);
    with_object(ObjectId::object_1072, [](GMLInstance* piece) { gml::instance_destroy(piece); });
    create(0.0, 0.0, ObjectId::objRedBackdrop);
}

}  // namespace

void player_anim_end_table_build()
{
    std::vector<AnimEndEntry>& entries = anim_end_entries();
    // Without this a rebuild would keep the old entries, since a sprite already present is skipped
    // below.
    entries.clear();
    for (const AnimEndRow& row : kAnimEndRows) {
        int32_t ended = 0;
        int32_t next = 0;
        // A row whose sprite the data lacks would stand for sprite 0 (or
        // send a character to it): it is left out.
        if (!bound_sprite(row.ended, ended) || !bound_sprite(row.next, next)) continue;
        // The rows ascend by constant, but bound indexes need not, so each entry is placed by its
        // bound value rather than appended.
        auto at = std::lower_bound(entries.begin(), entries.end(), ended,
                                   [](const AnimEndEntry& e, int32_t k) { return e.ended < k; });
        // Two constants bound to one sprite: the first row holds, as the
        // script's tests in their order would.
        if (at != entries.end() && at->ended == ended) continue;
        entries.insert(at, {ended, next, row.flips, row.ended == kFinaleSprite});
    }
}

gml::GMLValue* player_anim_end_next_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // Looked up once, before the sprite is overwritten, so the rest sprite is not itself looked up
    // in the same call.
    const AnimEndEntry* entry = anim_end_find(get(self, Builtin::sprite_index));
    if (entry != nullptr) {
        set(self, Builtin::sprite_index, entry->next);
        set(self, Builtin::image_speed, 0.0);
        // A sign of 1 becomes -1, and the next flagged end turns it back to 1.
        if (entry->flips) set(self, VariableId::mirror_sign, -get(self, VariableId::mirror_sign));
        if (entry->finale) anim_end_finale();
    }
    return gml::value_init_real(result, 0.0);
}
