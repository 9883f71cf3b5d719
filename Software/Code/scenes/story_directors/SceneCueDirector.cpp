/*
 * Keeps the camera on the walking character while waiting for another object to show a given
 * sprite, then creates one controller. Create centres the camera at once and loads the wait; Step
 * pulls the camera and does the counting.
 */
#include "Software/Code/scenes/story_directors/SceneCueDirector.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_scene_cue_director {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kCueWait = 40;
constexpr double kFollowUpX = 208;
constexpr double kFollowUpY = 272;

}  // namespace talk_scene_cue_director

void objSceneCueDirector_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_cue_director;
    set(self, VariableId::scene_state, 0);
    double x = 0, y = 0;
    // Without the walking character the camera is left where it is, but the wait is still loaded.
    if (position_of(ObjectId::objSceneWalkingPlayer, &x, &y)) {
        Value px(x), py(y), ignored;
        camera_centre_on_point(ignored.out(), self, self, px.get(), py.get());
    }
    set(self, VariableId::wait_steps, kCueWait);
}

void objSceneCueDirector_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_cue_director;
    // Stands before the early returns so that the camera keeps following after the controller has
    // been created.
    pull_camera_to(self, ObjectId::objSceneWalkingPlayer, 0, 0);
    gml::GMLInstance* usable = first_instance(ObjectId::objSceneUsableObject);
    if (usable == nullptr || get(usable, Builtin::sprite_index) != ToIndex(SpriteId::sprite_3214)) return;
    if (get(self, VariableId::scene_state) != 0) return;
    // Counts only on steps that show the cue sprite. If the sprite changes midway the count pauses
    // and later goes on from the same value.
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        return;
    }
    create(kFollowUpX, kFollowUpY, ObjectId::objSceneFollowUpController);
    set(self, VariableId::scene_state, 1);
}
