/*
 * Turns a placed weapon into the player's own when the press finds a player in reach, passing on
 * the rounds stored on the instance.
 */
#include "Software/Code/world/interaction_points/TakeableWeapon.h"

#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kWeaponReach = 48;
constexpr double kWeaponRounds = 2;

}  // namespace

void takeable_weapon_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::ammo, kWeaponRounds);
}

void takeable_weapon_press(gml::GMLInstance* self, gml::GMLInstance*)
{
    // With no player within 48, the weapon stays where it is and can be tried again.
    gml::GMLInstance* player = qwv2::characters::player_within(self, kWeaponReach);
    if (player == nullptr) return;
    player_take_weapon(self, static_cast<int32_t>(get(player, Builtin::object_index)),
                       ToIndex(ObjectId::objTakeableWeapon), get(self, VariableId::ammo));
    // Kept last, because the call above still uses this instance and its ammo.
    gml::instance_destroy(self);
}
