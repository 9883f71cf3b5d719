/*
 * Sets up a new enemy from one constant table keyed by object kind, and answers lookups on the
 * same table. enemy_create finds the instance's row, runs the row's script, may replace the sprite
 * with a random weapon variant, and then fills in ammunition and a few kind-specific variables.
 * The order carries meaning: the sprite test sees what the script left behind, and the ammunition
 * step sees the sprite finally chosen. The functions at the end take a kind instead of an instance
 * and write nothing.
 */
#include "Software/Code/characters/enemies/EnemyCreation.h"
#include "Software/Code/characters/enemies/KindRowLookup.h"

#include <span>

#include <cstdint>

#include "Software/Code/characters/enemies/KindRows.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Writes a kind makes of its own around its create script.
enum class Extra { None, Fat, TrooperFat, Frozen, Home };

// The weapon choice: made when the sprite is `tested` (always when
// kAlways, never when kKeep).
constexpr double kAlways = -1.0;
// Both markers are negative, so neither can equal a sprite index listed in the table. Rows marked
// kKeep have a count of 0 and must not reach choose_weapon.
constexpr double kKeep = -2.0;

struct CreateRow {
    ObjectId object;
    void (*script)(GMLInstance*);
    // Compared with sprite_index after the script has run. A real sprite index here is also one of
    // the row's choices, so the random pick can land on the sprite the enemy already had.
    double tested;
    // Entries past `count` are zero-filled: {73, 66, 67} leaves a fourth entry of 0. As 0 could
    // pass for a sprite index, `count` must match the number listed.
    int32_t choices[4];
    int32_t count;
    bool ammo;
    Extra extra;
};

using enum qwv2::catalogue::ObjectId;

// Kinds with equal choices may test different sprites: objGangGunPatrol rerolls from 201,
// objGangGunStatic from 208. An instance carrying another weapon sprite keeps it.
constexpr CreateRow kCreateRows[] = {
    {objMafiaGunPatrol, enemy_create_gun_a, 70, {70, 69, 68, 1500}, 4, true, Extra::None},
    {objMafiaGunRandom, enemy_create_random_timer, 70, {70, 69, 68, 1500}, 4, true, Extra::None},
    {objMafiaGunStatic, enemy_create_pathing, 70, {70, 69, 68, 1500}, 4, true, Extra::None},
    {objMafiaMeleePatrol, enemy_create_melee_a, 66, {73, 66, 67}, 3, false, Extra::None},
    {objMafiaMeleeRandom, enemy_create_random_timer, 66, {73, 66, 67}, 3, false, Extra::Frozen},
    {objGangGunPatrol, enemy_create_gun_a, 201, {208, 206, 201}, 3, true, Extra::None},
    {objGangGunRandom, enemy_create_random_timer, 201, {208, 206, 201}, 3, true, Extra::None},
    {objGangGunStatic, enemy_create_pathing, 208, {208, 206, 201}, 3, true, Extra::None},
    {objGangMeleePatrol, enemy_create_melee_a, kAlways, {204, 203, 205, 202}, 4, false, Extra::None},
    {objGangMeleeRandom, enemy_create_random_timer, kAlways, {204, 203, 205, 202}, 4, false, Extra::None},
    {objCartelGunPatrol, enemy_create_gun_a, 2291, {2291, 2293, 2288, 2294}, 4, true, Extra::None},
    {objCartelGunRandom, enemy_create_random_timer, 2291, {2291, 2293, 2288, 2294}, 4, true, Extra::None},
    {objCartelGunStatic, enemy_create_pathing, 2291, {2291, 2288, 2293, 2294}, 4, true, Extra::None},
    {objCartelMeleePatrol, enemy_create_melee_a, 2290, {2289, 2290, 2292}, 3, false, Extra::None},
    {objGuardMeleePatrol, enemy_create_melee_a, 2290, {2289, 2290, 2292}, 3, false, Extra::None},
    {objCartelMeleeRandom, enemy_create_random_timer_b, 2292, {2289, 2290, 2292}, 3, false, Extra::None},
    {objPoliceGunPatrol, enemy_create_gun_a, kAlways, {1551, 1558}, 2, true, Extra::None},
    {objPoliceGunRandom, enemy_create_random_timer, kAlways, {1551, 1558}, 2, true, Extra::None},
    {objPoliceGunStatic, enemy_create_pathing, kAlways, {1551, 1558}, 2, true, Extra::None},
    {objPoliceMeleePatrol, enemy_create_melee_a, kKeep, {}, 0, false, Extra::None},
    {objPoliceMeleeRandom, enemy_create_random_timer, kKeep, {}, 0, false, Extra::None},
    {objGuardMeleeRandom, enemy_create_random_timer, kKeep, {}, 0, false, Extra::None},
    {objTrooperMeleeRandom, enemy_create_random_timer, kKeep, {}, 0, false, Extra::None},
    {objSoloMeleeRandom, enemy_create_random_timer, kKeep, {}, 0, false, Extra::None},
    {objTrooperGunPatrol, enemy_create_gun_a, kKeep, {}, 0, true, Extra::None},
    {objTrooperGunRandom, enemy_create_random_timer, kAlways, {1117}, 1, true, Extra::None},
    {objTrooperGunStatic, enemy_create_pathing, kKeep, {}, 0, true, Extra::None},
    {objGuardGunPatrol, enemy_create_gun_a, 2679, {2679, 2680}, 2, true, Extra::None},
    {objGuardGunRandom, enemy_create_random_timer, 2679, {2679, 2680}, 2, true, Extra::None},
    {objGuardGunStatic, enemy_create_pathing, 2679, {2679, 2680}, 2, true, Extra::None},
    {objUnlistedMeleePatrol, enemy_create_melee_a, 3578, {3577, 3575, 3578, 3632}, 4, false, Extra::None},
    {objUnlistedMeleeRandom, enemy_create_random_timer_b, 3575, {3577, 3575, 3578, 3632}, 4, false, Extra::None},
    {objUnlistedMeleeRandomTwin, enemy_create_random_timer_b, 3575, {3577, 3575, 3578, 3632}, 4, false, Extra::None},
    {objUnlistedGunPatrol, enemy_create_gun_a, 3576, {3576, 3674}, 2, true, Extra::None},
    {objUnlistedGunRandom, enemy_create_random_timer, 3576, {3576, 3674}, 2, true, Extra::None},
    {objUnlistedGunStatic, enemy_create_pathing, 3576, {3576, 3674}, 2, true, Extra::None},
    {objTrooperFatAlt, enemy_create_tough, kKeep, {}, 0, true, Extra::Fat},
    {objPoliceFat, enemy_create_tough, kKeep, {}, 0, true, Extra::Fat},
    {objGangFat, enemy_create_tough, kKeep, {}, 0, true, Extra::Fat},
    {objMafiaFat, enemy_create_tough, kKeep, {}, 0, true, Extra::Fat},
    {objFatAlt, enemy_create_tough, kKeep, {}, 0, true, Extra::Fat},
    {objTrooperFat, enemy_create_countdown, kKeep, {}, 0, true, Extra::TrooperFat},
    {objBulletproofMelee, enemy_create_still, kKeep, {}, 0, false, Extra::Home},
    {objBulletproofMeleeAlt, enemy_create_still, kKeep, {}, 0, false, Extra::Home},
    {objBulletproofStatic, enemy_create_still, kKeep, {}, 0, true, Extra::None},
};

// choose over the row's sprites, each with the same chance.
double choose_weapon(const CreateRow& row)
{
    // The pointers below refer to these values, so the array has to live until choose_core
    // returns. All four are built, but just the first `count` are passed on.
    Value choices[4] = {row.choices[0], row.choices[1], row.choices[2], row.choices[3]};
    const GMLValue* arguments[4] = {choices[0].get(), choices[1].get(), choices[2].get(), choices[3].get()};
    return gml::value_number(gml::choose_core(arguments, row.count));
}

}  // namespace

// A kind without a row leaves the instance untouched.
void enemy_create(GMLInstance* self, GMLInstance*)
{
    const CreateRow* row = qwv2::enemies::kind_row(kCreateRows, self);
    if (row == nullptr) return;
    // Written ahead of the script, so the script runs with both variables already at 0 and its own
    // writes to them would win.
    if (row->extra == Extra::Frozen) {
        set(self, VariableId::saved_state, 0.0);
        set(self, VariableId::saved_speed, 0.0);
    }
    row->script(self);
    // kKeep is ruled out first, then kAlways skips the comparison. For objMafiaGunPatrol, sprite
    // 70 becomes one of 70, 69, 68 or 1500, while sprite 69 stays 69.
    if (row->tested != kKeep && (row->tested == kAlways || get(self, Builtin::sprite_index) == row->tested))
        set(self, Builtin::sprite_index, choose_weapon(*row));
    // Has to follow the weapon choice; run earlier, it would work from the sprite that was just
    // replaced.
    if (row->ammo) enemy_ammo_by_sprite(self);
    // Comes after the script so that 5 replaces any health the script set.
    if (row->extra == Extra::Fat || row->extra == Extra::TrooperFat) set(self, VariableId::health, 5.0);
    // The home point the least form of the bulletproof melee kinds' behaviour
    // (the chasers' step) walks back to.
    if (row->extra == Extra::Home) {
        set(self, VariableId::home_x, get(self, Builtin::x));
        set(self, VariableId::home_y, get(self, Builtin::y));
    }
    // TrooperFat shares the health above but gets neither of these writes.
    if (row->extra == Extra::Fat) {
        set(self, VariableId::bleed_timer, 100.0);
        set(self, VariableId::blasted, 0.0);
    }
}

namespace qwv2::enemies {

namespace {
// Linear scan by exact kind, giving null when there is no match. The pointer refers to the
// constant table, so it stays valid for the whole run.
const CreateRow* create_row(catalogue::ObjectId kind)
{
    for (const CreateRow& row : kCreateRows)
        if (row.object == kind) return &row;
    return nullptr;
}
}  // namespace

bool has_create_row(catalogue::ObjectId kind) { return create_row(kind) != nullptr; }

// The span views the table itself and owns nothing. It is empty both for a kind without a row and
// for one that keeps its sprite; has_create_row tells the two apart.
std::span<const int32_t> create_weapon_choices(catalogue::ObjectId kind)
{
    const CreateRow* row = create_row(kind);
    if (row == nullptr || row->tested == kKeep) return {};
    // Cut to `count`, which keeps the zero filler out of the caller's sight.
    return std::span(row->choices, static_cast<size_t>(row->count));
}

}  // namespace qwv2::enemies
