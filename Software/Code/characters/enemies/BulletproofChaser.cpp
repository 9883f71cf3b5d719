/*
 * Hunts the player with a small state machine in alert_state, driven by the step. The step first
 * settles the dead body case, then lets a block or opening animation hold everything, then counts
 * sight_timer down or takes a look, and last moves the legs. A look tests the line of sight once
 * and may pass through several states in the same call, so that a change of state acts at once.
 * Walls are made solid for the movement tests and passable again at the end of the look.
 */
#include "Software/Code/characters/enemies/BulletproofChaser.h"

#include "Software/Code/kit/gore/CharacterRunDown.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kChaserWaiting = 0.0;
constexpr double kChaserRunning = 1.0;
constexpr double kChaserTracking = 2.0;
constexpr double kChaserOverBody = 4.0;
// Fifteen steps count down and the next one looks, which makes a waiting chaser's period 16.
constexpr double kChaserLookReset = 15.0;
constexpr double kChaserRunSpeed = 4.0;
constexpr double kChaserTurnStep = 5.0;
constexpr double kChaserPathSpeed = 4.0;
constexpr double kChaserReplan = 30.0;
constexpr double kChaserReplanFailed = 4.0;
constexpr double kChaserBackOff = 8.0;
constexpr double kChaserLegsFactor = 0.12;
constexpr double kChaserBlockHeld = 3.0;
constexpr double kChaserBlockEnd = 15.0;
constexpr double kChaserBlockHeldStep = 0.5;
constexpr double kChaserBlockStep = 0.25;
constexpr double kChaserOpeningEnd = 5.0;
constexpr double kChaserRunSprite = 3672.0;
constexpr double kChaserOpeningSprite = 3725.0;
constexpr double kChaserOverBodySprite = 3579.0;

double chaser_state(GMLInstance* self) { return get(self, VariableId::alert_state); }

// True while the block or the opening animation holds the hunt.
bool chaser_animation(GMLInstance* self)
{
    const double sprite = get(self, Builtin::sprite_index), frame = get(self, Builtin::image_index);
    if (sprite_in_fixed_set(sprite) == 1.0) {
        // While a bullet overlaps, the block climbs by 0.5 to frame 3 and holds there. Once clear
        // it plays on by 0.25, so from frame 3 to 15 takes 12 / 0.25 = 48 steps, and one more
        // restores the running sprite.
        if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerBullet)) {
            if (frame < kChaserBlockHeld) set(self, Builtin::image_index, frame + kChaserBlockHeldStep);
        } else if (frame < kChaserBlockEnd) {
            set(self, Builtin::image_index, frame + kChaserBlockStep);
        } else {
            set(self, Builtin::sprite_index, kChaserRunSprite);
            set(self, VariableId::legs_frame, 0.0);
        }
        return true;
    }
    if (sprite != kChaserOpeningSprite) return false;
    set(self, VariableId::legs_frame, 0.0);
    // Twenty steps of 0.25 reach frame 5, and the next switches to running.
    if (frame < kChaserOpeningEnd) {
        set(self, Builtin::image_index, frame + kChaserBlockStep);
    } else {
        set(self, Builtin::sprite_index, kChaserRunSprite);
        set(self, Builtin::image_index, 0.0);
    }
    return true;
}

// The running sprite, backing out of anything solid it overlaps.
void chaser_turn_to_running(GMLInstance* self)
{
    // A chaser already in the running sprite is not pushed back again.
    if (get(self, Builtin::sprite_index) == kChaserRunSprite) return;
    set(self, Builtin::sprite_index, kChaserRunSprite);
    // move_outside_solid regards solid instances, hence the walls are switched first. The push
    // goes against the present direction, at most 8 pixels. The walls stay solid until chaser_look
    // ends.
    walls_make_solid();
    Value back(get(self, Builtin::direction) - 180.0), reach(kChaserBackOff), ignored;
    gml::move_outside_solid(ignored.out(), self, self, back.get(), reach.get());
}

void chaser_run(GMLInstance* self, double px, double py)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    set(self, Builtin::direction,
        angle_turn_towards(get(self, Builtin::direction), gml::point_direction(x, y, px, py), kChaserTurnStep));
    set(self, Builtin::speed, kChaserRunSpeed);
    walls_make_solid();
    // The axes are tested separately, so a wall at the side reverses the horizontal part and
    // leaves the vertical one, which gives the bounce. The next look turns the new direction
    // towards the player again by up to 5 degrees.
    if (!place_free_at(self, x + gml::read_hspeed(self), y))
        qwv2::enemy_writes::set_hspeed(self, -gml::read_hspeed(self));
    if (!place_free_at(self, x, y + gml::read_vspeed(self)))
        qwv2::enemy_writes::set_vspeed(self, -gml::read_vspeed(self));
}

void chaser_track(GMLInstance* self, GMLInstance* player)
{
    // The old path ends first, so that path_index read after the start below tells whether the new
    // one took hold. With 0 or less the next plan comes after a count of 4, otherwise after 30.
    end_path(self);
    if (player == nullptr) {
        // Nobody to track: it stands and looks again soon.
        set(self, Builtin::speed, 0.0);
        set(self, VariableId::sight_timer, kChaserReplanFailed);
        return;
    }
    grid_path_start(self, get(self, VariableId::own_path), get(player, Builtin::x), get(player, Builtin::y),
                    kChaserPathSpeed);
    set(self, VariableId::sight_timer, get(self, Builtin::path_index) <= 0.0 ? kChaserReplanFailed : kChaserReplan);
}

// One look (steps 6 to 10 of the hunt).
void chaser_look(GMLInstance* self, GMLInstance* player)
{
    const double px = player ? get(player, Builtin::x) : 0.0, py = player ? get(player, Builtin::y) : 0.0;
    // Without a player the look counts as blocked, so the zero coordinates above are not used for
    // aiming.
    const double seen = player ? sight_line_blocked(self, px, py) : kSightBlocked;
    set(self, VariableId::sight_result, seen);
    // The order of these state tests matters. A clear first look sets running and goes on into the
    // running test below, while a sight blocker alone sets tracking and plans a path in this same
    // look. Any other result leaves it waiting.
    if (chaser_state(self) == kChaserWaiting) {
        if (seen == kSightClear) {
            set(self, VariableId::alert_state, kChaserRunning);
            chaser_turn_to_running(self);
            set(self, Builtin::direction, gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), px, py));
        }
        if (seen == kSightBlockerOnly) {
            chaser_turn_to_running(self);
            set(self, VariableId::alert_state, kChaserTracking);
        }
        set(self, VariableId::sight_timer, kChaserLookReset);
    }
    if (chaser_state(self) == kChaserRunning) {
        // Running does not touch sight_timer, so once the count has run out a running chaser looks
        // and steers on each step.
        if (seen == kSightClear) chaser_run(self, px, py);
        else set(self, VariableId::alert_state, kChaserTracking);
    }
    // The step returns on state 4 before a look, so this folds other values above 2 into tracking.
    if (chaser_state(self) > kChaserTracking) set(self, VariableId::alert_state, kChaserTracking);
    if (chaser_state(self) == kChaserTracking) {
        if (seen > kSightClear) {
            chaser_track(self, player);
        } else {
            // The timer is already at 0 here, so the next step looks again and starts the run.
            end_path(self);
            set(self, VariableId::alert_state, kChaserRunning);
        }
    }
    // Undoes the solid walls left by chaser_run and chaser_turn_to_running. A return added above
    // this line would leave them solid.
    walls_make_passable();
}

void chaser_legs(GMLInstance* self)
{
    // Movement along a path is not part of speed, so path_speed is added while a path is active.
    // At speed 4 the legs advance 4 * 0.12 = 0.48 frames a step.
    double legs = get(self, VariableId::legs_frame) + get(self, Builtin::speed) * kChaserLegsFactor;
    if (get(self, Builtin::path_index) >= 0.0) legs += get(self, Builtin::path_speed) * kChaserLegsFactor;
    set(self, VariableId::legs_frame, legs);
}

}  // namespace

void chaser_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::legs_frame, 0.0);
    enemy_create_still(self);
}

void chaser_step(GMLInstance* self, GMLInstance*)
{
    const double state = chaser_state(self);
    // A body anywhere in the room is enough, at whatever distance. A waiting chaser ignores it
    // until it is alerted.
    if (state > kChaserWaiting && state < kChaserOverBody && exists(ObjectId::objDeadBody)) {
        set(self, VariableId::alert_state, kChaserOverBody);
        end_path(self);
        set(self, Builtin::speed, 0.0);
        set(self, Builtin::sprite_index, kChaserOverBodySprite);
    }
    // Repeated on each step to pin the pose. The return skips animation, looks and legs, and
    // nothing in these handlers leads out of state 4.
    if (chaser_state(self) == kChaserOverBody) {
        set(self, Builtin::image_speed, 0.0);
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::legs_frame, 0.0);
        return;
    }
    // sight_timer stands still during a block or opening and goes on from the same count
    // afterwards.
    if (chaser_animation(self)) return;
    const double timer = get(self, VariableId::sight_timer);
    if (timer > 0.0) set(self, VariableId::sight_timer, timer - 1.0);
    else chaser_look(self, first_instance(ObjectId::objPlayerParent));
    chaser_legs(self);
}

void chaser_touch_player(GMLInstance* self, GMLInstance* other)
{
    // The exact object is compared, so a descendant of objDeadBody would not be spared.
    if (get(other, Builtin::object_index) == ToIndex(ObjectId::objDeadBody)) return;
    brute_kill_player(self);
    gml::instance_destroy(self);
}
