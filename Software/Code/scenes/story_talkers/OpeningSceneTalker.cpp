/*
 * Plays a scripted conversation as three states in scene_state: 0 settles the camera and starts
 * the dialogues, 1 waits for the last one to close, 2 is the end, where Step does nothing. Create
 * puts the hold on the player and state 1 lifts it. Within state 0, wait_steps must run down
 * before talk_index starts to climb towards dialogue_end.
 */
#include "Software/Code/scenes/story_talkers/OpeningSceneTalker.h"

#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_opening_scene_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kSettle = 20;
constexpr double kDialogueEnd = 9;
constexpr double kSide = 48;

// The talker itself (its own position) or the player, 48 px aside.
void camera_by_cue(gml::GMLInstance* self)
{
    const double cue = game_cue();
    if (cue == ToIndex(SpriteId::sprite_2082)) pull_camera(self, x_of(self) + turned_offset(kSide), y_of(self));
    if (cue == ToIndex(SpriteId::sprite_1763)) pull_camera_to(self, ObjectId::objPlayerParent, turned_offset(kSide), 0);
}

}  // namespace talk_opening_scene_talker

void objOpeningSceneTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_opening_scene_talker;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, 0);
    if (gml::GMLInstance* p = player()) {
        set_first_player_control(0);
        set(p, VariableId::aim_direction, 180);
    }
    set(self, VariableId::talk_index, 0);
    set(self, VariableId::dialogue_end, kDialogueEnd);
    set(self, VariableId::wait_steps, kSettle);
}

void objOpeningSceneTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_opening_scene_talker;
    if (get(self, VariableId::scene_state) == 0) {
        const double wait = get(self, VariableId::wait_steps);
        if (wait > 0) {
            gml::GMLInstance* p = player();
            if (p == nullptr) return;  // the scene waits for its player
            // The midpoint, then 48 px aside: a talker at x 200 and a player at x 120 give 160
            // plus the turned offset. This runs on 20 steps with a player present, and the first
            // dialogue can start on the step after them.
            pull_camera(self, (x_of(self) + x_of(p)) * 0.5 + turned_offset(kSide), (y_of(self) + y_of(p)) * 0.5);
            set(self, VariableId::wait_steps, wait - 1);
        } else if (get(self, VariableId::talk_index) < get(self, VariableId::dialogue_end)) {
            if (!start_next_dialogue(self, talk(), VariableId::talk_index, 0)) camera_by_cue(self);
        } else {
            set(self, VariableId::scene_state, 1);
        }
    }
    // Tested afresh and not as an else, so the step that sets state 1 also enters here.
    if (get(self, VariableId::scene_state) == 1) {
        if (!dialogue_running()) {
            // A false result leaves state 1 in place: the release is tried again next step, and
            // the exit does not open before it succeeds.
            if (!set_first_player_control(1)) return;
            set_global(GlobalSlot::level_exit_open, 1);
            set(self, VariableId::scene_state, 2);
        } else {
            camera_by_cue(self);
        }
    }
}
