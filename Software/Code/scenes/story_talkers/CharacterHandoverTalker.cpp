/*
 * Plays a conversation that ends with one character being swapped for another. Create zeroes the
 * counters and Step walks scene_state from 0 to 5. The state tests are separate ifs in ascending
 * order, so a state set by one block can be acted on by the next within the same step. A player is
 * needed for states 0 and 1; from state 2 on the scene advances without using p. State 5 matches
 * no test, which ends the scene.
 */
#include "Software/Code/scenes/story_talkers/CharacterHandoverTalker.h"

#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_character_handover_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr StrictRect kZone{256, 384, -kNoLimit, 408};
constexpr double kFirstTalk = 5;
constexpr double kFigureRest = 100;
constexpr double kVariant = 15;

void start_scene(gml::GMLInstance* p)
{
    set_first_player_control(0);
    set(p, VariableId::aim_direction, 90);
    // Without a room-start controller no target room is stored, and the scene still goes on.
    if (gml::GMLInstance* starter = first_instance(ObjectId::objRoomStartController)) {
        Value next, room(current_room());
        gml::room_next(next.out(), room);
        set(starter, VariableId::transition_room, next.Number());
    }
}

void figure_to_character(gml::GMLInstance* figure)
{
    // Written before the create call, so the variant is already in place if the new character
    // reads it while being created.
    set_global(GlobalSlot::character_variant, kVariant);
    set(figure, VariableId::linked_instance, create(x_of(figure), y_of(figure), ObjectId::objPlayableHeir));
    gml::instance_destroy(figure);
}

}  // namespace talk_character_handover_talker

void objCharacterHandoverTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_character_handover_talker;
    set(self, VariableId::scene_state, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::talk_index, 0);
}

void objCharacterHandoverTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_character_handover_talker;
    gml::GMLInstance* p = player();
    if (get(self, VariableId::scene_state) == 0 && p != nullptr &&
        get(p, Builtin::object_index) == ToIndex(ObjectId::objPlayerTurner) &&
        strictly_inside(kZone, x_of(p), y_of(p))) {
        start_scene(p);
        set(self, VariableId::scene_state, 1);
    }
    if (get(self, VariableId::scene_state) == 1 && p != nullptr) {
        pull_camera(self, (x_of(self) + x_of(p)) * 0.5, (y_of(self) + y_of(p)) * 0.5);
        // Values 0 to 4 still have a dialogue to start. At 5 the rest is loaded and the state
        // moves on without waiting for dialogue 4 to close; the state 2 test does that waiting.
        if (get(self, VariableId::talk_index) < kFirstTalk) {
            start_next_dialogue(self, talk(), VariableId::talk_index, 0);
        } else {
            set(self, VariableId::wait_steps, kFigureRest);
            set(self, VariableId::scene_state, 2);
        }
    }
    if (get(self, VariableId::scene_state) == 2 && !dialogue_running()) {
        pull_camera_to(self, ObjectId::objWaitingCharacterFigure, 0, 0);
        // The rest counts down from 100 only in steps without a dialogue. The step that finds 0
        // sets state 3, and the next block starts dialogue 5 in that same step.
        const double wait = get(self, VariableId::wait_steps);
        if (wait > 0) set(self, VariableId::wait_steps, wait - 1);
        else set(self, VariableId::scene_state, 3);
    }
    if (get(self, VariableId::scene_state) == 3) {
        start_talk(self, 5);
        set(self, VariableId::scene_state, 4);
    }
    if (get(self, VariableId::scene_state) == 4 && !dialogue_running()) {
        // Players are removed before the figures change, so this sweep cannot take the character
        // that a figure creates below.
        with_object(ObjectId::objPlayerParent, [](gml::GMLInstance* i) { gml::instance_destroy(i); });
        set_solid_all(ObjectId::objSwingDoorB, 0);
        with_object(ObjectId::objWaitingCharacterFigure, [](gml::GMLInstance* f) { figure_to_character(f); });
        set(self, VariableId::scene_state, 5);
    }
}
