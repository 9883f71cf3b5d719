#include "Software/Code/scenes/story_talkers/SceneCallerLead.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "Software/Code/state/tables/RoomCameraAngles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {
namespace scene_caller_lead {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kStartAbove = 64;
constexpr double kTalks = 12;
constexpr double kRandomFrames = 100;
constexpr double kBodyStep = 0.125;
constexpr double kLegsStep = 0.2;
// The resident's side of the screen for the camera, and below it.
constexpr double kBesideResident = 64;
constexpr double kBelowResident = 24;
// Where a pushed prop goes and how it slows.
constexpr double kPushDirection = 320;
constexpr double kPushSpeed = 1.5;
constexpr double kPushFriction = 0.15;
// The way in: rows and columns of its legs.
constexpr double kTopRow = 32;
constexpr double kInColumn = 400;
constexpr double kDiagonalColumn = 288;
constexpr double kDiagonalRow = 144;
constexpr double kSpotX = 232;
constexpr double kSpotY = 184;
// The point it turns to at the prop, and how fast.
constexpr double kFaceX = 208;
constexpr double kFaceY = 186;
constexpr double kTurnStep = 5;
constexpr double kWorkWait = 20;
constexpr double kWorkStep = 0.15;
constexpr double kWorkDone = 4;
constexpr double kPropTurnsAt = 2;
constexpr double kPropWorked = 3;
constexpr double kPropUndone = 2;
// The way out.
constexpr double kOutColumn = 464;
constexpr double kAboveRoom = -48;
constexpr double kPartnerWaits = 4;
constexpr double kPartnerLeaves = 5;
constexpr double kResidentStarts = 1;
constexpr double kWorkSprite = ToIndex(SpriteId::sprite_3643);
constexpr double kLeaveSprite = ToIndex(SpriteId::sprite_3641);

double state(GMLInstance* self) { return get(self, VariableId::scene_state); }
void to(GMLInstance* self, double next) { set(self, VariableId::scene_state, next); }
double x_of(GMLInstance* i) { return get(i, Builtin::x); }
double y_of(GMLInstance* i) { return get(i, Builtin::y); }
void move(GMLInstance* self, double dx, double dy)
{
    if (dx != 0) set(self, Builtin::x, x_of(self) + dx);
    if (dy != 0) set(self, Builtin::y, y_of(self) + dy);
}
void face(GMLInstance* self, double angle) { set(self, Builtin::image_angle, angle); }
void walking(GMLInstance* self)
{
    set(self, Builtin::image_index, get(self, Builtin::image_index) + kBodyStep);
    set(self, VariableId::step_cycle, get(self, VariableId::step_cycle) + kLegsStep);
}

// The frame prop nearest to the caller at this moment, set to `frame`.
void set_nearest_prop(GMLInstance* self, double frame)
{
    Value x(x_of(self)), y(y_of(self)), object(ToIndex(ObjectId::objWalkOutPropA)), found;
    gml::instance_nearest(found.out(), x.get(), y.get(), object.get());
    if (GMLInstance* prop = instance_of(found.Number())) set(prop, Builtin::image_index, frame);
}

void camera(GMLInstance* self)
{
    if (state(self) < kPartnerWaits) {
        if (GMLInstance* partner = first_instance(ObjectId::objPathWalkerPartner))
            qwv2::characters::pull_camera(self, (x_of(self) + x_of(partner)) * 0.5, (y_of(self) + y_of(partner)) * 0.5);
    } else if (GMLInstance* resident = first_instance(ObjectId::objWalkOutPlayer)) {
        qwv2::characters::pull_camera(self, x_of(resident) + qwv2::characters::turned_offset(kBesideResident),
                                      y_of(resident) + kBelowResident);
    }
    Value ignored;
    room_camera_angle_table(ignored.out(), self, self);
}

void push_props()
{
    with_object(ObjectId::objWalkOutPropB, [](GMLInstance* prop) {
        if (!place_meeting_at(prop, x_of(prop), y_of(prop), ObjectId::objSceneCallerLead)) return;
        set(prop, Builtin::direction, kPushDirection);
        set(prop, Builtin::speed, kPushSpeed);
        qwv2::props::set_friction(prop, kPushFriction);
    });
}

// States 0 to 2: each leg of the way in while its condition holds.
void come_in(GMLInstance* self)
{
    if (state(self) == 0) {
        if (y_of(self) < kTopRow) {
            move(self, 0, 2);
            walking(self);
            face(self, 270);
        } else {
            to(self, 1);
        }
    }
    if (state(self) == 1) {
        if (x_of(self) > kInColumn) {
            move(self, -2, 0);
            walking(self);
            face(self, 180);
        } else {
            to(self, 2);
        }
    }
    if (state(self) == 2) {
        if (x_of(self) > kDiagonalColumn && y_of(self) < kDiagonalRow) {
            move(self, -1, 1);
            face(self, 225);
            walking(self);
        } else {
            to(self, 3);
        }
    }
}

// State 3: left and down to the spot; on its row it shows the work sprite
// from frame 0, and at its column it is there.
void arrive(GMLInstance* self)
{
    if (x_of(self) > kSpotX) {
        move(self, -1, 0);
        face(self, 180);
    }
    if (y_of(self) < kSpotY) {
        move(self, 0, 1);
        face(self, 225);
    } else {
        if (x_of(self) < kSpotX + 1) to(self, kPartnerWaits);
        set(self, Builtin::image_index, 0);
        set(self, Builtin::sprite_index, kWorkSprite);
        set(self, VariableId::step_cycle, 0);
        set(self, VariableId::wait_steps, kWorkWait);
    }
    walking(self);
}

// State 4: the turn, the wait, then the work up to frame 4; past frame 2
// the nearest prop shows its worked frame.
void work(GMLInstance* self)
{
    const double toward = gml::point_direction(x_of(self), y_of(self), kFaceX, kFaceY);
    face(self, angle_turn_towards(get(self, Builtin::image_angle), toward, kTurnStep));
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        return;
    }
    const double frame = get(self, Builtin::image_index);
    if (frame < kWorkDone) {
        set(self, Builtin::image_index, frame + kWorkStep);
        if (frame + kWorkStep > kPropTurnsAt) set_nearest_prop(self, kPropWorked);
    } else {
        to(self, 5);
    }
}

// State 5: one dialogue after another while none shows.
void talk(GMLInstance* self)
{
    const double next = get(self, VariableId::talk_index);
    if (next < get(self, VariableId::talk_count)) {
        if (!qwv2::characters::dialogue_running()) {
            qwv2::talkers::start_talk(self, next);
            set(self, VariableId::talk_index, next + 1);
        }
    } else {
        to(self, 6);
    }
}

// State 6, once no dialogue shows: the work backwards (the waiting partner
// sent off, the prop back to frame 2 below frame 2), then the resident's
// turn and the walk away.
void undo(GMLInstance* self)
{
    if (qwv2::characters::dialogue_running()) return;
    const double frame = get(self, Builtin::image_index);
    if (frame > 0) {
        GMLInstance* partner = first_instance(ObjectId::objPathWalkerPartner);
        if (partner != nullptr && get(partner, VariableId::scene_state) == kPartnerWaits)
            set(partner, VariableId::scene_state, kPartnerLeaves);
        set(self, Builtin::image_index, frame - kWorkStep);
        if (frame - kWorkStep < kPropUndone) set_nearest_prop(self, kPropUndone);
        return;
    }
    to(self, 7);
    if (GMLInstance* resident = first_instance(ObjectId::objWalkOutPlayer))
        set(resident, VariableId::scene_state, kResidentStarts);
    set(self, Builtin::sprite_index, kLeaveSprite);
}

// States 7 to 9: up and right to (400, 32), right to x 464, up out of the
// room.
void leave(GMLInstance* self)
{
    if (state(self) == 7) {
        if (y_of(self) > kTopRow) {
            move(self, 0, -1);
            face(self, 90);
        } else {
            to(self, 8);
        }
        if (x_of(self) < kInColumn) {
            move(self, 1, 0);
            face(self, 45);
        }
        walking(self);
    }
    if (state(self) == 8) {
        if (x_of(self) < kOutColumn) move(self, 2, 0);
        else to(self, 9);
        walking(self);
        face(self, 0);
    }
    if (state(self) == 9) {
        if (y_of(self) > kAboveRoom) move(self, 0, -2);
        else to(self, 10);
        walking(self);
        face(self, 90);
    }
}

}  // namespace scene_caller_lead
}  // namespace

void objSceneCallerLead_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace scene_caller_lead;
    set(self, Builtin::image_index, gml::random_real(kRandomFrames));
    set(self, Builtin::image_speed, 0);
    to(self, 0);
    set(self, Builtin::y, y_of(self) - kStartAbove);
    set(self, VariableId::talk_index, 0);
    set(self, VariableId::talk_count, kTalks);
    set(self, VariableId::step_cycle, gml::random_real(kRandomFrames));
}

void objSceneCallerLead_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace scene_caller_lead;
    camera(self);
    push_props();
    come_in(self);
    if (state(self) == 3) arrive(self);
    if (state(self) == 4) work(self);
    if (state(self) == 5) talk(self);
    if (state(self) == 6) undo(self);
    leave(self);
}
