/*
 * Sets up an unarmed fighter, decides in each step whether its behaviour script may run, and
 * returns it to its stance after a punch. The handlers share the sprite, animation and swing_side
 * variables with that script.
 */
#include "Software/Code/characters/enemies/UnarmedBrawler.h"

#include "Software/Code/characters/enemy_scripts/BrawlerStep.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kBrawlerFrameRate = 0.15;
constexpr double kBrawlerHealth = 2.0;
constexpr double kBrawlerPunch = 27;
constexpr double kBrawlerStance = 40;
constexpr double kBrawlerStanceFrame = 1.0;

}  // namespace

// What follows the shared creation, such as health 2 and ammo 0, holds whatever that part sets;
// the values before it hold only if it leaves them alone.
void brawler_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kBrawlerFrameRate);
    set(self, VariableId::player_seen, 0.0);
    set(self, VariableId::swing_side, 1.0);
    // The shared part of the unarmed fighters' creation.
    enemy_create_minimal(self);
    set(self, VariableId::knock_direction, 0.0);
    set(self, VariableId::health, kBrawlerHealth);
    set(self, VariableId::ammo, 0.0);
    set(self, VariableId::home_x, get(self, Builtin::x));
    set(self, VariableId::home_y, get(self, Builtin::y));
}

void brawler_step_gate(GMLInstance* self, GMLInstance* other)
{
    // brawler_step is thus entered only when a player instance exists.
    if (exists(ObjectId::objDeadBody) || !exists(ObjectId::objPlayerParent)) return;
    brawler_step(self, other);
}

void brawler_animation_end(GMLInstance* self, GMLInstance*)
{
    // Other sprites keep looping, since only the punch is stopped here.
    if (get(self, Builtin::sprite_index) != kBrawlerPunch) return;
    set(self, VariableId::swing_side, -get(self, VariableId::swing_side));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, kBrawlerStanceFrame);
    set(self, Builtin::sprite_index, kBrawlerStance);
}
