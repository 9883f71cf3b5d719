/*
 * Looks up a fragment sprite by victim kind and, if there is one, creates the fragment at the
 * caller, gives it its motion and then shifts it outward. The caller's last_created must already
 * hold the instance whose direction the fragment follows.
 */
#include "Software/Code/kit/gore/VictimFragment.h"

#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

struct VictimFragmentRow {
    ObjectId kind;
    int32_t sprite;
};
// In the order the kinds are compared; three kinds share sprite 3906.
constexpr VictimFragmentRow kVictimFragments[] = {
    {ObjectId::objEnemyPoliceParent, 3904},  {ObjectId::objEnemyGuardParent, 3905},
    {ObjectId::objEnemyTrooperParent, 3906}, {ObjectId::objPoliceFat, 1574},
    {ObjectId::objTrooperFatAlt, 3906},      {ObjectId::objTrooperFat, 3906},
    {ObjectId::objSetPieceWalker, 3907},     {ObjectId::objPlayableI, 483},
};

constexpr double kFragmentOffset = 22;
constexpr double kFragmentSpread = 20;
constexpr double kFragmentSpeed = 2.5;

}  // namespace

namespace qwv2::results {

// The kind must equal a row's object index exactly; descendants of a listed parent are not
// resolved here. 0 doubles as the "no fragment" answer, so no row may use sprite 0.
int32_t victim_fragment_sprite(double kind)
{
    for (const VictimFragmentRow& row : kVictimFragments)
        if (kind == ToIndex(row.kind)) return row.sprite;
    return 0;
}

}  // namespace qwv2::results

void spawn_victim_fragment(gml::GMLInstance* self, gml::GMLInstance*, double kind)
{
    if (self == nullptr) return;
    const int32_t sprite = qwv2::results::victim_fragment_sprite(kind);
    // Leaving here makes no instance and no random draw, and flung_fragment keeps its old value.
    if (sprite == 0) return;
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objFlungFragment);
    set(self, VariableId::flung_fragment, id);
    const double thrown = direction_of(get(self, VariableId::last_created));
    // Only the flight is scattered: for a thrown of 90 it lies between 80 and 100, while the 22
    // pixel shift below uses exactly 90.
    set_direction(id, thrown - kFragmentSpread / 2 + gml::random_real(kFragmentSpread));
    set_speed(id, kFragmentSpeed);
    set_image_angle(id, gml::random_real(360));
    GMLInstance* fragment = instance_of(id);
    if (fragment == nullptr) return;
    // If bound_sprite reports failure, the fragment gets sprite index 0 instead of the table's
    // constant.
    int32_t bound = 0;
    set(fragment, Builtin::sprite_index, bound_sprite(sprite, bound) ? bound : 0);
    set(fragment, Builtin::x, get(fragment, Builtin::x) + gml::lengthdir_x(kFragmentOffset, thrown));
    set(fragment, Builtin::y, get(fragment, Builtin::y) + gml::lengthdir_y(kFragmentOffset, thrown));
}
