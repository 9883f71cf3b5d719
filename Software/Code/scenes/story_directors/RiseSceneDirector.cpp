/*
 * Poses the player, runs one dialogue and then plays the rise frame by frame before giving control
 * back. Create prepares the pose and the wait; Step moves scene_state from 0 (waiting) to 1
 * (dialogue, then rise) to 2 (done).
 */
#include "Software/Code/scenes/story_directors/RiseSceneDirector.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_rise_scene_director {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kRiseStep = 0.15;
// From frame 0, steps of 0.15 pass 19 after 127 steps (19.05).
constexpr double kRisen = 19;

// Accepts null, so a missing twin prop does not stop the player's rise.
void advance_frame(gml::GMLInstance* i)
{
    if (i != nullptr) set(i, Builtin::image_index, get(i, Builtin::image_index) + kRiseStep);
}

}  // namespace talk_rise_scene_director

void objRiseSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_rise_scene_director;
    set(self, VariableId::scene_state, 0);
    if (gml::GMLInstance* p = player()) {
        set(p, Builtin::sprite_index, ToIndex(SpriteId::sprite_2805));
        set_first_player_control(0);
        set(p, VariableId::aim_direction, 180);
    }
    set(self, VariableId::wait_steps, 30);
    Value x(x_of(self)), y(y_of(self)), ignored;
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
}

void objRiseSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_rise_scene_director;
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        return;
    }
    if (get(self, VariableId::scene_state) == 0) {
        start_talk(self, 0);
        set(self, VariableId::scene_state, 1);
    }
    gml::GMLInstance* p = player();
    // The dialogue starts even without a player, but the rise waits until one exists and the
    // dialogue has closed.
    if (get(self, VariableId::scene_state) != 1 || dialogue_running() || p == nullptr) return;
    if (get(p, Builtin::image_index) < kRisen) {
        advance_frame(p);
        advance_frame(first_instance(ObjectId::objTwinColliderA));
        advance_frame(first_instance(ObjectId::objTwinColliderB));
        return;
    }
    set(self, VariableId::scene_state, 2);
    // Reached once, since state 2 is already set. The frame goes back to 0 because the rise left
    // it near 19, which belongs to the old pose.
    set_first_player_control(1);
    set(p, Builtin::image_index, 0);
    set(p, Builtin::sprite_index, ToIndex(SpriteId::sprPreviewHeir));
}
