/*
 * Runs one step of an enemy that fights bare-handed until it finds a bat. Each step ticks the path
 * timer, tests the sight line to the player and records the result; a hidden player can start a
 * grid path, a visible one sets player_seen. After that the current sprite selects the behaviour:
 * standing or running looks for a bat or keeps its distance, and the fight sprite chases and
 * punches. Taking the bat replaces the instance, which ends the step.
 */
#include "Software/Code/characters/enemy_scripts/BrawlerStep.h"

#include "Software/Code/characters/enemy_scripts/KeepDistance.h"
#include "Software/Code/characters/enemy_scripts/PlayerTouchDeath.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kBrawlerStandSprite = 174;
constexpr double kBrawlerRunSprite = 32;
constexpr double kBrawlerFightSprite = 40;
constexpr double kBrawlerPunchSprite = 27;
// Steps between two path plans while the player stays hidden.
constexpr double kBrawlerPathPeriod = 15.0;
constexpr double kBrawlerRunSpeed = 2.5;
constexpr double kBrawlerRunFrameRate = 0.2;
constexpr double kBrawlerTakeReach = 22.0;
constexpr double kBrawlerPunchReach = 26.0;
constexpr double kBrawlerPunchFrame = 4.0;
constexpr double kBrawlerPunchFrameRate = 0.35;
constexpr double kBrawlerAcceleration = 0.25;
constexpr double kBrawlerTopSpeed = 2.5;
constexpr double kBrawlerWalkFrameRate = 0.1;

void brawler_path_to(GMLInstance* self, double px, double py)
{
    // Limits the costly planning. The timer is set to 15 here and lowered once per step before
    // this is reached, so the next plan comes 15 steps later.
    if (get(self, VariableId::path_timer) != 0.0) return;
    set(self, VariableId::path_timer, kBrawlerPathPeriod);
    grid_path_start_default(self, get(self, VariableId::own_path), px, py);
}

// The bat taken: every bat goes, and an alerted armed melee kind takes the
// brawler's place (and the lock-on, when the brawler held it).
void brawler_take_weapon(GMLInstance* self)
{
    with_object(ObjectId::objWeaponBat, [](GMLInstance* bat) { gml::instance_destroy(bat); });
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objSoloMeleeRandom);
    if (GMLInstance* armed = instance_of(id)) {
        set(armed, Builtin::direction, get(self, Builtin::direction));
        set(armed, VariableId::alert_state, 1.0);
    }
    // Must run before the brawler is destroyed, while its id still identifies the target to be
    // replaced.
    if (global_number(GlobalSlot::aim_target) == get(self, Builtin::id)) set_global(GlobalSlot::aim_target, id);
    gml::instance_destroy(self);
}

// Unarmed: for the bat, else away from the player. True when the brawler
// has become the armed kind.
bool brawler_unarmed(GMLInstance* self, double px, double py)
{
    // With several bats the first instance is the goal, not the nearest one.
    GMLInstance* bat = first_instance(ObjectId::objWeaponBat);
    if (bat == nullptr) {
        enemy_keep_distance(self, px, py, kBrawlerRunSprite);
        return false;
    }
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double bx = get(bat, Builtin::x), by = get(bat, Builtin::y);
    set(self, Builtin::sprite_index, kBrawlerRunSprite);
    set(self, Builtin::image_speed, kBrawlerRunFrameRate);
    set(self, Builtin::direction, gml::point_direction(x, y, bx, by));
    set(self, Builtin::speed, kBrawlerRunSpeed);
    // Uses the position from the start of the step, before the speed set above has moved the
    // brawler. A distance of exactly 22 is not yet enough.
    if (!(gml::point_distance(x, y, bx, by) < kBrawlerTakeReach)) return false;
    brawler_take_weapon(self);
    return true;
}

void brawler_fight(GMLInstance* self, double px, double py, double seen)
{
    set(self, VariableId::alert_state, 1.0);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Only a clear line adds speed. For other results the current motion goes on, and a path is
    // planned here when just a blocker is in the way.
    if (seen == kSightClear) {
        Value toward(gml::point_direction(x, y, px, py)), amount(kBrawlerAcceleration);
        // Adds a vector to the present motion, so turning is gradual. From rest in a straight
        // line, 0.25 per step reaches the cap of 2.5 in ten steps.
        gml::motion_add(self, toward.get(), amount.get());
    }
    if (seen == kSightBlockerOnly) brawler_path_to(self, px, py);
    if (get(self, Builtin::speed) > kBrawlerTopSpeed) set(self, Builtin::speed, kBrawlerTopSpeed);
    // One objDeadBody anywhere in the room holds back the punch. Once the punch sprite is set,
    // neither sprite branch of brawler_step matches until something changes the sprite.
    if (gml::point_distance(x, y, px, py) < kBrawlerPunchReach && !exists(ObjectId::objDeadBody)) {
        set(self, Builtin::sprite_index, kBrawlerPunchSprite);
        set(self, Builtin::image_index, kBrawlerPunchFrame);
        set(self, Builtin::image_speed, kBrawlerPunchFrameRate);
        kill_players_by_touch(self);
        // Leaves before the walking rate below can overwrite the punch's frame rate.
        return;
    }
    // Movement along a path is driven by path_speed, so that sets the animation rate; at 2.5 the
    // rate is 0.25 frames per step. Path index 0 counts as no path here.
    const bool onPath = get(self, Builtin::path_index) > 0.0;
    set(self, Builtin::image_speed,
        (onPath ? get(self, Builtin::path_speed) : get(self, Builtin::speed)) * kBrawlerWalkFrameRate);
}

}  // namespace

void brawler_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Without a player the whole step is skipped, including the timer.
    if (player == nullptr) return;
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    const double timer = get(self, VariableId::path_timer);
    if (timer > 0.0) set(self, VariableId::path_timer, timer - 1.0);
    const double seen = sight_line_blocked(self, px, py);
    // Placed ahead of the early returns below so that none of them can skip it.
    walls_make_passable();
    set(self, VariableId::sight_result, seen);
    if (seen == kSightBlocked) {
        const double state = get(self, VariableId::alert_state);
        // While walls hide the player, a calm brawler only raises its flag; an alerted one plans a
        // path. Other states do neither.
        if (state == 0.0) set(self, VariableId::status_flag, 1.0);
        if (state == 1.0) {
            set(self, VariableId::knock_direction, get(self, Builtin::direction));
            brawler_path_to(self, px, py);
        }
    } else {
        set(self, VariableId::player_seen, 1.0);
    }
    // player_seen is not cleared in this step, so a brawler that has once seen the player keeps
    // acting when walls hide the player again.
    if (get(self, VariableId::player_seen) != 1.0) return;
    set(self, VariableId::knock_direction, get(self, Builtin::direction));
    const double sprite = get(self, Builtin::sprite_index);
    // A true result means the armed kind has taken over, so nothing more is done with this
    // instance.
    if ((sprite == kBrawlerStandSprite || sprite == kBrawlerRunSprite) && brawler_unarmed(self, px, py)) return;
    // Reads the sprite again, since the unarmed branch may have changed it.
    if (get(self, Builtin::sprite_index) == kBrawlerFightSprite)
        brawler_fight(self, px, py, get(self, VariableId::sight_result));
}
