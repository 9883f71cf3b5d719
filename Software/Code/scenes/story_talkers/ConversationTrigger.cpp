/*
 * Holds a player who enters a small zone, runs a series of dialogues there and then opens the way
 * on. Step does nothing unless a player is inside the zone; scene_state is both the progress of
 * the talk and the switch that stops Draw from showing the marker.
 */
#include "Software/Code/scenes/story_talkers/ConversationTrigger.h"

#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_conversation_trigger {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr StrictRect kTrigger{380, 480, 42, 130};
constexpr double kDialogues = 12;

constexpr CueTarget kSpeakers[] = {
    {SpriteId::sprite_450, ObjectId::objTriggerSceneFigureA, 0, 0, true},
    {SpriteId::sprite_452, ObjectId::objTriggerSceneFigureC, 0, 0, true},
    {SpriteId::sprite_449, ObjectId::objTriggerSceneFigureB, 0, 0, true},
    {SpriteId::sprite_451, ObjectId::objPlayerParent, 0, 0, true},
};

void park_car()
{
    gml::GMLInstance* car = first_instance(ObjectId::objArrivalCar);
    if (car == nullptr) return;
    set(car, Builtin::sprite_index, ToIndex(SpriteId::sprite_392));
    set(car, Builtin::image_speed, 0);
    set(car, Builtin::image_index, 0);
}

}  // namespace talk_conversation_trigger

void objSceneConversationTrigger_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_conversation_trigger;
    gml::GMLInstance* p = player_inside(kTrigger);
    if (p == nullptr) return;
    if (get(self, VariableId::scene_state) < kDialogues) {
        set_first_player_control(0);
        double px = 0, py = 0;
        // Without the marker prop the player is not turned, but the dialogues still run.
        if (position_of(ObjectId::objConversationMarkerProp, &px, &py)) face_player_toward(p, px, py);
        // The camera starts to follow in the step after a dialogue is started.
        if (start_next_dialogue(self, talk(), VariableId::scene_state, 0)) return;
    } else if (!dialogue_running()) {
        park_car();
        set_first_player_control(1);
        set_global(GlobalSlot::level_exit_open, 1);
        return;
    }
    follow_cue(self, CueSource::DialogueController, kSpeakers);
}

void objSceneConversationTrigger_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_conversation_trigger;
    if (get(self, VariableId::scene_state) != 0) return;
    double px = 0, py = 0;
    if (!position_of(ObjectId::objConversationMarkerProp, &px, &py)) return;
    const double phase = get(self, VariableId::aim_direction);
    // The cosine swings the marker between 26 px below the prop at phase 0 and 22 px at phase 180.
    // At 4 degrees a draw one swing takes 90 draws, and the phase needs no wrapping.
    draw_marker_sprite(1, px, py + 24 + gml::lengthdir_x(2, phase), 0);
    set(self, VariableId::aim_direction, phase + 4);
}
