/*
 * Handles contact with the player in a single handler: it gives up if a dead body exists, and
 * otherwise alerts the nearest enemies and then switches the trigger's sprite.
 */
#include "Software/Code/world/doors_props_walls/EnemyAlertTrigger.h"

#include "Software/Code/characters/attack_chain/NearestEnemiesAlert.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;

}  // namespace

void prop_player_contact(GMLInstance* self, GMLInstance* other)
{
    // One objDeadBody instance is enough to skip both the alert and the sprite change.
    if (exists(ObjectId::objDeadBody)) return;
    alert_nearest_enemies(self, other);
    // Contact can repeat every step, so the sprite is written only when it differs.
    if (get(self, Builtin::sprite_index) != ToIndex(SpriteId::sprite_3656))
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3656));
}
