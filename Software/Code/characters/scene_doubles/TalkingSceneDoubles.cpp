/*
 * Carries the part that talking doubles share: choosing a talking pose and, once the dialogue has
 * closed, rising and giving way to the player object. The rise step reads the state its caller
 * keeps: in state 0 it does nothing, state 1 waits for the dialogue to end, and state 2 plays the
 * rise. Callers must start the dialogue before they run it in state 1, or the rise begins at once.
 */
#include "Software/Code/characters/scene_doubles/TalkingSceneDoubles.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using namespace catalogue;

constexpr double kTalkingPose = ToIndex(SpriteId::sprite_3443);
constexpr double kTalkingPoseSpeed = 0.1;
constexpr double kTalkingPoseOther = ToIndex(SpriteId::sprite_3444);
constexpr double kTalkingPoseOtherSpeed = 0.15;
constexpr double kTalkingPoseBody = ToIndex(SpriteId::sprite_1671);
constexpr double kTalkingRiseSprite = ToIndex(SpriteId::sprite_3445);
constexpr double kTalkingRiseFrame = 6.0;
constexpr double kTalkingRiseStep = 0.15;

constexpr double kTalkingAwaitDialogue = 1, kTalkingRising = 2;

}  // namespace

void talking_pose_from_controller(GMLInstance* self)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    // Without a controller the second pose is chosen, at speed 0.15.
    const bool first = controller != nullptr && get(controller, VariableId::body_sprite) == kTalkingPoseBody;
    set(self, Builtin::sprite_index, first ? kTalkingPose : kTalkingPoseOther);
    set(self, Builtin::image_speed, first ? kTalkingPoseSpeed : kTalkingPoseOtherSpeed);
}

void talking_double_rise_step(GMLInstance* self)
{
    // The change to state 2 carries on into the test below, so the first 0.15 is added in the same
    // step.
    if (get(self, VariableId::state) == kTalkingAwaitDialogue && !dialogue_running()) {
        set(self, Builtin::sprite_index, kTalkingRiseSprite);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_speed, 0.0);
        set(self, VariableId::state, kTalkingRising);
    }
    if (get(self, VariableId::state) != kTalkingRising) return;
    const double frame = get(self, Builtin::image_index);
    // With image_speed at 0 the frame moves by this addition: 0.15 a step takes about 40 steps
    // from 0 to 6.
    if (frame < kTalkingRiseFrame) {
        set(self, Builtin::image_index, frame + kTalkingRiseStep);
        return;
    }
    // The double must still exist here, since the new instance is made at its position and the id
    // is stored on it.
    move_down_out_of_solids(replace_at_self(self, ObjectId::objPlayerGunDiscarder));
    gml::instance_destroy(self);
}

}  // namespace qwv2::player
