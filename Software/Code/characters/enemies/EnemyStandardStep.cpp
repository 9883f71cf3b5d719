/*
 * Looks up an enemy's object in a table of gun or melee kinds and runs the behaviour script its
 * row names. Both handlers make the standard moves before any test, so an object without a row
 * still turns at the edges and bounces. The row's variant can then hold the script back: the guard
 * variants ask guard_mode_holds, and Frozen uses frozen in place of the usual player check. The
 * melee handler finishes by setting the animation from the speeds the script left.
 */
#include "Software/Code/characters/enemies/EnemyStandardStep.h"
#include "Software/Code/characters/enemies/KindRowLookup.h"

#include <algorithm>
#include <iterator>

#include "Software/Code/characters/enemies/EnemyStepBlocks.h"
#include "Software/Code/characters/enemies/KindRows.h"
#include "Software/Code/characters/enemy_scripts/MeleeStepScripts.h"
#include "Software/Code/characters/enemy_scripts/GunStepScripts.h"
#include "Software/Code/characters/enemy_scripts/WallTurn.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::enemies;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// What a kind does in place of the plain behaviour call.
enum class Variant { None, GuardSkips, GuardPatrols, Frozen };

// One kind's script and the exception that applies to it. enemy_gun_step acts on GuardSkips alone,
// so another variant in kGunRows would run the script as if it were None.
struct StepRow {
    ObjectId object;
    void (*script)(GMLInstance*, GMLInstance*);
    Variant variant;
};

using enum qwv2::catalogue::ObjectId;

constexpr StepRow kGunRows[] = {
    {objCartelGunRandom, enemy_step_gun_b, Variant::None},
    {objGangGunRandom, enemy_step_gun_b, Variant::None},
    {objMafiaGunRandom, enemy_step_gun_b, Variant::None},
    {objPoliceGunRandom, enemy_step_gun_b, Variant::None},
    {objUnlistedGunRandom, enemy_step_gun_b, Variant::None},
    {objTrooperGunRandom, enemy_step_gun_b, Variant::None},
    {objCartelGunStatic, enemy_step_gun_pathing, Variant::None},
    {objGangGunStatic, enemy_step_gun_pathing, Variant::None},
    {objMafiaGunStatic, enemy_step_gun_pathing, Variant::None},
    {objPoliceGunStatic, enemy_step_gun_pathing, Variant::None},
    {objUnlistedGunStatic, enemy_step_gun_pathing, Variant::None},
    {objTrooperGunStatic, enemy_step_gun_pathing, Variant::None},
    {objGuardGunRandom, enemy_step_gun_b, Variant::GuardSkips},
    {objGuardGunStatic, enemy_step_gun_pathing, Variant::GuardSkips},
};

constexpr StepRow kMeleeRows[] = {
    {objCartelMeleePatrol, enemy_step_melee_a, Variant::None},
    {objGangMeleePatrol, enemy_step_melee_a, Variant::None},
    {objMafiaMeleePatrol, enemy_step_melee_a, Variant::None},
    {objPoliceMeleePatrol, enemy_step_melee_a, Variant::None},
    {objUnlistedMeleePatrol, enemy_step_melee_a, Variant::None},
    {objCartelMeleeRandom, enemy_step_melee_b, Variant::None},
    {objGangMeleeRandom, enemy_step_melee_b, Variant::None},
    {objPoliceMeleeRandom, enemy_step_melee_b, Variant::None},
    {objUnlistedMeleeRandom, enemy_step_melee_b, Variant::None},
    {objUnlistedMeleeRandomTwin, enemy_step_melee_b, Variant::None},
    {objTrooperMeleeRandom, enemy_step_melee_b, Variant::None},
    {objSoloMeleeRandom, enemy_step_melee_b, Variant::None},
    {objMafiaMeleeRandom, enemy_step_melee_b, Variant::Frozen},
    {objGuardMeleePatrol, enemy_step_melee_a, Variant::GuardPatrols},
    {objGuardMeleeRandom, enemy_step_melee_b, Variant::GuardSkips},
};

// The freeze of the MAFIA random melee kind; true when it stands frozen.
bool frozen(GMLInstance* self)
{
    // A missing player also counts as frozen, so this stands in for player_or_calm_stop.
    const bool actor = exists(ObjectId::objSceneCameraActor);
    if (!exists(ObjectId::objPlayerParent) || actor) {
        // Saves only while alert_state is not 0. The first frozen step stores, say, state 2 and
        // speed 3 and then clears both; the second finds state 0 and so does not overwrite the
        // saved pair with zeros.
        if (actor && get(self, VariableId::alert_state) != 0.0) {
            set(self, VariableId::saved_state, get(self, VariableId::alert_state));
            set(self, VariableId::saved_speed, get(self, Builtin::speed));
        }
        set(self, VariableId::alert_state, 0.0);
        set(self, Builtin::speed, 0.0);
        return true;
    }
    // A saved_state other than 0 marks a pair waiting to be restored. Clearing it makes the
    // restore happen once, so later steps keep the speed the script sets.
    if (get(self, VariableId::saved_state) != 0.0) {
        set(self, VariableId::alert_state, get(self, VariableId::saved_state));
        set(self, Builtin::speed, get(self, VariableId::saved_speed));
        set(self, VariableId::saved_state, 0.0);
        set(self, VariableId::saved_speed, 0.0);
    }
    return false;
}

}  // namespace

void enemy_gun_step(GMLInstance* self, GMLInstance* other)
{
    const StepRow* row = kind_row(kGunRows, self);
    standard_moves(self, true);
    // The calm stop is tested first, so with no player even an object without a row is stopped.
    if (!player_or_calm_stop(self) || row == nullptr) return;
    if (row->variant == Variant::GuardSkips && guard_mode_holds(qwv2::catalogue::ToIndex(ObjectId::objPlayerParent)))
        return;
    row->script(self, other);
}

void enemy_melee_step(GMLInstance* self, GMLInstance* other)
{
    const StepRow* row = kind_row(kMeleeRows, self);
    // Off a path, a leftover path_speed would be added to speed in the sum below and animate the
    // enemy too fast.
    if (!standard_moves(self, true)) set(self, Builtin::path_speed, 0.0);
    if (row == nullptr) return;
    if (row->variant == Variant::Frozen) {
        if (frozen(self)) return;
    } else if (!player_or_calm_stop(self)) {
        return;
    }
    // Guards held by the mode return before melee_animation as well, so image_speed stays as the
    // moves or the wall turn left it. The mode is read from the mode character itself, whereas
    // enemy_gun_step reads it from the player parent.
    if (row->variant != Variant::None && row->variant != Variant::Frozen &&
        guard_mode_holds(qwv2::catalogue::ToIndex(ObjectId::objPlayerModeCharacter))) {
        if (row->variant == Variant::GuardPatrols) enemy_wall_turn(self);
        return;
    }
    row->script(self, other);
    melee_animation(self, get(self, Builtin::speed) + get(self, Builtin::path_speed));
}

namespace qwv2::enemies {

namespace {
template <size_t N>
bool has_row(const StepRow (&rows)[N], catalogue::ObjectId kind)
{
    return std::any_of(std::begin(rows), std::end(rows), [&](const StepRow& row) { return row.object == kind; });
}
}  // namespace

// These two answer from the same tables the steps use, so a kind added to a table is reported here
// without further change.
bool has_gun_step_row(catalogue::ObjectId kind) { return has_row(kGunRows, kind); }
bool has_melee_step_row(catalogue::ObjectId kind) { return has_row(kMeleeRows, kind); }

}  // namespace qwv2::enemies
