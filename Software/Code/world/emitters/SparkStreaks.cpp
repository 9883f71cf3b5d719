/*
 * Draws and ages short-lived additive sparks: streaks that cool as they slow, and flashes built
 * from several copies of one sprite. A streak's `heat` sets how far its colour is pulled toward
 * the hot one, and the streak step ends it once the heat is used up. The streak draw also writes
 * the tint and the x scale to the instance, so these follow from heat and speed and shouldn't be
 * set elsewhere. Both draw paths switch to additive blending and back.
 */
#include "Software/Code/world/emitters/SparkStreaks.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

constexpr double kSparkAdditive = 1.0;
constexpr double kSparkNormal = 0.0;
constexpr double kStreakFriction = 0.25;
constexpr double kHeatStep = 0.05;
constexpr double kLengthPerSpeed = 0.5;
constexpr double kFlashFrameSpeed = 0.5;
constexpr int kFlashJitteredCopies = 4;

// The streak in a colour from `from` to `to` pulled toward `hot` by the
// heat, its length from its speed.
void draw_spark_streak(GMLInstance* self, double from, double to, double hot)
{
    // The tint and length must be stored before self_sprite_draw reads the instance. At heat 1 the
    // streak has the pure hot colour, at 0.5 it is halfway back to the random base colour; speed 5
    // gives an x scale of 2.5, and a stopped streak has no length.
    qwv2::props::set_blend_mode(kSparkAdditive);
    qwv2::props::set_image_blend(
        self, merge_colour(merge_colour(from, to, gml::random_real(1.0)), hot, get(self, VariableId::heat)));
    set(self, Builtin::image_xscale, get(self, Builtin::speed) * kLengthPerSpeed);
    qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(self));
    qwv2::props::set_blend_mode(kSparkNormal);
}

void spark_flash_copy(GMLInstance* self, double frame, double x, double y, double colour)
{
    // Starting from the instance's own state keeps its angle, scale and alpha the same in all the
    // copies.
    SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.frame = frame;
    draw.x = x;
    draw.y = y;
    draw.colour = colour;
    qwv2::props::draw_sprite_with(draw);
}

}  // namespace

void spark_streak_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    // At 0.25 a step, a streak launched at speed 3 stops after 12 steps.
    qwv2::props::set_friction(self, kStreakFriction);
    set(self, VariableId::heat, 0.5 + gml::random_real(0.5));
    set(self, Builtin::image_yscale, 0.5 + gml::random_real(1.0));
}

void spark_streak_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_spark_streak(self, kWhite, kYellow, kRed); }

void spark_streak_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // A starting heat of 0.5 to 1, lowered by 0.05, lasts about 10 to 20 steps. The destroy comes
    // on the step that finds it used up, not on the one that uses it up.
    const double heat = get(self, VariableId::heat);
    if (heat > 0.0) set(self, VariableId::heat, heat - kHeatStep);
    else gml::instance_destroy(self);
}

void blue_spark_streak_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_friction(self, kStreakFriction);
    set(self, VariableId::heat, gml::random_real(0.5) + 0.5);
    set(self, Builtin::image_yscale, gml::random_real(0.75) + 0.25);
}

void blue_spark_streak_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    draw_spark_streak(self, kWhite, kAqua, kTeal);
}

void spark_flash_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, kFlashFrameSpeed);
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_xscale, gml::random_real(0.66) + 0.33);
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
}

void spark_flash_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_blend_mode(kSparkAdditive);
    const double frame = get(self, Builtin::image_index);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // Echoes of the two frames before, darker the older they are. The tests keep the echo's frame
    // above 0: at frame 1.5 there is one echo at 0.5, at 2.5 there are two, at 0.5 and 1.5.
    if (frame > 2.0) spark_flash_copy(self, frame - 2.0, x, y, merge_colour(kTeal, kNavy, gml::random_real(1.0)));
    if (frame > 1.0) spark_flash_copy(self, frame - 1.0, x, y, merge_colour(kAqua, kTeal, gml::random_real(1.0)));
    spark_flash_copy(self, frame, x, y, merge_colour(kWhite, kAqua, gml::random_real(1.0)));
    // Four dark copies of the current frame, each shifted by up to 1 pixel on both axes, add a
    // faint trembling blur round the flash.
    for (int copy = 0; copy < kFlashJitteredCopies; ++copy) {
        // The colour is drawn first, then the y offset, then the x offset.
        const double colour = merge_colour(kTeal, kNavy, gml::random_real(1.0));
        const double jy = y - 1.0 + gml::random_real(2.0);
        const double jx = x - 1.0 + gml::random_real(2.0);
        spark_flash_copy(self, frame, jx, jy, colour);
    }
    qwv2::props::set_blend_mode(kSparkNormal);
}
