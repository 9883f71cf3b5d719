/*
 * Keeps the character objects in one fixed array, so that an entry number turned into an object
 * and back again gives the same entry.
 */
#include "Software/Code/kit/choices/SelectableCharacters.h"

namespace qwv2::front_end {

namespace {

using catalogue::ObjectId;

constexpr ObjectId kCharacterObjects[] = {ObjectId::objPlayerRoller, ObjectId::objPlayerSleeper,
                                          ObjectId::objPlayerWithPartner, ObjectId::objAkimboPlayer};

}  // namespace

std::span<const catalogue::ObjectId> character_select_characters() { return kCharacterObjects; }

int character_select_entry_of(double object)
{
    const std::span<const ObjectId> characters = character_select_characters();
    // Compares as doubles, so a fractional value matches no entry and yields -1.
    for (size_t k = 0; k < characters.size(); ++k)
        if (object == catalogue::ToIndex(characters[k])) return static_cast<int>(k);
    return -1;
}

}  // namespace qwv2::front_end
