/*
 * Spawns raindrops around view 0, removes those under a roof, lowers the rest and turns them into
 * splashes at the floor. A step handler that spawns a drop puts it in new_drop and has
 * rain_shelter_new_drop test that one drop; land_drops then runs over every drop in the room. The
 * draw handlers change no height: draw_streaks pushes each drop outward from the view's centre by
 * its drop_height, so a falling drop slides in toward the spot where its splash appears.
 */
#include "Software/Code/world/animated_props/RainControllers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/animated_props/ArrayElements.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kDropStartHeight = 100.0;
constexpr double kDropAlpha = 0.5;
constexpr double kSplashSpeed = 0.25;
constexpr double kSpawnMargin = 30.0;
constexpr double kHeavyDrops = 20.0;
constexpr double kLightDrops = 6.0;
constexpr double kGreyFall = 10.0;
constexpr double kRainGreenStartHeight = 10.0;
constexpr double kRainGreenFall = 2.0;
constexpr double kStreakPerPixel = 0.005;
constexpr double kStreakTop = 10.0;
constexpr double kGrey = 0x808080;
constexpr double kDarkGrey = 0x404040;
constexpr double kRainLime = 0x00FF00;
constexpr double kRainGreen = 0x008000;

double rain_view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

// A spot in view 0 widened by 30 on every side; the span of each draw
// includes the view's own position, so a view away from the origin also
// gets drops beyond its right and bottom edges. y is drawn before x.
double spawn_drop()
{
    const double left = rain_view(gml::kViewXView), top = rain_view(gml::kViewYView);
    // Two statements, not arguments of create: C++ leaves the order in which arguments are
    // evaluated open, and with it which random number goes to which axis.
    const double y = top - kSpawnMargin + gml::random_real(top + rain_view(gml::kViewHView) + 2 * kSpawnMargin);
    const double x = left - kSpawnMargin + gml::random_real(left + rain_view(gml::kViewWView) + 2 * kSpawnMargin);
    return create(x, y, ObjectId::objRainDrop);
}

double roof_edge(GMLInstance* self, VariableId edge, double index)
{
    return qwv2::animated_props::element(self, edge, index);
}

}  // namespace

void rain_shelter_new_drop(GMLInstance* self)
{
    set(self, VariableId::roof_index, 0.0);
    // A roof_count of 0 skips the loop and keeps the drop. A hit does not end the loop: roof_index
    // still runs up to roof_count.
    while (get(self, VariableId::roof_index) < get(self, VariableId::roof_count)) {
        const double roof = get(self, VariableId::roof_index);
        GMLInstance* drop = instance_of(get(self, VariableId::new_drop));
        if (drop != nullptr) {
            const double x = get(drop, Builtin::x), y = get(drop, Builtin::y);
            if (x > roof_edge(self, VariableId::roof_left, roof) && x < roof_edge(self, VariableId::roof_right, roof) &&
                y > roof_edge(self, VariableId::roof_top, roof) && y < roof_edge(self, VariableId::roof_bottom, roof))
                gml::instance_destroy(drop);
        }
        set(self, VariableId::roof_index, roof + 1.0);
    }
}

namespace {

// Every drop of the room still there is lowered by `fall`, or, once at the
// floor, replaced by a splash (returned for its tint, null when none).
template <class OnSplash>
void land_drops(double fall, OnSplash on_splash)
{
    with_object(ObjectId::objRainDrop, [fall, &on_splash](GMLInstance* drop) {
        const double height = get(drop, VariableId::drop_height);
        // A new drop is lowered in the same step that spawned it. Grey drops go from 100 to 0 in
        // ten steps and splash in the eleventh; green ones go from 10 to 0 in five and splash in
        // the sixth.
        if (height > 0.0) {
            set(drop, VariableId::drop_height, height - fall);
            return;
        }
        // The callback runs before the destroy because it may write to the drop, as the green rain
        // does.
        on_splash(drop, create(get(drop, Builtin::x), get(drop, Builtin::y), ObjectId::objRainSplash));
        gml::instance_destroy(drop);
    });
}

// Each live drop as a streak out from the centre of view 0: the near end at
// its height, the far end 10 units higher, both scaled by its distance.
void draw_streaks(double nearColour, double farColour)
{
    const double cx = rain_view(gml::kViewXView) + rain_view(gml::kViewWView) / 2;
    const double cy = rain_view(gml::kViewYView) + rain_view(gml::kViewHView) / 2;
    with_object(ObjectId::objRainDrop, [cx, cy, nearColour, farColour](GMLInstance* drop) {
        const double x = get(drop, Builtin::x), y = get(drop, Builtin::y);
        const double distance = gml::point_distance(cx, cy, x, y);
        const double direction = gml::point_direction(cx, cy, x, y);
        set(drop, VariableId::view_distance, distance);
        set(drop, VariableId::view_direction, direction);
        // Worked through: 100 px out, k is 0.5, so at height 100 the streak runs from 50 to 55 px
        // beyond the drop's own spot, and at height 0 from 0 to 5. The length depends on the
        // distance alone, the offset on the height too.
        const double k = distance * kStreakPerPixel, height = get(drop, VariableId::drop_height);
        const double nearLength = height * k, farLength = (height + kStreakTop) * k;
        gml::draw_line_width_colour(
            Value(x + gml::lengthdir_x(nearLength, direction)), Value(y + gml::lengthdir_y(nearLength, direction)),
            Value(x + gml::lengthdir_x(farLength, direction)), Value(y + gml::lengthdir_y(farLength, direction)),
            Value(1), Value(nearColour), Value(farColour));
    });
}

}  // namespace

void rain_drop_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::drop_height, kDropStartHeight);
    qwv2::props::set_image_alpha(self, kDropAlpha);
}

void rain_splash_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kSplashSpeed);
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_xscale, 1.0);
    set(self, Builtin::image_yscale, 1.0);
    qwv2::props::set_image_alpha(self, kDropAlpha);
}

void rain_controller_step(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::drops_per_step, current_room() == ToIndex(RoomId::room_190) ? kHeavyDrops : kLightDrops);
    for (double i = 0; i < get(self, VariableId::drops_per_step); i += 1.0) {
        set(self, VariableId::new_drop, spawn_drop());
        // new_drop holds a single id, so each drop must be tested before the next spawn overwrites
        // it.
        rain_shelter_new_drop(self);
    }
    land_drops(kGreyFall, [](GMLInstance*, double) {});
}

void rain_controller_draw(GMLInstance*, GMLInstance*)
{
    qwv2::props::set_blend_mode(1);
    draw_streaks(kGrey, kDarkGrey);
    // Blend mode outlives this event; without the reset, whatever is drawn next would be added to
    // the screen as well.
    qwv2::props::set_blend_mode(0);
}

void green_rain_controller_step(GMLInstance* self, GMLInstance*)
{
    // Draws from 1.5 to 2.5 round to 2, one unit in four.
    if (gml::round_real(gml::random_real(4.0)) == 2.0) {
        set(self, VariableId::new_drop, spawn_drop());
        // The height is written after create, since the drop's own create event starts it at 100.
        if (GMLInstance* drop = instance_of(get(self, VariableId::new_drop))) {
            set(drop, VariableId::drop_height, kRainGreenStartHeight);
            qwv2::props::set_image_blend(drop, merge_colour(kRainLime, kRainGreen, 0.5));
        }
        // Last, because it may destroy the drop that is being set up above.
        rain_shelter_new_drop(self);
    }
    land_drops(kRainGreenFall, [](GMLInstance* drop, double splash) {
        set(drop, VariableId::splash, splash);
        qwv2::props::set_image_blend(instance_of(splash), merge_colour(kRainGreen, kRainGreen, 0.5));
    });
}

void green_rain_controller_draw(GMLInstance*, GMLInstance*)
{
    gml::draw_set_alpha(Value(0.5));
    draw_streaks(kRainLime, kRainGreen);
    gml::draw_set_alpha(Value(1));
}
