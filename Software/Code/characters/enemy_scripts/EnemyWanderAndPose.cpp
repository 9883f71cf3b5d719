/*
 * Gives a calm enemy a new random heading whenever its alarm fires, and returns an enemy from an
 * attack sprite to a walking one when the animation ends. The first script keeps itself going by
 * setting alarm 0 again on both of its ways out. The second depends on a fixed sprite table and
 * leaves an enemy whose sprite is not in it untouched.
 */
#include "Software/Code/characters/enemy_scripts/EnemyWanderAndPose.h"

#include <cstdint>

#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

// The mapping runs one way only: two attacks may share a walking sprite, as 1447 and 1448 both
// return to 68, so the attack cannot be found from the walking sprite.
struct PoseRow {
    int32_t attack;
    int32_t walking;
    bool mirrors;
};

// Attack pose -> walking sprite; the swings of the melee weapons mirror.
constexpr PoseRow kPoseRows[] = {
    {193, 202, true},    {194, 203, true},    {196, 204, true},    {197, 205, true},    {1445, 67, true},
    {1446, 66, true},    {1449, 73, true},    {1452, 74, true},    {1560, 1553, true},  {2187, 2194, true},
    {2300, 2289, true},  {2301, 2290, true},  {2303, 2292, true},  {2688, 2681, true},  {3222, 3219, true},
    {27, 40, false},     {192, 201, false},   {198, 208, false},   {199, 206, false},   {209, 301, false},
    {1120, 1117, false}, {1121, 1118, false}, {1162, 1161, false}, {1164, 1163, false}, {1447, 68, false},
    {1448, 68, false},   {1450, 70, false},   {1451, 69, false},   {1456, 75, false},   {1552, 1551, false},
    {1559, 1558, false}, {1572, 1570, false}, {2297, 2288, false}, {2302, 2291, false}, {2304, 2293, false},
    {2305, 2294, false}, {2597, 2596, false}, {2686, 2679, false}, {2687, 2680, false}, {3221, 3217, false},
    {3223, 3224, false}, {3227, 3226, false}, {3232, 3231, false}, {3285, 3287, false}, {3582, 3575, false},
    {3583, 3576, false}, {3584, 3577, false}, {3585, 3578, false}, {3631, 3632, false}, {3683, 3680, false},
    {3970, 3973, false}, {3974, 3977, false}, {3978, 3977, false},
};

constexpr int32_t kBusySteps = 5;
constexpr double kCalmSteps = 60.0;
constexpr double kCalmSpread = 60.0;

// The cast drops the fraction, so 60 plus a draw of 37.8 sets 97 steps. An instance without alarms
// is passed over.
void set_alarm0(GMLInstance* self, double steps)
{
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, 0, static_cast<int32_t>(steps));
}

// Whether the enemy shows an opening-animation sprite.
bool in_opening_anim(GMLInstance* self)
{
    Value sprite(get(self, Builtin::sprite_index)), member;
    enemy_sprite_in_set_1(member.out(), sprite.get());
    return member.Number() > 0.0;
}

}  // namespace

// An alarm fires once for each setting, so both branches must set it again or the enemy would
// never wander afterwards. A busy enemy is asked again after 5 steps, which brings it back to
// wandering soon after it calms down.
void enemy_alarm_wander(GMLInstance* self)
{
    const double state = get(self, VariableId::alert_state);
    if (state == 1.0 || state == 2.0 || in_opening_anim(self)) {
        set_alarm0(self, kBusySteps);
        return;
    }
    set_alarm0(self, kCalmSteps + gml::random_real(kCalmSpread));
    set(self, VariableId::facing, gml::random_real(360.0));
    set(self, Builtin::speed, gml::round_real(gml::random_real(1.0)));
    set(self, Builtin::image_speed, get(self, Builtin::speed) * 0.1);
    set(self, Builtin::direction, get(self, VariableId::facing));
    // At speed 0 the image speed is 0 as well, so without this the body would freeze on whatever
    // frame the walk had reached.
    if (get(self, Builtin::speed) == 0.0) set(self, Builtin::image_index, 0.0);
}

// A sprite outside the table yields the default result, whose walking value of -1 tells the caller
// to change nothing.
AttackPoseReturn enemy_attack_pose_return(double sprite)
{
    for (const PoseRow& row : kPoseRows)
        if (sprite == row.attack) return {static_cast<double>(row.walking), row.mirrors};
    return {};
}

// Sprite 1445 becomes 67 and turns a draw_yscale of 1 into -1; the next mirrored swing turns it
// back to 1. Sprite 27 becomes 40 and keeps its side.
void enemy_attack_anim_end(GMLInstance* self)
{
    const AttackPoseReturn back = enemy_attack_pose_return(get(self, Builtin::sprite_index));
    if (back.walking < 0.0) return;
    set(self, Builtin::sprite_index, back.walking);
    set(self, Builtin::image_speed, 0.0);
    if (back.mirrors) set(self, VariableId::draw_yscale, -get(self, VariableId::draw_yscale));
}
