/*
 * Turns fixed lists of sprite constants into sorted maps keyed by the sprite index each constant
 * is bound to, and answers script lookups from them. sprite_tables_build resolves the constants
 * through bound_sprite and fills one shared state; the sprite lookups truncate their argument and
 * search one map there. The build must therefore run after the constants are bound and before the
 * first lookup, since an unbuilt map answers as if no sprite were listed. The direction pairs are
 * computed in the same pass and read by index.
 */
#include "Software/Code/state/tables/SpriteTables.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Software/Code/base/ResourceConstants.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/Truncate.h"

namespace {

// Rows hold constants, not sprite indexes: the number a lookup must be given is what the constant
// was bound to at build time, which may differ from the number written here.
struct SpriteRow {
    int32_t sprite;  // the index of the sprite's resource constant
    int32_t value;
};

// The weapon kind of each weapon sprite (the mark of the kill-per-weapon
// achievement), kinds 0 to 32.
constexpr SpriteRow kWeaponKindRows[] = {
    {11, 0},    {16, 0},    {1735, 1},  {1736, 1},  {10, 2},    {2398, 2},  {2545, 2},  {2849, 2},  {2868, 2},
    {1406, 2},  {14, 2},    {15, 2},    {2408, 2},  {2409, 2},  {2546, 2},  {2006, 2},  {1416, 2},  {1417, 2},
    {2348, 3},  {2334, 3},  {2360, 3},  {2338, 3},  {3192, 4},  {3603, 4},  {3696, 4},  {2330, 4},  {2351, 4},
    {3609, 4},  {3702, 4},  {2332, 4},  {3193, 4},  {2362, 4},  {2352, 5},  {2336, 5},  {2363, 5},  {2340, 5},
    {9, 6},     {2396, 6},  {2542, 6},  {2014, 6},  {1780, 6},  {321, 6},   {1811, 6},  {1402, 6},  {1238, 6},
    {13, 6},    {2406, 6},  {2530, 6},  {2003, 6},  {1789, 6},  {315, 6},   {1817, 6},  {1412, 6},  {1246, 6},
    {3165, 7},  {3908, 7},  {3909, 7},  {3164, 7},  {2400, 8},  {2548, 8},  {1782, 8},  {2349, 8},  {323, 8},
    {1812, 8},  {1407, 8},  {1240, 8},  {2411, 8},  {2549, 8},  {1791, 8},  {2361, 8},  {340, 8},   {1818, 8},
    {1418, 8},  {1248, 8},  {2354, 9},  {2366, 9},  {3604, 10}, {3697, 10}, {3610, 10}, {3703, 10}, {1578, 11},
    {3605, 11}, {3693, 11}, {2357, 11}, {3361, 11}, {1575, 11}, {3611, 11}, {3705, 11}, {2369, 11}, {3362, 11},
    {3894, 12}, {3895, 12}, {1579, 13}, {1576, 13}, {2350, 14}, {2335, 14}, {2364, 14}, {2339, 14}, {2543, 15},
    {2329, 15}, {1781, 15}, {322, 15},  {1833, 15}, {1239, 15}, {2531, 15}, {2333, 15}, {1790, 15}, {316, 15},
    {1830, 15}, {1247, 15}, {2551, 16}, {2099, 16}, {1783, 16}, {2353, 16}, {324, 16},  {465, 16},  {1241, 16},
    {2535, 16}, {2466, 16}, {1792, 16}, {2365, 16}, {317, 16},  {1819, 16}, {1249, 16}, {3601, 17}, {3694, 17},
    {3607, 17}, {3700, 17}, {2397, 18}, {2544, 18}, {2015, 18}, {2347, 18}, {2851, 18}, {2865, 18}, {1405, 18},
    {2407, 18}, {2532, 18}, {2004, 18}, {2359, 18}, {1415, 18}, {3602, 19}, {3695, 19}, {3608, 19}, {3701, 19},
    {1404, 20}, {1414, 20}, {1584, 21}, {2046, 21}, {2402, 21}, {3719, 21}, {3698, 21}, {2552, 21}, {1784, 21},
    {2355, 21}, {325, 21},  {1742, 21}, {1738, 21}, {1832, 21}, {1409, 21}, {1242, 21}, {1340, 21}, {1585, 21},
    {2056, 21}, {2413, 21}, {3720, 21}, {3704, 21}, {2565, 21}, {1793, 21}, {2367, 21}, {337, 21},  {1831, 21},
    {1420, 21}, {1250, 21}, {535, 21},  {1107, 21}, {2403, 22}, {2539, 22}, {1785, 22}, {2356, 22}, {2852, 22},
    {2883, 22}, {1482, 22}, {2337, 22}, {2414, 22}, {2536, 22}, {1794, 22}, {2368, 22}, {1481, 22}, {2341, 22},
    {2405, 23}, {2540, 23}, {1787, 23}, {3229, 23}, {327, 23},  {1741, 23}, {1739, 23}, {1815, 23}, {1410, 23},
    {1244, 23}, {2416, 23}, {2537, 23}, {1795, 23}, {3230, 23}, {318, 23},  {1820, 23}, {1422, 23}, {1251, 23},
    {1773, 24}, {1408, 24}, {1419, 24}, {536, 25},  {538, 25},  {534, 26},  {537, 26},  {1092, 27}, {1093, 27},
    {2399, 28}, {2547, 28}, {3242, 28}, {2848, 28}, {2866, 28}, {1479, 28}, {2410, 28}, {2533, 28}, {3243, 28},
    {1480, 28}, {2401, 29}, {2550, 29}, {2850, 29}, {2867, 29}, {1478, 29}, {2412, 29}, {2534, 29}, {1477, 29},
    {1101, 29}, {1100, 29}, {1583, 30}, {2541, 30}, {1779, 30}, {320, 30},  {1740, 30}, {1737, 30}, {1810, 30},
    {1237, 30}, {1586, 30}, {2529, 30}, {1788, 30}, {314, 30},  {1816, 30}, {1245, 30}, {3856, 31}, {3857, 31},
    {3858, 32},
};

// Sprites whose animation plays at a fixed speed; two carry -1, which the
// caller resolves itself.
constexpr SpriteRow kFixedSpeedRows[] = {
    {3871, -1}, {3870, -1}, {16, 1},   {13, 1},   {1575, 1}, {1576, 1}, {126, 1},  {291, 1},  {298, 1},  {1807, 1},
    {1792, 1},  {1789, 1},  {1790, 1}, {1791, 1}, {3895, 1}, {2370, 1}, {2365, 1}, {2359, 1}, {2364, 1}, {2366, 1},
    {2369, 1},  {2361, 1},  {3164, 1}, {1835, 1}, {1819, 1}, {1817, 1}, {1830, 1}, {1818, 1}, {2881, 1}, {319, 1},
    {317, 1},   {315, 1},   {316, 1},  {340, 1},  {2853, 1}, {1736, 1}, {2013, 1}, {2003, 1}, {2004, 1}, {2333, 1},
    {2466, 1},  {2538, 1},  {2549, 1}, {2530, 1}, {2532, 1}, {2531, 1}, {2535, 1}, {2417, 1}, {2411, 1}, {2406, 1},
    {2407, 1},  {3909, 1},  {3612, 1}, {3610, 1}, {3608, 1}, {3611, 1}, {3607, 1}, {3706, 1}, {3703, 1}, {3701, 1},
    {3705, 1},  {3700, 1},  {1421, 1}, {1418, 1}, {1412, 1}, {1415, 1}, {1414, 1}, {1413, 1}, {1094, 1}, {1097, 1},
    {1096, 1},  {1099, 1},  {1098, 1}, {1095, 1}, {1257, 1}, {1249, 1}, {1246, 1}, {1247, 1}, {1248, 1}, {2339, 1},
    {3362, 1},  {3994, 1},  {1572, 1}, {27, 1},   {193, 1},  {197, 1},  {196, 1},  {194, 1},  {2187, 1}, {3970, 1},
    {1445, 1},  {1452, 1},  {1449, 1}, {1446, 1}, {2597, 1}, {3222, 1}, {3227, 1}, {2301, 1}, {2303, 1}, {2300, 1},
    {3285, 1},  {3631, 1},  {3582, 1}, {3584, 1}, {3585, 1}, {3683, 1}, {1121, 1}, {1164, 1}, {1560, 1}, {2688, 1},
};

// Sprites that have a paired sprite.
constexpr int32_t kPairedSprites[] = {
    2059, 2046, 3192, 3165, 2358, 2353, 2348, 2349, 2350, 2351, 2352, 2355, 2354, 2347, 2356, 2357, 3242, 3229, 12,
    11,   9,    1578, 1579, 1583, 1584, 10,   1786, 1783, 1781, 1782, 1780, 1779, 1785, 1787, 1784, 1929, 3894, 293,
    462,  1657, 465,  1833, 1812, 2865, 1811, 1810, 1815, 2868, 2866, 2867, 2883, 1832, 1773, 1837, 326,  324,  322,
    323,  2851, 321,  320,  327,  2849, 2848, 2850, 2852, 325,  1735, 423,  2758, 468,  1740, 1741, 1742, 2788, 2790,
    2022, 2553, 2548, 2545, 2014, 2015, 2329, 2099, 2543, 2551, 2542, 2544, 2552, 2539, 2540, 2550, 2547, 2541, 2330,
    2394, 2393, 2400, 2398, 2396, 2397, 2402, 2403, 2405, 2401, 2399, 2404, 3482, 3908, 3606, 3604, 3601, 3602, 3603,
    3719, 3605, 3699, 3697, 3694, 3695, 3696, 3698, 3693, 1549, 1401, 1407, 1406, 1402, 1405, 1408, 1409, 1482, 1404,
    1403, 1410, 1478, 1479, 3856, 3869, 3923, 1243, 1241, 1239, 1240, 1238, 1237, 1244, 1242, 2334, 2336, 2337, 2335,
    3361, 3995, 2242, 533,  535,  536,  1092, 1108, 1101, 534,  1105, 1103, 1106, 1104, 1102, 3872, 3083, 3094,
};

// Constants as in the rows above; membership is stored as 1, so the plain lists need no value
// column.
constexpr int32_t kEnemySpriteSet2[] = {
    192, 198, 199, 1552, 1559, 2297, 2304, 2302, 2305, 1456, 1450, 1451, 1447, 1448, 1120, 1162, 3583,
};

constexpr int32_t kEnemySpriteSet1[] = {
    4001, 4003, 4004, 4005, 4006, 4007, 4008, 4017, 4009, 4015, 4014, 4011, 4016, 4012, 4013, 4021, 4022, 4025,
    4023, 4026, 4027, 4024, 4020, 4019, 4028, 4029, 4030, 4031, 4032, 4033, 4034, 4035, 4036, 4038, 4039, 4037,
};

// Sizes the array, the build loop and the range test of direction_pair together. The angles depend
// on it too: the last step, 63, lies 63 * 0.71 = 44.73 degrees past the first.
constexpr int32_t kDirectionPairCount = 64;

// An ordered map of sprite keys: a key inserted again keeps its first entry.
class SpriteMap {
public:
    void Clear() { entries_.clear(); }
    // Finds the place by binary search and inserts there, so the vector stays sorted, which this
    // search and the one in Find rely on.
    void Insert(int32_t key, int32_t value)
    {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const std::pair<int32_t, int32_t>& e, int32_t k) { return e.first < k; });
        // Should two constants be bound to one sprite, row order decides. If 16 (kind 0) and 1735
        // (kind 1) were, the sprite would keep kind 0.
        if (at != entries_.end() && at->first == key) return;
        entries_.insert(at, {key, value});
    }
    // The caller picks absent so that it can be told from stored values, such as -1 for weapon
    // kinds, where 0 is a real kind.
    int32_t Find(int32_t key, int32_t absent) const
    {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const std::pair<int32_t, int32_t>& e, int32_t k) { return e.first < k; });
        return at != entries_.end() && at->first == key ? at->second : absent;
    }

private:
    // Sorted by first, without duplicates; only Insert adds to it.
    std::vector<std::pair<int32_t, int32_t>> entries_;
};

// Starts with empty maps and zero pairs, so before the build the weapon kind is -1 and the other
// lookups give 0.
struct SpriteTablesState {
    SpriteMap weaponKinds;
    SpriteMap fixedSpeeds;
    SpriteMap pairedSet;
    SpriteMap enemySet2;
    SpriteMap enemySet1;
    // The first index is the step, the second picks the angle 45 degrees below it (0) or above it
    // (1).
    double directionPairs[kDirectionPairCount][2] = {};
};

// Created on first use, so the build and the lookups share one state whatever the order of static
// initialisation.
SpriteTablesState& tables()
{
    static SpriteTablesState state;
    return state;
}

void fill(SpriteMap& map, std::span<const SpriteRow> rows)
{
    map.Clear();
    for (const SpriteRow& row : rows) {
        int32_t sprite = 0;
        if (bound_sprite(row.sprite, sprite)) map.Insert(sprite, row.value);
    }
}

// Each member gets the value 1, so Find with an absent value of 0 answers membership directly.
void fill(SpriteMap& set, std::span<const int32_t> sprites)
{
    set.Clear();
    for (int32_t constant : sprites) {
        int32_t sprite = 0;
        if (bound_sprite(constant, sprite)) set.Insert(sprite, 1);
    }
}

// Script numbers can carry a fraction; it is dropped before the search, so 11.7 finds the entry of
// sprite 11.
int32_t sprite_argument(const gml::GMLValue* sprite) { return gml::truncate_to_int32(gml::value_number(sprite)); }

gml::GMLValue* direction_pair(gml::GMLValue* result, const gml::GMLValue* index, int32_t which)
{
    const int32_t i = gml::truncate_to_int32(gml::value_number(index));
    // Tested after truncation: 63.9 still reads entry 63, while 64 gives 0.0. The test has to stay
    // ahead of the array access.
    if (i < 0 || i >= kDirectionPairCount) return gml::value_init_real(result, 0.0);
    return gml::value_init_real(result, tables().directionPairs[i][which]);
}

}  // namespace

// On false, sprite is left as the caller set it, so the return value must be checked before sprite
// is used.
bool bound_sprite(int32_t constant, int32_t& sprite)
{
    const gml::GMLValue* value = resource_constant(ResourceKind::Sprite, constant);
    // A null pointer and an undefined value both count as unbound and are ruled out before the
    // number is read.
    if (!value || gml::value_tag(value) == gml::ValueTag::Undefined) return false;
    sprite = gml::truncate_to_int32(gml::value_number(value));
    return true;
}

// Reads the bindings once; a constant bound differently later has no effect until the build runs
// again. Each fill clears its map first, so a repeated build leaves no old rows behind.
void sprite_tables_build()
{
    SpriteTablesState& state = tables();
    fill(state.weaponKinds, kWeaponKindRows);
    fill(state.fixedSpeeds, kFixedSpeedRows);
    fill(state.pairedSet, kPairedSprites);
    fill(state.enemySet2, kEnemySpriteSet2);
    fill(state.enemySet1, kEnemySpriteSet1);
    for (int32_t i = 0; i < kDirectionPairCount; ++i) {
        // lengthdir_y is minus the sine, as y grows downwards. For i = 0 the angles -45 and 45
        // give 0.7071 and -0.7071; for i = 63, -0.27 and 89.73 give about 0.0047 and -1. The two
        // angles lie 90 degrees apart, so the squares of a pair add up to 1.
        state.directionPairs[i][0] = gml::lengthdir_y(1.0, 0.71 * i - 45.0);
        state.directionPairs[i][1] = gml::lengthdir_y(1.0, 0.71 * i + 45.0);
    }
}

double sprite_kind_lookup(double sprite) { return tables().fixedSpeeds.Find(gml::truncate_to_int32(sprite), 0); }

gml::GMLValue* sprite_weapon_kind(gml::GMLValue* result, const gml::GMLValue* sprite)
{
    return gml::value_init_real(result, tables().weaponKinds.Find(sprite_argument(sprite), -1));
}

// A result of -1 means a listed sprite and 0 an unlisted one, so callers must not treat the two
// alike.
gml::GMLValue* sprite_kind_lookup(gml::GMLValue* result, const gml::GMLValue* sprite)
{
    return gml::value_init_real(result, tables().fixedSpeeds.Find(sprite_argument(sprite), 0));
}

// Tells only that the sprite is in the set, not which sprite it is paired with: the map holds 1
// for each member.
gml::GMLValue* sprite_in_pair_set(gml::GMLValue* result, const gml::GMLValue* sprite)
{
    return gml::value_init_real(result, tables().pairedSet.Find(sprite_argument(sprite), 0));
}

gml::GMLValue* enemy_sprite_in_set_1(gml::GMLValue* result, const gml::GMLValue* sprite)
{
    return gml::value_init_real(result, tables().enemySet1.Find(sprite_argument(sprite), 0));
}

gml::GMLValue* enemy_sprite_in_set_2(gml::GMLValue* result, const gml::GMLValue* sprite)
{
    return gml::value_init_real(result, tables().enemySet2.Find(sprite_argument(sprite), 0));
}

gml::GMLValue* direction_pair_first(gml::GMLValue* result, const gml::GMLValue* index)
{
    return direction_pair(result, index, 0);
}

// Index 0 gives -0.7071, against the 0.7071 that direction_pair_first gives for it.
gml::GMLValue* direction_pair_second(gml::GMLValue* result, const gml::GMLValue* index)
{
    return direction_pair(result, index, 1);
}
