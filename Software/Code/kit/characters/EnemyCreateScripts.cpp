#include "Software/Code/kit/characters/EnemyCreateScripts.h"

#include <cstdint>
#include <utility>

#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

// How a create script starts the enemy moving.
enum class Start { Walk, Wander, Keep };

// What one create script sets besides the common set-up.
struct CreateForm {
    double fireDelay;
    Start start;
    bool turnSign;
    double hitPoints;
    bool playerVisibility;
    bool openingDone;
    bool countdown;  // the special countdown of 100 steps
    bool hardHit;
};

constexpr CreateForm kGunA{15, Start::Walk, true, 1, true, true, false, false};
constexpr CreateForm kMeleeA{0, Start::Walk, true, 1, true, true, false, false};
constexpr CreateForm kCountdown{15, Start::Walk, true, 1, true, false, true, true};
constexpr CreateForm kTough{0, Start::Walk, true, 5, true, false, true, false};
constexpr CreateForm kRandomTimer{15, Start::Wander, false, 1, true, true, false, false};
constexpr CreateForm kRandomTimerB{0, Start::Wander, false, 1, false, true, false, false};
constexpr CreateForm kPathing{15, Start::Keep, false, 1, true, true, false, false};
constexpr CreateForm kStill{15, Start::Keep, false, 1, true, false, false, false};

void start_post(GMLInstance* self)
{
    set(self, VariableId::enemy_start_x, get(self, Builtin::x));
    set(self, VariableId::enemy_start_y, get(self, Builtin::y));
    set(self, VariableId::start_direction, get(self, Builtin::direction));
}

void create_with(GMLInstance* self, const CreateForm& form)
{
    set(self, VariableId::ammo, 0.0);
    set(self, VariableId::fire_delay, form.fireDelay);
    set(self, VariableId::alert_state, 0.0);
    set(self, VariableId::melee_sight_timer, gml::random_real(30.0));
    set(self, VariableId::sight_timer, gml::random_real(10.0));
    own_path_create(self);
    set(self, VariableId::sight_line_result, 1.0);
    start_post(self);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::return_started, 0.0);
    const bool wander = form.start == Start::Wander;
    if (form.start == Start::Walk) set(self, Builtin::speed, 1.0);
    if (wander) {
        set(self, Builtin::speed, gml::round_real(gml::random_real(1.0)));
        set(self, Builtin::direction, gml::random_real(360.0));
        if (self->alarms != nullptr)
            gml::instance_alarm_set_steps(self->alarms, 0, static_cast<int32_t>(gml::random_real(100.0)));
        // The walk and the drawn body start apart until the first alarm.
        set(self, VariableId::facing, gml::random_real(360.0));
    }
    set(self, VariableId::alert_countdown, -1.0);
    set(self, VariableId::draw_yscale, 1.0);
    set(self, VariableId::halted, 0.0);
    if (form.turnSign) set(self, VariableId::turn_sign, 1.0);
    set(self, VariableId::repath_timer, -1.0);
    set(self, VariableId::hit_points, form.hitPoints);
    if (!wander) set(self, VariableId::facing, get(self, Builtin::direction));
    if (form.hardHit) set(self, VariableId::hard_hit, 0.0);
    if (form.countdown) set(self, VariableId::special_countdown, 100.0);
    if (form.playerVisibility) set(self, VariableId::player_visibility, 1.0);
    if (form.openingDone) set(self, VariableId::opening_anim_done, 1.0);
}

// The ammunition table, tested in this order.
constexpr std::pair<int32_t, double> kAmmoRows[] = {
    {206, 6},   {201, 15},  {208, 30},  {1117, 30}, {1161, 30}, {3977, 30}, {1101, 20}, {534, 100},
    {535, 6},   {536, 40},  {1092, 10}, {533, 0},   {69, 6},    {70, 20},   {75, 12},   {68, 2},
    {1500, 24}, {3224, 6},  {3217, 30}, {3231, 24}, {1558, 6},  {1551, 15}, {2288, 20}, {2291, 30},
    {2293, 6},  {2294, 12}, {2679, 6},  {2680, 6},  {3576, 6},  {3674, 6},
};

}  // namespace

void enemy_create_gun_a(GMLInstance* self) { create_with(self, kGunA); }
void enemy_create_melee_a(GMLInstance* self) { create_with(self, kMeleeA); }
void enemy_create_countdown(GMLInstance* self) { create_with(self, kCountdown); }
void enemy_create_tough(GMLInstance* self) { create_with(self, kTough); }
void enemy_create_random_timer(GMLInstance* self) { create_with(self, kRandomTimer); }
void enemy_create_random_timer_b(GMLInstance* self) { create_with(self, kRandomTimerB); }
void enemy_create_pathing(GMLInstance* self) { create_with(self, kPathing); }
void enemy_create_still(GMLInstance* self) { create_with(self, kStill); }

void enemy_create_minimal(GMLInstance* self)
{
    set(self, VariableId::fire_delay, 0.0);
    set(self, VariableId::alert_state, 0.0);
    set(self, VariableId::melee_sight_timer, gml::random_real(30.0));
    own_path_create(self);
    set(self, VariableId::sight_line_result, 1.0);
    start_post(self);
    set(self, VariableId::return_started, 0.0);
    set(self, Builtin::speed, 0.0);
    set(self, VariableId::turn_sign, 1.0);
    set(self, VariableId::alert_countdown, -1.0);
    set(self, VariableId::repath_timer, 0.0);
}

double enemy_ammo_of_sprite(double sprite)
{
    for (const auto& [row, rounds] : kAmmoRows)
        if (sprite == row) return rounds;
    return -1.0;
}

void enemy_ammo_by_sprite(GMLInstance* self)
{
    const double rounds = enemy_ammo_of_sprite(get(self, Builtin::sprite_index));
    if (rounds >= 0.0) set(self, VariableId::ammo, rounds);
}
