/*
 * Runs one step for five gun-carrying kinds through a single routine, with a GunForm holding their
 * differences. An unarmed enemy only bounces off walls and seeks a weapon. An armed one goes
 * through its calm behaviour, the delayed alarm, the path's end, the sight test, the dead-body
 * check, the attack and the search, in that order. The stages speak through alert_state: 0 is
 * calm, 1 approaches and shoots, 2 fires at the player, 4 waits for a path after losing sight and
 * 3 follows it.
 */
#include "Software/Code/characters/enemy_scripts/GunStepScripts.h"

#include "Software/Code/characters/enemy_fire/EnemyAimAndFire.h"
#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/characters/enemy_scripts/StepChecks.h"
#include "Software/Code/characters/enemy_scripts/WallTurn.h"
#include "Software/Code/characters/enemy_scripts/WeaponSearch.h"
#include "Software/Code/characters/enemy_fire/EnemyApproach.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kGunRepathSteps = 20.0;
constexpr double kGunSearchFireDelay = 15.0;
constexpr double kGunPostFireDelay = 20.0;
constexpr double kGunWallProbeSteps = 4.0;
constexpr double kGunFrameRate = 0.1;
constexpr double kGunAttackFrameRate = 0.5;

// What the kind does while calm.
enum class Calm { Patrol, Wander, BackToPost, GrabberPost, WallTurnOnly };

// How one script differs from the patrol kinds' script.
struct GunForm {
    Calm calm;
    double sightPeriod;       // steps between sight tests, less one
    bool pathRateUnarmed;     // the unarmed animation follows the path speed
    bool pathEndOnSight;      // a sight test that sees the player ends the path
    bool standsDown;          // marks stood_down when a dead body calms it
    bool pathEndOnAttack;     // approach and fire end the path first
    bool cancelOnAttack;      // approach and fire cancel the opening animation
    bool stopOnFire;          // firing from where it stands sets speed 0 first
    bool searchHoldsDelay;    // the search holds fire_delay at 15
    bool endTestsPathExists;  // the completed path counts only while it exists
    bool tough = false;       // the fat trooper gunner: see below
};

// The values are matched to the fields by position, so a field added or moved in GunForm shifts
// the meaning of every row without a compile error where the types agree. A sightPeriod of 15
// gives a test on every 16th step, one of 8 on every ninth.
constexpr GunForm kPatrolForm{Calm::Patrol, 15, true, true, true, false, true, false, true, true};
constexpr GunForm kWanderForm{Calm::Wander, 15, false, false, false, true, true, true, true, true};
constexpr GunForm kPostForm{Calm::BackToPost, 8, true, false, true, true, true, false, true, true};
constexpr GunForm kGrabberForm{Calm::GrabberPost, 8, true, true, true, false, false, false, false, false};
// The fat trooper gunner: unarmed only in sprite 1116; a sight test that
// loses the player sends it to the search at once (state 3, no path started
// by the test); the search plans a path every 21st step and sets fire_delay
// to 15 in normal mode without capping it.
constexpr GunForm kToughForm{Calm::WallTurnOnly, 15, true, true, true, false, false, false, true, true, true};

constexpr double kToughUnarmedSprite = 1116.0;

// Both coordinates must match exactly; an enemy a fraction of a pixel off is still away from its
// post.
bool gun_at_post(GMLInstance* self)
{
    return get(self, Builtin::x) == get(self, VariableId::enemy_start_x) &&
           get(self, Builtin::y) == get(self, VariableId::enemy_start_y);
}

double gun_state(GMLInstance* self) { return get(self, VariableId::alert_state); }

// Asks whether the path in path_index really exists, which is stricter than an index that is
// merely not negative.
bool gun_path_live(GMLInstance* self)
{
    Value index(get(self, Builtin::path_index)), found;
    gml::path_exists(found.out(), index.get());
    return found.Number() > 0.0;
}

void gun_face_start(GMLInstance* self) { set(self, Builtin::direction, get(self, VariableId::start_direction)); }

// With followsPath false the rate comes from speed even while a path runs. A path speed of 3 gives
// 0.3 frames a step.
void gun_animation_rate(GMLInstance* self, bool followsPath)
{
    const bool onPath = followsPath && get(self, Builtin::path_index) >= 0.0;
    set(self, Builtin::image_speed,
        (onPath ? get(self, Builtin::path_speed) : get(self, Builtin::speed)) * kGunFrameRate);
}

// The unarmed enemy: bounces off walls 4 steps of its speed ahead and goes
// for a weapon.
void gun_unarmed_step(GMLInstance* self, GMLInstance* other, const GunForm& form)
{
    gun_animation_rate(self, form.pathRateUnarmed);
    {
        // The inner block ends this guard's lifetime before walls_make_passable runs; without the
        // braces the guard would outlive that call.
        const WallsSolidForTests wallsSolid;
        // Each axis is probed alone from the same position, so a wall to the side turns only
        // hspeed and the enemy glances off. With hspeed 2 the probe looks 8 pixels ahead, and a
        // hit makes it -2 while vspeed stays.
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        if (!place_free_at(self, x + gml::read_hspeed(self) * kGunWallProbeSteps, y))
            qwv2::enemy_writes::set_hspeed(self, -gml::read_hspeed(self));
        if (!place_free_at(self, x, y + gml::read_vspeed(self) * kGunWallProbeSteps))
            qwv2::enemy_writes::set_vspeed(self, -gml::read_vspeed(self));
    }
    walls_make_passable();
    enemy_seek_weapon(self, other);
}

void gun_calm_step(GMLInstance* self, const GunForm& form)
{
    if (gun_state(self) != 0.0) return;
    switch (form.calm) {
    case Calm::Patrol:
        // The enemy does not turn at walls while it shows an opening-animation sprite.
        if (!(enemy_in_opening_anim(self) > 0.0)) enemy_wall_turn(self);
        if (get(self, VariableId::opening_anim_done) == 0.0) enemy_opening_anim_step(self);
        break;
    // This kind's opening animation is stepped in gun_player_part instead, after the sight test
    // and the dead-body check have had their say on the state.
    case Calm::Wander:
        break;
    case Calm::WallTurnOnly:
        enemy_wall_turn(self);
        break;
    case Calm::BackToPost:
        // At its post the enemy renews its fire delay and clears any alert countdown on every calm
        // step. Away from it, the walk home waits until opening_anim_done is set, and until then
        // the animation is stepped.
        if (gun_at_post(self)) {
            set(self, VariableId::fire_delay, kGunPostFireDelay);
            set(self, VariableId::alert_countdown, -1.0);
            if (gun_path_live(self)) end_path(self);
            set(self, VariableId::return_started, 0.0);
        } else if (get(self, VariableId::opening_anim_done) != 0.0) {
            grid_path_return_to_start(self, get(self, VariableId::own_path));
        } else {
            enemy_opening_anim_step(self);
        }
        break;
    case Calm::GrabberPost:
        if (gun_at_post(self)) set(self, VariableId::status_flag, 1.0);
        else grid_path_return_to_start(self, get(self, VariableId::own_path));
        break;
    }
}

void gun_path_completed(GMLInstance* self, const GunForm& form)
{
    // Forms with endTestsPathExists ignore a position of 1 when no path exists, so it cannot calm
    // the enemy.
    if (get(self, Builtin::path_position) != 1.0 || (form.endTestsPathExists && !gun_path_live(self))) return;
    end_path(self);
    set(self, VariableId::alert_state, 0.0);
    set(self, VariableId::sight_timer, 0.0);
    // Clearing this makes an enemy that ended its path away from its post go through the opening
    // animation before it heads home.
    if (form.calm == Calm::BackToPost) set(self, VariableId::opening_anim_done, 0.0);
    // Any finished path comes through here, also one that led to the player, so the starting
    // direction is restored only when the enemy really stands at its post.
    if ((form.calm == Calm::BackToPost || form.calm == Calm::GrabberPost) && gun_at_post(self)) {
        gun_face_start(self);
        if (form.calm == Calm::BackToPost)
            set(self, VariableId::enemy_aim_direction, get(self, VariableId::start_direction));
    }
}

// The player must not be null; gun_player_part checks that before the call.
void gun_sight_test(GMLInstance* self, GMLInstance* player, const GunForm& form)
{
    const double timer = get(self, VariableId::sight_timer);
    if (timer > 0.0) {
        set(self, VariableId::sight_timer, timer - 1.0);
        return;
    }
    const double seen = sight_line_blocked(self, get(player, Builtin::x), get(player, Builtin::y));
    set(self, VariableId::player_visibility, seen);
    if (seen == kSightClear || seen == kSightBlockerOnly) {
        if (form.pathEndOnSight) end_path(self);
        set(self, VariableId::alert_state, seen == kSightClear ? 1.0 : 2.0);
    }
    // A tough enemy goes to state 3 from any alerted state. The others go from 1 or 2 to 4 with
    // repath_timer at 0, so gun_repath_step plans a path in this same step and lowers the state to
    // 3. A search already in state 3 or above is not restarted, and a calm enemy stays calm.
    if (form.tough && seen == kSightBlocked && gun_state(self) > 0.0) {
        set(self, VariableId::alert_state, 3.0);
    } else if (seen == kSightBlocked && gun_state(self) > 0.0 && gun_state(self) < 3.0) {
        set(self, VariableId::alert_state, 4.0);
        set(self, VariableId::repath_timer, 0.0);
    }
    set(self, VariableId::sight_timer, form.sightPeriod);
}

// Runs after the sight test so that a body overrules a fresh sighting, and before the attacks so
// that none follows in the same step. The speed keeps only its sign: 3 becomes 1.
void gun_stand_down(GMLInstance* self, const GunForm& form)
{
    if (!exists(ObjectId::objDeadBody)) return;
    set(self, VariableId::alert_state, 0.0);
    if (form.standsDown) set(self, VariableId::stood_down, 1.0);
    end_path(self);
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::speed, speed > 0.0 ? 1.0 : (speed < 0.0 ? -1.0 : 0.0));
}

void gun_before_attack(GMLInstance* self, const GunForm& form)
{
    if (form.pathEndOnAttack) end_path(self);
    if (form.cancelOnAttack) enemy_opening_anim_cancel(self);
}

void gun_search_step(GMLInstance* self, GMLInstance* player, const GunForm& form)
{
    if (gun_state(self) != 3.0) return;
    // A search without a path falls back to calm, but the state is not tested again below, so the
    // rest of this step's search still runs.
    if (get(self, Builtin::path_index) <= 0.0) set(self, VariableId::alert_state, 0.0);
    if (form.tough) {
        const double timer = get(self, VariableId::repath_timer);
        if (timer > 0.0) {
            set(self, VariableId::repath_timer, timer - 1.0);
        } else {
            set(self, VariableId::repath_timer, kGunRepathSteps);
            grid_path_start_default(self, get(self, VariableId::own_path), get(player, Builtin::x),
                                    get(player, Builtin::y));
        }
        if (global_number(GlobalSlot::hard_mode) == 0.0) set(self, VariableId::fire_delay, kGunSearchFireDelay);
        return;
    }
    if (!form.searchHoldsDelay) return;
    if (global_number(GlobalSlot::hard_mode) == 0.0) set(self, VariableId::fire_delay, kGunSearchFireDelay);
    // In hard mode this is the only limit: a delay of 6 stays 6 and one of 30 is cut to 15.
    // Otherwise the line above has already set 15.
    if (get(self, VariableId::fire_delay) > kGunSearchFireDelay) set(self, VariableId::fire_delay, kGunSearchFireDelay);
}

// Each plan lowers the state by one until it is 3. From 4 the first plan is enough; from 5 a
// second one follows 21 steps later, as the timer counts 20 down to 0 in between.
void gun_repath_step(GMLInstance* self, GMLInstance* player)
{
    if (gun_state(self) < 4.0) return;
    const double timer = get(self, VariableId::repath_timer);
    if (timer > 0.0) {
        set(self, VariableId::repath_timer, timer - 1.0);
        return;
    }
    set(self, VariableId::repath_timer, kGunRepathSteps);
    grid_path_start_default(self, get(self, VariableId::own_path), get(player, Builtin::x), get(player, Builtin::y));
    if (gun_state(self) > 3.0) set(self, VariableId::alert_state, gun_state(self) - 1.0);
}

// The player's part of the step: sight, attack and search. A room without
// a player leaves the enemy to its calm part.
void gun_player_part(GMLInstance* self, GMLInstance* player, const GunForm& form)
{
    if (player != nullptr) gun_sight_test(self, player, form);
    // Needs no player, so a dead body calms the enemy in an empty room too.
    gun_stand_down(self, form);
    if (form.calm == Calm::Wander && gun_state(self) == 0.0 && get(self, VariableId::opening_anim_done) == 0.0)
        enemy_opening_anim_step(self);
    if (form.calm == Calm::BackToPost && gun_state(self) > 0.0) set(self, VariableId::return_started, 0.0);
    if (player == nullptr) return;
    // The state is read again for each stage, so if the approach leaves it at 2, the enemy also
    // fires in this step.
    if (gun_state(self) > 0.0 && gun_state(self) < 2.0) {
        gun_before_attack(self, form);
        enemy_aim_and_shoot(self, get(player, Builtin::x), get(player, Builtin::y));
    }
    if (gun_state(self) == 2.0) {
        gun_before_attack(self, form);
        if (form.stopOnFire) set(self, Builtin::speed, 0.0);
        enemy_aim_and_fire(self, get(player, Builtin::x), get(player, Builtin::y));
    }
    // The search comes before the planning, so an enemy that has just lost sight is still in state
    // 4 here and is not calmed for lacking a path that the next call will start.
    gun_search_step(self, player, form);
    gun_repath_step(self, player);
}

void gun_step(GMLInstance* self, GMLInstance* other, const GunForm& form)
{
    const double sprite = get(self, Builtin::sprite_index);
    // The tough form compares with its one unarmed sprite; the other forms ask the shared sprite
    // check.
    const bool unarmed = form.tough ? sprite == kToughUnarmedSprite : enemy_sprite_is_unarmed(self, sprite) == 1.0;
    if (unarmed) {
        gun_unarmed_step(self, other, form);
    } else {
        GMLInstance* player = first_instance(ObjectId::objPlayerParent);
        // The calm part comes first so that an enemy at its post has its alert countdown cleared
        // before enemy_delayed_alarm reads it. The path check precedes the sight test because it
        // zeroes sight_timer, which brings the next look forward to this step.
        gun_calm_step(self, form);
        enemy_delayed_alarm(self);
        gun_path_completed(self, form);
        gun_player_part(self, player, form);
        gun_animation_rate(self, true);
    }
    // The sprite is read afresh since the stages above may have changed it, and this comes last so
    // that the fixed rate of 0.5 replaces the one taken from the speed.
    if (sprite_is_fixed_rate_attack(get(self, Builtin::sprite_index)) > 0.0)
        set(self, Builtin::image_speed, kGunAttackFrameRate);
    walls_make_passable();
}

}  // namespace

// A countdown of -1 means no alarm is pending. Set to 2, it falls to 1 and 0 on the first two
// calls; the third ends the path, alerts the enemy and leaves -1, so the alarm goes off once.
void enemy_delayed_alarm(GMLInstance* self)
{
    const double countdown = get(self, VariableId::alert_countdown);
    if (!(countdown > -1.0)) return;
    if (countdown == 0.0) {
        end_path(self);
        set(self, VariableId::alert_state, 1.0);
    }
    set(self, VariableId::alert_countdown, countdown - 1.0);
}

// The entry points differ only in the form they pass, so a change in gun_step reaches all five
// kinds, while a change for one kind belongs in its form.
void enemy_step_gun_a(GMLInstance* self, GMLInstance* other) { gun_step(self, other, kPatrolForm); }
void enemy_step_gun_b(GMLInstance* self, GMLInstance* other) { gun_step(self, other, kWanderForm); }
void enemy_step_gun_pathing(GMLInstance* self, GMLInstance* other) { gun_step(self, other, kPostForm); }
void enemy_step_weapon_grabber(GMLInstance* self, GMLInstance* other) { gun_step(self, other, kGrabberForm); }
void enemy_step_gun_tough(GMLInstance* self, GMLInstance* other) { gun_step(self, other, kToughForm); }
