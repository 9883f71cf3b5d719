/*
 * Answers whether a listed character object has an instance, by walking the list and stopping at
 * the first one that exists. The script form wraps the plain one, so both give the same answer.
 */
#include "Software/Code/kit/characters/PlayerExists.h"

#include <iterator>

#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using enum qwv2::catalogue::ObjectId;

// The playable characters, in the order they are tested.
constexpr qwv2::catalogue::ObjectId kPlayableCharacters[] = {
    objPlayerWalkerTwin, objPlayerGuardVariant, objPlayerGunDiscarder, objPlayerPrisonVariant, objPlayerBaseVariant,
    objDualWieldPlayer,  objPlayerTinted,       objPlayerWithUseKey,   objRushPlayer,          objAkimboPlayer,
    objPlayerWalker,     objPlayerTurner,       objPlayerRoller,       objPlayerWithPartner,   objPlayerSleeper,
    objPlayerGunner,     objPlayerRiser,
};
// Stops the build when the list grows or shrinks without this number, and so keeps the count in
// the header true.
static_assert(std::size(kPlayableCharacters) == 17);

}  // namespace

bool player_exists()
{
    for (qwv2::catalogue::ObjectId character : kPlayableCharacters)
        if (gml::script::exists(character)) return true;
    return false;
}

gml::GMLValue* player_exists(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, player_exists() ? 1.0 : 0.0);
}
