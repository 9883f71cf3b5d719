/*
 * Looks up sprites in a table that is filled at compile time from a short pair list, so a lookup
 * is one bounds check and one read. Both public routes go through entry_of and differ in what they
 * do without a plain answer: counterpart_of returns -1, while sprite_counterpart falls back on the
 * caller's sprite or ammo.
 */
#include "Software/Code/kit/characters/SpriteCounterpart.h"

#include <array>
#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

struct Pair {
    int16_t sprite, counterpart;
};

// The pairs in the order the scripts list them; the keys are distinct.
constexpr Pair kPairs[] = {
    {40, 27},     {202, 193},   {205, 197},   {204, 196},   {203, 194},   {201, 192},   {208, 198},   {206, 199},
    {195, 197},   {211, 196},   {2194, 2187}, {3973, 3970}, {67, 1445},   {74, 1452},   {66, 1446},   {73, 1449},
    {69, 1451},   {70, 1450},   {75, 1456},   {68, 0},      {2596, 2597}, {3224, 3223}, {3219, 3222}, {3217, 3221},
    {3226, 3227}, {2290, 2301}, {2292, 2303}, {2288, 2297}, {2289, 2300}, {2293, 2304}, {2291, 2302}, {2294, 2305},
    {3287, 3285}, {1118, 1121}, {1163, 1164}, {1161, 1162}, {1553, 1560}, {1570, 1572}, {2681, 2688}, {3578, 3585},
    {3577, 3584}, {3575, 3582}, {3632, 3631}, {3576, 3583}, {3680, 3683},
};

// Zero is a marker in the table, not a sprite. A new pair whose real counterpart is sprite 0 would
// be reported as -1 by counterpart_of, so it would need a different marker.
constexpr int16_t kByAmmo = 0;  // sprite 68: the answer depends on the caller's ammo
constexpr int16_t kAmmoKey = 68;
constexpr double kPairedAmmo = 2.0;
constexpr double kAtPairedAmmo = 1447;
constexpr double kOtherwise = 1448;

// Every key must lie below this size. A larger one would index past the array during constant
// evaluation and fail the build.
constexpr int32_t kTableSize = 4096;

// Sprite index to counterpart, -1 for no key.
constexpr std::array<int16_t, kTableSize> kBySprite = [] {
    std::array<int16_t, kTableSize> table{};
    // The array starts out as zeros, which would read as the ammo marker, so every entry is set to
    // -1 before the pairs go in.
    for (int16_t& entry : table) entry = -1;
    for (const Pair& pair : kPairs) table[static_cast<size_t>(pair.sprite)] = pair.counterpart;
    return table;
}();

static_assert(sizeof kPairs / sizeof kPairs[0] == 45, "45 pairs");

int16_t entry_of(double sprite)
{
    // The negated range test also turns away NaN, which fails every comparison. A fraction such as
    // 40.5 is no key and is not cut down to 40.
    if (!(sprite >= 0.0 && sprite < kTableSize) || std::floor(sprite) != sprite) return -1;
    return kBySprite[static_cast<size_t>(sprite)];
}

}  // namespace

namespace qwv2::enemy_fire {

int32_t counterpart_of(double sprite)
{
    const int16_t entry = entry_of(sprite);
    return entry == kByAmmo ? -1 : entry;
}

}  // namespace qwv2::enemy_fire

double sprite_counterpart(GMLInstance* self, double sprite)
{
    const int16_t entry = entry_of(sprite);
    // Sprite 202 goes on and gives 193; sprite 41 has no pair and gives back what the caller shows
    // now.
    if (entry < 0) return get(self, Builtin::sprite_index);
    if (entry == kByAmmo && sprite == kAmmoKey)
        return get(self, VariableId::ammo) == kPairedAmmo ? kAtPairedAmmo : kOtherwise;
    return entry;
}

GMLValue* sprite_counterpart(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* sprite)
{
    const GMLValue* first = gml::value_scalar(sprite);
    // The tag is checked before the number is read, so a value that is not a real never reaches
    // the table.
    const bool number = gml::value_tag(first) == gml::ValueTag::Real;
    const double answer =
        number ? sprite_counterpart(self, gml::value_number(first)) : get(self, Builtin::sprite_index);
    return gml::value_init_real(result, answer);
}
