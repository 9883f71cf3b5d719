#include "Software/Code/world/level_props/EnterableVehicle.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kDoorFull = 6;
constexpr double kDoorOpenStep = 0.5;
constexpr double kDoorCloseStep = 0.25;
constexpr double kNearReach = 80;
constexpr double kSeatReach = 24;
constexpr double kSeatBack = 23;
constexpr double kPullStep = 2;
constexpr double kSeatedDelay = 30;
constexpr double kVehicleLastFrame = 5;

void swing_door(GMLInstance* self, bool open)
{
    const double door = get(self, VariableId::door_open);
    if (open) {
        if (door >= kDoorFull) return;
        if (door == 0) play_sound(ToIndex(SoundId::sound_94));
        set(self, VariableId::door_open, door + kDoorOpenStep);
        return;
    }
    if (door > kDoorCloseStep) {
        set(self, VariableId::door_open, door - kDoorCloseStep);
        return;
    }
    if (door > 0) play_sound(ToIndex(SoundId::sound_93));
    set(self, VariableId::door_open, 0.0);
}

void pull_to_seat(GMLInstance* self, GMLInstance* player)
{
    const double angle = get(self, Builtin::image_angle);
    const double seatX = get(self, Builtin::x) - gml::lengthdir_x(kSeatBack, angle);
    const double seatY = get(self, Builtin::y) - gml::lengthdir_y(kSeatBack, angle);
    const double towardX = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), seatX, seatY);
    set(player, Builtin::x, get(player, Builtin::x) + gml::lengthdir_x(kPullStep, towardX));
    const double towardY = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), seatX, seatY);
    set(player, Builtin::y, get(player, Builtin::y) + gml::lengthdir_y(kPullStep, towardY));
}

void start_level_end(GMLInstance* self, GMLInstance* other)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr || get(controller, VariableId::transition_on) != 0.0) return;
    Value next, exists, track;
    room_scene_title(next.out(), self, other);
    if (gml::value_tag(next.get()) != gml::ValueTag::Real) return;
    gml::room_exists(exists.out(), next.get());
    if (exists.Number() == 0.0) return;
    achievement12_check(self, other);
    set(controller, VariableId::transition_to_room, 1.0);
    set(controller, VariableId::transition_on, 1.0);
    set(controller, VariableId::transition_change_music, 1.0);
    set(controller, VariableId::transition_room, next.Number());
    room_music_file(track.out(), self, other);
    gml::value_set(slot(controller, VariableId::transition_track), track.get());
    play_sound(ToIndex(SoundId::sndSceneCue));
}

void seated(GMLInstance* self, GMLInstance* other)
{
    with_object(ObjectId::objPlayerParent, [](GMLInstance* character) { set(character, Builtin::visible, 0.0); });
    if (get(self, Builtin::sprite_index) != ToIndex(SpriteId::sprite_1731)) return;
    if (get(self, Builtin::image_index) < kVehicleLastFrame)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.25);
    if (get(self, VariableId::exit_delay) > 0) {
        set(self, VariableId::exit_delay, get(self, VariableId::exit_delay) - 1);
        return;
    }
    start_level_end(self, other);
}

}  // namespace

void enterable_vehicle_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::door_open, 0.0);
    const double part = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objVehiclePart);
    set(self, VariableId::new_inst, part);
    set_image_angle(part, get(self, Builtin::image_angle));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::exit_delay, kSeatedDelay);
    set(self, VariableId::entered, 0.0);
}

void enterable_vehicle_step(GMLInstance* self, GMLInstance* other)
{
    if (global_number(GlobalSlot::sequence_done) != 1.0) return;
    GMLInstance* player = qwv2::characters::first_player();
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const bool near = player != nullptr && get(player, Builtin::visible) == 1.0 &&
                      gml::point_distance(x + gml::lengthdir_x(6, get(self, Builtin::image_angle)), y,
                                          get(player, Builtin::x), get(player, Builtin::y)) < kNearReach;
    swing_door(self, near && get(self, VariableId::entered) == 0.0);
    set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
    if (player != nullptr &&
        (place_meeting_at(self, x, y, ObjectId::objPlayerParent) || get(self, VariableId::entered) == 1.0)) {
        set(self, VariableId::entered, 1.0);
        set(self, Builtin::solid, 0.0);
        qwv2::props::set_depth(self, -1);
        with_object(ObjectId::objPlayerParent, [](GMLInstance* character) { set(character, VariableId::active, 0.0); });
        if (gml::point_distance(x, y, get(player, Builtin::x), get(player, Builtin::y)) > kSeatReach)
            pull_to_seat(self, player);
        else seated(self, other);
    }
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_1734));
}

void enterable_vehicle_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    const double angle = get(self, Builtin::image_angle);
    qwv2::props::SpriteDraw door = qwv2::props::self_sprite_draw(self);
    door.sprite = ToIndex(SpriteId::sprite_1732);
    door.frame = 0;
    door.x = get(self, Builtin::x) - gml::lengthdir_x(13, angle) + gml::lengthdir_x(22, angle + 90);
    door.y = get(self, Builtin::y) - gml::lengthdir_y(13, angle) + gml::lengthdir_y(22, angle + 90);
    door.angle = angle - get(self, VariableId::door_open) * 10;
    qwv2::props::draw_sprite_with(door);
}
