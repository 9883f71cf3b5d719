/*
 * Runs one step of a melee enemy through alert_state: 0 is calm, 1 closes in on the player, 2
 * plans a grid path and 3 walks it. The entry points share melee_step and differ only in the
 * MeleeForm they pass. The states are tested in rising order in one pass, so a calm enemy that
 * sights the player can move toward it and swing in the same step. The contact test comes after
 * all movement; a hit kills through kill_players_by_touch and sets halted, which stops later steps
 * at their first test.
 */
#include "Software/Code/characters/enemy_scripts/MeleeStepScripts.h"

#include <cstdint>

#include "Software/Code/kit/characters/SpriteCounterpart.h"
#include "Software/Code/characters/enemy_scripts/GunStepScripts.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/characters/enemy_scripts/PlayerTouchDeath.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/characters/enemy_scripts/StepChecks.h"
#include "Software/Code/characters/enemy_scripts/WallTurn.h"
#include "Software/Code/characters/enemy_scripts/WeaponSearch.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "Software/Code/characters/enemy_fire/EnemyApproach.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// The timer is set to 15 after a test and loses 1 per calm step, so 15 calm steps pass without a
// test and the next one tests again.
constexpr double kMeleeSightInterval = 15.0;
constexpr double kMeleeSwingReach = 22.0;
constexpr double kMeleeSwingCooldown = 30.0;
constexpr double kMeleeSwingAhead = 8.0;
constexpr double kMeleeWallProbeSteps = 4.0;
constexpr double kMeleeFrameRate = 0.1;
constexpr double kMeleeSwingFrameRate = 0.5;

// The melee step scripts differ only here.
struct MeleeForm {
    bool wallTurn;         // walks the wall turn while calm
    bool bodyEndsOpening;  // a dead body marks the opening animation done
    bool tough;            // the tough kinds' form: see below
};

constexpr MeleeForm kMeleeStepA{true, false, false};
constexpr MeleeForm kMeleeStepB{false, true, false};
// The tough kinds: no unarmed branch and no opening animation (the wall
// turn runs on every calm step); a completed calm path is only ended; a
// search without a path calms the enemy first; a swing lands also while a
// dead body lies elsewhere, but never when the first player instance is a
// plain dead body.
constexpr MeleeForm kMeleeStepTough{true, false, true};

struct MeleeTarget {
    double x = 0.0;
    double y = 0.0;
};

MeleeTarget melee_target()
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Without a player instance the defaults give (0, 0); callers get plain coordinates and no
    // sign that the player is missing.
    if (player == nullptr) return {};
    return {get(player, Builtin::x), get(player, Builtin::y)};
}

double melee_state(GMLInstance* self) { return get(self, VariableId::alert_state); }

bool melee_body_exists() { return exists(ObjectId::objDeadBody); }

void melee_calm_down(GMLInstance* self)
{
    set(self, VariableId::alert_state, 0.0);
    end_path(self);
}

// The animation follows whichever speed moves the enemy, path_speed on a path and speed otherwise:
// a speed of 3 gives an image_speed of 0.3.
void melee_walk_animation(GMLInstance* self)
{
    const bool onPath = get(self, Builtin::path_index) >= 0.0;
    set(self, Builtin::image_speed,
        (onPath ? get(self, Builtin::path_speed) : get(self, Builtin::speed)) * kMeleeFrameRate);
}

// Whether path_index names a live path.
bool melee_live_path(GMLInstance* self)
{
    Value path(get(self, Builtin::path_index)), answer;
    gml::path_exists(answer.out(), path.get());
    return answer.Number() > 0.0;
}

bool melee_shows_attack(GMLInstance* self) { return sprite_kind_of(get(self, Builtin::sprite_index)) > 0.0; }

// The unarmed enemy bounces off walls 4 steps of its speed ahead and goes
// for a weapon.
void melee_unarmed_step(GMLInstance* self, GMLInstance* other)
{
    melee_walk_animation(self);
    {
        // The braces end the guard's life before the weapon search below runs.
        const WallsSolidForTests wallsSolid;
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        // Each axis is probed and reversed on its own, so a wall to the side flips only hspeed and
        // a corner can flip both. With hspeed 3 the probe lies 12 pixels ahead.
        if (!place_free_at(self, x + gml::read_hspeed(self) * kMeleeWallProbeSteps, y))
            qwv2::enemy_writes::set_hspeed(self, -gml::read_hspeed(self));
        if (!place_free_at(self, x, y + gml::read_vspeed(self) * kMeleeWallProbeSteps))
            qwv2::enemy_writes::set_vspeed(self, -gml::read_vspeed(self));
    }
    walls_make_passable();
    enemy_seek_weapon(self, other);
}

void melee_sight_test(GMLInstance* self)
{
    const double timer = get(self, VariableId::sight_timer);
    if (timer > 0.0) {
        set(self, VariableId::sight_timer, timer - 1.0);
        return;
    }
    const MeleeTarget player = melee_target();
    const double seen = sight_line_blocked(self, player.x, player.y);
    set(self, VariableId::player_visibility, seen);
    if (seen == kSightClear) {
        end_path(self);
        set(self, VariableId::alert_state, 1.0);
    }
    if (seen == kSightBlockerOnly) {
        end_path(self);
        set(self, VariableId::alert_state, 2.0);
    }
    // This test runs only from the calm step, so alert_state is above 0 here only when the delayed
    // alarm raised it earlier in the same step. An enemy alerted that way with its sight blocked
    // goes straight to the search.
    if (seen == kSightBlocked && melee_state(self) > 0.0) set(self, VariableId::alert_state, 3.0);
    set(self, VariableId::sight_timer, kMeleeSightInterval);
}

void melee_calm_step(GMLInstance* self, const MeleeForm& form)
{
    if (form.tough) {
        enemy_wall_turn(self);
    } else {
        // The walk waits while the opening animation plays; the b form skips it altogether.
        if (form.wallTurn && !(enemy_in_opening_anim(self) > 0.0)) enemy_wall_turn(self);
        if (get(self, VariableId::opening_anim_done) == 0.0) enemy_opening_anim_step(self);
    }
    if (melee_body_exists()) {
        set(self, VariableId::player_visibility, 1.0);
        set(self, VariableId::alert_state, 0.0);
        if (form.bodyEndsOpening) set(self, VariableId::opening_anim_done, 1.0);
    }
    enemy_delayed_alarm(self);
    // A path_position of 1 means the path has been walked to its end. The live path test is needed
    // too, since the position alone does not show that path_index still names a path.
    if (get(self, Builtin::path_position) == 1.0 && melee_live_path(self)) {
        if (form.tough) end_path(self);
        else melee_calm_down(self);
    }
    melee_sight_test(self);
    // The sight test may just have raised alert_state, so a dead body has to calm the enemy again
    // after it.
    if (melee_body_exists()) melee_calm_down(self);
}

void melee_close_in(GMLInstance* self, const MeleeForm& form)
{
    if (!form.tough) enemy_opening_anim_cancel(self);
    const MeleeTarget player = melee_target();
    enemy_move_towards(self, player.x, player.y);
    // After a swing the delay is 30: the next 30 closing steps only count it down, and the one
    // after may swing again. The enemy keeps moving meanwhile, because the move comes before this
    // test.
    const double delay = get(self, VariableId::fire_delay);
    if (delay > 0.0) {
        set(self, VariableId::fire_delay, delay - 1.0);
        return;
    }
    if (!(gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), player.x, player.y) < kMeleeSwingReach))
        return;
    const qwv2::shared::NamedResources& named = qwv2::shared::named_resources();
    play_sound(static_cast<int32_t>(choose(named.sndEnemyStrike1, named.sndEnemyStrike2)));
    // A sprite that already shows the attack is left alone, so its frame and the cooldown are not
    // restarted.
    if (melee_shows_attack(self)) return;
    set(self, Builtin::sprite_index, sprite_counterpart(self, get(self, Builtin::sprite_index)));
    set(self, Builtin::image_index, 1.0);
    set(self, VariableId::fire_delay, kMeleeSwingCooldown);
    set(self, Builtin::image_speed, kMeleeSwingFrameRate);
}

void melee_swing_lands(GMLInstance* self)
{
    // The kill comes first, while the attack sprite is still set, because the death class is
    // worked out from the killer's sprite.
    kill_players_by_touch(self);
    set(self, VariableId::halted, 1.0);
    set(self, Builtin::speed, 0.0);
}

// More than a test: it also stores enemy_aim_direction, which the ring burst of the player's death
// reads, so it must run before melee_swing_lands. It sets the swing frame rate again as well,
// since melee_walk_animation has overwritten it earlier in the step.
bool melee_swing_reaches(GMLInstance* self)
{
    const double direction = get(self, Builtin::direction);
    set(self, VariableId::enemy_aim_direction, direction);
    set(self, Builtin::image_speed, kMeleeSwingFrameRate);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // The second test, at the enemy's own position, catches a player standing so close that the
    // spot 8 pixels ahead misses it.
    return place_meeting_at(self, x + gml::lengthdir_x(kMeleeSwingAhead, direction),
                            y + gml::lengthdir_y(kMeleeSwingAhead, direction), ObjectId::objPlayerParent) ||
           place_meeting_at(self, x, y, ObjectId::objPlayerParent);
}

// The tough kinds' swing: tested whatever lies in the room; a swing on a
// plain dead body or a strike-proof player does nothing.
void melee_tough_swing_contact(GMLInstance* self)
{
    if (!melee_shows_attack(self) || !melee_swing_reaches(self)) return;
    GMLInstance* first = first_instance(ObjectId::objPlayerParent);
    if (first != nullptr && get(first, Builtin::object_index) == qwv2::catalogue::ToIndex(ObjectId::objDeadBody))
        return;
    // Checked after the reach test, so here a strike-proof player still leaves the aim direction
    // and swing frame rate set; melee_swing_contact checks it before and leaves both untouched.
    if (player_in_strike_proof_sprite(self) == 1.0) return;
    melee_swing_lands(self);
}

// A swing that reaches the player kills it; the enemy then holds still.
void melee_swing_contact(GMLInstance* self)
{
    if (!melee_shows_attack(self) || melee_body_exists()) return;
    if (player_in_strike_proof_sprite(self) == 1.0) return;
    if (melee_swing_reaches(self)) melee_swing_lands(self);
}

void melee_step(GMLInstance* self, GMLInstance* other, const MeleeForm& form)
{
    // Nothing in these steps clears halted, so an enemy whose swing has landed stays here, with
    // its speed held at 0, for as long as the flag is 1.
    if (get(self, VariableId::halted) == 1.0) {
        set(self, Builtin::speed, 0.0);
        return;
    }
    if (!form.tough && enemy_sprite_is_unarmed(self, get(self, Builtin::sprite_index)) == 1.0) {
        melee_unarmed_step(self, other);
        walls_make_passable();
        return;
    }
    if (melee_state(self) == 0.0) melee_calm_step(self, form);
    // Repeated outside the calm step so that an enemy already closing in or searching also drops
    // its path and calms down when a body appears.
    if (melee_body_exists()) melee_calm_down(self);
    // Separate tests: closing in may find the player behind a blocker and
    // start the search in the same step.
    if (melee_state(self) > 0.0 && melee_state(self) < 2.0) melee_close_in(self, form);
    const MeleeTarget player = melee_target();
    if (melee_state(self) == 2.0) {
        if (!form.tough) enemy_opening_anim_cancel(self);
        // State 2 lasts only for this planning: it becomes 3 at once, and the test below starts
        // the hunt in the same step.
        grid_path_start_default(self, get(self, VariableId::own_path), player.x, player.y);
        set(self, VariableId::alert_state, 3.0);
    }
    if (melee_state(self) == 3.0) {
        // The hunt call below still runs in this step; the calm branch takes over from the next
        // one.
        if (form.tough && get(self, Builtin::path_index) <= 0.0) set(self, VariableId::alert_state, 0.0);
        enemy_path_hunt(self, player.x, player.y, 4.0);
    }
    // Must come before the contact test, which raises image_speed to 0.5 for a swing; in the other
    // order the walking rate would replace it.
    melee_walk_animation(self);
    if (form.tough) melee_tough_swing_contact(self);
    else melee_swing_contact(self);
    walls_make_passable();
}

}  // namespace

void enemy_step_melee_a(GMLInstance* self, GMLInstance* other) { melee_step(self, other, kMeleeStepA); }
void enemy_step_melee_b(GMLInstance* self, GMLInstance* other) { melee_step(self, other, kMeleeStepB); }
void enemy_step_melee_tough(GMLInstance* self, GMLInstance* other) { melee_step(self, other, kMeleeStepTough); }
