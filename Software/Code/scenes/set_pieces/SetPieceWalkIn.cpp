/*
 * Stages the entry before the first fight: two instances of one object walk toward each other, and
 * their collision creates the controller with its actors and removes the pieces. Both run the same
 * handlers, and an image_angle of 0 marks the piece that handles the camera glide, the footsteps
 * and the flybys for the pair. Step holds the player anew in each step of the walk, and the hold
 * lasts until the controller's alarm 0 lifts it. A flyby simply keeps the speed it was given until
 * it is well outside the room.
 */
#include "Software/Code/scenes/set_pieces/SetPieceWalkIn.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace setpiece_walk_in {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kWalkSpeed = 2;
constexpr double kFlybyDelay = 60;
constexpr double kFlybySpeed = 16;
constexpr double kFlybyDrop = 96;
constexpr double kFlybyOutside = 32;
// Has to stay above kFlybyOutside: flybys start 32 px beyond the room's side, and a smaller margin
// would destroy them as soon as they step.
constexpr double kFlybyGone = 100;
constexpr double kFootstepFrame = 4;

double room_w() { return gml::value_number(&gml::room_width_global()); }
bool right_piece(const GMLInstance* self) { return get(self, Builtin::image_angle) == 0; }

void send_flyby(GMLInstance* self, double x, double y, double angle)
{
    using namespace setpiece_walk_in;
    const double id = create(x, y, ObjectId::objSetPieceFlyby);
    set(self, VariableId::spawned, id);
    set_image_angle(id, angle);
    set_direction(id, angle);
    set_speed(id, kFlybySpeed);
    play_sound(ToIndex(SoundId::sound_122));
}

}  // namespace setpiece_walk_in

using gml::GMLInstance;

void objSetPieceWalkIn_Create(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_walk_in;
    set(self, Builtin::image_speed, 0.2);
    set(self, Builtin::speed, 0.0);
    set(self, Builtin::visible, 0.0);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr) {
        Value ignored;
        camera_centre_on_point(ignored.out(), self, self, Value(get(player, Builtin::x)),
                               Value(get(player, Builtin::y)));
    }
    qwv2::props::set_alarm(self, 0, kFlybyDelay);
    set(self, VariableId::flyby_count, 0);
    if (player != nullptr) set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3165));
}

void objSetPieceWalkIn_Step(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_walk_in;
    const bool right = right_piece(self);
    if (get(self, Builtin::y) > gml::room_array_number(gml::kViewYView, 0)) {
        qwv2::props::set_hspeed(self, right ? kWalkSpeed : -kWalkSpeed);
        if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
            set(player, VariableId::active, 0);
            set(player, VariableId::aim_enabled, 0);
            set(player, VariableId::dir_angle, 90);
        }
        if (right) {
            Value ignored;
            // The controller later appears at mid-room at this height and also aims 64 px below
            // itself, so the camera's target does not jump when it takes over.
            camera_follow_point(ignored.out(), self, self, Value(room_w() / 2), Value(get(self, Builtin::y) + 64));
        }
    }
    const double frame = get(self, Builtin::image_index);
    // Catches the one step in which the animation passes frame 4. At 0.2 per step, frame 4.1
    // qualifies because 3.9 came before it, while 4.3 does not because 4.1 did, so a cycle gives
    // one footstep.
    if (right && frame >= kFootstepFrame && frame - get(self, Builtin::image_speed) < kFootstepFrame &&
        get(self, Builtin::speed) > 0)
        play_sound(ToIndex(SoundId::sound_118));
}

// flyby_count picks the side: the first alarm sends one from the left at 45 degrees and sets the
// alarm again, the second sends one from the right at 135 degrees and sets none, which ends the
// series. With no player at the first alarm nothing is sent and the alarm is not set again.
void objSetPieceWalkIn_Alarm0(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_walk_in;
    if (!right_piece(self)) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double sent = get(self, VariableId::flyby_count);
    if (player != nullptr && sent == 0) {
        send_flyby(self, -kFlybyOutside, get(player, Builtin::y) + kFlybyDrop, 45);
        qwv2::props::set_alarm(self, 0, kFlybyDelay);
    }
    if (player != nullptr && sent == 1)
        send_flyby(self, room_w() + kFlybyOutside, get(player, Builtin::y) + kFlybyDrop, 135);
    set(self, VariableId::flyby_count, sent + 1);
}

void objSetPieceWalkIn_MeetsPiece(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_walk_in;
    // The left piece has a negative hspeed, so it skips this and only removes itself; otherwise
    // the pair would make two controllers.
    if (get(self, Builtin::hspeed) > 0) {
        if (GMLInstance* level = first_instance(ObjectId::objGameController)) set(level, VariableId::screen_flash, 1);
        create(room_w() / 2, get(self, Builtin::y), ObjectId::objSetPieceController);
        if (GMLInstance* controller = first_instance(ObjectId::objSetPieceController)) {
            const double cx = get(controller, Builtin::x);
            const double cy = get(controller, Builtin::y);
            // The 16 px match kAnchorOffset in the controller's code, so each actor starts exactly
            // on the anchor of its own chain.
            create(cx - 16, cy, ObjectId::objSetPieceLeftActor);
            create(cx + 16, cy, ObjectId::objSetPieceRightActor);
        }
    }
    gml::instance_destroy(self);
}

void objSetPieceFlyby_Create(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_walk_in;
    set(self, Builtin::image_xscale, 2.5);
    set(self, Builtin::image_yscale, 2.5);
}

void objSetPieceFlyby_Step(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_walk_in;
    const double x = get(self, Builtin::x);
    // The bottom edge needs no test, because flybys travel at 45 or 135 degrees and so move up.
    if (x < -kFlybyGone || get(self, Builtin::y) < -kFlybyGone || x > room_w() + kFlybyGone)
        gml::instance_destroy(self);
}
