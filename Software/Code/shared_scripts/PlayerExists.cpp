/*
 * Answers whether a playable character is present by testing a fixed list of objects in order and
 * stopping at the first that exists. The script-facing overload only turns that bool into the real
 * 1 or 0.
 */
#include "Software/Code/shared_scripts/PlayerExists.h"

#include <iterator>

#include "Software/Code/shared_scripts/ChoiceAccess.h"

namespace qwv2::players {
namespace {

using enum catalogue::ObjectId;

// The playable characters, in the order they are tested.
constexpr catalogue::ObjectId kPlayableCharacters[] = {
    objPlayerWalkerTwin, objPlayerGuardVariant, objPlayerGunDiscarder, objPlayerPrisonVariant, objPlayerBaseVariant,
    objDualWieldPlayer,  objPlayerTinted,       objPlayerWithUseKey,   objRushPlayer,          objAkimboPlayer,
    objPlayerWalker,     objPlayerTurner,       objPlayerRoller,       objPlayerWithPartner,   objPlayerSleeper,
    objPlayerGunner,     objPlayerRiser,
};
// Adding or removing a character means changing this count too, or the build stops.
static_assert(std::size(kPlayableCharacters) == 17);

}  // namespace
}  // namespace qwv2::players

bool player_exists()
{
    for (qwv2::catalogue::ObjectId character : qwv2::players::kPlayableCharacters)
        if (qwv2::choice::exists(character)) return true;
    return false;
}

gml::GMLValue* player_exists(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, player_exists() ? 1.0 : 0.0);
}
