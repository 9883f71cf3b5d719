/*
 * Brings a moving piece to rest and then replaces it with the actors of the next part of the
 * scene. Each step in an arrival room pulls the camera along, brakes the piece beyond a set x and,
 * once the speed is 0, counts down to the handover. The handover destroys the piece, which ends
 * the sequence.
 */
#include "Software/Code/world/scene_effects/SkiddingArrival.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {
namespace skidding_arrival {

using namespace gml::script;
using gml::GMLInstance;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kRestSteps = 20;
constexpr int kCameraPulls = 3;
constexpr double kCameraBelow = 0.3;  // of a view height
constexpr double kBrakeX = 650;
constexpr double kBrakeFriction = 0.25;
// A speed of 10 turns it by 0.25 degrees in that step, and the turning fades out with the speed.
constexpr double kTurnPerSpeed = 0.025;
constexpr double kControllerSprite = ToIndex(SpriteId::sprite_441);
constexpr double kControllerAnimation = 0.15;
constexpr double kControllerCountdown = 30;

bool arrival_room()
{
    const int32_t room = current_room();
    return room == ToIndex(RoomId::rmCharacterChoiceA) || room == ToIndex(RoomId::rmCharacterChoiceB);
}

// Asks for the same point three times a step. In a view 400 pixels high that point lies 120 pixels
// below the piece.
void follow(GMLInstance* self)
{
    const double below = gml::room_array_number(gml::kViewHView, 0) * kCameraBelow;
    for (int i = 0; i < kCameraPulls; ++i) {
        Value ignored, x(get(self, Builtin::x)), y(get(self, Builtin::y) + below);
        camera_follow_point(ignored.out(), self, self, x.get(), y.get());
    }
}

// Resets the arrival controllers, then puts the actor and the character select at the spot where
// the piece stopped.
void hand_over(GMLInstance* self)
{
    with_object(ObjectId::objArrivalSceneController, [](GMLInstance* controller) {
        set(controller, Builtin::sprite_index, kControllerSprite);
        set(controller, Builtin::image_speed, kControllerAnimation);
        set(controller, VariableId::countdown, kControllerCountdown);
    });
    gml::instance_destroy(self);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), angle = get(self, Builtin::image_angle);
    const double made = create(x, y, ObjectId::objSceneOpeningActor);
    set(self, VariableId::new_inst, made);
    if (GMLInstance* actor = instance_of(made)) {
        // The partner is looked up through the new actor and may be missing; the actor is turned
        // in either case.
        if (GMLInstance* partner = instance_of(get(actor, VariableId::partner)))
            set(partner, Builtin::image_angle, angle);
        set(actor, Builtin::image_angle, angle);
    }
    create(x, y, ObjectId::objCharacterSelect);
}

}  // namespace skidding_arrival
}  // namespace

void skidding_arrival_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace skidding_arrival;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::countdown, kRestSteps);
    set(self, VariableId::sound_pending, 1);
}

void skidding_arrival_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace skidding_arrival;
    if (!arrival_room()) return;
    follow(self);
    // The braking zone is to the left of x 650, and the friction is set again on each step inside
    // it.
    if (get(self, Builtin::x) < kBrakeX) {
        // The flag is cleared before the sound plays, so later steps in the zone stay silent.
        if (get(self, VariableId::sound_pending) == 1) {
            set(self, VariableId::sound_pending, 0);
            play_sound(ToIndex(SoundId::sound_152));
        }
        // Friction takes 0.25 off the speed per step, so a speed of 10 is gone after 40 steps.
        qwv2::props::set_friction(self, kBrakeFriction);
        set(self, Builtin::image_angle, get(self, Builtin::image_angle) + get(self, Builtin::speed) * kTurnPerSpeed);
    }
    // Rest is judged by speed alone, not by position.
    if (get(self, Builtin::speed) != 0) return;
    // Twenty steps at rest bring the countdown from 20 to 0, and the next one hands over.
    if (get(self, VariableId::countdown) > 0) {
        set(self, VariableId::countdown, get(self, VariableId::countdown) - 1);
        return;
    }
    hand_over(self);
}
