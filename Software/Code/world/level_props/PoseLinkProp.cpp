/*
 * Drives a prop and a character through a pose in two phases chosen by the game controller's
 * timer. Before the switch the prop leads and the character copies its frame; after it each
 * advances on its own. The character's sprite marks how far it has come, so the order of the
 * blocks in the step matters: the switch comes first and the follow-on animation picks it up in
 * the same step.
 */
#include "Software/Code/world/level_props/PoseLinkProp.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kPoseSwitchTimer = 180;
constexpr double kPoseFrameStep = 0.2;
// At 0.2 a step from frame 0 this takes about 17 steps; the prop then holds the frame until the
// timer reaches the switch.
constexpr double kLinkedLastFrame = 3.4;
constexpr double kPropLastFrame = 8;
constexpr double kFollowOnLastFrame = 22;
constexpr double kHandBackDrop = 3;

double sprite_id(SpriteId sprite) { return ToIndex(sprite); }

}  // namespace

void pose_link_create(GMLInstance* self, GMLInstance* other)
{
    set(self, Builtin::image_speed, 0.0);
    // Without a player the camera is left alone, but the prop still moves up.
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
        Value ignored, x(get(player, Builtin::x)), y(get(player, Builtin::y));
        camera_centre_on_point(ignored.out(), self, other, x.get(), y.get());
    }
    set(self, Builtin::y, get(self, Builtin::y) - 1);
}

void pose_link_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    // With no controller the timer counts as 0, so the prop stays in the first phase.
    const double timer = controller != nullptr ? get(controller, VariableId::transition_timer) : 0;
    GMLInstance* character = first_instance(ObjectId::objPlayerTurner);
    const double frame = get(self, Builtin::image_index);
    if (timer < kPoseSwitchTimer) {
        if (frame < kLinkedLastFrame) set(self, Builtin::image_index, frame + kPoseFrameStep);
        // The frame is read again after the advance, so both show the same one in the same step;
        // the value in frame is already one step old.
        if (character != nullptr) set(character, Builtin::image_index, get(self, Builtin::image_index));
    } else {
        // Testing for sprite 1383 makes the change happen once. Without it the character would go
        // back to frame 0 each step and never reach 22.
        if (character != nullptr && get(character, Builtin::sprite_index) == sprite_id(SpriteId::sprite_1383)) {
            set(character, Builtin::sprite_index, sprite_id(SpriteId::sprite_1384));
            set(character, Builtin::image_index, 0.0);
        }
        if (frame < kPropLastFrame) set(self, Builtin::image_index, frame + kPoseFrameStep);
    }
    with_object(ObjectId::objPlayerTurner, [](GMLInstance* each) {
        if (get(each, Builtin::sprite_index) != sprite_id(SpriteId::sprite_1384)) return;
        const double at = get(each, Builtin::image_index);
        // From 0 to 22 at 0.2 a step is about 110 steps, counted from the switch and not from the
        // timer.
        if (at < kFollowOnLastFrame) {
            set(each, Builtin::image_index, at + kPoseFrameStep);
            return;
        }
        GMLInstance* first = first_instance(ObjectId::objPlayerTurner);
        if (first == nullptr) return;
        set(first, VariableId::active, 1.0);
        set(first, Builtin::sprite_index, sprite_id(SpriteId::sprPreviewInspector));
        set(first, Builtin::y, get(first, Builtin::y) + kHandBackDrop);
    });
}
