/*
 * Moves and draws two companions that trail the player, with one shared set of routines fed by a
 * constant row for each twin. Create makes the path handle and the counters that the step and draw
 * routines later read from the instance, so it has to run first. The step chooses between idling,
 * braking, walking a grid path and steering straight at the player, and the sprite it sets tells
 * the draw routine whether to show legs and body separately. Room start and room end carry a twin
 * across rooms, both checking for a pause.
 */
#include "Software/Code/world/animated_props/CompanionTwins.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// Sprites are held as plain numbers so that they compare directly with the sprite_index read from
// the instance.
struct Twin {
    double waiting, walking;
    double idleFriction;
    double roomStartAlarm;
    bool buildsGrid;
};

constexpr Twin kTwinA{ToIndex(SpriteId::sprite_2806), ToIndex(SpriteId::sprite_1453), 0.15, 3, true};
constexpr Twin kTwinB{ToIndex(SpriteId::sprite_2807), ToIndex(SpriteId::sprite_2710), 0.5, 1, false};

constexpr double kTwinRepathDelay = 10;
constexpr double kTwinNear = 40;
constexpr double kTwinNearCloser = 30;
constexpr double kTwinPull = 0.5;
constexpr double kTwinTopSpeed = 3;
constexpr double kTwinPush = 0.25;
constexpr double kTwinBodyRate = 0.05;
constexpr double kTwinLegsRate = 0.1;
constexpr double kTwinLegsSprite = ToIndex(SpriteId::sprite_76);

double builtin_of(const GMLInstance* self, int32_t builtin) { return qwv2::props::slot_number(self, builtin); }

// Both room events ask this, so that a pause neither sets the alarm again nor shifts the twin.
bool pause_under_way() { return global_number(GlobalSlot::pause_in_progress) != 0.0; }

// The player's `has_control`, 0 without a player.
bool player_has_control(GMLInstance* player)
{
    return player != nullptr && get(player, VariableId::has_control) == 1.0;
}

void twin_motion_add(GMLInstance* self, double direction, double speed)
{
    // The engine call takes its arguments as script values, so the numbers are wrapped in locals
    // that live until it returns.
    Value d(direction), s(speed);
    gml::motion_add(self, d.get(), s.get());
}

// Runs once a step, and its early returns are ordered: each later part relies on what the earlier
// checks have settled. The closeness flag is cleared and worked out afresh each time, so it lasts
// only as long as the controller asks for it.
void twin_step(GMLInstance* self, const Twin& twin)
{
    set(self, VariableId::follow_close, 0.0);
    GMLInstance* gate = first_instance(ObjectId::objRoomStartController);
    if (gate != nullptr && get(gate, VariableId::keep_close) == 1.0) set(self, VariableId::follow_close, 1.0);
    if (!exists(ObjectId::objPlayableCharacter1347)) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const bool close = get(self, VariableId::follow_close) == 1.0;
    // Losing control alone does not stop a twin that was told to keep close. Otherwise its own
    // friction brings it to rest: 0.15 a step for the first twin, 0.5 for the second.
    if (!player_has_control(player) && !close) {
        qwv2::props::set_friction(self, twin.idleFriction);
        return;
    }
    // Still needed after the check above, because a twin keeping close gets past that one even
    // without a player.
    if (player == nullptr) return;
    // True only on the first step of following, so the frame is reset once and can then advance.
    // The animation speed is set to 0 because the lines below move the frames by hand.
    if (get(self, Builtin::sprite_index) == twin.waiting) {
        set(self, Builtin::sprite_index, twin.walking);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_angle, 0.0);
        set(self, Builtin::image_speed, 0.0);
        set(self, Builtin::solid, 0.0);
    }
    // Frames advance with the ground covered: at speed 3 the body gains 0.15 of a frame a step and
    // the legs 0.3.
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_index, get(self, Builtin::image_index) + speed * kTwinBodyRate);
    set(self, VariableId::legs_index, get(self, VariableId::legs_index) + speed * kTwinLegsRate);
    if (speed == 0) set(self, VariableId::legs_index, 0.0);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // The limit is 40, or 40 - 30 = 10 when keeping close. A twin exactly at the limit counts as
    // near and brakes.
    if (!(gml::point_distance(x, y, px, py) > kTwinNear - (close ? kTwinNearCloser : 0))) {
        qwv2::props::set_friction(self, 0.5);
        return;
    }
    if (sight_line_blocked(self, px, py) > 0) {
        const double delay = get(self, VariableId::repath_delay);
        // The delay counts down only on steps where the view is blocked. Starting from 10, ten
        // such steps pass and the eleventh asks for a path.
        if (delay > 0) {
            set(self, VariableId::repath_delay, delay - 1);
            return;
        }
        Value path(get(self, VariableId::follow_path)), tx(px), ty(py), ignored;
        grid_path_start_near_point(ignored.out(), self, self, path.get(), tx.get(), ty.get());
        return;
    }
    Value ignored;
    // The path has to end before steering begins, or it would go on moving the twin along its own
    // route.
    gml::path_end(ignored.out(), self);
    twin_motion_add(self, gml::point_direction(x, y, px, py), kTwinPull);
    // Each step adds 0.5 towards the player, so without this cap the speed would keep growing.
    // Setting the speed leaves the direction as it is.
    if (get(self, Builtin::speed) > kTwinTopSpeed) set(self, Builtin::speed, kTwinTopSpeed);
    qwv2::props::set_friction(self, 0.0);
}

void twin_draw(GMLInstance* self, const Twin& twin)
{
    if (get(self, Builtin::sprite_index) != twin.walking) {
        qwv2::props::draw_own_sprite(self);
        return;
    }
    set(self, VariableId::legs_sprite, kTwinLegsSprite);
    const double direction = get(self, Builtin::direction);
    set(self, VariableId::aim_direction, direction);
    qwv2::props::SpriteDraw legs = qwv2::props::self_sprite_draw(self);
    legs.sprite = get(self, VariableId::legs_sprite);
    legs.frame = get(self, VariableId::legs_index);
    legs.angle = direction;
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.yscale = get(self, VariableId::body_yscale);
    body.angle = get(self, VariableId::aim_direction);
    // The loop works on copies, so the shadow offset does not reach the real parts. Both shadows
    // come first, which keeps the body's shadow from darkening the legs.
    for (qwv2::props::SpriteDraw part : {legs, body}) {
        qwv2::props::SpriteDraw shadow = qwv2::props::in_shadow(part);
        shadow.x += 1;
        shadow.y += 1;
        qwv2::props::draw_sprite_with(shadow);
    }
    qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_sprite_with(body);
}

void twin_room_start(GMLInstance* self, const Twin& twin)
{
    if (!pause_under_way()) qwv2::props::set_alarm(self, 0, twin.roomStartAlarm);
    if (twin.buildsGrid) path_grid_build();
}

}  // namespace

void twin_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::follow_path, path.Number());
    set(self, VariableId::legs_index, 0.0);
    set(self, VariableId::repath_delay, kTwinRepathDelay);
    set(self, VariableId::body_yscale, 1.0);
    set(self, VariableId::room_shift_x, 0.0);
    set(self, VariableId::room_shift_y, 0.0);
}

void twin_alarm_empty(GMLInstance*, GMLInstance*) {}

// The direction runs from the other instance to this one, so the push leads away from it. With the
// other at x 100 and this one at 110 on the same height, it adds 0.25 to the right.
void twin_push_apart(GMLInstance* self, GMLInstance* other)
{
    if (other == nullptr) return;
    twin_motion_add(self,
                    gml::point_direction(get(other, Builtin::x), get(other, Builtin::y), get(self, Builtin::x),
                                         get(self, Builtin::y)),
                    kTwinPush);
}

void twin_room_end(GMLInstance* self, GMLInstance*)
{
    if (!pause_under_way()) {
        set(self, Builtin::x, get(self, Builtin::x) + get(self, VariableId::room_shift_x));
        set(self, Builtin::y, get(self, Builtin::y) + get(self, VariableId::room_shift_y));
    }
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The twin goes on to the next room exactly when the player does; with no player it stays
    // behind.
    qwv2::props::set_persistent(self, player != nullptr ? builtin_of(player, gml::kVarPersistent) : 0.0);
}

void twin_a_step(GMLInstance* self, GMLInstance*) { twin_step(self, kTwinA); }
void twin_b_step(GMLInstance* self, GMLInstance*) { twin_step(self, kTwinB); }
void twin_a_draw(GMLInstance* self, GMLInstance*) { twin_draw(self, kTwinA); }
void twin_b_draw(GMLInstance* self, GMLInstance*) { twin_draw(self, kTwinB); }
void twin_a_room_start(GMLInstance* self, GMLInstance*) { twin_room_start(self, kTwinA); }
void twin_b_room_start(GMLInstance* self, GMLInstance*) { twin_room_start(self, kTwinB); }
