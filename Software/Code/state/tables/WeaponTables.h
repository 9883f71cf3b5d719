// The sprite-keyed tables of the weapons, as constant rows: which weapon
// pickups a character lets go of (the drop table) or throws (the throw
// table) for the sprite it shows, which playable character a special
// state's sprite brings back (the restore table), and where an overlay sits
// on each frame of some animations (the overlay offsets). A table is walked
// in its groups' order where the order changes the outcome (a sprite tested
// in two groups, the object entries that set the unarmed sprite, the flag
// entries); every other lookup is an index by sprite.
#pragma once

#include <cstdint>
#include <span>

namespace qwv2::weapons {

constexpr int16_t kNoWeaponKind = -1;

// A sprite entry of the drop or throw table: the holder's sprite is one of
// `sprites` (unused places -1); it creates `first` and, for the drop
// table's pairs, `second` (kNoWeaponKind when none). A flag entry of the
// throw table creates nothing (`first` is kNoWeaponKind) and sets the
// thrower's event flag.
struct SpriteEntry {
    int16_t group;  // 1-based position of its group in the walk
    int16_t first;
    int16_t second;
    bool clearsSilencer;  // clears silencer_kept before it creates
    bool flag;            // throw table: a flag entry
    int16_t sprites[4];
};

// An object entry: a holder of `object` takes `unarmed`, or `unarmedLater`
// when it is the character that counts kills and its count is 2 or more.
struct ObjectEntry {
    int16_t group;
    int16_t object;
    int16_t unarmed;
    int16_t unarmedLater;
    bool skippedAfterFlag;  // throw table: not applied when its group's flag entry matched
};

// At most two entries test one sprite (in group order).
struct SpriteMatches {
    const SpriteEntry* entries[2] = {nullptr, nullptr};
    int32_t count = 0;
};

std::span<const SpriteEntry> drop_sprite_entries();
std::span<const ObjectEntry> drop_object_entries();
SpriteMatches drop_matches(int32_t sprite);
const ObjectEntry* drop_object_entry(int32_t object);

std::span<const SpriteEntry> throw_sprite_entries();
std::span<const ObjectEntry> throw_object_entries();
SpriteMatches throw_matches(int32_t sprite);
const ObjectEntry* throw_object_entry(int32_t object);

// The unarmed sprite an object entry gives a holder with the kill count.
int32_t unarmed_sprite(const ObjectEntry& entry, double killCount);

// A row of the restore table.
enum class RestoreSprite : int8_t {
    Given,         // the entry's sprite
    Keep,          // the sprite the character's create event gave
    EntrySprite,   // the caller's entry_sprite
    StoredSprite,  // the caller's stored_sprite
};
enum RestoreExtra : uint8_t {
    kRestoreNothing = 0,
    kRestoreBehind = 1,         // created 14 pixels behind the caller's facing
    kRestoreMoveAside = 2,      // moved 4 pixels across the caller's facing
    kRestoreCharges = 4,        // item_charges copied
    kRestoreKeptPair = 8,       // with held_item_kept 1: the pair of guns, ammo and charges
    kRestoreControls = 16,      // can_aim and can_move set to 1
    kRestoreCountPlusOne = 32,  // kill_count one above the caller's, and the controller's flag
    kRestoreCountSame = 64,     // kill_count copied
    kRestoreFlungItem = 128,    // an objFlungItem thrown out
};
struct RestoreEntry {
    int16_t object;
    RestoreSprite kind;
    int16_t sprite;
    uint8_t extras;
    int16_t sprites[2];  // the caller sprites; an unused place -1
};

std::span<const RestoreEntry> restore_entries();
// The entry a caller sprite names, or null.
const RestoreEntry* restore_entry(int32_t sprite);
// Whether the entry comes before the restore table's scene-mode check in
// the walk (the rows of the character that check serves come first).
bool restore_entry_before_scene_check(const RestoreEntry& entry);
// The six special-state sprites that award nothing.
bool restore_awards_nothing(int32_t sprite);

// A group of the overlay offsets: its sprites, the frames it fills and the
// (dx, dy) of each frame.
struct OverlayRun {
    int8_t from, to, dx, dy;  // frames from to `to`, both included
};
struct OverlayGroup {
    int16_t sprites[16];  // unused places -1
    int8_t frames;
    int8_t runCount;
    OverlayRun runs[8];
};
constexpr int32_t kOverlayEntries = 30;

std::span<const OverlayGroup> overlay_groups();
const OverlayGroup* overlay_group(int32_t sprite);

}  // namespace qwv2::weapons
