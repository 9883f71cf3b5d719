/*
 * Turns the sprite of a knocked-down body into a fling, either launched on the spot or left to the
 * caller. victim_fragment_kind walks a small table; some rows make it call fling_fragment itself,
 * the rest only hand back a faction for a separate forward call. The forward fling reads the angle
 * of self's spawned instance, so that field must be set first.
 */
#include "Software/Code/characters/player_behaviour/FlungFragments.h"

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/kit/gore/VictimFragment.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The two factions whose random fling has a sprite of its own.
constexpr int32_t kRandomFlingFactions[] = {935, 1535};

// A randomFling of 0 marks a row that launches nothing itself.
struct FragmentKind {
    int32_t bodySprite;
    double kind;
    int32_t randomFling;
};
constexpr FragmentKind kFragmentKinds[] = {
    {35, ToIndex(ObjectId::objEnemySoloParent), 0},
    {1555, ToIndex(ObjectId::objEnemyPoliceParent), 0},
    {2683, ToIndex(ObjectId::objEnemyGuardParent), 0},
    {1176, ToIndex(ObjectId::objEnemyTrooperParent), 0},
    {1556, qwv2::player::kNoFragment, ToIndex(ObjectId::objEnemyPoliceParent)},
    {2684, qwv2::player::kNoFragment, ToIndex(ObjectId::objEnemyGuardParent)},
};

constexpr double kFragmentSpeed = 2.5;
constexpr double kForwardStart = 22.0;

}  // namespace

namespace qwv2::player {

int32_t fragment_sprite_of(double faction) { return qwv2::results::victim_fragment_sprite(faction); }

double victim_fragment_kind(GMLInstance* self, double bodySprite)
{
    for (const FragmentKind& row : kFragmentKinds) {
        if (!is_bound_sprite(bodySprite, row.bodySprite)) continue;
        // The rows that fling here also carry kNoFragment, so the same body does not yield a
        // forward fragment too.
        if (row.randomFling != 0) fling_fragment(self, FragmentFling::Random, row.randomFling);
        return row.kind;
    }
    return kNoFragment;
}

void fling_fragment(GMLInstance* self, FragmentFling fling, double faction)
{
    const double angle =
        fling == FragmentFling::Forward ? get(instance_of(get(self, VariableId::spawned)), Builtin::image_angle) : 0.0;
    const double fragment = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objFlungFragment);
    set(self, VariableId::fragment, fragment);
    // With an angle of 90 the forward direction falls between 80 and 100.
    const double direction =
        fling == FragmentFling::Forward ? angle - 10.0 + gml::random_real(20.0) : gml::random_real(360.0);
    set_direction(fragment, direction);
    set_speed(fragment, kFragmentSpeed);
    set_image_angle(fragment, gml::random_real(360.0));
    GMLInstance* flung = instance_of(fragment);
    // Zero means no sprite was chosen, and the new object then keeps the one it was created with.
    int32_t sprite = 0;
    if (fling == FragmentFling::Forward) {
        sprite = fragment_sprite_of(faction);
    } else {
        for (int32_t kind : kRandomFlingFactions)
            if (faction == kind) sprite = fragment_sprite_of(kind);
    }
    if (sprite != 0 && flung != nullptr) set(flung, Builtin::sprite_index, as_number(bound_sprite_of(sprite)));
    // The offset follows the unjittered angle, so the start point lies exactly on the facing: at
    // angle 0, x grows by 22 and y stays.
    if (fling == FragmentFling::Forward && flung != nullptr) {
        set(flung, Builtin::x, get(flung, Builtin::x) + gml::lengthdir_x(kForwardStart, angle));
        set(flung, Builtin::y, get(flung, Builtin::y) + gml::lengthdir_y(kForwardStart, angle));
    }
}

}  // namespace qwv2::player
