/*
 * Resolves a throw in two stages: the sprite and object tables decide what is created and which
 * sprite the thrower takes, then the created pickup is set in flight. spawned_id carries the
 * result between the stages, so it is reset before the table walk and read again after it.
 */
#include "Software/Code/state/tables/WeaponThrowTable.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "Software/Code/state/tables/WeaponTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::weapons {

namespace {

constexpr double kThrowSpeed = 12.0;
constexpr double kThrowFriction = 0.15;
constexpr int32_t kThrowSound = 11;

}  // namespace

}  // namespace qwv2::weapons

void player_throw_weapon(gml::GMLInstance* thrower)
{
    using namespace gml::script;
    using namespace qwv2::weapons;
    using qwv2::catalogue::GlobalSlot;
    using qwv2::catalogue::VariableId;
    set(thrower, VariableId::spawned_id, kNothingCreated);
    const int32_t sprite = static_cast<int32_t>(get(thrower, Builtin::sprite_index));
    const ObjectEntry* unarmed = throw_object_entry(static_cast<int32_t>(get(thrower, Builtin::object_index)));
    const SpriteMatches matches = throw_matches(sprite);
    bool flaggedInUnarmedGroup = false;
    for (int32_t i = 0; i < matches.count; ++i) {
        const SpriteEntry& entry = *matches.entries[i];
        // An object entry in an earlier group ends the walk, since the thrower would by then show
        // its unarmed sprite: with the object entry in group 2, a sprite entry in group 3 is
        // skipped, while one in group 2 still applies.
        if (unarmed != nullptr && unarmed->group < entry.group) break;
        if (entry.flag) {
            set(thrower, VariableId::event_flag, 1.0);
            if (unarmed != nullptr && unarmed->group == entry.group) flaggedInUnarmedGroup = true;
            continue;
        }
        if (entry.clearsSilencer) set_global(GlobalSlot::silencer_kept, 0.0);
        set(thrower, VariableId::spawned_id, create(get(thrower, Builtin::x), get(thrower, Builtin::y), entry.first));
    }
    // Reached without a sprite match too, so a listed object goes unarmed even when nothing was
    // created.
    if (unarmed != nullptr && !(unarmed->skippedAfterFlag && flaggedInUnarmedGroup))
        set(thrower, Builtin::sprite_index, unarmed_sprite(*unarmed, get(thrower, VariableId::kill_count)));
    GMLInstance* weapon = instance_of(get(thrower, VariableId::spawned_id));
    // A throw that only set the flag ends here, with no sound and image_speed left as it was.
    if (get(thrower, VariableId::spawned_id) <= 0.0 || weapon == nullptr) return;
    play_sound(kThrowSound);
    set(weapon, VariableId::ammo, get(thrower, VariableId::ammo));
    set(weapon, Builtin::direction, get(thrower, VariableId::aim_direction));
    set(weapon, Builtin::speed, kThrowSpeed);
    qwv2::props::set_friction(weapon, kThrowFriction);
    set(thrower, Builtin::image_speed, 0.0);
}

gml::GMLValue* player_throw_weapon(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    player_throw_weapon(self);
    return gml::value_init_real(result, 0.0);
}
