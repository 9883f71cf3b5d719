/*
 * Passes the scene from this character to the walk-out player by writing scene_state on both
 * instances, using the character's own state to do it only once.
 */
#include "Software/Code/scenes/story_characters/WalkOutSceneCharacter.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// States 7 and 8 belong to the character and 1 to the player; they share a variable name but live
// on different instances.
constexpr double kWalkOutCharacterHandOver = 7;
constexpr double kWalkOutCharacterDone = 8;
constexpr double kWalkOutPlayerStart = 1;

}  // namespace

void objWalkOutSceneCharacter_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::scene_state, kWalkOutCharacterHandOver);
}

void objWalkOutSceneCharacter_Step(GMLInstance* self, GMLInstance*)
{
    // After the handover the state is 8, so the player's state is not forced back to 1 on later
    // steps.
    if (get(self, VariableId::scene_state) != kWalkOutCharacterHandOver) return;
    GMLInstance* player = first_instance(ObjectId::objWalkOutPlayer);
    // Leaving with the state untouched means the search is repeated on the next step.
    if (player == nullptr) return;
    set(player, VariableId::scene_state, kWalkOutPlayerStart);
    set(self, VariableId::scene_state, kWalkOutCharacterDone);
}
