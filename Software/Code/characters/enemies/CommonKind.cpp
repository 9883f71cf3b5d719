/*
 * Drives an enemy that shares chase_state with the chaser but idles by creeping along walls and is
 * used up when it reaches the player. Creation pushes it against the wall beside it, so that the
 * idle steering has something to follow. Each step settles the state from sight and dead bodies,
 * then runs the idle creep or the direct approach, and leaves states 2 and 3 to chase_follow_path.
 * The overloads with a result argument wrap the plain ones as scripts and return 0.
 */
#include "Software/Code/characters/enemies/CommonKind.h"

#include "Software/Code/characters/enemies/ChaserStep.h"
#include "Software/Code/kit/gore/CharacterRunDown.h"
#include "Software/Code/characters/enemy_scripts/WallTurn.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/characters/enemy_fire/EnemyApproach.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/characters/enemies/WallSteering.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::shared;

// Fifteen steps count down between tests, so the enemy looks on every sixteenth step.
constexpr double kCommonSightInterval = 15.0;
constexpr double kCommonReach = 22.0;
constexpr double kCommonApproachDistance = 12.0;
constexpr double kCommonAcceleration = 0.5;
constexpr double kCommonTopSpeed = 5.0;
constexpr double kCommonBraking = 0.25;
constexpr double kCommonTurn = 10.0;
constexpr double kCommonCreepSpeed = 1.0;

}  // namespace

// The random starting countdown, below 10, spreads the first sight tests of enemies created
// together over different steps.
void common_kind_create(GMLInstance* self)
{
    set(self, VariableId::body_seen, 0.0);
    set(self, Builtin::speed, 1.0);
    set(self, VariableId::wake_countdown, -1.0);
    set(self, VariableId::approach_mark, gml::random_real(30.0));
    set(self, VariableId::sight_countdown, gml::random_real(10.0));
    // Has to come before the first step, since chase_follow_path starts its hunt on the path kept
    // in own_path.
    own_path_create(self);
    set(self, VariableId::chase_state, 0.0);
    // The contact move stops only at solid instances, so the walls are solid just for this call.
    // It goes up to 20 pixels to the enemy's left: an image angle of 0 moves it in direction 90,
    // up the screen.
    walls_make_solid();
    Value ignored, side(get(self, Builtin::image_angle) + 90.0), reach(20.0);
    gml::move_contact_solid(ignored.out(), self, self, side.get(), reach.get());
    walls_make_passable();
    if (exists(ObjectId::objScreenOverlayEffect)) set(self, Builtin::visible, 0.0);
    set(self, VariableId::enemy_active, 1.0);
}

// Accelerates towards the point while far from it; within 12 pixels it brakes and turns instead,
// so it does not swing around the target at full speed.
void common_kind_approach(GMLInstance* self, double x, double y)
{
    const double sx = get(self, Builtin::x), sy = get(self, Builtin::y);
    const double toward = gml::point_direction(sx, sy, x, y);
    if (gml::point_distance(sx, sy, x, y) > kCommonApproachDistance) {
        Value d(toward), s(kCommonAcceleration);
        gml::motion_add(self, d.get(), s.get());
        // Adding motion can raise the speed without limit, so it is capped here. From rest in a
        // straight line, ten steps of 0.5 reach 5, and the eleventh would give 5.5.
        if (get(self, Builtin::speed) > kCommonTopSpeed) set(self, Builtin::speed, kCommonTopSpeed);
    } else {
        const double speed = get(self, Builtin::speed);
        if (speed > 0.0) set(self, Builtin::speed, speed - kCommonBraking);
        set(self, Builtin::direction, angle_turn_towards(get(self, Builtin::direction), toward, kCommonTurn));
    }
    set(self, VariableId::approach_mark, 0.0);
    chase_decision(self, x, y);
}

void common_kind_step(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double px = player ? get(player, Builtin::x) : 0.0;
    const double py = player ? get(player, Builtin::y) : 0.0;

    // Ends the path without touching chase_state, so an enemy in state 3 goes on hunting at the
    // end of this step.
    if (get(self, Builtin::path_position) == 1.0) end_path(self);
    const double countdown = get(self, VariableId::sight_countdown);
    if (countdown > 0.0) {
        set(self, VariableId::sight_countdown, countdown - 1.0);
    } else {
        const double seen = sight_line_blocked(self, px, py);
        set(self, VariableId::sight_result, seen);
        const double state = get(self, VariableId::chase_state);
        if (seen == kSightClear) {
            // The alert sounds when sight is gained from idle or from behind a blocker. Coming
            // back from a path hunt (3) or still seeing the player (1) stays silent.
            if (state == 2.0 || state == 0.0) play_sound(named_resources().sndEnemyAlert);
            set(self, VariableId::chase_state, 1.0);
        } else if (seen == kSightBlockerOnly) {
            set(self, VariableId::chase_state, 2.0);
        } else if (seen == kSightBlocked && state > 0.0) {
            set(self, VariableId::chase_state, 3.0);
        }
        set(self, VariableId::sight_countdown, kCommonSightInterval);
    }
    // Comes after the sight test and before the idle block, so a body cancels a chase begun this
    // step and the enemy creeps at once.
    if (exists(ObjectId::objDeadBody)) {
        set(self, VariableId::chase_state, 0.0);
        end_path(self);
    }
    if (get(self, VariableId::chase_state) == 0.0) {
        set(self, Builtin::speed, kCommonCreepSpeed);
        steer_along_walls(self);
    }
    if (get(self, VariableId::chase_state) == 1.0) {
        common_kind_approach(self, px, py);
        // Distance is measured before this step's new speed has moved the enemy. The reaction is
        // spawned first, while the enemy still exists; the calls below still run on it after the
        // destroy.
        if (gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), px, py) < kCommonReach) {
            spawn_character_reaction(self);
            gml::instance_destroy(self);
        }
    }
    chase_follow_path(self, px, py);
    walls_make_passable();
}

GMLValue* common_kind_create(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    common_kind_create(self);
    return gml::value_init_real(result, 0.0);
}

GMLValue* common_kind_step(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    common_kind_step(self);
    return gml::value_init_real(result, 0.0);
}

// The last two arguments are accepted but not read, so only the point affects the approach.
GMLValue* common_kind_approach(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* x, const GMLValue* y,
                               const GMLValue*, const GMLValue*)
{
    common_kind_approach(self, gml::value_number(x), gml::value_number(y));
    return gml::value_init_real(result, 0.0);
}
