/*
 * Notes the touching enemy's id and sprite in two globals, then calls the death script for each
 * player instance, with the player as self and the enemy as other.
 */
#include "Software/Code/enemy_scripts/PlayerTouchDeath.h"

#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

}  // namespace

void player_killed_by_enemy(GMLInstance*, GMLInstance*) {}

void kill_players_by_touch(GMLInstance* enemy)
{
    // Both globals are set ahead of the loop, so they already name this enemy when a player is
    // handled.
    set_global(GlobalSlot::caller_id, get(enemy, Builtin::id));
    set_global(GlobalSlot::caller_sprite, get(enemy, Builtin::sprite_index));
    with_object(ObjectId::objPlayerParent, [enemy](GMLInstance* player) { player_killed_by_enemy(player, enemy); });
}

GMLValue* player_killed_by_enemy(GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    player_killed_by_enemy(self, other);
    return gml::value_init_real(result, 0.0);
}
