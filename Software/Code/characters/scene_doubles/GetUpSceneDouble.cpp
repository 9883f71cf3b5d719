/*
 * Plays a scene from one state number that first counts dialogues and then names the phases of
 * getting up, turning and walking off. Step rereads the state before each phase, so a phase that
 * ends can hand over to the next within the same step. Frames are advanced by hand, as image_speed
 * is 0 throughout. At the end another object takes the double's place and the double is destroyed.
 */
#include "Software/Code/characters/scene_doubles/GetUpSceneDouble.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Added to the state to get the dialogue number: states 0 to 4 start dialogues 5 to 9.
constexpr double kGetUpFirstDialogue = 5.0;
constexpr double kGetUpCameraDx = 30.0;
constexpr double kGetUpCameraDy = -16.0;
constexpr double kGetUpFrame = 5.0;
constexpr double kGetUpStep = 0.2;
constexpr double kGetUpKnockFrame = 2.0;
constexpr double kGetUpKnock = 1.2;
constexpr double kGetUpKnockFriction = 0.1;
constexpr double kGetUpUpSprite = ToIndex(SpriteId::sprWeaponChooser);  // sprite 533
constexpr double kGetUpFacing = 180.0;
constexpr double kGetUpTurn = 10.0;
constexpr double kGetUpEndX = 336.0;
constexpr double kGetUpWalkFrame = 0.1;

// These continue the dialogue count, so a change in the number of dialogues must move all three.
constexpr double kGetUpRising = 5, kGetUpTurning = 6, kGetUpWalking = 7;

// Called on each step of state 5 once dialogue 9 is over. From frame 0 the frames take about 25
// steps to reach 5, then the sprite changes and the turn begins.
void get_up_rise(GMLInstance* self)
{
    qwv2::props::set_depth(self, 0.0);
    const double frame = get(self, Builtin::image_index);
    if (frame < kGetUpFrame) {
        set(self, Builtin::image_index, frame + kGetUpStep);
    } else {
        set(self, Builtin::sprite_index, kGetUpUpSprite);
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::state, kGetUpTurning);
    }
    // push_pending starts at 1 and is cleared here, so the props are knocked once and not on every
    // step past frame 2.
    if (get(self, Builtin::image_index) > kGetUpKnockFrame && get(self, VariableId::push_pending) == 1.0) {
        qwv2::player::push_props_meeting(ObjectId::objKnockedProp, ObjectId::objGetUpSceneDouble,
                                         qwv2::player::PushAxis::Down, kGetUpKnock, kGetUpKnockFriction);
        set(self, VariableId::push_pending, 0.0);
    }
}

void get_up_walk(GMLInstance* self)
{
    const double x = get(self, Builtin::x);
    // One pixel a step: from x 340 the double moves on four steps to 336, and the fifth step makes
    // the replacement.
    if (x > kGetUpEndX) {
        set(self, Builtin::x, x - 1.0);
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kGetUpWalkFrame);
        return;
    }
    if (GMLInstance* gunner = qwv2::player::replace_at_self(self, ObjectId::objPlayerGunner))
        set(gunner, Builtin::sprite_index, kGetUpUpSprite);
    gml::instance_destroy(self);
}

}  // namespace

void objGetUpSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::state, 0.0);
    set(self, VariableId::push_pending, 1.0);
    set(self, VariableId::has_control, 0.0);
    set(self, VariableId::ammo, 0.0);
}

void objGetUpSceneDouble_Step(GMLInstance* self, GMLInstance*)
{
    const double state = get(self, VariableId::state);
    // This uses the state as it was when the step began. In the step that starts dialogue 9 the
    // state becomes 5, so the camera call at the end runs too and places the camera on the double
    // itself.
    if (state < kGetUpRising) {
        qwv2::player::camera_follow(self, get(self, Builtin::x) + kGetUpCameraDx,
                                    get(self, Builtin::y) + kGetUpCameraDy);
        if (!qwv2::player::dialogue_running()) {
            qwv2::player::start_dialogue(self, state + kGetUpFirstDialogue);
            set(self, VariableId::state, state + 1.0);
        }
    }
    if (get(self, VariableId::state) == kGetUpRising && !qwv2::player::dialogue_running()) get_up_rise(self);
    if (get(self, VariableId::state) == kGetUpTurning) {
        // The comparison is exact, so the turn has to land on 180 itself. The state moves on in
        // the step after the angle gets there, and walking starts in that same step.
        if (get(self, Builtin::image_angle) == kGetUpFacing) set(self, VariableId::state, kGetUpWalking);
        else qwv2::player::turn_image_angle(self, kGetUpFacing, kGetUpTurn);
    }
    if (get(self, VariableId::state) == kGetUpWalking) get_up_walk(self);
    if (get(self, VariableId::state) >= kGetUpRising)
        qwv2::player::camera_follow(self, get(self, Builtin::x), get(self, Builtin::y));
}
