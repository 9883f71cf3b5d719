/*
 * Chooses in each step between two scripted poses, recognised by their sprite, and the shared step
 * frame. While a pose sprite shows, the frame does not run, so there is no movement, shared camera
 * step or contact sweep, and the pose moves image_index by hand. A pose ends by setting another
 * sprite together with control and aim, and the following step then takes the frame again. The
 * turn logic joins the frame as a hook.
 */
#include "Software/Code/characters/playable_characters/PlayerTurner.h"

#include "Software/Code/characters/player_behaviour/SharpTurn.h"
#include "Software/Code/characters/player_behaviour/StartValues.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerRoller.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

constexpr double kTurnerLegs = ToIndex(SpriteId::sprite_1236);
constexpr double kTurnerGivenBack = ToIndex(SpriteId::sprPreviewInspector);
constexpr double kTurnerPoseA = ToIndex(SpriteId::sprite_3349);
constexpr double kTurnerPoseB = ToIndex(SpriteId::sprite_3350);
constexpr int32_t kTurnerPoseARoom = ToIndex(RoomId::room_228);
constexpr int32_t kTurnerPoseSound = ToIndex(SoundId::sound_135);
constexpr double kTurnerPoseStep = 0.2;
constexpr double kTurnerPoseALast = 4.0;
constexpr double kTurnerPoseBSoundFrame = 8.0;
constexpr double kTurnerPoseBLast = 15.0;
constexpr double kTurnerPoseBShift = 10.0;
constexpr double kTurnerPropDepth = 2.0;
constexpr double kTurnerNumber = 5.0;

constexpr int32_t kTurnerSpared[] = {ToIndex(ObjectId::objEnemySweepExemptB), ToIndex(ObjectId::objEnemySweepExemptA),
                                     ToIndex(ObjectId::objEnemySweepExemptC)};

// Fits the one-argument turn step to the hook's two arguments. As afterCommon it runs before the
// exit walk is decided, so it also runs in steps that walk out.
void turner_turn(GMLInstance* self, GMLInstance*) { sharp_turn_step(self); }

// The countdown rule stays None, so this frame neither counts down nor clears persistent. The
// three objects are spared at any time, the roller's parents only while player_sprite_class is 4.
constexpr CharacterFrame kTurnerFrame{.exitWalk = ExitWalkAnimation::WhileMoving,
                                      .sparedObjects = kTurnerSpared,
                                      .sparedClassParents = kRollerSparedParents,
                                      .afterCommon = turner_turn};

void turner_give_back(GMLInstance* self)
{
    set(self, Builtin::sprite_index, kTurnerGivenBack);
    set(self, VariableId::has_control, 1.0);
    set(self, VariableId::can_aim, 1.0);
}

// Rests on frame 0 until something moves it on; then plays to frame 4 and
// rests again, except in room 228, where the pose ends.
void turner_pose_a(GMLInstance* self)
{
    // Frame 0 fails the lower bound and is written back as 0, which is the rest. Moved on to 1, it
    // goes 1.2, 1.4 and so on, reaches 4 after about 15 steps and then drops back to 0.
    const double frame = get(self, Builtin::image_index);
    if (frame > 0.0 && frame < kTurnerPoseALast) {
        set(self, Builtin::image_index, frame + kTurnerPoseStep);
        return;
    }
    set(self, Builtin::image_index, 0.0);
    // Resting and ending share this path, so in this room a pose that stands at frame 0 is given
    // back as well.
    if (current_room() == kTurnerPoseARoom) turner_give_back(self);
}

// Plays to frame 15 with a sound at frame 8, then ends a step aside and
// reveals the pose prop (when there is one).
void turner_pose_b(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    // From frame 0 at 0.2 a step the end comes after about 75 steps.
    if (frame >= kTurnerPoseBLast) {
        turner_give_back(self);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::x, get(self, Builtin::x) + kTurnerPoseBShift);
        // Without a prop the pose still ends the same way; only the reveal is left out.
        if (GMLInstance* prop = first_instance(ObjectId::objTurnerPoseProp)) {
            set(prop, Builtin::image_index, 1.0);
            set(prop, Builtin::visible, 1.0);
            gml::VariableRef ref;
            Value depth(kTurnerPropDepth);
            gml::set_depth_via_ref(gml::ref_depth(&ref, prop), depth);
        }
        return;
    }
    set(self, Builtin::image_index, frame + kTurnerPoseStep);
    // Tests for crossing frame 8, not for equality, because sums of 0.2 need not hit 8 exactly. A
    // step from 7.9 to 8.1 plays the sound; the next one starts above 8 and stays silent.
    if (frame < kTurnerPoseBSoundFrame && frame + kTurnerPoseStep >= kTurnerPoseBSoundFrame)
        play_sound(kTurnerPoseSound);
}

}  // namespace

void objPlayerTurner_Create(GMLInstance* self, GMLInstance* other)
{
    standard_create(self, other);
    // One slot takes the results of all three script calls; none of them is read.
    Value ignored, number(kTurnerNumber);
    turn_tracking_reset(ignored.out(), self, other);
    scene_room_start_pose(ignored.out(), self, other);
    persistent_number_set(ignored.out(), number);
}

void objPlayerTurner_Step(GMLInstance* self, GMLInstance* other)
{
    const double sprite = get(self, Builtin::sprite_index);
    if (sprite == kTurnerPoseA) {
        turner_pose_a(self);
        // Returning here keeps the frame out of the step in which the pose ends too, so movement
        // resumes one step later.
        return;
    }
    if (sprite == kTurnerPoseB) {
        turner_pose_b(self);
        return;
    }
    character_step_frame(self, other, kTurnerFrame);
}

void objPlayerTurner_Draw(GMLInstance* self, GMLInstance*)
{
    draw_character(self, {.legsSprite = kTurnerLegs, .aim = AimRule::WhileControlled});
}
