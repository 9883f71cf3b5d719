/*
 * Picks each step between letting the prop animate and holding it on frame 0, from the open
 * dialogue and the game controller's current sprite.
 */
#include "Software/Code/world/doors_props_walls/SpeakingProp.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

void speaking_prop_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* game = first_instance(ObjectId::objGameController);
    // The null test must come before the read, which the short-circuit then skips.
    const bool talking = exists(ObjectId::objDialogueController) && game != nullptr &&
                         get(game, VariableId::second_sprite) == ToIndex(SpriteId::sprite_3357);
    if (talking) {
        set(self, Builtin::image_speed, 0.1);
        // Returning here leaves the frame alone, so the animation runs on through the line.
        return;
    }
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
}
