/*
 * Answers script questions about the calling instance or the player by matching object and sprite
 * numbers against fixed tables, and empties the list of sprites made at run time. The table
 * functions walk their list to the first match and write the answer into result; where nothing
 * matches they give a default number or clear the result. The player is the first instance of the
 * player parent, looked up anew in each call that needs it.
 */
#include "Software/Code/kit/choices/ObjectChoices.h"

#include <array>
#include <cmath>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::SpriteId;

constexpr int32_t choice_sprite(SpriteId id) { return qwv2::catalogue::ToIndex(id); }
constexpr int32_t object(ObjectId id) { return qwv2::catalogue::ToIndex(id); }

// --- lock-on ---------------------------------------------------------------------

// Enemy kinds the automatic targeting never picks.
constexpr ObjectId kNeverLockedOn[] = {
    objCartelMeleeIdle,         objGangGunStatic,      objGuardGunStatic,
    objCartelGunStatic,         objGangGunIdleCarrier, objGangMeleeIdle,
    objGangMeleeIdlePausing,    objGangGunIdleSmoker,  objTrooperGunStatic,
    objTrooperGunIdleSmoker,    objTrooperGunIdle,     objStationaryGunnerTrooper,
    objStationaryGunner,        objMafiaGunStatic,     objMafiaGunIdle,
    objUnlistedGunStatic,       objBulletproofChaser,  objGuardMeleeIdle,
    objUnlistedGunIdleOverBody,
};
// Ties the list to its length, so adding or dropping a kind needs this number changed too.
static_assert(std::size(kNeverLockedOn) == 19);
constexpr int32_t kNeverLockedOnSprite = choice_sprite(sprite_207);

// --- corpses -----------------------------------------------------------------------

enum class Bleeds : int8_t { Never, ByFlag };

struct CorpseSprite {
    SpriteId sprite;
    Bleeds bleeds;
};

// Sprites of corpses that do not bleed, or bleed by their body_flag; every
// other corpse bleeds.
constexpr CorpseSprite kCorpseSprites[] = {
    {sprite_1582, Bleeds::Never},  {sprite_1577, Bleeds::Never}, {sprite_1614, Bleeds::Never},
    {sprite_2105, Bleeds::ByFlag}, {sprite_2284, Bleeds::Never}, {sprite_2459, Bleeds::Never},
    {sprite_2107, Bleeds::Never},  {sprite_2275, Bleeds::Never}, {sprite_2276, Bleeds::Never},
    {sprite_2277, Bleeds::Never},  {sprite_2278, Bleeds::Never}, {sprite_2453, Bleeds::Never},
    {sprite_2454, Bleeds::Never},  {sprite_2455, Bleeds::Never}, {sprite_2456, Bleeds::Never},
    {sprite_2457, Bleeds::Never},
};

// --- membership --------------------------------------------------------------------

constexpr SpriteId kSixSprites[] = {sprite_2741, sprite_3984, sprite_3985, sprite_3988, sprite_3986, sprite_3987};
constexpr SpriteId kThreeSprites[] = {sprite_1242, sprite_1250, sprite_1340};

// --- pose sprites --------------------------------------------------------------------

// A character's pose sprite; `whileShowing` (when set) gives `instead`
// while the player character shows that sprite.
struct PoseSprite {
    ObjectId character;
    SpriteId sprite;
    // Both stay -1 for characters with a single pose; a sprite number of 0 or more switches the
    // exception on.
    int32_t whileShowing = -1;
    int32_t instead = -1;
};

constexpr PoseSprite kPoseSprites[] = {
    {objPlayerTurner, sprite_3810},
    {objRushPlayer, sprite_3828},
    {objPlayerRoller, sprite_3825},
    {objPlayerSleeper, sprite_3826},
    {objAkimboPlayer, sprite_3827},
    {objPlayerWithPartner, sprite_3829},
    {objPlayerRiser, sprite_3838},
    {objPlayerGunDiscarder, sprite_3839},
    {objPlayerBaseVariant, sprite_3837},
    {objDualWieldPlayer, sprite_3836},
    {objPlayerGunner, sprite_3852, choice_sprite(sprWeaponFlamethrower), choice_sprite(sprite_3853)},
    {objPlayerPrisonVariant, sprite_3850},
    {objPlayerGuardVariant, sprite_3851},
    {objPlayerWithUseKey, sprite_3849},
};

struct CharacterSprite {
    int32_t character = -1;
    int32_t sprite = -1;
};

// The second pose sprite of a caller's sprite: the first listed character
// that is in play picks its own, any other the default.
struct SecondPose {
    SpriteId callerSprite;
    SpriteId sprite;
    // Searched in order; entries left out keep character -1 and are passed over.
    std::array<CharacterSprite, 3> byCharacter{};
};

constexpr SecondPose kSecondPoses[] = {
    {sprite_3812,
     sprite_3811,
     {{{object(objPlayerWithPartner), choice_sprite(sprite_3831)},
       {object(objAkimboPlayer), choice_sprite(sprite_3830)}}}},
    {sprite_3815, sprite_3816},
    {sprite_3813,
     sprite_3814,
     {{{object(objPlayerWithPartner), choice_sprite(sprite_3832)},
       {object(objAkimboPlayer), choice_sprite(sprite_3833)},
       {object(objRushPlayer), choice_sprite(sprite_3833)}}}},
    {sprite_3819, sprite_3820},
    {sprite_3817, sprite_3818, {{{object(objPlayerWithUseKey), choice_sprite(sprite_3854)}}}},
    {sprite_3823, sprite_3824},
    {sprite_3822, sprite_3821},
};

// The player character in play: the first instance of the player parent.
GMLInstance* player_character() { return first_instance(objPlayerParent); }

// Reads the variable's slot on the instance directly, by its number.
double builtin(const GMLInstance* instance, int32_t variable) { return gml::value_number(instance->Slot(variable)); }

// Compares by the runtime's own equality, so a value that isn't a number is handled as in a
// script. The value must not be null, which the callers check first.
bool equals_sprite(const GMLValue* value, SpriteId id)
{
    Value number(choice_sprite(id));
    return gml::value_equal(value, number.get());
}

// Element 0 of a variable: the number itself, or element 0 of an array.
void set_first_element(GMLValue* variable, double number)
{
    // Writing into element 0 keeps the array and its other elements; a plain value is overwritten.
    if (gml::value_tag(variable) == gml::ValueTag::Array) variable = gml::value_element(variable, 0);
    gml::value_set_real(variable, number);
}

// The entries a global holds: its elements, or one for a plain value.
uint32_t entry_count(GMLValue* list)
{
    // The payload is read as an array node below, which is valid only for the Array tag.
    if (gml::value_tag(list) != gml::ValueTag::Array) return 1;
    return list->payload.node->payload.array->Size();
}

}  // namespace

gml::GMLValue* lock_on_allowed(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // Compared by the exact object number, so a child object of a listed kind isn't excluded
    // unless it is listed itself.
    const double object = get(self, Builtin::object_index);
    for (ObjectId excluded : kNeverLockedOn)
        if (object == qwv2::catalogue::ToIndex(excluded)) return gml::value_init_real(result, 0.0);
    // This sprite rules out lock-on for whatever object shows it.
    if (get(self, Builtin::sprite_index) == kNeverLockedOnSprite) return gml::value_init_real(result, 0.0);
    return gml::value_init_real(result, 1.0);
}

gml::GMLValue* corpse_bleeds(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    const double shown = get(self, Builtin::sprite_index);
    for (const CorpseSprite& corpse : kCorpseSprites) {
        if (shown != qwv2::catalogue::ToIndex(corpse.sprite)) continue;
        if (corpse.bleeds == Bleeds::Never) return gml::value_init_real(result, 0.0);
        // Hands back the flag itself, not a 0 or 1 made from it, so the caller sees whatever value
        // body_flag holds.
        return gml::value_copy(result, slot(self, VariableId::body_flag));
    }
    // Reached when the sprite isn't listed, so a new corpse sprite bleeds until it gets an entry.
    return gml::value_init_real(result, 1.0);
}

// A null value gives 0, the same as a sprite that isn't listed.
gml::GMLValue* is_one_of_six_sprites(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                     const gml::GMLValue* value)
{
    for (qwv2::catalogue::SpriteId listed : kSixSprites)
        if (value && equals_sprite(value, listed)) return gml::value_init_real(result, 1.0);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* is_one_of_three_sprites(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue* value)
{
    for (qwv2::catalogue::SpriteId listed : kThreeSprites)
        if (value && equals_sprite(value, listed)) return gml::value_init_real(result, 1.0);
    return gml::value_init_real(result, 0.0);
}

// Picks by the player's object, then by the sprite it shows. For objPlayerGunner the answer is
// sprite_3853 while it shows sprWeaponFlamethrower and sprite_3852 otherwise.
gml::GMLValue* character_pose_sprite(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    const gml::GMLInstance* player = player_character();
    // No number is given without a player, nor for an unlisted character below, so callers must
    // cope with a cleared result.
    if (player == nullptr) return gml::value_clear(result);
    const double character = builtin(player, gml::kVarObjectIndex);
    for (const PoseSprite& pose : kPoseSprites) {
        if (character != qwv2::catalogue::ToIndex(pose.character)) continue;
        if (pose.whileShowing >= 0 && builtin(player, gml::kVarSpriteIndex) == pose.whileShowing)
            return gml::value_init_real(result, pose.instead);
        return gml::value_init_real(result, qwv2::catalogue::ToIndex(pose.sprite));
    }
    return gml::value_clear(result);
}

// Starts from the caller's sprite, and the player only refines the choice. A caller showing
// sprite_3813 gets sprite_3833 with objRushPlayer in play and sprite_3814 with a character not
// listed for it; a caller showing sprite_3815 gets sprite_3816 with any character.
gml::GMLValue* character_pose_sprite_b(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    const double shown = get(self, Builtin::sprite_index);
    const gml::GMLInstance* player = player_character();
    for (const SecondPose& pose : kSecondPoses) {
        if (shown != qwv2::catalogue::ToIndex(pose.callerSprite)) continue;
        // Without a player the caller still gets the default of its row, unlike in
        // character_pose_sprite.
        if (player != nullptr) {
            const double character = builtin(player, gml::kVarObjectIndex);
            for (const CharacterSprite& entry : pose.byCharacter)
                if (entry.character >= 0 && character == entry.character)
                    return gml::value_init_real(result, entry.sprite);
        }
        return gml::value_init_real(result, qwv2::catalogue::ToIndex(pose.sprite));
    }
    return gml::value_clear(result);
}

// Deletes the live sprites of the global list and sets its count to 0, leaving the entries in the
// list. The caller's loop_index is kept in step with the local counter, so it ends with the value
// a script loop would have left.
gml::GMLValue* sprite_list_delete_all(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::GMLValue* counter = slot(self, VariableId::loop_index);
    gml::GMLValue* sprites = global(GlobalSlot::dynamic_sprites);
    set_first_element(counter, 0.0);
    // Read once before the loop. A count of 0 or less skips the loop, and loop_index stays at the
    // 0 written above.
    const double count = global_number(GlobalSlot::dynamic_sprite_count);
    const uint32_t entries = entry_count(sprites);
    for (double i = 0; i < count; ++i) {
        // Keeps the element read below inside the list. With a count of 5 and 3 entries, entries 0
        // to 2 are handled, then i jumps to 5 and loop_index ends at 5.
        if (i >= entries) {
            // No entries are left to delete: the count runs out at once
            // instead of one step at a time (a damaged count could be huge).
            i = std::ceil(count);
            set_first_element(counter, i);
            break;
        }
        gml::GMLValue* entry = gml::value_element_get(sprites, static_cast<uint32_t>(i));
        Value live;
        gml::sprite_exists(live.get(), entry);
        // An entry whose sprite no longer exists is passed over, so delete is called only on live
        // sprites.
        if (live.Number() == 1.0) gml::sprite_delete(entry);
        // Written after the entry is done, so it holds the number of entries handled so far.
        set_first_element(counter, i + 1.0);
    }
    // Resetting the count makes a second call find nothing to do, even though the old numbers are
    // still in the list.
    set_first_element(global(GlobalSlot::dynamic_sprite_count), 0.0);
    return gml::value_init_real(result, 0.0);
}
