/*
 * Holds a nearby player and turns to face them before talking, with talk_index as the record of
 * progress: 0 to 6 is the next dialogue, 7 means the last has started, 10 that it has closed. Step
 * begins with the reach test, so nothing moves on while no player is near, the release included.
 */
#include "Software/Code/scenes/story_talkers/SceneFacingTalker.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_scene_facing_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kReach = 64;
constexpr double kDialogues = 7;
constexpr double kTalkOver = 10;

}  // namespace talk_scene_facing_talker

void objSceneFacingTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_facing_talker;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::talk_index, 0);
}

void objSceneFacingTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_facing_talker;
    gml::GMLInstance* p = player_within(self, kReach);
    if (p == nullptr) return;
    if (get(self, VariableId::talk_index) < kDialogues) {
        set_first_player_control(0);
        face_player_toward(p, x_of(self), y_of(self));
        const double toward = gml::point_direction(x_of(self), y_of(self), x_of(p), y_of(p));
        const double angle = get(self, Builtin::image_angle);
        // The exact comparison needs angle_turn_towards to land on the target angle itself. With a
        // still player, going from 270 to 300 takes three turning steps, and the talk can start on
        // the fourth.
        if (angle == toward) {
            if (gml::GMLInstance* rack = first_instance(ObjectId::objSceneWeaponRack))
                set(rack, VariableId::trigger_mode, 1);
            start_next_dialogue(self, talk(), VariableId::talk_index, 0);
        } else {
            set(self, Builtin::image_angle, angle_turn_towards(angle, toward, 10));
        }
    } else if (!dialogue_running()) {
        // Runs again on later steps near the talker, since 10 also fails the test for dialogues
        // left.
        set_first_player_control(1);
        set(self, VariableId::talk_index, kTalkOver);
    }
}
