/*
 * Supplies the steps from which a car's arrival and departure are put together, one small change
 * per call. Progress is kept in the car's instance variables: wait_steps counts the walk out,
 * arrival_state gates the hand-over and boarding latches the first touch. For a departure,
 * car_boarded takes the controls, car_pull_player draws the player in and hides it, and
 * car_level_end tells the game controller where to go next. The other functions handle doors,
 * followers, overlays and drawing.
 */
#include "Software/Code/kit/characters/CarPattern.h"

#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/tables/RoomTables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace qwv2::cars {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::SoundId;
using catalogue::VariableId;

constexpr double kWalkStride = 2;
constexpr double kWalkLegs = 0.35;
constexpr double kWalkFrame = 0.2;
constexpr double kNearDistance = 80;
constexpr double kInsideDistance = 12;
constexpr double kPullStride = 2;
constexpr double kFollowerLegs = 0.2;
constexpr double kFollowerFrame = 0.1;
constexpr double kShadowAlpha = 0.5;
constexpr double kBlack = 0;
constexpr int32_t kDoorOpenSound = catalogue::ToIndex(SoundId::sound_94);
constexpr int32_t kDoorShutSound = catalogue::ToIndex(SoundId::sound_93);

// Moves the instance `stride` pixels toward the point: x first, then y along
// the direction taken again from the moved x.
void step_toward(gml::GMLInstance* mover, double x, double y, double stride)
{
    // From (0, 0) toward (30, 40) with stride 2, x becomes 1.2; the angle is then taken from (1.2,
    // 0), so y changes by about 1.62 instead of 1.6. Arrival is not tested, so the caller decides
    // when to stop.
    const double mx = get(mover, Builtin::x);
    set(mover, Builtin::x, mx + gml::lengthdir_x(stride, gml::point_direction(mx, get(mover, Builtin::y), x, y)));
    const double nx = get(mover, Builtin::x), my = get(mover, Builtin::y);
    set(mover, Builtin::y, my + gml::lengthdir_y(stride, gml::point_direction(nx, my, x, y)));
}

}  // namespace

gml::GMLInstance* car_player() { return first_instance(ObjectId::objPlayerParent); }

double car_substitute_body(gml::GMLInstance* self, bool clearActivated)
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDeadBody);
    if (gml::GMLInstance* body = instance_of(id)) {
        set(body, Builtin::visible, 0);
        set(body, VariableId::blood_pool_laid, 1);
        if (clearActivated) set(body, VariableId::activated, 0);
    }
    return id;
}

void car_destroy_bodies()
{
    // Gathered first and destroyed afterwards, so that no instance is removed while with_object is
    // still walking over them.
    std::vector<gml::GMLInstance*> bodies;
    with_object(ObjectId::objDeadBody, [&bodies](gml::GMLInstance* body) { bodies.push_back(body); });
    for (gml::GMLInstance* body : bodies) gml::instance_destroy(body);
}

double car_overlay(gml::GMLInstance* self, ObjectId overlay, double sprite)
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), overlay);
    set_image_angle(id, get(self, Builtin::image_angle));
    // A negative sprite leaves the overlay with the sprite it was created with; 0 is a real sprite
    // index and counts as given.
    if (gml::GMLInstance* made = instance_of(id); made != nullptr && sprite >= 0)
        set(made, Builtin::sprite_index, sprite);
    return id;
}

void car_walk_step(gml::GMLInstance* self, gml::GMLInstance* character, double turn, bool faceIt)
{
    if (character == nullptr) return;
    // With the car at angle 0 and a turn of 90 the character moves straight up the screen, because
    // y grows downward.
    const double side = get(self, Builtin::image_angle) + turn;
    if (faceIt) set(character, Builtin::direction, side);
    set(character, Builtin::x, get(character, Builtin::x) + gml::lengthdir_x(kWalkStride, side));
    set(character, Builtin::y, get(character, Builtin::y) + gml::lengthdir_y(kWalkStride, side));
    set(character, VariableId::step_cycle, get(character, VariableId::step_cycle) + kWalkLegs);
    set(character, Builtin::image_index, get(character, Builtin::image_index) + kWalkFrame);
}

bool car_walk_out_step(gml::GMLInstance* self, double turn)
{
    const double left = get(self, VariableId::wait_steps);
    if (!(left > 0)) return false;
    set(self, VariableId::wait_steps, left - 1);
    // The count has already gone down, so the walk ends on time even if the character is gone.
    // With wait_steps at 3, three calls return true and move it 6 pixels; the fourth returns
    // false.
    car_walk_step(self, instance_of(get(self, VariableId::linked_instance)), turn, true);
    return true;
}

bool car_hand_over_controls(gml::GMLInstance* self)
{
    // State 2 is set below even without a character, so the hand-over cannot repeat unless the
    // state is put back to 1.
    if (get(self, VariableId::arrival_state) != 1) return false;
    if (gml::GMLInstance* character = instance_of(get(self, VariableId::linked_instance)))
        set(character, VariableId::control_enabled, 1);
    set(self, VariableId::arrival_state, 2);
    return true;
}

// With full 24 and step 10 the door goes 0, 10, 20, 30 and then stays, so the result can pass full
// by less than a step.
double car_door_open(double door, double full, double step)
{
    if (door >= full) return door;
    if (door == 0) play_sound(kDoorOpenSound);
    return door + step;
}

// From 30 with step 10 it goes 20, 10, 0. The last step returns an exact 0, which car_door_open
// needs, since it plays its sound only when door equals 0.
double car_door_shut(double door, double step)
{
    if (door > step) return door - step;
    if (door > 0) play_sound(kDoorShutSound);
    return 0;
}

// Exactly 80 pixels is already too far. Once car_pull_player has hidden the player this gives
// false, even at the car itself.
bool car_player_near(double x, double y)
{
    gml::GMLInstance* player = car_player();
    return player != nullptr &&
           gml::point_distance(x, y, get(player, Builtin::x), get(player, Builtin::y)) < kNearDistance &&
           get(player, Builtin::visible) == 1;
}

bool car_boarded(gml::GMLInstance* self)
{
    set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
    // The mask has to be set before this overlap test. Once boarding is 1 the overlap is no longer
    // tested, so the answer stays true wherever the player stands.
    const bool touched =
        get(self, VariableId::boarding) == 1 ||
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent);
    if (!touched) return false;
    set(self, VariableId::boarding, 1);
    set(self, Builtin::solid, 0);
    with_object(ObjectId::objPlayerParent, [](gml::GMLInstance* p) { set(p, VariableId::control_enabled, 0); });
    return true;
}

bool car_pull_player(gml::GMLInstance* self)
{
    gml::GMLInstance* player = car_player();
    if (player == nullptr) return false;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // A player 15 pixels to the side is moved to 13 and then 11; the third call hides it. Only the
    // first instance is measured and moved.
    if (gml::point_distance(x, y, get(player, Builtin::x), get(player, Builtin::y)) > kInsideDistance) {
        step_toward(player, x, y, kPullStride);
        return false;
    }
    with_object(ObjectId::objPlayerParent, [](gml::GMLInstance* p) { set(p, Builtin::visible, 0); });
    return true;
}

void car_pull_after_player(ObjectId followers)
{
    gml::GMLInstance* player = car_player();
    if (player == nullptr) return;
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    with_object(followers, [px, py](gml::GMLInstance* f) {
        // A persistent instance would be carried into the next room; clearing the flag leaves the
        // followers behind with this one.
        qwv2::props::set_persistent(f, 0);
        step_toward(f, px, py, kPullStride);
        set(f, VariableId::step_cycle, get(f, VariableId::step_cycle) + kFollowerLegs);
        set(f, Builtin::image_index, get(f, Builtin::image_index) + kFollowerFrame);
    });
}

void car_level_end(gml::GMLInstance* self, bool trackChange)
{
    gml::GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return;
    set(controller, VariableId::keep_temp_save, 1);
    set(controller, VariableId::transition_state, 1);
    Value target;
    room_scene_title(target.out(), self, self);
    gml::value_set(slot(controller, VariableId::transition_room), target.get());
    // Returning here leaves both track variables as they were; they are not cleared.
    if (!trackChange) return;
    set(controller, VariableId::transition_track_change, 1);
    Value track;
    room_music_file(track.out(), self, self);
    gml::value_set(slot(controller, VariableId::transition_track), track.get());
}

void car_draw_sprite(gml::GMLInstance* self, double sprite, double frame, double x, double y, double angle)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(get(self, Builtin::image_xscale)),
                         Value(get(self, Builtin::image_yscale)), Value(angle),
                         Value(gml::value_number(self->Slot(gml::kVarImageBlend))),
                         Value(get(self, Builtin::image_alpha)));
}

void car_draw_body(gml::GMLInstance* self, double dx, double dy, double shadow)
{
    const double sprite = get(self, Builtin::sprite_index), frame = get(self, Builtin::image_index);
    const double x = get(self, Builtin::x) + dx, y = get(self, Builtin::y) + dy;
    const double angle = get(self, Builtin::image_angle);
    // Drawn before the body so that the body covers it. At x 100 with dx 1 and shadow 4 the copy
    // is at 105 and the body at 101.
    if (shadow >= 0)
        gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x + shadow), Value(y + shadow),
                             Value(get(self, Builtin::image_xscale)), Value(get(self, Builtin::image_yscale)),
                             Value(angle), Value(kBlack), Value(kShadowAlpha));
    car_draw_sprite(self, sprite, frame, x, y, angle);
}

// Level 3 gives offsets from -3 to 3. Each axis has its own random draw; dx and dy name the
// variables to write.
void car_shake(gml::GMLInstance* self, double level, VariableId dx, VariableId dy)
{
    set(self, dx, gml::random_real(2 * level) - level);
    set(self, dy, gml::random_real(2 * level) - level);
}

}  // namespace qwv2::cars
