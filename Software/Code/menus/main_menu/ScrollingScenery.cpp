/*
 * Step works out speed, fade, shake and sweep; Draw paints the background and moves the scroll
 * offset by the speed that Step left. Both share their state through the instance's variables,
 * while sweep_x and screen_shake are globals that other code can read. Step uses the speed it
 * found at its start for all effects and changes it last, so a new speed takes effect on the next
 * step.
 */
#include "Software/Code/menus/main_menu/ScrollingScenery.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSceneryPeriod = 480;
constexpr double kSceneryFast = 12;
constexpr double kSceneryFadeInBelow = 17;
constexpr double kSceneryTopSpeed = 24;
constexpr double kScenerySpeedStep = 0.025;
constexpr double kSceneryAlphaStep = 0.005;
constexpr double kSceneryShakeDecay = 0.025;
constexpr double kScenerySweepStart = -320;
constexpr double kScenerySweepMargin = 320;
// The parked position -320 lies below this limit, so a sweep that hasn't started stays put at low
// speed, while one already on its way is carried on.
constexpr double kScenerySweepResting = -300;
constexpr double kSceneryAcceptDelay = 60;

double scenery_room_width() { return gml::value_number(&gml::room_width_global()); }

// round(random(n)) = 2.
bool scenery_chance(double n) { return gml::round_real(gml::random_real(n)) == 2; }

// A sweep under way moves on by the speed until it is past the room's right
// margin; past it, a new one starts now and then.
void scenery_sweep(double speed)
{
    const double sweep = global_number(GlobalSlot::sweep_x);
    if (sweep < scenery_room_width() + kScenerySweepMargin) set_global(GlobalSlot::sweep_x, sweep + speed);
    else if (scenery_chance(160)) set_global(GlobalSlot::sweep_x, kScenerySweepStart);
}

void scenery_fast(gml::GMLInstance* self, double speed)
{
    // Two streaks per step, one with y in 0 to 64 and one in 192 to 256, which leaves the middle
    // band free.
    create(0, gml::random_real(64), ObjectId::objSceneryStreak);
    create(0, 192 + gml::random_real(64), ObjectId::objSceneryStreak);
    const double alpha = get(self, VariableId::scenery_alpha);
    // A full fade takes about 200 steps. Without the pacer, the speed also needs about 200 steps
    // to fall from 17 to 12, where this function stops being called, so a fully faded scenery just
    // has time to return.
    if (exists(ObjectId::objSceneryPacer)) {
        if (alpha > 0) set(self, VariableId::scenery_alpha, alpha - kSceneryAlphaStep);
    } else if (alpha < 1 && speed <= kSceneryFadeInBelow) {
        set(self, VariableId::scenery_alpha, alpha + kSceneryAlphaStep);
    }
    scenery_sweep(speed);
    if (scenery_chance(60)) {
        set(self, VariableId::shake_roll, gml::random_real(4));
        // A weaker roll is dropped, so a new shake can strengthen a running one but not cut it
        // short.
        if (get(self, VariableId::shake_roll) > get(self, VariableId::shake))
            set(self, VariableId::shake, get(self, VariableId::shake_roll));
    }
}

}  // namespace

void objScrollingScenery_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_global(GlobalSlot::sweep_x, kScenerySweepStart);
    set(self, VariableId::scroll_speed, 0);
    set(self, VariableId::shake, 0);
    set(self, VariableId::scenery_alpha, 1);
    set(self, VariableId::accept_delay, kSceneryAcceptDelay);
    set(self, VariableId::scroll_x, 0);
    set(self, VariableId::scenery_background, ToIndex(BackgroundId::bgSceneryA));
}

void objScrollingScenery_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x = get(self, VariableId::scroll_x);
    for (double copy : {x, x - kSceneryPeriod})
        gml::draw_background_ext(slot(self, VariableId::scenery_background), Value(copy), Value(0), Value(1), Value(1),
                                 Value(0), Value(kWhite), slot(self, VariableId::scenery_alpha));
    // One subtraction is enough because the speed stays near 24 at most: 470 + 24 = 494 wraps to
    // 14. An offset of exactly 480 is kept and looks the same as 0.
    double moved = x + get(self, VariableId::scroll_speed);
    if (moved > kSceneryPeriod) moved -= kSceneryPeriod;
    set(self, VariableId::scroll_x, moved);
}

void objScrollingScenery_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double speed = get(self, VariableId::scroll_speed);
    if (speed > kSceneryFast) scenery_fast(self, speed);
    else if (global_number(GlobalSlot::sweep_x) > kScenerySweepResting) scenery_sweep(speed);

    const double shake = get(self, VariableId::shake);
    // The value is published before it decays, so a fresh roll is seen at full strength. A roll of
    // 4 takes about 160 steps to die away.
    set_global(GlobalSlot::screen_shake, shake);
    if (shake > 0) set(self, VariableId::shake, shake - kSceneryShakeDecay);

    const double delay = get(self, VariableId::accept_delay);
    if (delay > 0) {
        set(self, VariableId::accept_delay, delay - 1);
        // Only the speed and the background wait for the delay; the shake and the sweep above run
        // from the first step.
        return;
    }
    // Without a pacer the background is set to bgSceneryB, and a pacer that appears later speeds
    // the scrolling up again but doesn't bring bgSceneryA back.
    if (!exists(ObjectId::objSceneryPacer)) {
        if (speed > 0) set(self, VariableId::scroll_speed, speed - kScenerySpeedStep);
        set(self, VariableId::scenery_background, ToIndex(BackgroundId::bgSceneryB));
    } else if (speed < kSceneryTopSpeed) {
        set(self, VariableId::scroll_speed, speed + kScenerySpeedStep);
    }
}
