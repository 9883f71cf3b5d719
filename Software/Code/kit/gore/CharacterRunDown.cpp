/*
 * Replaces the player family's instances with a thrown body when an enemy runs the character down.
 * Both reactions find the first player instance, work out which character it shows and throw a
 * body along the enemy's direction, then sweep the family: the new body is marked and kept while
 * the others are destroyed. Everything read from the player must therefore happen before that
 * sweep. The common enemy's version also sets a frame by character, drops items and throws a prop,
 * whereas the brute's stores a sprite number on the body.
 */
#include "Software/Code/kit/gore/CharacterRunDown.h"

#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/kit/gore/VictimFragment.h"
#include "Software/Code/kit/characters/CharacterLookup.h"
#include "Software/Code/kit/characters/DeathBodies.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using enum ObjectId;

constexpr double kDownedBodySprite = 1772;
constexpr double kDownedBodySpeed = 3.0;
constexpr double kDownedBodyBleedDelay = 10.0;
// Distance in pixels from the player to the point where the prop appears, measured along the
// enemy's direction.
constexpr double kPropReach = 19.0;
constexpr double kPropSpeed = 3.75;
constexpr double kBruteBodySprite = 3711;
constexpr double kBruteBodyPrisonSprite = 3676;

// The downed body's frame by character, each row a separate test; the
// kill-count character's frame is 7 until its kill_tally reaches 2.
struct DownedFrameRow {
    // Characters may share a frame, as the three fox rows do with 11. One without a row leaves the
    // body's frame as it was made.
    ObjectId character;
    double frame;
};
constexpr DownedFrameRow kDownedFrames[] = {
    {objPlayerWithUseKey, 0}, {objPlayableGnu, 1},        {objPlayableLyn, 2},       {objPlayableIbi, 3},
    {objPlayableElk, 4},      {objPlayableCop, 5},        {objPlayableVip, 6},       {objKillCountPlayable, 7},
    {objPlayableEnf, 8},      {objAmmoPlayable, 9},       {objPlayableHeir, 10},     {objPlayableExtra, 10},
    {objPlayableFox, 11},     {objPlayableFoxPrison, 11}, {objPlayableFoxGuard, 11},
};
constexpr double kKillCountLaterFrame = 12;

// The prop a run-down character loses: its sprite and frame (kPropFrameAsMade
// leaves the frame, kPropLoadoutFrame takes the loadout choice).
constexpr double kPropFrameAsMade = -1;
// Both markers are negative, so neither can be mistaken for a real frame number.
constexpr double kPropLoadoutFrame = -2;
struct RunDownPropRow {
    ObjectId character;
    double sprite;
    double frame;
};
constexpr RunDownPropRow kRunDownProps[] = {
    {objPlayableGnu, 312, 3},
    {objPlayableElk, 312, 2},
    {objPlayableIbi, 312, 1},
    {objPlayableLyn, 312, 0},
    {objPlayableVip, 3568, kPropLoadoutFrame},
    {objPlayableFox, 2426, kPropFrameAsMade},
};

// Compares the parent of the instance's object, so it holds for an object placed directly under
// the variant parent.
bool is_variant(GMLInstance* instance)
{
    return object_parent(static_cast<int32_t>(get(instance, Builtin::object_index))) == ToIndex(objPlayerVariantParent);
}

bool is(GMLInstance* instance, ObjectId object) { return get(instance, Builtin::object_index) == ToIndex(object); }

// The character the player family's first instance shows: a variant's by
// its sprite's name, any other's its own object.
double victim_character_of(GMLInstance* player)
{
    return is_variant(player) ? character_from_sprite_name(get(player, Builtin::sprite_index))
                              : get(player, Builtin::object_index);
}

// created := a body of the object at the character, thrown along the
// killer's direction at 3 and turned that way.
GMLInstance* throw_body_along(GMLInstance* self, GMLInstance* player, ObjectId object)
{
    // The id goes into created on self, the enemy, and not on the player; the body's place comes
    // from the player and its heading from the enemy.
    const double id = create(get(player, Builtin::x), get(player, Builtin::y), object);
    set(self, VariableId::created, id);
    GMLInstance* body = instance_of(id);
    set(body, Builtin::direction, get(self, Builtin::direction));
    set(body, Builtin::image_angle, get(self, Builtin::direction));
    set(body, Builtin::speed, kDownedBodySpeed);
    return body;
}

// Sets the body's frame from the character. The kill tally is read from the player instance, so
// that instance must still exist.
void set_downed_frame(GMLInstance* self, GMLInstance* player, GMLInstance* body, double character)
{
    for (const DownedFrameRow& row : kDownedFrames) {
        if (character != ToIndex(row.character)) continue;
        double frame = row.frame;
        // With a kill_tally of 1 the frame stays 7; from 2 upwards it is 12.
        if (row.character == objKillCountPlayable && get(player, VariableId::kill_tally) >= 2.0)
            frame = kKillCountLaterFrame;
        if (row.character == objAmmoPlayable) spawn_victim_fragment(self, nullptr, ToIndex(objAmmoPlayable));
        set(body, Builtin::image_index, frame);
    }
}

// Throws the character's prop, or does nothing for a character without a row. A match overwrites
// self's created, which throw_body_along had set to the body's id.
void throw_run_down_prop(GMLInstance* self, GMLInstance* player, double character)
{
    const double direction = get(self, Builtin::direction);
    for (const RunDownPropRow& row : kRunDownProps) {
        if (character != ToIndex(row.character)) continue;
        // With a direction of 90 the prop starts 19 pixels above the player, since y grows
        // downwards, and then flies between 85 and 95 degrees at 3.75.
        const double id = create(get(player, Builtin::x) + gml::lengthdir_x(kPropReach, direction),
                                 get(player, Builtin::y) + gml::lengthdir_y(kPropReach, direction), objSpinningPiece);
        set(self, VariableId::created, id);
        GMLInstance* prop = instance_of(id);
        set(prop, Builtin::sprite_index, row.sprite);
        // The loadout marker has to be tested first, because the second test would pass it on as a
        // frame of -2.
        if (row.frame == kPropLoadoutFrame) set(prop, Builtin::image_index, global_number(GlobalSlot::loadout_choice));
        else if (row.frame != kPropFrameAsMade) set(prop, Builtin::image_index, row.frame);
        set(prop, Builtin::direction, direction - 5.0 + gml::random_real(10.0));
        set(prop, Builtin::speed, kPropSpeed);
        set(prop, Builtin::image_angle, gml::random_real(360.0));
    }
}

}  // namespace

void spawn_character_reaction(GMLInstance* self)
{
    // Runs before the player is looked up, so it is called even when no player instance is left.
    achievement16_count(self, nullptr);
    GMLInstance* player = first_instance(objPlayerParent);
    if (player == nullptr) return;
    const bool variant = is_variant(player);
    // Items drop before the body is made, so the sweep over the family cannot reach the new body.
    // A variant drops none here.
    if (!variant) with_object(objPlayerParent, [](GMLInstance* holder) { spawn_items_for_sprite(holder); });
    const double character = victim_character_of(player);
    set(self, VariableId::victim_character, character);

    // The body joins the family that the later loops go through, which is why those loops test for
    // it.
    GMLInstance* body = throw_body_along(self, player, objPlayerDownedBody);
    set(body, Builtin::sprite_index, kDownedBodySprite);
    qwv2::enemy_writes::set_alarm(body, 0, kDownedBodyBleedDelay);
    set_downed_frame(self, player, body, character);
    throw_run_down_prop(self, player, character);
    // The victim's corpse is laid per variant while the variant still exists, because the last
    // loop destroys it.
    if (variant)
        with_object(objPlayerParent, [](GMLInstance* each) {
            if (is_variant(each)) qwv2::deaths::lay_victim_corpse(each, true);
        });
    play_sound(ToIndex(SoundId::sound_95));
    // The flag marks the new body and spares it; every other member of the family, the player
    // included, goes here. The player pointer must not be used after this loop.
    with_object(objPlayerParent, [](GMLInstance* each) {
        if (is(each, objPlayerDownedBody)) set(each, VariableId::status_flag, 1.0);
        else gml::instance_destroy(each);
    });
}

// Unlike the common enemy's reaction, this one drops no items and throws no prop. The sprite
// number is kept in the body's saved_sprite, and sprite_index is not written here.
void brute_kill_player(GMLInstance* self)
{
    achievement16_count(self, nullptr);
    GMLInstance* player = first_instance(objPlayerParent);
    if (player == nullptr) return;
    GMLInstance* body = throw_body_along(self, player, objDeadBodyVariant);
    set(body, VariableId::saved_sprite, kBruteBodySprite);
    const double character = victim_character_of(player);
    set(self, VariableId::victim_character, character);
    // The prison fox alone swaps the stored 3711 for 3676.
    if (character == ToIndex(objPlayableFoxPrison)) set(body, VariableId::saved_sprite, kBruteBodyPrisonSprite);
    with_object(objPlayerParent, [](GMLInstance* each) {
        // Without this early return the body just thrown would be destroyed along with the rest.
        if (is(each, objDeadBodyVariant)) {
            set(each, VariableId::status_flag, 1.0);
            return;
        }
        // Here created belongs to the visited instance, not to the brute. The pointer is used only
        // once the test below has found a variant whose id still exists.
        GMLInstance* corpse = instance_of(get(each, VariableId::created));
        if (is_variant(each) && exists(static_cast<int32_t>(get(each, VariableId::created)))) {
            // The corpse takes over the variant's saved sprite on its last frame, so a sprite of 8
            // frames shows frame 7, and it lies at the variant's angle.
            const double saved = get(each, VariableId::saved_sprite);
            set(corpse, Builtin::sprite_index, saved);
            set(corpse, Builtin::image_index, qwv2::enemy_writes::sprite_frames(saved) - 1.0);
            set(corpse, Builtin::image_angle, get(each, Builtin::image_angle));
            set(corpse, Builtin::direction, get(each, Builtin::direction));
            // The repeat-strike execution replaces that last frame with frame 0, so this line has
            // to follow the general one.
            if (is(each, objRepeatStrikeExecution)) set(corpse, Builtin::image_index, 0.0);
        }
        gml::instance_destroy(each);
    });
}

// Script form of the call; it takes no arguments and stores 0 in result.
GMLValue* spawn_character_reaction(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    spawn_character_reaction(self);
    return gml::value_init_real(result, 0.0);
}

GMLValue* brute_kill_player(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    brute_kill_player(self);
    return gml::value_init_real(result, 0.0);
}
