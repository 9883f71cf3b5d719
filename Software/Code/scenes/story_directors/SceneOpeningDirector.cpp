/*
 * Opens a room with a posed player, a dialogue, a walk and a music fade, driven by scene_state
 * from 0 to 3. Create loads a one-step wait; Step then lets pose_player, play_back_and_walk and
 * the fade each move the state on. music_level is set to 1 at the end of the walk and is read only
 * by the fade, so that order matters.
 */
#include "Software/Code/scenes/story_directors/SceneOpeningDirector.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_scene_opening_director {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kPoseStep = 0.15;
constexpr double kWalkTo = 332;
constexpr double kFadeStep = 0.005;

// Runs once, as it leaves state 0 itself. The player must not be null; Step checks this.
void pose_player(gml::GMLInstance* self, gml::GMLInstance* p)
{
    set(p, VariableId::aim_direction, 90);
    set(p, VariableId::actions_enabled, 0);
    set(p, VariableId::control_enabled, 0);
    set(p, Builtin::sprite_index, ToIndex(SpriteId::sprite_3095));
    set(p, Builtin::image_index, 6);
    set(p, VariableId::step_cycle, 0);
    start_talk(self, 0);
    Value x(x_of(p)), y(y_of(p)), ignored;
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
    set(self, VariableId::scene_state, 1);
}

void play_back_and_walk(gml::GMLInstance* self, gml::GMLInstance* p)
{
    const double pose = get(p, Builtin::image_index);
    // The pose runs backwards: from frame 6 at 0.15 a step it takes about 40 steps to reach 0.
    if (pose > 0) {
        gml::GMLInstance* first = first_instance(ObjectId::objSceneOpeningDirector);
        // Create left the director on frame 1 with its animation stopped, so it changes to frame 0
        // as the pose starts to play back.
        if (first != nullptr && get(first, Builtin::image_index) <= 2) set(first, Builtin::image_index, 0);
        set(p, Builtin::image_index, pose - kPoseStep);
    } else if (y_of(p) < kWalkTo) {
        set(p, Builtin::sprite_index, ToIndex(SpriteId::sprite_3094));
        set(p, Builtin::y, y_of(p) + 1);
        set(p, Builtin::image_index, get(p, Builtin::image_index) + 0.1);
    } else {
        set(self, VariableId::scene_state, 2);
        // Control returns before the fade, so the player can already move while the music dies
        // away.
        set_first_player_control(1);
        set(self, VariableId::music_level, 1);
    }
}

}  // namespace talk_scene_opening_director

void objSceneOpeningDirector_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_opening_director;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::wait_steps, 1);
    set(self, Builtin::image_index, 1);
}

void objSceneOpeningDirector_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_opening_director;
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        return;
    }
    // Tested after the wait, so in another room the handler only uses up that one step and then
    // returns here.
    if (current_room() != ToIndex(RoomId::room_203)) return;
    gml::GMLInstance* p = player();
    // Without a player the scene waits.
    if (p != nullptr && get(self, VariableId::scene_state) == 0) pose_player(self, p);
    if (p != nullptr && get(self, VariableId::scene_state) == 1 && !dialogue_running()) play_back_and_walk(self, p);
    // Not an else branch, so the fade begins in the same step in which the walk ends.
    if (get(self, VariableId::scene_state) == 2) {
        double level = get(self, VariableId::music_level);
        // The last part is set to 0 outright, so the level cannot go negative: a level of 0.005 is
        // not above the step, becomes 0 and ends the fade with state 3.
        if (level > kFadeStep) {
            level -= kFadeStep;
        } else {
            level = 0;
            set(self, VariableId::scene_state, 3);
        }
        set(self, VariableId::music_level, level);
        set_music_level(level);
    }
}
