/*
 * Drives a gunner that stays in place as a small state machine kept in the instance's own
 * variables. Each step first lets a running reload finish, then updates alert_state from the alert
 * delay and the sight test, and then either aims or lowers the gun by that state. The sprite's
 * frame doubles as the height of the gun and the sprite itself marks a reload, so the drawing
 * variables are part of the logic. Firing empties the magazine, an empty magazine clears the
 * alert, and only a fully lowered gun is refilled.
 */
#include "Software/Code/characters/enemies/StationaryGunners.h"

#include <cstdint>

#include "Software/Code/characters/enemies/KindRows.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::enemies;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kMagazine = 24.0;
constexpr double kFirstShotCooldown = 15.0;
// Each counted step uses up one point, so after a shot the values 4, 3, 2 and 1 pass and the next
// shot comes on the fifth step.
constexpr double kShotCooldown = 4.0;
constexpr double kSightPeriod = 8.0;
constexpr double kSightStride = 12.0;
constexpr double kSightRange = 640.0;
constexpr double kRaisedFrame = 4.0;
constexpr double kRaiseStep = 0.25;
constexpr double kLowerStep = 0.2;
constexpr double kReloadStep = 0.2;
constexpr double kTurnStep = 10.0;
constexpr double kReadySprite = 3009.0;
constexpr double kReloadSprite = 3012.0;
constexpr double kCasingSprite = 309.0;
constexpr double kShotMask = 219.0;
constexpr double kMuzzleReach = 8.0;
constexpr double kBulletReach = 26.0;
constexpr double kImpactReach = 26.0;
// Half the width of the cone: a bullet leaves between facing - 6 and facing + 6 degrees.
constexpr double kSpread = 6.0;
constexpr double kBulletSpeedBase = 12.0;
constexpr double kBulletSpeedRange = 4.0;
constexpr double kCasingReach = 5.0;
constexpr double kShotShake = 6.0;
constexpr double kShotFlash = 3.0;
constexpr double kShotGlow = 20.0;

struct GunnerKind {
    ObjectId object;
    bool reloadAnimation;  // reloads over sprite 3012; the twin reloads at once
    double range;          // beyond it the gunner stands down
};

constexpr GunnerKind kGunnerKinds[] = {
    {ObjectId::objStationaryGunner, true, 640.0},
    {ObjectId::objStationaryGunnerTrooper, false, 240.0},
};

// Returns true while the reload animation plays (nothing else runs).
bool gunner_reload(GMLInstance* self, const GunnerKind& kind)
{
    // The reload sprite is the only sign that a reload is running, so changing the sprite
    // elsewhere would break it off before the magazine is filled.
    if (!kind.reloadAnimation || get(self, Builtin::sprite_index) != kReloadSprite) return false;
    const double frame = get(self, Builtin::image_index);
    // The reload ends at the last frame index: with 10 frames, 0.2 is added until frame 9 is
    // reached. The step that fills the magazine still returns true, so aiming or lowering resumes
    // one step later.
    if (frame < qwv2::enemy_writes::sprite_frames(kReloadSprite) - 1.0) {
        set(self, Builtin::image_index, frame + kReloadStep);
    } else {
        set(self, VariableId::ammo, kMagazine);
        set(self, Builtin::sprite_index, kReadySprite);
    }
    return true;
}

void gunner_alert_delay(GMLInstance* self)
{
    const double delay = get(self, VariableId::alert_delay);
    // A delay of -1 means no countdown. A delay of 2 goes to 1, then 0, and the third step raises
    // the alert and leaves -1, so it triggers once.
    if (!(delay > -1.0)) return;
    if (delay == 0.0) set(self, VariableId::alert_state, 1.0);
    set(self, VariableId::alert_delay, delay - 1.0);
}

// Not seen (1) without a player character.
double gunner_look(GMLInstance* self, GMLInstance* player)
{
    if (player == nullptr) return kSightBlocked;
    Value x(get(player, Builtin::x)), y(get(player, Builtin::y)), stride(kSightStride), range(kSightRange), seen;
    sight_line_blocked_ext(seen.out(), self, self, x.get(), y.get(), stride.get(), range.get());
    // The walls go back to passable after the test whatever it found, before any other code of the
    // step runs.
    walls_make_passable();
    return seen.Number();
}

void gunner_sight_test(GMLInstance* self, GMLInstance* player)
{
    const double timer = get(self, VariableId::sight_timer);
    // Between tests the last alert state stands, so a player who slips out of sight is still aimed
    // at until the timer runs out.
    if (timer > 0.0) {
        set(self, VariableId::sight_timer, timer - 1.0);
        return;
    }
    const double seen = gunner_look(self, player);
    set(self, VariableId::sight_result, seen);
    // States 1 and 2 both count as alerted in the step; only the value tells a clear view from one
    // through a sight blocker.
    if (seen == kSightClear) set(self, VariableId::alert_state, 1.0);
    if (seen == kSightBlockerOnly) set(self, VariableId::alert_state, 2.0);
    if (seen == kSightBlocked && get(self, VariableId::alert_state) > 0.0) set(self, VariableId::alert_state, 0.0);
    set(self, VariableId::sight_timer, kSightPeriod);
}

void gunner_casing(GMLInstance* self, double facing)
{
    // The vertical scale serves as a side of 1 or -1. For facing 0 and side 1 the casing flies off
    // between -110 and -80 degrees, for side -1 between 70 and 100.
    const double side = get(self, Builtin::image_yscale);
    const double angle = facing - 5.0 * side;
    const double id = create(get(self, Builtin::x) + gml::lengthdir_x(kCasingReach, angle),
                             get(self, Builtin::y) + gml::lengthdir_y(kCasingReach, angle), ObjectId::objShellCasing);
    set(self, VariableId::spawned, id);
    GMLInstance* casing = instance_of(id);
    if (casing == nullptr) return;
    set(casing, Builtin::sprite_index, kCasingSprite);
    set(casing, Builtin::image_angle, facing);
    set(casing, Builtin::direction, facing - 90.0 * side - 20.0 + gml::random_real(30.0));
    set(casing, Builtin::speed, gml::random_real(3.0) + 1.0);
}

// Fires one round along the current facing, whether or not the turn toward the player is complete.
// The caller has already checked ammunition and cooldown.
void gunner_fire(GMLInstance* self)
{
    play_sound(qwv2::catalogue::ToIndex(qwv2::catalogue::SoundId::sound_18));
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
    set(self, VariableId::shot_flash, kShotFlash);
    set(self, VariableId::shot_cooldown, kShotCooldown);
    set_global(GlobalSlot::screen_shake, kShotShake);
    const double facing = get(self, VariableId::facing);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // The muzzle is tested 8 pixels ahead, because a bullet created 26 pixels ahead could
    // otherwise start beyond the wall.
    if (place_meeting_at(self, x + gml::lengthdir_x(kMuzzleReach, facing), y + gml::lengthdir_y(kMuzzleReach, facing),
                         ObjectId::objWallSecondary)) {
        set(self, VariableId::spawned, create(x, y, ObjectId::objShotImpactEffect));
        set_global(GlobalSlot::shot_direction, facing);
        // The effect starts at the gunner and is pushed along the shot for at most 26 pixels until
        // it touches something.
        if (GMLInstance* effect = instance_of(get(self, VariableId::spawned))) {
            Value along(global_number(GlobalSlot::shot_direction)), reach(kImpactReach), ignored;
            gml::move_contact_all(ignored.out(), effect, self, along.get(), reach.get());
        }
    } else {
        const double id = create(x + gml::lengthdir_x(kBulletReach, facing), y + gml::lengthdir_y(kBulletReach, facing),
                                 ObjectId::objEnemyBullet);
        set(self, VariableId::spawned, id);
        if (GMLInstance* bullet = instance_of(id)) {
            set(bullet, Builtin::direction, facing - kSpread + gml::random_real(2.0 * kSpread));
            set(bullet, Builtin::speed, kBulletSpeedBase + gml::random_real(kBulletSpeedRange));
            set(bullet, Builtin::image_angle, get(bullet, Builtin::direction));
        }
    }
    // This overwrites spawned with the casing's id, so the bullet or impact effect has to be set
    // up before it.
    gunner_casing(self, facing);
    set(self, VariableId::shot_glow, kShotGlow);
    set(self, Builtin::mask_index, kShotMask);
}

void gunner_aim(GMLInstance* self, GMLInstance* player, const GunnerKind& kind)
{
    const double frame = get(self, Builtin::image_index);
    // While the gun is coming up nothing else happens: no turning, no cooldown and no range check.
    // A twin that sees the player at 300 pixels therefore raises the gun fully before it stands
    // down.
    if (frame < kRaisedFrame) {
        set(self, Builtin::image_index, frame + kRaiseStep);
        return;
    }
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Without a player character there is nothing in range.
    const double px = player ? get(player, Builtin::x) : 0.0, py = player ? get(player, Builtin::y) : 0.0;
    // Without a player the distance is made one more than the range, so the next test stands the
    // gunner down and the zero coordinates are never aimed at.
    const double distance = player ? gml::point_distance(x, y, px, py) : kind.range + 1.0;
    set(self, VariableId::target_distance, distance);
    if (distance > kind.range) {
        set(self, VariableId::alert_state, 0.0);
        return;
    }
    set(self, VariableId::facing,
        angle_turn_towards(get(self, VariableId::facing), gml::point_direction(x, y, px, py), kTurnStep));
    if (get(self, VariableId::ammo) <= 0.0) return;
    // Turning comes before this countdown and goes on through it: a player 90 degrees off is faced
    // after nine steps, with shots fired on the way.
    const double cooldown = get(self, VariableId::shot_cooldown);
    if (cooldown > 0.0) {
        set(self, VariableId::shot_cooldown, cooldown - 1.0);
        return;
    }
    gunner_fire(self);
}

// Runs in each step without an alert, so a gunner at rest also passes through here with its frame
// at or below 0.
void gunner_lower(GMLInstance* self, const GunnerKind& kind)
{
    const double frame = get(self, Builtin::image_index);
    if (frame > 0.0) {
        set(self, Builtin::image_index, frame - kLowerStep);
        return;
    }
    // A partly used magazine is kept as it is; only one at exactly 0 is refilled.
    if (get(self, VariableId::ammo) != 0.0) return;
    // Setting the reload sprite hands control to gunner_reload from the next step on.
    if (kind.reloadAnimation) {
        set(self, Builtin::sprite_index, kReloadSprite);
        set(self, Builtin::image_index, 0.0);
    } else {
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::ammo, kMagazine);
    }
}

}  // namespace

// Starts unalerted with a full magazine, no alert countdown and the aim along the instance's
// direction. The random sight timer spreads the first tests of several gunners over different
// steps.
void stationary_gunner_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::ammo, kMagazine);
    set(self, VariableId::shot_cooldown, kFirstShotCooldown);
    set(self, VariableId::alert_state, 0.0);
    set(self, VariableId::enemy_wait_timer, gml::random_real(30.0));
    set(self, VariableId::sight_timer, gml::random_real(10.0));
    own_path_create(self);
    set(self, VariableId::sight_blocked, 1.0);
    set(self, VariableId::enemy_start_x, get(self, Builtin::x));
    set(self, VariableId::enemy_start_y, get(self, Builtin::y));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::alert_delay, -1.0);
    set(self, VariableId::swing_side, 1.0);
    set(self, VariableId::halted, 0.0);
    set(self, VariableId::path_timer, -1.0);
    set(self, VariableId::health, 1.0);
    set(self, VariableId::sight_result, 1.0);
    set(self, VariableId::facing, get(self, Builtin::direction));
}

void stationary_gunner_step(GMLInstance* self, GMLInstance*)
{
    const GunnerKind* kind = kind_row(kGunnerKinds, self);
    // An instance whose object has no row in the table does nothing at all.
    if (kind == nullptr || gunner_reload(self, *kind)) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    gunner_alert_delay(self);
    gunner_sight_test(self, player);
    // This has to follow the alert delay and the sight test, since either could have set the alert
    // in this same step and the gunner would aim with an empty magazine.
    if (exists(ObjectId::objDeadBody) || get(self, VariableId::ammo) == 0.0) set(self, VariableId::alert_state, 0.0);
    if (get(self, VariableId::alert_state) > 0.0) gunner_aim(self, player, *kind);
    else gunner_lower(self, *kind);
}
