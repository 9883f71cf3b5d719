/*
 * Handles figures that react to a swinging door. The runner has two phases chosen by got_up:
 * before it is set, runner_to_door() latches player_seen and steers for the door; afterwards it
 * keeps its distance from the player. The door-struck target does nothing in its own step and is
 * replaced by a sliding body when a door hits it. The home point stored at creation is handed on
 * to that body.
 */
#include "Software/Code/characters/enemies/DoorRunner.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/enemy_scripts/KeepDistance.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kRunnerFrameRate = 0.15;
constexpr double kRunnerHealth = 2.0;
constexpr double kRunnerNotice = 96.0;
constexpr double kRunnerDoorX = 512.0;
constexpr double kRunnerDoorY = 69.0;
constexpr double kRunnerDoorReach = 29.0;
// The heading aims this far to the right of the door's origin: for a door at x 512 the runner
// makes for x 536, though its distance is still measured to 512.
constexpr double kRunnerAimPastDoor = 24.0;
constexpr double kRunnerSpeed = 2.0;
constexpr double kRunnerRunSprite = 31;
constexpr double kRunnerRunFrameRate = 0.25;
constexpr double kRunnerWaitSprite = 41;
constexpr double kRunnerWaitFrameRate = 0.2;
constexpr double kKnockedSpeed = 3.0;
constexpr double kKnockedDirection = 80.0;
constexpr double kKnockedDirectionSpread = 20.0;
constexpr double kKnockedFriction = 0.2;

// Must run at creation, before the figure moves, as the current position is what gets stored.
void keep_home(GMLInstance* self)
{
    set(self, VariableId::home_x, get(self, Builtin::x));
    set(self, VariableId::home_y, get(self, Builtin::y));
}

// The door at the runner's point, or null.
GMLInstance* runner_door(GMLInstance* self)
{
    Value x(kRunnerDoorX), y(kRunnerDoorY), door(ToIndex(ObjectId::objSwingDoorA)), found;
    // The lookup gives an id even when nothing is there, so the result is checked for existence
    // before it is turned into an instance. The raw id is stored in either case.
    gml::instance_position(found.out(), x.get(), y.get(), door.get());
    set(self, VariableId::touching_door, found.Number());
    return exists(static_cast<int32_t>(found.Number())) ? instance_of(found.Number()) : nullptr;
}

// Decides each step between running and waiting, so a runner pushed out of reach of the door sets
// off again.
void runner_to_door(GMLInstance* self, GMLInstance* player)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const bool near = player != nullptr &&
                      gml::point_distance(x, y, get(player, Builtin::x), get(player, Builtin::y)) < kRunnerNotice;
    // Once player_seen is set, neither distance nor a missing player stops the run.
    if (!near && !(get(self, VariableId::player_seen) > 0.0)) return;
    set(self, VariableId::player_seen, 1.0);
    GMLInstance* door = runner_door(self);
    // With no door at the point the runner keeps its current speed and sprite, but it already
    // counts as having seen the player.
    if (door == nullptr) return;
    const double dx = get(door, Builtin::x), dy = get(door, Builtin::y);
    // Starting 100 pixels to the left of the door and level with it, at 2 pixels a step, the
    // runner is 28 pixels away after 36 steps and then waits. At exactly 29 it waits too.
    if (gml::point_distance(x, y, dx, dy) > kRunnerDoorReach) {
        const double heading = gml::point_direction(x, y, dx + kRunnerAimPastDoor, dy);
        set(self, Builtin::direction, heading);
        set(self, Builtin::speed, kRunnerSpeed);
        set(self, Builtin::sprite_index, kRunnerRunSprite);
        set(self, Builtin::image_speed, kRunnerRunFrameRate);
        set(self, Builtin::image_angle, get(self, Builtin::direction));
        return;
    }
    set(self, Builtin::sprite_index, kRunnerWaitSprite);
    set(self, Builtin::speed, 0.0);
    set(self, Builtin::image_speed, kRunnerWaitFrameRate);
}

}  // namespace

void door_runner_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kRunnerFrameRate);
    set(self, VariableId::player_seen, 0.0);
    set(self, VariableId::got_up, 0.0);
    set(self, VariableId::health, kRunnerHealth);
    keep_home(self);
}

void door_runner_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Both phases are exclusive: while got_up is 0 the player's position only serves to trigger
    // the run.
    if (get(self, VariableId::got_up) == 0.0) {
        runner_to_door(self, player);
        return;
    }
    if (player != nullptr)
        enemy_keep_distance(self, get(player, Builtin::x), get(player, Builtin::y), kRunnerRunSprite);
}

// A zero frame rate at the end of the first pass holds the animation there, so it never loops.
void posed_enemy_animation_end(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, 0.0); }

void door_knock_target_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kRunnerFrameRate);
    keep_home(self);
}

void door_knock_target_door_hit(GMLInstance* self, GMLInstance*)
{
    // The target's position and home point are still read after this call, so its variables must
    // stay readable until the handler returns.
    gml::instance_destroy(self);
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyDownedVariant);
    set(self, VariableId::spawned, id);
    GMLInstance* body = instance_of(id);
    // The new body's id is recorded on the target before this test, whether or not an instance was
    // found.
    if (body == nullptr) return;
    set(body, Builtin::speed, kKnockedSpeed);
    set(body, Builtin::direction, kKnockedDirection + gml::random_real(kKnockedDirectionSpread));
    // The body slides up the screen, between 80 and 100 degrees. Starting at 3 and losing 0.2 a
    // step, it comes to rest after 15 steps. Its image is turned to face against the slide.
    qwv2::props::set_friction(body, kKnockedFriction);
    set(body, Builtin::image_angle, get(body, Builtin::direction) - 180.0);
    set(body, VariableId::home_x, get(self, VariableId::home_x));
    set(body, VariableId::home_y, get(self, VariableId::home_y));
}
