/*
 * Drops the items that a holder's sprite stands for: creates what the matching sprite entries name
 * at the holder's position, records it on the holder, switches the holder to its unarmed sprite if
 * it has one, and flings the items off with the holder's ammo. The native at the end wraps the
 * plain function for scripts and gives 0.
 */
#include "Software/Code/state/tables/WeaponDropTable.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/tables/WeaponTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::weapons {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::VariableId;

constexpr double kDropSpeed = 2.5;
// Friction is taken from the speed each step, so 2.5 lasts about 25 steps at 0.1 and 10 steps at
// 0.25; the second item stops sooner.
constexpr double kDropFirstFriction = 0.1;
constexpr double kDropSecondFriction = 0.25;

// An item that was not created, or no longer exists, is passed over here, so the caller needs no
// test of its own.
void fling_dropped(double item, double ammo, double friction)
{
    GMLInstance* dropped = instance_of(item);
    if (item <= 0.0 || dropped == nullptr) return;
    set(dropped, VariableId::ammo, ammo);
    set(dropped, Builtin::direction, gml::random_real(360.0));
    set(dropped, Builtin::image_angle, gml::random_real(360.0));
    set(dropped, Builtin::speed, kDropSpeed);
    props::set_friction(dropped, friction);
}

}  // namespace

}  // namespace qwv2::weapons

void spawn_items_for_sprite(gml::GMLInstance* holder)
{
    using namespace qwv2::weapons;
    set(holder, VariableId::item, kNothingCreated);
    set(holder, VariableId::item2, kNothingCreated);
    // Read before the unarmed sprite replaces it below, since the matches depend on the sprite
    // held on entry.
    const int32_t sprite = static_cast<int32_t>(get(holder, Builtin::sprite_index));
    const ObjectEntry* unarmed = drop_object_entry(static_cast<int32_t>(get(holder, Builtin::object_index)));
    const SpriteMatches matches = drop_matches(sprite);
    const double x = get(holder, Builtin::x);
    const double y = get(holder, Builtin::y);
    // The break counts on entries coming in ascending group order. Each match overwrites item, so
    // the fling below acts on the last one created.
    for (int32_t i = 0; i < matches.count; ++i) {
        const SpriteEntry& entry = *matches.entries[i];
        // The holder's object entry, walked before this group, has given it
        // an unarmed sprite that no sprite entry tests.
        if (unarmed != nullptr && unarmed->group < entry.group) break;
        if (entry.clearsSilencer) set_global(GlobalSlot::silencer_kept, 0.0);
        set(holder, VariableId::item, create(x, y, entry.first));
        if (entry.second != kNoWeaponKind) set(holder, VariableId::item2, create(x, y, entry.second));
    }
    if (unarmed != nullptr)
        set(holder, Builtin::sprite_index, unarmed_sprite(*unarmed, get(holder, VariableId::kill_count)));
    const double ammo = get(holder, VariableId::ammo);
    fling_dropped(get(holder, VariableId::item), ammo, kDropFirstFriction);
    fling_dropped(get(holder, VariableId::item2), ammo, kDropSecondFriction);
}

gml::GMLValue* spawn_items_for_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    spawn_items_for_sprite(self);
    return gml::value_init_real(result, 0.0);
}
