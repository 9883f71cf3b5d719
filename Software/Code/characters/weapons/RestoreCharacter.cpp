/*
 * Creates the character that the caller's sprite maps to and then scores the kill. The sprite
 * picks a table entry, which says what to create, which sprite to give it and which extras to
 * apply. The caller's spawned_id links the stages: the entry stores the new character there, and
 * the scene check, the carry-over and the placement find it through that id. Scoring comes last
 * because its popup takes over the same variable.
 */
#include "Software/Code/characters/weapons/RestoreCharacter.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/tallies/KillsPerWeapon.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "Software/Code/state/tables/WeaponTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::weapons {

namespace {

using namespace gml::script;
using namespace kills;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kRestoreBehindDistance = 14.0;
constexpr double kRestoreAsideDistance = 4.0;
constexpr double kRestoreKillPoints = 1000.0;
constexpr double kRestoreComboMultiple = 120.0;
constexpr double kRestoreFlingSpeed = 3.0;
constexpr double kRestoreFlingFriction = 0.15;
constexpr int32_t kRestoreKeptPairSprite = 1773;
constexpr int32_t kRestoreSceneSprite = 3869;
constexpr double kRestoreSceneMode = 2.0;

// Takes an id, not a pointer, so spawned_id can be passed as stored.
void copy_to(double target, GMLInstance* from, VariableId variable)
{
    gml::value_set_real(variable_of(target, variable), get(from, variable));
}

void restore_entry_apply(GMLInstance* caller, const RestoreEntry& entry)
{
    const double x = get(caller, Builtin::x);
    const double y = get(caller, Builtin::y);
    const double angle = get(caller, Builtin::image_angle);
    double id = 0.0;
    // Screen y grows downward, hence the minus. At angle 0 the character appears 14 pixels to the
    // left of the caller, at angle 90 it appears 14 pixels below.
    if ((entry.extras & kRestoreBehind) != 0)
        id = create(x + kRestoreBehindDistance * cosd(angle - 180.0), y - kRestoreBehindDistance * sind(angle - 180.0),
                    entry.object);
    else id = create(x, y, entry.object);
    set(caller, VariableId::spawned_id, id);
    GMLInstance* character = instance_of(id);
    // spawned_id is already stored here, so the carry-over that follows uses this id even when the
    // entry stops early.
    if (id <= 0.0 || character == nullptr) return;
    if ((entry.extras & kRestoreControls) != 0) {
        set(character, VariableId::can_aim, 1.0);
        set(character, VariableId::can_move, 1.0);
    }
    switch (entry.kind) {
    case RestoreSprite::Given:
        set(character, Builtin::sprite_index, entry.sprite);
        break;
    case RestoreSprite::EntrySprite:
        set(character, Builtin::sprite_index, get(caller, VariableId::entry_sprite));
        break;
    case RestoreSprite::StoredSprite:
        set(character, Builtin::sprite_index, get(caller, VariableId::weapon_stored_sprite));
        break;
    case RestoreSprite::Keep:
        break;
    }
    // Added to the place chosen above, at a right angle to the caller's facing: at angle 0 the
    // character moves 4 pixels up the screen.
    if ((entry.extras & kRestoreMoveAside) != 0) {
        set(character, Builtin::x, get(character, Builtin::x) + kRestoreAsideDistance * cosd(angle + 90.0));
        set(character, Builtin::y, get(character, Builtin::y) - kRestoreAsideDistance * sind(angle + 90.0));
    }
    if ((entry.extras & kRestoreCharges) != 0) copy_to(id, caller, VariableId::item_charges);
    // Comes after the switch because its sprite replaces the one chosen by entry.kind.
    if ((entry.extras & kRestoreKeptPair) != 0 && get(caller, VariableId::held_item_kept) == 1.0) {
        set(character, Builtin::sprite_index, kRestoreKeptPairSprite);
        copy_to(id, caller, VariableId::ammo);
        copy_to(id, caller, VariableId::item_charges);
    }
    if ((entry.extras & kRestoreCountPlusOne) != 0) {
        set(character, VariableId::kill_count, get(caller, VariableId::kill_count) + 1.0);
        if (GMLInstance* controller = first_instance(ObjectId::objGameController))
            set(controller, VariableId::kill_count_flag, 1.0);
    }
    if ((entry.extras & kRestoreCountSame) != 0) copy_to(id, caller, VariableId::kill_count);
    if ((entry.extras & kRestoreFlungItem) != 0) {
        // Starts at the caller's place, not the character's, and comes to rest after about 3 /
        // 0.15 = 20 steps.
        const double item = create(x, y, ObjectId::objFlungItem);
        set(caller, VariableId::item, item);
        if (GMLInstance* flung = instance_of(item)) {
            set(flung, Builtin::direction, gml::random_real(360.0));
            props::set_friction(flung, kRestoreFlingFriction);
            set(flung, Builtin::speed, kRestoreFlingSpeed);
        }
    }
}

void restore_scene_mode_check(GMLInstance* caller)
{
    if (!exists(ObjectId::objPlayerViper) || global_number(GlobalSlot::scene_mode) != kRestoreSceneMode) return;
    if (GMLInstance* character = instance_of(get(caller, VariableId::spawned_id)))
        set(character, Builtin::sprite_index, kRestoreSceneSprite);
}

}  // namespace

}  // namespace qwv2::weapons

void player_restore_from_sprite(gml::GMLInstance* caller, gml::GMLInstance* other)
{
    using namespace qwv2::weapons;
    // Read once before anything is created, so the entry and the award test work from the same
    // sprite.
    const int32_t sprite = static_cast<int32_t>(get(caller, Builtin::sprite_index));
    const RestoreEntry* entry = restore_entry(sprite);
    // An entry is applied at most once, on one side of the scene check. Applied before it, the
    // entry's sprite can be replaced by 3869; applied after it, the entry has the last word on the
    // sprite.
    if (entry != nullptr && restore_entry_before_scene_check(*entry)) restore_entry_apply(caller, *entry);
    restore_scene_mode_check(caller);
    if (entry != nullptr && !restore_entry_before_scene_check(*entry)) restore_entry_apply(caller, *entry);
    // The carry-over and placement act on whatever spawned_id names.
    const double spawned = get(caller, VariableId::spawned_id);
    copy_to(spawned, caller, VariableId::ammo);
    // The return place must be on the character before the placement below, which reads it back
    // from there.
    copy_to(spawned, caller, VariableId::return_x);
    copy_to(spawned, caller, VariableId::return_y);
    if (GMLInstance* character = instance_of(spawned)) {
        // The free-place test looks at solid instances, so the walls are solid just for this test
        // and must be made passable again. The return place is taken without a test of its own.
        walls_make_solid();
        if (!place_free_at(character, get(character, Builtin::x), get(character, Builtin::y))) {
            set(character, Builtin::x, get(character, VariableId::return_x));
            set(character, Builtin::y, get(character, VariableId::return_y));
        }
        walls_make_passable();
    }
    if (restore_awards_nothing(sprite)) {
        set(caller, VariableId::event_flag, 1.0);
    } else {
        // From here spawned_id names the popup, so all work on the character has to come earlier.
        // The popup's text is written out and has to be kept equal to kRestoreKillPoints.
        const double x = get(caller, Builtin::x);
        const double y = get(caller, Builtin::y);
        set(caller, VariableId::spawned_id, create_score_popup(x, y - 24.0, "1000pts"));
        add_kill_points(kRestoreKillPoints);
        record_kill_position(x, y);
        add_combo_bonus(kRestoreComboMultiple);
    }
    // Runs for every sprite, with or without an entry or an award.
    weapon_kill_tracker(caller, other);
}

// The form with a result value: it does the same work and gives back 0.
gml::GMLValue* player_restore_from_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    player_restore_from_sprite(self, other);
    return gml::value_init_real(result, 0.0);
}
