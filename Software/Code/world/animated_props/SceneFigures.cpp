/*
 * Runs three independent background figures from their own events, each with its state in the
 * instance. The cowering figure's step handler takes over sprite and frame while shots are about
 * and gives them back to the idle passes when calm returns. The thrower flings in mid-play from
 * its step, counts its plays down in throws_left and arms alarm 0 between them; the departing prop
 * waits for its alarm to set the flag that its step reads.
 */
#include "Software/Code/world/animated_props/SceneFigures.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kIdleSpeed = 0.125;
constexpr double kDuckStep = 0.25, kDucked = 2.0, kRisen = 4.0, kCalmSteps = 100.0;
constexpr double kFlingFrame = 7.0, kFlingReach = 12.0, kFlingTurn = 32.0;
constexpr double kThrowPause = 200.0;
constexpr double kDepartDelay = 200.0, kDepartPull = 0.1;

bool shot_in_flight() { return exists(ObjectId::objPlayerBullet) || exists(ObjectId::objEnemyBullet); }

}  // namespace

void cowering_figure_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kIdleSpeed);
    set(self, VariableId::calm_timer, 0.0);
}

void cowering_figure_animation_end(GMLInstance* self, GMLInstance*)
{
    const double idle = ToIndex(SpriteId::sprite_488), variant = ToIndex(SpriteId::sprite_489);
    const double sprite = get(self, Builtin::sprite_index);
    // Leaves the ducking sprite 490 alone, so that only the step handler ends a duck.
    if (sprite != idle && sprite != variant) return;
    set(self, Builtin::sprite_index, qwv2::props::choose_of({idle, idle, idle, idle, idle, idle, variant}));
}

void cowering_figure_step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    if (shot_in_flight()) {
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_490));
        // The frame carries over from the sprite shown before: from 0 it takes eight steps to
        // reach 2, while a figure caught rising at 3 stays there.
        if (frame < kDucked) set(self, Builtin::image_index, frame + kDuckStep);
        set(self, Builtin::image_speed, 0.0);
        set(self, VariableId::calm_timer, kCalmSteps);
        return;
    }
    if (get(self, Builtin::sprite_index) != ToIndex(SpriteId::sprite_490)) return;
    const double calm = get(self, VariableId::calm_timer);
    // After the last shot come 100 steps of waiting and eight from frame 2 to 4; the 109th brings
    // back the idle sprite.
    if (calm > 0) {
        set(self, VariableId::calm_timer, calm - 1.0);
    } else if (frame < kRisen) {
        set(self, Builtin::image_index, frame + kDuckStep);
    } else {
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_488));
        set(self, Builtin::image_speed, kIdleSpeed);
    }
}

// round(random(2)) gives 0, 1 or 2 with chances of a quarter, a half and a quarter, so four throws
// are the commonest.
void repeating_thrower_create(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_alarm(self, 0, gml::random_real(300.0));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::throws_left, gml::round_real(gml::random_real(2.0)) + 3.0);
}

void repeating_thrower_step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // Frame less speed is the frame of the step before, so this holds once as 7 is crossed: at
    // speed 0.25, 7.0 passes and 7.25 does not. At speed 0 it cannot hold, so a figure at rest on
    // 7 throws nothing.
    if (!(frame >= kFlingFrame && frame - get(self, Builtin::image_speed) < kFlingFrame)) return;
    const double angle = get(self, Builtin::image_angle);
    const double chunk = qwv2::props::choose_of({static_cast<double>(ToIndex(ObjectId::objLandingChunkB)),
                                                 static_cast<double>(ToIndex(ObjectId::objLandingChunkB)),
                                                 static_cast<double>(ToIndex(ObjectId::objLandingChunkA))});
    // At image_angle 90 the chunk starts 12 px out at 58 degrees, about 6.4 px right and 10.2 px
    // up.
    const double thrown =
        create(get(self, Builtin::x) + gml::lengthdir_x(kFlingReach, angle - kFlingTurn),
               get(self, Builtin::y) + gml::lengthdir_y(kFlingReach, angle - kFlingTurn), static_cast<int32_t>(chunk));
    set(self, VariableId::last_thrown, thrown);
    GMLInstance* made = instance_of(thrown);
    if (made == nullptr) return;
    set(made, Builtin::direction, angle - 8.0 + gml::random_real(16.0));
    set(made, Builtin::speed, gml::random_real(2.0) + 3.0);
    set(made, Builtin::image_angle, get(made, Builtin::direction));
}

void repeating_thrower_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::throws_left, get(self, VariableId::throws_left) - 1.0);
    set(self, Builtin::image_speed, 0.0);
    // From 3 the count goes to 2 and 1, each arming the alarm, then to 0, which leaves the figure
    // still.
    if (get(self, VariableId::throws_left) > 0) qwv2::props::set_alarm(self, 0, kThrowPause);
}

void departing_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, kDepartDelay);
    set(self, VariableId::departing, 0.0);
}

void departing_prop_alarm(GMLInstance* self, GMLInstance*) { set(self, VariableId::departing, 1.0); }

void departing_prop_step(GMLInstance* self, GMLInstance*)
{
    // The pull adds up with no limit: from rest, ten steps give 1 px a step to the left and thirty
    // give 3.
    if (get(self, VariableId::departing) == 1.0)
        qwv2::props::set_hspeed(self, qwv2::props::slot_number(self, gml::kVarHSpeed) - kDepartPull);
}
