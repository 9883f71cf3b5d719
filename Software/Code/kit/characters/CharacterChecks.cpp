/*
 * Works out which playable character is in use, from constant tables of object ids.
 * player_character_index_set writes a number to global.player_character by testing which objects
 * have instances. The variant object and the two sprite scripts share current_choice instead,
 * which compares the object index of the first player-parent instance with a table. The two
 * membership tests look one object index up in separate lists. Only the number is stored, so code
 * that reads the global needs that script to have run; the others work afresh on each call.
 */
#include "Software/Code/kit/characters/CharacterChecks.h"

#include <iterator>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::SpriteId;

// How a character's number follows its variant global.
enum class Variant : int8_t {
    None,
    PlusVariantA,      // number + global.character_variant_a
    PlusVariantBKept,  // number + global.character_variant_b, kept within 13-15
};

struct CharacterNumber {
    ObjectId character;
    double number;
    Variant variant = Variant::None;
};

// The character numbers, checked in this order: the last character with an
// instance wins.
constexpr CharacterNumber kCharacterNumbers[] = {
    {objPlayerWithUseKey, 0},
    {objPlayerRoller, 1},
    {objPlayerSleeper, 2},
    {objAkimboPlayer, 3},
    {objPlayerWithPartner, 4},
    {objPlayerTurner, 5},
    {objRushPlayer, 6, Variant::PlusVariantA},
    {objPlayerGunDiscarder, 9},
    {objPlayerRiser, 10},
    {objPlayerGunner, 11},
    {objPlayerBaseVariant, 12},
    {objDualWieldPlayer, 13, Variant::PlusVariantBKept},
};
static_assert(std::size(kCharacterNumbers) == 12);

constexpr double kVariantBLowest = 13.0;
constexpr double kVariantBHighest = 15.0;

// What a sprite column gives when it names no sprite.
constexpr int32_t kUndefinedSprite = -1;
// Kept apart from kUndefinedSprite because the two lead to different results: -1 clears the
// result, while -2 copies the caller's own default. Both are negative, so neither can be taken for
// a sprite index.
constexpr int32_t kCallersDefault = -2;

constexpr int32_t sprite(qwv2::catalogue::SpriteId id) { return qwv2::catalogue::ToIndex(id); }

// One column of the choice table: the character, its player-variant
// object, its special sprite and its dialogue sprite.
struct CharacterChoice {
    ObjectId character;
    ObjectId variantObject;
    int32_t specialSprite;
    int32_t dialogueSprite;
};

// The first column whose character is in play decides.
constexpr CharacterChoice kCharacterChoices[] = {
    {objPlayerRoller, objExecutionSteppedBloodless, sprite(sprite_2211), sprite(sprite_450)},
    {objPlayerSleeper, objExecutionSteppedBloodless, sprite(sprite_2212), sprite(sprite_449)},
    {objAkimboPlayer, objExecutionSteppedSpray, sprite(sprite_2213), sprite(sprite_451)},
    {objRushPlayer, objExecutionSteppedSpray, kUndefinedSprite, kCallersDefault},
    {objPlayerWithUseKey, objExecutionSteppedSpray, kUndefinedSprite, kCallersDefault},
    {objPlayerWithPartner, objExecutionSteppedThrowOff, sprite(sprite_2210), sprite(sprite_452)},
};

// Any other character, and no player character at all.
constexpr CharacterChoice kOtherCharacter = {objPlayerParent, objExecutionSteppedBloodless, kUndefinedSprite,
                                             kCallersDefault};

// The two sets of playable characters the checks test against.
constexpr ObjectId kPlayableSelves[] = {
    objPlayerPrisonVariant, objPlayerRoller, objAkimboPlayer, objPlayerWithPartner, objPlayerTurner, objDualWieldPlayer,
    objPlayerGunDiscarder,  objPlayerRiser,  objPlayerGunner, objPlayerWithUseKey,  objRushPlayer,
};
static_assert(std::size(kPlayableSelves) == 11);

// Differs from kPlayableSelves: it has objPlayerBaseVariant, objPlayerGuardVariant and
// objPlayerSleeper, but neither objPlayerWithPartner nor objRushPlayer. One list cannot stand in
// for the other without changing results.
constexpr ObjectId kPlayableObjects[] = {
    objDualWieldPlayer, objPlayerBaseVariant,  objPlayerPrisonVariant, objPlayerGuardVariant,
    objAkimboPlayer,    objPlayerGunDiscarder, objPlayerRoller,        objPlayerRiser,
    objPlayerSleeper,   objPlayerWithUseKey,   objPlayerGunner,        objPlayerTurner,
};
static_assert(std::size(kPlayableObjects) == 12);

// The script comparison value == object (a string equals no object).
bool equals_object(const GMLValue* value, ObjectId object)
{
    Value number(qwv2::catalogue::ToIndex(object));
    return value != nullptr && gml::value_equal(value, number.get());
}

// The length is taken from the array itself, so a longer list needs no change here, only in its
// static_assert.
template <size_t N>
bool is_member(const GMLValue* value, const ObjectId (&set)[N])
{
    for (ObjectId member : set)
        if (equals_object(value, member)) return true;
    return false;
}

// The column of the current character: the object of the player parent's
// first instance.
const CharacterChoice& current_choice()
{
    // Only this first instance decides, even if there are several. The choices returned have
    // static lifetime, so the reference stays valid.
    const GMLInstance* player = first_instance(objPlayerParent);
    if (player == nullptr) return kOtherCharacter;
    const GMLValue* character = player->Slot(gml::kVarObjectIndex);
    // The object index itself is compared, so an object that merely descends from a listed
    // character falls through to kOtherCharacter.
    for (const CharacterChoice& choice : kCharacterChoices)
        if (equals_object(character, choice.character)) return choice;
    return kOtherCharacter;
}

double character_number(const CharacterNumber& entry)
{
    switch (entry.variant) {
    case Variant::None:
        return entry.number;
    case Variant::PlusVariantA:
        // With character_variant_a at 2 the result is 6 + 2 = 8; unlike the next case, the sum is
        // used as it is.
        return gml::real_plus_value(entry.number, global(GlobalSlot::character_variant_a));
    case Variant::PlusVariantBKept: {
        double number = gml::real_plus_value(entry.number, global(GlobalSlot::character_variant_b));
        // Above the range the number starts again at 13 rather than stopping at 15: a variant of 2
        // gives 15, while 3 gives 16 and so 13.
        if (number > kVariantBHighest) number = kVariantBLowest;
        if (number < kVariantBLowest) number = kVariantBLowest;
        return number;
    }
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside them.
    return entry.number;
}

}  // namespace

gml::GMLValue* player_character_index_set(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    gml::GMLValue* index = global(GlobalSlot::player_character);
    // Drops the number of an earlier character. 0 is also the number of objPlayerWithUseKey, so it
    // does not tell that character from none.
    gml::value_set_real(index, 0.0);
    // The loop does not stop at a match. With objAkimboPlayer and objPlayerRiser both present, the
    // index is written as 3 and then as 10.
    for (const CharacterNumber& entry : kCharacterNumbers)
        if (exists(entry.character)) gml::value_set_real(index, character_number(entry));
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* player_variant_object(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, qwv2::catalogue::ToIndex(current_choice().variantObject));
}

gml::GMLValue* character_special_sprite(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    const int32_t special = current_choice().specialSprite;
    // The marker must not reach the caller as a number, so the result is cleared instead.
    if (special == kUndefinedSprite) return gml::value_clear(result);
    return gml::value_init_real(result, special);
}

gml::GMLValue* character_dialogue_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    const int32_t dialogue = current_choice().dialogueSprite;
    // Only this branch reads self; a sprite from the table is returned without touching it.
    if (dialogue == kCallersDefault) return gml::value_copy(result, slot(self, VariableId::dialogue_sprite_default));
    return gml::value_init_real(result, dialogue);
}

gml::GMLValue* is_player_character_self(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // Without a self the lookup gets null, which equals no object, and the answer is 0.
    const gml::GMLValue* object = self ? self->Slot(gml::kVarObjectIndex) : nullptr;
    return gml::value_init_real(result, is_member(object, kPlayableSelves) ? 1.0 : 0.0);
}

gml::GMLValue* is_player_character_object(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                          const gml::GMLValue* object)
{
    return gml::value_init_real(result, is_member(object, kPlayableObjects) ? 1.0 : 0.0);
}
