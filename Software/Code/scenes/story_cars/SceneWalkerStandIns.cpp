/*
 * Starts a figure's animation at an eighth of normal speed and sets its leg counter to zero.
 */
#include "Software/Code/scenes/story_cars/SceneWalkerStandIns.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

}  // namespace

void scene_figure_legs_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.125);
    set(self, VariableId::leg_index, 0);
}
