/*
 * Turns the touch of a melee enemy into a player's death. kill_players_by_touch puts the killer's
 * id and sprite in globals, and player_killed_by_enemy derives the death class from that sprite,
 * so the globals must be set before it runs. Variants leave early through their own routine; other
 * characters are matched against the touch death rows, and touch_block builds the body, effects
 * and drops before it destroys the player.
 */
#include "Software/Code/characters/enemy_scripts/PlayerTouchDeath.h"

#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/characters/enemy_scripts/PlayerVariantDeath.h"
#include "Software/Code/characters/enemy_scripts/TouchDeathBodies.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/kit/gore/VictimFragment.h"
#include "Software/Code/kit/characters/CharacterLookup.h"
#include "Software/Code/kit/characters/DeathBodies.h"
#include "Software/Code/kit/gore/RingBurst.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::deaths;

// The ring burst lies this far ahead of the killer, turned to the side its
// image_yscale gives.
constexpr double kBurstReach = 16.0;
constexpr double kBurstTurn = 35.0;

// With the killer as self: the ring burst ahead of it.
void killer_ring_burst(GMLInstance* killer)
{
    // With an aim of 0 and image_yscale 1 the angle is 35, which puts the burst about 13 pixels
    // right of the killer and 9 above it; image_yscale -1 mirrors it to 9 below.
    const double a = get(killer, VariableId::enemy_aim_direction) + get(killer, Builtin::image_yscale) * kBurstTurn;
    set(killer, VariableId::burst_x, get(killer, Builtin::x) + gml::lengthdir_x(kBurstReach, a));
    set(killer, VariableId::burst_y, get(killer, Builtin::y) + gml::lengthdir_y(kBurstReach, a));
    ring_burst_at_mark(killer);
}

void touch_block(GMLInstance* self, const TouchDeathRow& row, double deathClass)
{
    // A spared character leaves before anything is created, so it gets no body, drops no items and
    // is not destroyed.
    if (spared_by_sprite(self, row)) return;
    GMLInstance* body =
        throw_touch_body(self, row, touch_body_sprite(row, deathClass, get(self, VariableId::kill_tally)));
    // Only death class 5 on these two characters takes the ring burst. Their body animates at 0.25
    // and gets alarm 1 at 120 steps instead of alarm 0 at 6, and the hit particles are left out.
    const bool ringBurst = deathClass == 5.0 && (row.character == ObjectId::objPlayerWithUseKey ||
                                                 row.character == ObjectId::objPlayableCop);
    if (ringBurst) {
        set(body, Builtin::image_speed, 0.25);
        // The killer is looked up again from its stored id; if no instance is found, the burst is
        // skipped and the death goes on.
        if (GMLInstance* killer = instance_of(global_number(GlobalSlot::caller_id))) killer_ring_burst(killer);
    }
    set(body, Builtin::image_index, random_frame(get(body, Builtin::sprite_index)));
    if (ringBurst) qwv2::enemy_writes::set_alarm(body, 1, 120.0);
    else qwv2::enemy_writes::set_alarm(body, 0, 6.0);
    set(body, Builtin::image_angle, get(body, Builtin::direction));
    if (row.character == ObjectId::objAmmoPlayable)
        spawn_victim_fragment(self, nullptr, ToIndex(ObjectId::objAmmoPlayable));
    spawn_items_for_sprite(self);
    if (!ringBurst) spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
    else if (row.character == ObjectId::objPlayableCop) set(self, VariableId::status_flag, 1.0);
    if (row.piece != PieceSprite::None) fling_touch_piece(self, row, true);
    // Destroying self comes last because the body, the drops, the particles and the flung piece
    // all take their data from it.
    gml::instance_destroy(self);
}

}  // namespace

void player_killed_by_enemy(GMLInstance* self, GMLInstance* other)
{
    const double deathClass = death_class_from_sprite(global_number(GlobalSlot::caller_sprite));
    set(self, VariableId::death_class, deathClass);
    const int32_t object = static_cast<int32_t>(get(self, Builtin::object_index));
    // This tests the direct parent only. A variant returns here, before the achievement count, the
    // row search and the death sounds below.
    if (object_parent(object) == ToIndex(ObjectId::objPlayerVariantParent)) {
        player_variant_killed_by_enemy(self, other, character_from_sprite_name(get(self, Builtin::sprite_index)));
        return;
    }
    achievement16_count(self, other);
    for (const TouchDeathRow& row : touch_death_rows())
        if (object == ToIndex(row.character)) touch_block(self, row, deathClass);
    play_death_sounds(get(self, VariableId::death_class));
}

void kill_players_by_touch(GMLInstance* enemy)
{
    set_global(GlobalSlot::caller_id, get(enemy, Builtin::id));
    set_global(GlobalSlot::caller_sprite, get(enemy, Builtin::sprite_index));
    // The globals are written once and hold for every player instance visited, so all of them get
    // the same death class.
    with_object(ObjectId::objPlayerParent, [enemy](GMLInstance* player) { player_killed_by_enemy(player, enemy); });
}

// The form with a result slot, for callers that expect a script value; it always yields 0.
GMLValue* player_killed_by_enemy(GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    player_killed_by_enemy(self, other);
    return gml::value_init_real(result, 0.0);
}
