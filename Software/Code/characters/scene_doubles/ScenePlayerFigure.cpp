/*
 * Sets the figure up once at creation, with control off and an animation speed of zero, so its
 * frame doesn't advance by itself.
 */
#include "Software/Code/characters/scene_doubles/ScenePlayerFigure.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void objScenePlayerFigure_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    set(self, qwv2::catalogue::VariableId::has_control, 0.0);
    set(self, Builtin::image_speed, 0.0);
}
