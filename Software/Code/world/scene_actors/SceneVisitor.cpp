/*
 * Walks a figure down to a stop line, has it speak once and then hands over to another room. The
 * step is a chain of early returns, so the lines that leave the room are reached only after the
 * walk and the dialogue are over. talk_stage records just that the part was started; its end is
 * read from the dialogue state.
 */
#include "Software/Code/world/scene_actors/SceneVisitor.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/world/scene_actors/SceneCalls.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kStopY = 96;

void set_text(GlobalSlot slot, const char* text) { gml::value_set_string(global(slot), TxString(text)); }

}  // namespace

void scene_visitor_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::talk_stage, 0.0);
    set(self, Builtin::image_angle, 270.0);
    set(self, Builtin::image_speed, 0.0);
}

void scene_visitor_step(GMLInstance* self, GMLInstance*)
{
    if (current_room() != ToIndex(RoomId::room_9)) return;
    const double y = get(self, Builtin::y);
    if (y < kStopY) {
        set(self, Builtin::y, y + 1);
        set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.15);
        return;
    }
    // The stage is set and the step ends here, so the part is started once and its end is first
    // tested a step later.
    if (get(self, VariableId::talk_stage) == 0) {
        set(self, VariableId::talk_stage, 1.0);
        qwv2::level_objects::start_part(self, 1);
        return;
    }
    if (qwv2::characters::dialogue_running()) return;
    // A persistent instance is carried along into the next room, so the flag is cleared before
    // either way out below.
    if (GMLInstance* player = first_instance(ObjectId::objScenePlayer)) qwv2::props::set_persistent(player, 0);
    if (global_number(GlobalSlot::startup_choice) == 1) {
        Value ignored;
        gml::room_goto(ignored.out(), Value(ToIndex(RoomId::rmFirstRoom)));
        // room_goto does not end this function, so the return is what keeps the transition request
        // and the scene globals below from being written.
        return;
    }
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller != nullptr) {
        set(controller, VariableId::transition_on, 1.0);
        set(controller, VariableId::transition_to_room, 1.0);
        set(controller, VariableId::transition_room, ToIndex(RoomId::rmNewGameFirstRoom));
        set(controller, VariableId::transition_music, 1.0);
    }
    // These globals are written with or without a controller, and again with the same values on
    // each further step that gets this far.
    set_global(GlobalSlot::scene_room, ToIndex(RoomId::rmFirstLevelEntryRoom));
    set_text(GlobalSlot::scene_name, "BELOW DECK");
    set_text(GlobalSlot::scene_number, "1ST SCENE");
    set_text(GlobalSlot::story_part, "PROLOGUE");
    set_text(GlobalSlot::act_name, "First Act");
    set_global(GlobalSlot::level_number, 1.0);
    if (controller != nullptr)
        gml::value_set_string(slot(controller, VariableId::transition_track), TxString("\\Whiteout.mp3"));
}
