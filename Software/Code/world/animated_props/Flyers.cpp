/*
 * Drives both flyers as small state machines whose state is the sprite shown. The startled flyer's
 * create arms alarm 0, the alarm plays an idle and arms itself again, the animation end stops the
 * play, and the step watches for shots; once sprite 3020 is set, the alarm and the animation end
 * leave the flyer alone. The departing flyer does everything after create in its step, passing
 * from sprite 3198 to 3199 to 3200.
 */
#include "Software/Code/world/animated_props/Flyers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kIdleWait = 320.0;
constexpr double kIdlePlay = 0.15;
constexpr double kTakeOffSpeed = 1.5, kTakeOffPull = 0.1, kCourseBend = 10.0;
constexpr double kFlightTop = 4.5, kFlapShare = 0.075;

constexpr double kStartUpStep = 0.5, kStartUpLast = 5.0;
constexpr double kDriftTimer = 80.0, kDriftPlay = 0.2, kDriftPull = 0.1, kDriftTop = 0.5;
constexpr double kFlightPull = 0.2, kDepartTop = 4.0, kGoneShort = 76.0;
constexpr double kGoalLeftOfEdge = 104.0, kGoalHeightShare = 0.65;
constexpr double kFlightFlap = 0.15, kFlightLoopBack = 3.0;

bool is_sprite(GMLInstance* self, SpriteId sprite) { return get(self, Builtin::sprite_index) == ToIndex(sprite); }

double flyer_view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

// Adds a push of the given length to the present motion instead of replacing it, so the course
// curves toward the point.
void pull_toward(GMLInstance* self, double x, double y, double amount)
{
    Value direction(gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), x, y)), speed(amount);
    gml::motion_add(self, direction, speed);
}

void cap_speed(GMLInstance* self, double top)
{
    if (get(self, Builtin::speed) > top) set(self, Builtin::speed, top);
}

}  // namespace

void startled_flyer_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, gml::random_real(kIdleWait));
    set(self, Builtin::image_angle, gml::random_real(360.0));
}

void startled_flyer_alarm(GMLInstance* self, GMLInstance*)
{
    if (is_sprite(self, SpriteId::sprite_3020)) return;
    qwv2::props::set_alarm(self, 0, gml::random_real(kIdleWait));
    set(self, Builtin::sprite_index, choose(ToIndex(SpriteId::sprite_3018), ToIndex(SpriteId::sprite_3019)));
    set(self, Builtin::image_speed, kIdlePlay);
}

void startled_flyer_animation_end(GMLInstance* self, GMLInstance*)
{
    if (!is_sprite(self, SpriteId::sprite_3020)) set(self, Builtin::image_speed, 0.0);
}

void startled_flyer_step(GMLInstance* self, GMLInstance*)
{
    const bool idle = is_sprite(self, SpriteId::sprite_3018) || is_sprite(self, SpriteId::sprite_3019);
    // The idle test lets this run once, since the sprite changes here; a second pass would throw
    // the speed back to 1.5.
    if (idle && (exists(ObjectId::objPlayerBullet) || exists(ObjectId::objEnemyBullet))) {
        set(self, Builtin::direction, get(self, Builtin::image_angle));
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3020));
        set(self, Builtin::speed, kTakeOffSpeed);
        qwv2::props::set_gravity(self, kTakeOffPull);
        // The pull lies within 10 degrees of the heading: facing 90 it points between 80 and 100,
        // so the path may bend to either side.
        qwv2::props::set_gravity_direction(self, get(self, Builtin::direction) - kCourseBend + gml::random_real(20.0));
    }
    if (!is_sprite(self, SpriteId::sprite_3020)) return;
    // Also runs in the take-off step. At speed 1.5 the frame gains 0.1125 a step, at the top speed
    // 0.3375.
    cap_speed(self, kFlightTop);
    set(self, Builtin::image_index, get(self, Builtin::image_index) + get(self, Builtin::speed) * kFlapShare);
}

void departing_flyer_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, 180.0);
}

void departing_flyer_step(GMLInstance* self, GMLInstance*)
{
    // Worked out anew each step, so the goal follows the view: with the view at 0 and 400 wide it
    // is x 296.
    const double goalX = flyer_view(gml::kViewXView) + flyer_view(gml::kViewWView) - kGoalLeftOfEdge;
    const double goalY = flyer_view(gml::kViewYView) + flyer_view(gml::kViewHView) * kGoalHeightShare;
    if (is_sprite(self, SpriteId::sprite_3198)) {
        const double frame = get(self, Builtin::image_index);
        if (frame < kStartUpLast) {
            set(self, Builtin::image_index, frame + kStartUpStep);
        } else {
            set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3199));
            set(self, Builtin::image_speed, kDriftPlay);
            set(self, VariableId::drift_timer, kDriftTimer);
        }
    }
    if (is_sprite(self, SpriteId::sprite_3199)) {
        // Resetting hspeed before the pull keeps the drift headed right; the cap then shortens the
        // whole motion, so a pull straight to the right makes 1.1, cut to 0.5.
        qwv2::props::set_hspeed(self, 1.0);
        pull_toward(self, goalX, goalY, kDriftPull);
        cap_speed(self, kDriftTop);
        set(self, Builtin::image_angle, get(self, Builtin::direction) - 180.0);
        const double timer = get(self, VariableId::drift_timer);
        // Tested before it is lowered, so a timer of 80 is counted down in 80 steps and the sprite
        // changes in the 81st.
        if (timer > 0.0) {
            set(self, VariableId::drift_timer, timer - 1.0);
        } else {
            set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3200));
            set(self, Builtin::image_index, 0.0);
            set(self, Builtin::image_speed, 0.0);
        }
    }
    if (is_sprite(self, SpriteId::sprite_3200)) {
        pull_toward(self, goalX, goalY, kFlightPull);
        cap_speed(self, kDepartTop);
        // This line lies 28 px past the goal. A flyer reaching the goal at 4, heading right, would
        // need about 40 px for the 0.2 pull to stop it, so it overshoots far enough.
        if (get(self, Builtin::x) > flyer_view(gml::kViewXView) + flyer_view(gml::kViewWView) - kGoneShort)
            gml::instance_destroy(self);
        // Frames 0 to 2 show once; from 5 on the frame returns to 3 and loops there.
        const double frame = get(self, Builtin::image_index);
        set(self, Builtin::image_index, frame < kStartUpLast ? frame + kFlightFlap : kFlightLoopBack);
    }
}
