/*
 * Steers a melee enemy for one step through alert_state: 0 walks home, 1 accelerates toward the
 * target point, 2 starts a grid path and turns into 3, and 3 hunts along that path. The
 * finished-path check comes before the sight test and the dead-body check after it, so a finished
 * path allows a fresh look at once, while a body overrules whatever was seen. Each later stage
 * reads alert_state again, which lets one step pass through several states.
 */
#include "Software/Code/characters/enemy_scripts/BruteStep.h"

#include "Software/Code/kit/gore/CharacterRunDown.h"
#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/characters/enemy_scripts/GunStepScripts.h"
#include "Software/Code/characters/enemy_scripts/WallTurn.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/characters/enemy_fire/EnemyApproach.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kBruteSightInterval = 8.0;
constexpr double kBruteCloseEnough = 12.0;
constexpr double kBruteAcceleration = 0.5;
constexpr double kBruteTopSpeed = 3.0;
constexpr double kBruteBraking = 0.25;
constexpr double kBruteTurn = 20.0;
constexpr double kBruteReach = 22.0;
constexpr double kBrutePathSpeed = 4.0;
constexpr double kBruteFrameRate = 0.1;

double brute_state(GMLInstance* self) { return get(self, VariableId::alert_state); }

void brute_sight_test(GMLInstance* self, double px, double py)
{
    const double timer = get(self, VariableId::sight_timer);
    // The timer is tested before it is lowered, so a reset to 8 is counted down to 0 over eight
    // steps and the ninth looks again.
    if (timer > 0.0) {
        set(self, VariableId::sight_timer, timer - 1.0);
        return;
    }
    const double seen = sight_line_blocked(self, px, py);
    set(self, VariableId::player_visibility, seen);
    // Both kinds of sight end the running path; state 2 gets a new one later in the same step. A
    // blocked line lifts only states 1 and 2 to 3, so a calm brute stays calm and one already
    // hunting keeps its path and repath_timer.
    if (seen == kSightClear) {
        end_path(self);
        set(self, VariableId::alert_state, 1.0);
    } else if (seen == kSightBlockerOnly) {
        end_path(self);
        set(self, VariableId::alert_state, 2.0);
    } else if (brute_state(self) > 0.0 && brute_state(self) < 3.0) {
        set(self, VariableId::alert_state, 3.0);
        set(self, VariableId::repath_timer, 0.0);
    }
    set(self, VariableId::sight_timer, kBruteSightInterval);
}

void brute_approach(GMLInstance* self, double tx, double ty, GMLInstance* player, double px, double py)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double toward = gml::point_direction(x, y, tx, ty);
    // Beyond 12 pixels the push is added as a vector, so the old motion bends toward the target
    // instead of snapping to it. From rest, with the target straight ahead, 0.5 a step reaches the
    // cap of 3 on the sixth step. Inside 12 pixels the brute brakes instead, from 3 to rest in
    // twelve steps, and turns by angle_turn_towards.
    if (gml::point_distance(x, y, tx, ty) > kBruteCloseEnough) {
        Value d(toward), s(kBruteAcceleration);
        gml::motion_add(self, d.get(), s.get());
        if (get(self, Builtin::speed) > kBruteTopSpeed) set(self, Builtin::speed, kBruteTopSpeed);
    } else {
        const double speed = get(self, Builtin::speed);
        if (speed > 0.0) set(self, Builtin::speed, speed - kBruteBraking);
        set(self, Builtin::direction, angle_turn_towards(get(self, Builtin::direction), toward, kBruteTurn));
    }
    set(self, VariableId::melee_sight_timer, 0.0);
    chase_decision(self, px, py);
    // A positive fire_delay holds back the reach test. The step that lowers it from 1 to 0 still
    // returns, so a kill is possible from the following step on.
    const double delay = get(self, VariableId::fire_delay);
    if (delay > 0.0) {
        set(self, VariableId::fire_delay, delay - 1.0);
        return;
    }
    // The null test matters because px and py are 0 without a player, and a brute near the room's
    // origin would then pass the distance test.
    if (player != nullptr && gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), px, py) < kBruteReach)
        brute_kill_player(self);
}

}  // namespace

void enemy_step_brute(GMLInstance* self, double targetX, double targetY)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double px = player ? get(player, Builtin::x) : 0.0;
    const double py = player ? get(player, Builtin::y) : 0.0;
    // Home is compared exactly on both axes; any difference, however small, asks for the return
    // path again.
    if (brute_state(self) == 0.0) {
        if (get(self, Builtin::x) == get(self, VariableId::enemy_start_x) &&
            get(self, Builtin::y) == get(self, VariableId::enemy_start_y))
            set(self, VariableId::status_flag, 1.0);
        else grid_path_return_to_start(self, get(self, VariableId::own_path));
    }
    enemy_delayed_alarm(self);
    // path_position runs from 0 to 1, so 1 is the path's end. Zeroing sight_timer makes the test
    // below run in this same step; a clear line alerts the brute again at once, a blocked one
    // leaves it calm.
    if (get(self, Builtin::path_position) == 1.0) {
        end_path(self);
        set(self, VariableId::alert_state, 0.0);
        set(self, VariableId::sight_timer, 0.0);
    }
    brute_sight_test(self, px, py);
    // This must follow the sight test, or a brute that sees the player would be alerted again
    // beside the body. A speed of 2.5 becomes 1 and one of 0 stays 0.
    if (exists(ObjectId::objDeadBody)) {
        set(self, VariableId::alert_state, 0.0);
        end_path(self);
        set(self, VariableId::stood_down, 1.0);
        const double speed = get(self, Builtin::speed);
        set(self, Builtin::speed, speed > 0.0 ? 1.0 : speed < 0.0 ? -1.0 : 0.0);
    }
    if (brute_state(self) > 0.0 && brute_state(self) < 2.0) brute_approach(self, targetX, targetY, player, px, py);
    // Setting state 3 here lets the hunt below begin in the step that started its path.
    if (brute_state(self) == 2.0) {
        grid_path_start(self, get(self, VariableId::own_path), px, py, kBrutePathSpeed);
        set(self, VariableId::alert_state, 3.0);
    }
    if (brute_state(self) == 3.0) enemy_path_hunt(self, px, py, kBrutePathSpeed);
    // A negative path_index means no path is running. On a path the animation follows path_speed,
    // so 4 gives 0.4 frames a step; otherwise it follows speed.
    const bool onPath = get(self, Builtin::path_index) >= 0.0;
    set(self, Builtin::image_speed,
        (onPath ? get(self, Builtin::path_speed) : get(self, Builtin::speed)) * kBruteFrameRate);
    walls_make_passable();
}
