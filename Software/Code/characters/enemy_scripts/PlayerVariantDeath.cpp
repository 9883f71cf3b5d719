#include "Software/Code/characters/enemy_scripts/PlayerVariantDeath.h"

#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/characters/enemy_scripts/TouchDeathBodies.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/kit/characters/CharacterLookup.h"
#include "Software/Code/kit/characters/DeathBodies.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::deaths;

// Only objPlayerWithUseKey's variant has a body of its own for death class
// 5, and it animates.
constexpr double kVariantRingDeathSpeed = 0.15;

// The body sprite of a variant's row: as the touch death's, except that
// death class 5 gives the cop's variant objDeadBody's own sprite.
double variant_body_sprite(const TouchDeathRow& row, double deathClass, double killTally)
{
    if (deathClass == 5.0 && row.character == ObjectId::objPlayableCop) return kOwnSprite;
    return touch_body_sprite(row, deathClass, killTally);
}

void variant_row(GMLInstance* self, const TouchDeathRow& row, double deathClass)
{
    if (spared_by_sprite(self, row)) return;
    GMLInstance* body =
        throw_touch_body(self, row, variant_body_sprite(row, deathClass, get(self, VariableId::kill_tally)));
    const bool ringDeath = deathClass == 5.0 && row.character == ObjectId::objPlayerWithUseKey;
    if (ringDeath) set(body, Builtin::image_speed, kVariantRingDeathSpeed);
    set(body, Builtin::image_index, random_frame(get(body, Builtin::sprite_index)));
    if (ringDeath) qwv2::enemy_writes::set_alarm(body, 1, 120.0);
    else qwv2::enemy_writes::set_alarm(body, 0, 6.0);
    set(body, Builtin::image_angle, get(body, Builtin::direction));
    if (!ringDeath) spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
    // The fox's mask is put on as soon as the piece is made, the other
    // sprites once it has been sent off.
    if (row.piece != PieceSprite::None) fling_touch_piece(self, row, row.piece == PieceSprite::FoxMask);
    gml::instance_destroy(self);
}

}  // namespace

void player_variant_killed_by_enemy(GMLInstance* self, GMLInstance* other, double character)
{
    const double deathClass = death_class_from_sprite(global_number(GlobalSlot::caller_sprite));
    set(self, VariableId::death_class, deathClass);
    achievement16_count(self, other);
    lay_victim_corpse(self, true);
    for (const TouchDeathRow& row : touch_death_rows())
        if (character == ToIndex(row.character) && row.character != ObjectId::objPlayableExtra)
            variant_row(self, row, deathClass);
    play_death_sounds(get(self, VariableId::death_class));
}

GMLValue* player_variant_killed_by_enemy(GMLValue* result, GMLInstance* self, GMLInstance* other,
                                         const GMLValue* character)
{
    player_variant_killed_by_enemy(self, other, gml::value_number(character));
    return gml::value_init_real(result, 0.0);
}
