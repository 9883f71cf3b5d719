/*
 * Sends freezing and releasing through one helper, so control and aim change together and a
 * missing player is handled in one place.
 */
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Hands back the player it wrote to, which lets freeze_player_facing add the direction without a
// second search.
GMLInstance* freeze_set_control(double control)
{
    GMLInstance* player = scene_player();
    if (player == nullptr) return nullptr;
    set(player, VariableId::control_enabled, control);
    set(player, VariableId::aim_enabled, control);
    return player;
}

}  // namespace

GMLInstance* scene_player() { return first_instance(ObjectId::objPlayerParent); }

GMLInstance* freeze_player() { return freeze_set_control(0.0); }

GMLInstance* freeze_player_facing(double facing)
{
    GMLInstance* player = freeze_set_control(0.0);
    if (player != nullptr) set(player, VariableId::aim_direction, facing);
    return player;
}

GMLInstance* release_player() { return freeze_set_control(1.0); }

}  // namespace qwv2::story
