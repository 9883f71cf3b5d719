#include "Software/Code/world/interaction_points/LevelExitTriggers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/RoomClear.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "Software/Code/level/room_setup/ExitMarkers.h"
#include "Software/Code/state/tables/RoomTables.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The arrow's frames: the way out it points.
constexpr double kRight = 0;
constexpr double kUp = 1;
constexpr double kLeft = 2;
constexpr double kDown = 3;
// How far in from the view's edge an arrow is held, how far it bobs and by
// how many degrees its phase moves on a drawn frame.
constexpr double kEdgeMargin = 32;
constexpr double kBob = 2;
constexpr double kBobStep = 8;
// The player's walk-out before its alarm gives control back, and the
// arrival group's second disarm.
constexpr double kWalkOutSteps = 19;
constexpr double kArrivalDisarmSteps = 2;
constexpr double kWalkOutTimer = 100;
constexpr double kTwinJitterTime = 1000;
constexpr double kSpentArrow = ToIndex(SpriteId::sprite_1342);
constexpr int32_t kTwinSound = ToIndex(SoundId::sound_31);
constexpr int32_t kNoWalkOutAlarmRooms[] = {ToIndex(RoomId::room_198), ToIndex(RoomId::room_199)};
constexpr int32_t kJitterRooms[] = {ToIndex(RoomId::room_298), ToIndex(RoomId::room_299)};

bool in_rooms(const int32_t (&rooms)[2])
{
    const int32_t room = current_room();
    return room == rooms[0] || room == rooms[1];
}

bool touches_player(GMLInstance* self)
{
    return place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent);
}

void set_persistent(GMLInstance* instance)
{
    gml::VariableRef ref;
    Value yes(1.0);
    gml::set_persistent_via_ref(gml::ref_persistent(&ref, instance), yes);
}

// While anyone is left to fight the exit is closed: solid against a player
// on the room's side of it, never against one standing in it or already
// beyond it in the exit's direction (who could not get back otherwise).
void close_exit(GMLInstance* self)
{
    set(self, VariableId::in_control, 0.0);
    if (touches_player(self)) {
        set(self, Builtin::solid, 0.0);
        return;
    }
    set(self, Builtin::solid, 1.0);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    const double shiftX = get(self, VariableId::shift_x);
    const double shiftY = get(self, VariableId::shift_y);
    const double px = get(player, Builtin::x);
    const double py = get(player, Builtin::y);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if ((shiftX > 0 && px > x) || (shiftY > 0 && py > y) || (shiftX < 0 && px < x) || (shiftY < 0 && py < y))
        set(self, Builtin::solid, 0.0);
}

// The exit leads to a room that exists: one whose target is missing (a
// room left out of the play order gives -1) never opens, so that a touch
// cannot take the player out into nothing.
bool leads_somewhere(GMLInstance* self)
{
    Value target(get(self, VariableId::next_room)), there;
    gml::room_exists(there.out(), target.get());
    return there.Number() != 0.0;
}

bool room_gate_open(GMLInstance* self, GMLInstance* other)
{
    Value open;
    level_exit_allowed(open.out(), self, other);
    return open.Number() > 0.0;
}

// The touch of a player already leaving (the controller's fade under way,
// the player carried over) or of a dead body.
bool already_leaving(GMLInstance* other)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller != nullptr && get(controller, VariableId::transition) == 1.0) return true;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr && gml::value_number(player->Slot(gml::kVarPersistent)) == 1.0) return true;
    return get(other, Builtin::object_index) == ToIndex(ObjectId::objDeadBody);
}

// The exits of the room that lead where this one does: its group.
template <class Visit>
void with_group(GMLInstance* self, Visit visit)
{
    const double target = get(self, VariableId::next_room);
    with_object(ObjectId::objLevelExitTrigger, [&](GMLInstance* exit) {
        if (get(exit, VariableId::next_room) == target) visit(exit);
    });
}

// An exit into the tape transition that its room's progression row returns
// takes the row as the player leaves: the row stores the room the
// transition goes on to (and its flag), so that the transition leads on
// from the room just left. Run earlier, at the room's start, its stores
// would stand for the whole stay in the room.
void take_the_rows_way_on(GMLInstance* self, GMLInstance* other)
{
    const double next = get(self, VariableId::next_room);
    if (next != ToIndex(RoomId::rmSceneTitleCard)) return;
    if (scene_row_returns(current_room(), room_table_mode()) != next) return;
    Value ignored;
    room_scene_title(ignored.out(), self, other);
}

// The player walks out by the exit's step; the controller fades and
// changes to the exit's room.
void start_walk_out(GMLInstance* self, GMLInstance* other, bool walkOutAlarm)
{
    if (walkOutAlarm) qwv2::props::set_alarm(other, 0, kWalkOutSteps);
    set(other, VariableId::in_control, 0.0);
    set(other, VariableId::shift_x, get(self, VariableId::shift_x));
    set(other, VariableId::shift_y, get(self, VariableId::shift_y));
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) {
        set(controller, VariableId::transition, 1.0);
        set(controller, VariableId::next_room, get(self, VariableId::next_room));
        set(controller, VariableId::goto_room, 1.0);
    }
}

void hand_over_shift(GMLInstance* self, GMLInstance* other)
{
    set(other, VariableId::timer, kWalkOutTimer);
    set(other, VariableId::room_shift_x, get(self, VariableId::room_shift_x));
    set(other, VariableId::room_shift_y, get(self, VariableId::room_shift_y));
}

// The arrow, held inside the view along the exit's axis, bobbing along it.
void draw_arrow(GMLInstance* self)
{
    const double left = gml::room_array_number(gml::kViewXView, 0);
    const double top = gml::room_array_number(gml::kViewYView, 0);
    const double width = gml::room_array_number(gml::kViewWView, 0);
    const double height = gml::room_array_number(gml::kViewHView, 0);
    const double frame = get(self, VariableId::anim_frame);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    double pointX = x;
    double pointY = y;
    if (pointX > left + width - kEdgeMargin && frame == kRight) pointX = left + width - kEdgeMargin;
    if (pointY > top + height - kEdgeMargin && frame == kDown) pointY = top + height - kEdgeMargin;
    if (pointX < left + kEdgeMargin && frame == kLeft) pointX = left + kEdgeMargin;
    if (pointY < top + kEdgeMargin && frame == kUp) pointY = top + kEdgeMargin;
    set(self, VariableId::point_x, pointX);
    set(self, VariableId::point_y, pointY);
    const double bob = gml::lengthdir_x(kBob, get(self, VariableId::dir));
    const double sprite = get(self, VariableId::shown_sprite);
    if (frame == kRight || frame == kLeft) qwv2::props::draw_sprite_plain(sprite, frame, pointX + bob, y);
    if (frame == kUp || frame == kDown) qwv2::props::draw_sprite_plain(sprite, frame, x, pointY + bob);
    set(self, VariableId::dir, get(self, VariableId::dir) + kBobStep);
}

}  // namespace

void level_exit_trigger_create(GMLInstance* self, GMLInstance* other)
{
    double frame = kRight;
    if (get(self, VariableId::shift_x) < 0) frame = kLeft;
    if (get(self, VariableId::shift_y) > 0) frame = kDown;
    if (get(self, VariableId::shift_y) < 0) frame = kUp;
    set(self, VariableId::anim_frame, frame);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::dir, 0.0);
    Value sprite;
    exit_marker_sprite(sprite.out(), self, other);
    set(self, VariableId::shown_sprite, sprite.Number());
}

void objLevelExitTrigger_Step(GMLInstance* self, GMLInstance* other)
{
    if (!qwv2::characters::room_is_clear()) {
        close_exit(self);
    } else {
        set(self, Builtin::solid, 0.0);
        if (!touches_player(self)) {
            const bool open = room_gate_open(self, other) && leads_somewhere(self);
            set(self, VariableId::in_control, open ? 1.0 : 0.0);
            if (!open) set(self, Builtin::solid, 1.0);
        }
    }
    Value ignored;
    exit_solid_in_room_84(ignored.out(), self, other);
}

void objLevelExitTriggerTwin_Step(GMLInstance* self, GMLInstance*)
{
    if (!qwv2::characters::room_is_clear()) {
        close_exit(self);
        return;
    }
    set(self, Builtin::solid, 0.0);
    if (!touches_player(self)) set(self, VariableId::in_control, leads_somewhere(self) ? 1.0 : 0.0);
}

void objLevelExitTrigger_PlayerTouch(GMLInstance* self, GMLInstance* other)
{
    if (already_leaving(other)) {
        with_group(self, [](GMLInstance* exit) { set(exit, VariableId::shown_sprite, kSpentArrow); });
        return;
    }
    if (get(self, VariableId::in_control) == 0.0 || !qwv2::characters::no_enemies_left()) return;
    take_the_rows_way_on(self, other);
    start_walk_out(self, other, !in_rooms(kNoWalkOutAlarmRooms));
    set_persistent(other);
    hand_over_shift(self, other);
    if (GMLInstance* companion = first_instance(ObjectId::objCompanion)) set_persistent(companion);
    if (GMLInstance* countdown = first_instance(ObjectId::objCountdownTimer)) set_persistent(countdown);
}

void objLevelExitTriggerTwin_PlayerTouch(GMLInstance* self, GMLInstance* other)
{
    if (already_leaving(other)) {
        set(self, VariableId::shown_sprite, kSpentArrow);
        return;
    }
    if (get(other, VariableId::in_control) == 0.0 || get(self, VariableId::in_control) == 0.0 ||
        !qwv2::characters::no_enemies_left())
        return;
    start_walk_out(self, other, true);
    if (in_rooms(kJitterRooms)) {
        if (GMLInstance* controller = first_instance(ObjectId::objGameController))
            set(controller, VariableId::jitter_time, kTwinJitterTime);
        play_sound(kTwinSound);
    }
    hand_over_shift(self, other);
}

void objLevelExitTrigger_Alarm0(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::in_control, 0.0);
    set(self, VariableId::shown_sprite, kSpentArrow);
}

void objLevelExitTrigger_RoomStart(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::in_control, 1.0);
    if (!touches_player(self)) return;
    // The player has just come in through this exit's group: the way back
    // is closed and marked as spent.
    with_group(self, [](GMLInstance* exit) {
        set(exit, VariableId::in_control, 0.0);
        set(exit, VariableId::shown_sprite, kSpentArrow);
        qwv2::props::set_alarm(exit, 0, kArrivalDisarmSteps);
    });
}

void objLevelExitTriggerTwin_RoomStart(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::in_control, touches_player(self) ? 0.0 : 1.0);
}

void objLevelExitTriggerTwin_RoomEnd(GMLInstance*, GMLInstance*)
{
    Value sound(kTwinSound), playing, ignored;
    gml::sound_isplaying(playing.out(), sound.get());
    if (playing.Number() != 0.0) gml::sound_stop(ignored.out(), sound.get());
}

void objLevelExitTrigger_Draw(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::in_control) <= 0.0) return;
    Value shown;
    room_based_sprite_choice(shown.out(), self, other);
    if (shown.Number() <= 0.0) return;
    draw_arrow(self);
}

void objLevelExitTriggerTwin_Draw(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::in_control) <= 0.0) return;
    draw_arrow(self);
}
