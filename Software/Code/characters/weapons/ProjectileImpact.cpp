/*
 * Builds a strike's effects from the projectile's current position and angles, and keeps the
 * shooting bonuses in global values. The effect functions also write their latest id, shade and
 * angle into the projectile's own variables. None of the functions destroys the projectile; that
 * is left to the callers.
 */
#include "Software/Code/characters/weapons/ProjectileImpact.h"

#include <cmath>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace qwv2::projectiles {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kGrey = 8421504;      // 128, 128, 128
constexpr double kDarkGrey = 4210752;  // 64, 64, 64
constexpr double kBlack = 0;
constexpr double kShadeRange = 0.5;
constexpr double kSparkFan = 130.0;
constexpr double kSparkBack = 8.0;
constexpr double kFewestSparks = 4.0;
constexpr double kSparkDraw = 6.0;
constexpr double kDoorTooFast = 8.0;
constexpr double kShotSwing = 3.5;

}  // namespace

bool enemy_takes_it(GMLInstance* self)
{
    return place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyParent);
}

void impact_puff(GMLInstance* self)
{
    const double direction = get(self, Builtin::direction);
    const double puffId = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objShotImpactEffect);
    set(self, VariableId::spawned_id, puffId);
    GMLInstance* puff = instance_of(puffId);
    // Drawn outside the null test, as is the shade, so the sequence of random numbers does not
    // depend on whether a puff was created.
    const double drift = gml::random_real(1);
    if (puff != nullptr) {
        set(puff, Builtin::image_angle, direction);
        set(puff, Builtin::direction, direction - 180.0);
        set(puff, Builtin::speed, drift);
    }
    // One shade serves both ends, so the start stays the lighter: 0 gives levels 128 and 64, 0.5
    // gives 96 and 32.
    const double shade = gml::random_real(kShadeRange);
    set(self, VariableId::impact_shade, shade);
    if (puff != nullptr) {
        set(puff, VariableId::colour_start, merge_colour(kGrey, kDarkGrey, shade));
        set(puff, VariableId::colour_end, merge_colour(kDarkGrey, kBlack, shade));
    }
}

void impact_sparks(GMLInstance* self)
{
    // The limit is drawn anew at each test, which makes long fans rare: i = 3 passes on any draw,
    // i = 7 needs one above 3, i = 9 one above 5.
    for (double i = 0; i < gml::random_real(kSparkDraw) + kFewestSparks; i += 1.0) {
        set(self, VariableId::aim_direction, gml::random_real(kSparkFan) - kSparkFan / 2.0);
        // At image_angle 0 with an offset of 20, a is -160: the spark starts 8 pixels out that way
        // and flies on along it.
        const double a = get(self, Builtin::image_angle) - 180.0 + get(self, VariableId::aim_direction);
        const double sparkId =
            create(get(self, Builtin::x) + gml::lengthdir_x(kSparkBack, a),
                   get(self, Builtin::y) + gml::lengthdir_y(kSparkBack, a), ObjectId::objImpactSpark);
        set(self, VariableId::spawned_id, sparkId);
        const double spread = gml::random_real(1);
        // Multiplying two draws favours slow sparks: 0.5 and 4 give 2 + 2 = 4, in a range of 2 to
        // 7.
        const double speed = 2.0 + spread * gml::random_real(5);
        if (GMLInstance* spark = instance_of(sparkId)) {
            set(spark, Builtin::direction, a);
            set(spark, Builtin::image_angle, a);
            set(spark, Builtin::speed, speed);
        }
    }
}

void push_door(GMLInstance* door, double push)
{
    if (door == nullptr || gml::value_number(door->Slot(gml::kVarSolid)) == 1.0) return;
    const double swing = get(door, VariableId::swing_speed);
    // The limit looks at the swing before the push, so the result may pass it: 7 plus 4 leaves 11.
    if (std::fabs(swing) >= kDoorTooFast) return;
    set(door, VariableId::swing_speed, swing + push);
    if (get(door, VariableId::swing_speed) > kShotSwing) set(door, VariableId::swing_cause, 1.0);
}

void player_shot_fired()
{
    set_global(GlobalSlot::special_bonus_4000, 0.0);
    // Only -1 turns into 1. A miss stores 0, which later shots leave alone, so firing again cannot
    // bring the bonus back.
    if (global_number(GlobalSlot::no_shot_missed) == -1.0) set_global(GlobalSlot::no_shot_missed, 1.0);
}

void player_shot_missed() { set_global(GlobalSlot::no_shot_missed, 0.0); }

}  // namespace qwv2::projectiles
