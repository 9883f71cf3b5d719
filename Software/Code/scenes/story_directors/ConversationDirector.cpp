/*
 * Runs a fixed chain of dialogues as a state machine kept in the instance's own variables. Create
 * has to come first, since it zeroes scene_state and loads wait_steps. Step then uses up the wait
 * and treats scene_state as the dialogue counter, and past the last dialogue as the end marker.
 */
#include "Software/Code/scenes/story_directors/ConversationDirector.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_conversation_director {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;

constexpr double kPause = 25;
constexpr double kDialogues = 10;
// End state: 11 is neither below kDialogues nor equal to it, so Step returns without doing more.
constexpr double kReleased = 11;

constexpr CueTarget kSpeakers[] = {
    {SpriteId::sprite_449, ObjectId::objDirectorSceneFigureD, 24},
    {SpriteId::sprite_452, ObjectId::objDirectorSceneFigureB, 24},
    {SpriteId::sprite_451, ObjectId::objDirectorSceneFigureA, 24},
    {SpriteId::sprite_1881, ObjectId::objDirectorSceneFigureC, 24},
    {SpriteId::sprite_450, ObjectId::objPlayerRoller, 24},
};

void follow_speaker(gml::GMLInstance* self) { follow_cue(self, CueSource::GameController, kSpeakers); }

}  // namespace talk_conversation_director

void objSceneConversationDirector_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_conversation_director;
    set_every_player_control(0);
    set(self, VariableId::scene_state, 0);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
    set(self, VariableId::wait_steps, kPause);
}

void objSceneConversationDirector_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_conversation_director;
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        return;
    }
    if (get(self, VariableId::scene_state) < kDialogues) {
        start_next_dialogue(self, qwv2::talkers::talk(), VariableId::scene_state, 0);
        // Tested after the start call, so a dialogue opened by it can be followed in the same
        // step.
        if (dialogue_running()) follow_speaker(self);
        return;
    }
    if (get(self, VariableId::scene_state) != kDialogues) return;
    // The counter can stand at 10 while the tenth dialogue is still open, so the camera goes on
    // following until it closes. The state moves on only when the hand-back reports success;
    // otherwise it is tried again on the next step.
    if (dialogue_running()) {
        follow_speaker(self);
    } else if (set_first_player_control(1)) {
        set(self, VariableId::scene_state, kReleased);
    }
}
