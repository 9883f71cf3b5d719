/*
 * Moves a chasing enemy through one step, driven by chase_state: 0 is idle or going home, 1 runs
 * straight at the player, 2 has just lost the player behind a sight blocker, 3 follows a grid
 * path. The state is settled first, with the later source winning: arrival or waking, then the
 * sight test, then a dead body. Only after that do the straight run and the path following act on
 * it. A strike spans several steps: coming close swaps the sprite for its counterpart, and while
 * the sprite counts as a strike sprite, strike() looks for a player to kill.
 */
#include "Software/Code/characters/enemies/ChaserStep.h"

#include "Software/Code/kit/characters/SpriteCounterpart.h"
#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/characters/enemy_scripts/PlayerTouchDeath.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/characters/enemy_scripts/StepChecks.h"
#include "Software/Code/characters/enemy_scripts/WallTurn.h"
#include "Software/Code/characters/enemy_fire/EnemyApproach.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::shared;

// The countdown is reloaded with 8 and the test runs only once it is back at 0, so eight steps
// pass without a test and every ninth one looks.
constexpr double kChaserSightInterval = 8.0;
// Measured between the two origins and compared strictly: at 21.9 pixels a strike starts, at
// exactly 22 it does not.
constexpr double kChaserStrikeReach = 22.0;
constexpr double kChaserStrikeCooldown = 30.0;
constexpr double kChaserStrikeAhead = 8.0;

double pick_strike_sound()
{
    const NamedResources& named = named_resources();
    return choose(named.sndEnemyStrike1, named.sndEnemyStrike2);
}

// Updates chase_state from what the enemy can see. A sight result that matches none of the three
// cases leaves the state alone but still restarts the countdown.
void sight_test(GMLInstance* self, double px, double py)
{
    const double countdown = get(self, VariableId::sight_countdown);
    if (countdown > 0.0) {
        set(self, VariableId::sight_countdown, countdown - 1.0);
        return;
    }
    const double seen = sight_line_blocked(self, px, py);
    set(self, VariableId::sight_result, seen);
    if (seen == kSightClear) {
        // The path has to end here, or it would go on moving the enemy while state 1 steers it
        // directly.
        end_path(self);
        set(self, VariableId::chase_state, 1.0);
    } else if (seen == kSightBlockerOnly) {
        end_path(self);
        set(self, VariableId::chase_state, 2.0);
    } else if (seen == kSightBlocked) {
        // A fully blocked view only turns a running chase into a path hunt. An idle enemy (0)
        // stays idle, and one already hunting (3) keeps its pursuit timer instead of having it
        // reset at each test.
        const double state = get(self, VariableId::chase_state);
        if (state == 1.0 || state == 2.0) {
            set(self, VariableId::chase_state, 3.0);
            set(self, VariableId::pursuit_timer, 0.0);
        }
    }
    set(self, VariableId::sight_countdown, kChaserSightInterval);
}

void strike(GMLInstance* self)
{
    // A player in such a sprite cannot be struck: the enemy is flagged done and the touch test is
    // skipped.
    if (player_in_strike_proof_sprite(self) > 0.0) {
        set(self, VariableId::done_flag, 1.0);
        return;
    }
    const double direction = get(self, Builtin::direction);
    set(self, VariableId::enemy_aim_direction, direction);
    set(self, Builtin::image_speed, 0.5);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Probes 8 pixels ahead, then the enemy's own place. At x 100 facing right (direction 0) it
    // tests x 108 first, then 100, so a player standing right on top of the enemy is hit too.
    const bool hit = place_meeting_at(self, x + gml::lengthdir_x(kChaserStrikeAhead, direction),
                                      y + gml::lengthdir_y(kChaserStrikeAhead, direction), ObjectId::objPlayerParent) ||
                     place_meeting_at(self, x, y, ObjectId::objPlayerParent);
    if (!hit) return;
    kill_players_by_touch(self);
    set(self, VariableId::hit_player, 1.0);
    set(self, Builtin::speed, 0.0);
}

}  // namespace

void chase_follow_path(GMLInstance* self, double px, double py)
{
    // State 2 lasts only until this point: it starts the path and becomes 3, so the hunt below
    // begins in the same call.
    if (get(self, VariableId::chase_state) == 2.0) {
        grid_path_start_default(self, get(self, VariableId::own_path), px, py);
        set(self, VariableId::chase_state, 3.0);
    }
    if (get(self, VariableId::chase_state) == 3.0) enemy_path_hunt(self, px, py, 4.0);
    // While a path is assigned its speed drives the animation, otherwise the free speed does: a
    // path speed of 4 gives 0.4 frames a step. This overwrites the 0.5 set when a strike starts,
    // which strike() then sets again.
    const double animation =
        get(self, Builtin::path_index) >= 0.0 ? get(self, Builtin::path_speed) * 0.1 : get(self, Builtin::speed) * 0.1;
    set(self, Builtin::image_speed, animation);
}

void enemy_step_chaser(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Without a player the step still runs, with the point (0, 0) as its target.
    const double px = player ? get(player, Builtin::x) : 0.0;
    const double py = player ? get(player, Builtin::y) : 0.0;

    if (get(self, VariableId::chase_state) == 0.0) {
        // Home is matched exactly, with no tolerance, so the return path has to end on the very
        // coordinates stored as home.
        if (get(self, Builtin::x) == get(self, VariableId::home_x) &&
            get(self, Builtin::y) == get(self, VariableId::home_y))
            set(self, VariableId::done_flag, 1.0);
        else grid_path_return_to_start(self, get(self, VariableId::own_path));
    } else {
        // A chase ends with a new way home.
        set(self, VariableId::return_started, 0.0);
    }
    const double wake = get(self, VariableId::wake_countdown);
    // Any value above -1 is a running timer. From 2 it goes 1, then 0, and the step that finds 0
    // starts the chase and leaves -1, so waking happens once.
    if (wake > -1.0) {
        if (wake == 0.0) {
            end_path(self);
            set(self, VariableId::chase_state, 1.0);
        }
        set(self, VariableId::wake_countdown, wake - 1.0);
    }
    // The end of a path drops the enemy to idle. Clearing the sight countdown makes the test just
    // below run in this same step, so a player in view is chased again at once.
    if (get(self, Builtin::path_position) == 1.0) {
        end_path(self);
        set(self, VariableId::chase_state, 0.0);
        set(self, VariableId::sight_countdown, 0.0);
    }
    sight_test(self, px, py);
    const bool bodyExists = exists(ObjectId::objDeadBody);
    // Placed after the sight test so that a body overrides whatever was seen. The speed keeps its
    // sign but shrinks to one pixel a step: -4 becomes -1, and 0 stays 0.
    if (bodyExists) {
        set(self, VariableId::chase_state, 0.0);
        end_path(self);
        set(self, VariableId::body_seen, 1.0);
        const double speed = get(self, Builtin::speed);
        set(self, Builtin::speed, speed > 0.0 ? 1.0 : speed < 0.0 ? -1.0 : 0.0);
    }
    if (get(self, VariableId::chase_state) == 1.0) {
        enemy_move_towards(self, px, py);
        const double cooldown = get(self, VariableId::fire_cooldown);
        // The cooldown runs down only in state 1, so time spent hunting along a path does not
        // shorten it. The sprite kind test keeps a strike in progress from being started again.
        if (cooldown > 0.0) {
            set(self, VariableId::fire_cooldown, cooldown - 1.0);
        } else if (gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), px, py) < kChaserStrikeReach &&
                   !(sprite_kind_of(get(self, Builtin::sprite_index)) > 0.0)) {
            play_sound(static_cast<int32_t>(pick_strike_sound()));
            set(self, Builtin::sprite_index, sprite_counterpart(self, get(self, Builtin::sprite_index)));
            set(self, Builtin::image_index, 1.0);
            set(self, VariableId::fire_cooldown, kChaserStrikeCooldown);
            set(self, Builtin::image_speed, 0.5);
        }
    }
    chase_follow_path(self, px, py);
    // The sprite is read afresh because the block above may just have swapped it, so a strike can
    // land in the step in which it starts.
    if (sprite_kind_of(get(self, Builtin::sprite_index)) > 0.0 && !exists(ObjectId::objDeadBody)) strike(self);
    walls_make_passable();
}

gml::GMLValue* enemy_step_chaser(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    enemy_step_chaser(self);
    return gml::value_init_real(result, 0.0);
}
