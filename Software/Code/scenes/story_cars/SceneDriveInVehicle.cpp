/*
 * Drives a vehicle into the scene and lets a character out of it, with scene_state as the
 * sequence: 0 drives and brakes, 1 walks the character clear, 2 settles the collision mask. The
 * step tests the states in rising order, so a state that ends hands over to the next within the
 * same step. The mask is swapped for the vehicle's sprite during overlap tests, and saved_mask
 * holds the former one meanwhile.
 */
#include "Software/Code/scenes/story_cars/SceneDriveInVehicle.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {
namespace drive_in_vehicle {

using namespace gml::script;
using namespace qwv2::cars;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// With friction 0.15 a speed of 4 runs out in 27 steps, over roughly 50 pixels.
constexpr double kDriveSpeed = 4;
constexpr double kBrake = 0.15;
constexpr double kFacingDown = 270;
constexpr double kWalkProbe = 3;
constexpr double kWalkFrame = 0.1;
constexpr double kWalkLegs = 0.15;

void follow(gml::GMLInstance* self, double x, double y)
{
    Value ignored, px(x), py(y);
    camera_follow_point(ignored.out(), self, self, px.get(), py.get());
}

void drive(gml::GMLInstance* self)
{
    follow(self, get(self, Builtin::x), get(self, Builtin::y));
    // No friction is set before the middle of the room, so the vehicle holds its full speed until
    // then.
    if (get(self, Builtin::x) > gml::value_number(&gml::room_width_global()) / 2)
        qwv2::props::set_friction(self, kBrake);
    // Friction brings the speed to exactly 0 and does not reverse it, so an equality test is
    // enough to detect the stop.
    if (get(self, Builtin::speed) != 0) return;
    set(self, VariableId::scene_state, 1);
    car_destroy_bodies();
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerTurner);
    // The controls stay off while release moves the character by hand; otherwise the player could
    // steer during the walk.
    if (gml::GMLInstance* character = first_instance(ObjectId::objPlayerTurner)) {
        set(character, VariableId::control_enabled, 0);
        set(character, VariableId::aim_direction, kFacingDown);
        set(character, VariableId::actions_enabled, 0);
    }
}

// Tests the overlap with the sprite as mask, then puts the old mask back on both branches, so the
// state 2 block that may follow in this step saves the right one.
void release(gml::GMLInstance* self)
{
    set(self, VariableId::saved_mask, get(self, Builtin::mask_index));
    set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
    if (gml::GMLInstance* player = car_player()) follow(self, get(player, Builtin::x), get(player, Builtin::y));
    gml::GMLInstance* character = first_instance(ObjectId::objPlayerTurner);
    // The test is made with the vehicle shifted 3 pixels down, so the character goes on walking a
    // little beyond the point where it stops touching the vehicle.
    if (character != nullptr &&
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y) + kWalkProbe, ObjectId::objPlayerTurner)) {
        set(character, Builtin::y, get(character, Builtin::y) + 1);
        set(character, Builtin::image_index, get(character, Builtin::image_index) + kWalkFrame);
        set(character, VariableId::step_cycle, get(character, VariableId::step_cycle) + kWalkLegs);
    } else {
        // A missing character also ends the walk, so the scene cannot stay in state 1 for want of
        // one.
        if (character != nullptr) {
            set(character, VariableId::control_enabled, 1);
            set(character, VariableId::actions_enabled, 1);
        }
        set(self, VariableId::scene_state, 2);
    }
    set(self, Builtin::mask_index, get(self, VariableId::saved_mask));
}

}  // namespace drive_in_vehicle
}  // namespace

void objSceneDriveInVehicle_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace drive_in_vehicle;
    // The body is made at the starting point and does not move with the vehicle.
    const double body = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDeadBody);
    set(self, VariableId::linked_instance, body);
    if (gml::GMLInstance* made = instance_of(body)) {
        set(made, Builtin::visible, 0);
        set(made, VariableId::blood_pool_laid, 1);
    }
    qwv2::props::set_hspeed(self, kDriveSpeed);
    set(self, VariableId::scene_state, 0);
    Value ignored, x(get(self, Builtin::x)), y(get(self, Builtin::y));
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
}

void objSceneDriveInVehicle_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace drive_in_vehicle;
    if (get(self, VariableId::scene_state) == 0) drive(self);
    if (get(self, VariableId::scene_state) == 1) release(self);
    if (get(self, VariableId::scene_state) == 2) {
        set(self, VariableId::saved_mask, get(self, Builtin::mask_index));
        set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
        // While a player still overlaps the sprite, the former mask is put back. In the first step
        // without an overlap the sprite stays on as mask, and from then on saved_mask holds the
        // sprite too, so the change is permanent.
        if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent))
            set(self, Builtin::mask_index, get(self, VariableId::saved_mask));
    }
}
