/*
 * Throws one fragment out of an enemy's back: it is created on the enemy, aimed backwards and only
 * then moved out along that line. The sprite lookup stands apart and may come back empty, in which
 * case the created sprite stays.
 */
#include "Software/Code/characters/enemy_scripts/FragmentBehind.h"

#include "Software/Code/kit/gore/VictimFragment.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kFragmentBehind = 22.0;
constexpr double kFragmentSpeed = 2.5;

}  // namespace

// The table answers 0 for a kind it does not know; this turns that into -1, which the caller tests
// for.
double fragment_sprite_of(int32_t victim)
{
    const int32_t sprite = qwv2::results::victim_fragment_sprite(victim);
    return sprite != 0 ? sprite : -1.0;
}

void spawn_fragment_behind(GMLInstance* self, int32_t victim)
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objFlungFragment);
    set(self, VariableId::new_fragment, id);
    GMLInstance* fragment = instance_of(id);
    if (fragment == nullptr) return;
    // An enemy at x 100 with direction 0 gives a back of -180, so the fragment ends at x 78 and
    // flies on to the left.
    const double back = get(self, Builtin::direction) - 180.0;
    set(fragment, Builtin::direction, back);
    set(fragment, Builtin::speed, kFragmentSpeed);
    set(fragment, Builtin::image_angle, gml::random_real(360.0));
    const double sprite = fragment_sprite_of(victim);
    if (sprite >= 0.0) set(fragment, Builtin::sprite_index, sprite);
    set(fragment, Builtin::x, get(fragment, Builtin::x) + gml::lengthdir_x(kFragmentBehind, back));
    set(fragment, Builtin::y, get(fragment, Builtin::y) + gml::lengthdir_y(kFragmentBehind, back));
}
