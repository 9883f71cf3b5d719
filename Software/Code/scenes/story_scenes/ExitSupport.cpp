/*
 * Gives the exits of the story scenes thin wrappers: a forwarded enemy test, and additions to a
 * player's position or to an instance's variable.
 */
#include "Software/Code/scenes/story_scenes/ExitSupport.h"

#include "Software/Code/kit/characters/RoomClear.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

using namespace gml::script;
using namespace qwv2::catalogue;

bool no_enemies_left() { return characters::no_enemies_left(); }

void move_player(GMLInstance* player, double dx, double dy)
{
    // A zero amount skips the write altogether, so the setter does not run for an axis that does
    // not move.
    if (dx != 0.0) set(player, Builtin::x, get(player, Builtin::x) + dx);
    if (dy != 0.0) set(player, Builtin::y, get(player, Builtin::y) + dy);
}

void add_to(GMLInstance* instance, VariableId variable, double amount)
{
    gml::value_add_assign_real(slot(instance, variable), amount);
}

}  // namespace qwv2::story
