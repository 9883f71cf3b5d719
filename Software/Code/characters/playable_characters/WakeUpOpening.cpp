/*
 * Lays a character down for a scene's opening and asks for the next room once the dialogue pose
 * has finished. The start call has to come first, as it sets the sprite, frame and dialogue count.
 */
#include "Software/Code/characters/playable_characters/WakeUpOpening.h"

#include "Software/Code/characters/playable_characters/DialoguePose.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

}  // namespace

void wake_up_opening_start(GMLInstance* self, double lyingSprite)
{
    set(self, VariableId::has_control, 0.0);
    set(self, VariableId::can_aim, 0.0);
    set(self, Builtin::sprite_index, lyingSprite);
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::legs_frame, 0.0);
    // The index is reset when a controller exists; the character is laid down either way.
    if (GMLInstance* controller = first_instance(ObjectId::objGameController))
        set(controller, VariableId::scene_dialogue_index, 0.0);
    set(self, VariableId::dialogue_count, 1.0);
}

void wake_up_opening_step(GMLInstance* self)
{
    if (dialogue_pose_step(self)) request_next_room();
}

}  // namespace qwv2::player
