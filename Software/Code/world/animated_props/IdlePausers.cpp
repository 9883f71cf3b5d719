/*
 * Decides at create or at an animation's end whether a prop plays on, rests or changes sprite. A
 * rest is image_speed 0 with alarm 0 armed for a random or fixed time; pause_wide and
 * choose_speed_then_rest hold the shared forms, and their callers choose the variant or the
 * ranges. One idler also sends out a puff as it rests, and another draws a second sprite beneath
 * itself.
 */
#include "Software/Code/world/animated_props/IdlePausers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::set_alarm;

constexpr double kEighth = 0.125;
constexpr double kPlay = 0.15;
constexpr double kPuffAhead = 4.0;
constexpr double kPuffSpeed = 0.25;

void pause_wide(GMLInstance* self)
{
    set(self, Builtin::image_speed, 0.0);
    // random_real stays below its argument, so the rest is 150 to 449 whole steps.
    set_alarm(self, 0, gml::random_real(300.0) + 150.0);
}

// image_speed = choose(first, second), then the alarm when it came out 0.
void choose_speed_then_rest(GMLInstance* self, double first, double second, double span, double least)
{
    set(self, Builtin::image_speed, choose(first, second));
    if (get(self, Builtin::image_speed) == 0.0) set_alarm(self, 0, gml::random_real(span) + least);
}

}  // namespace

void prop_pause_random_wide(GMLInstance* self, GMLInstance*) { pause_wide(self); }

void prop_pause_and_puff(GMLInstance* self, GMLInstance*)
{
    pause_wide(self);
    const double angle = get(self, Builtin::image_angle);
    // The puff starts 4 px along the facing: at angle 90 that is y - 4, since y grows downward.
    const double puff = create(get(self, Builtin::x) + gml::lengthdir_x(kPuffAhead, angle),
                               get(self, Builtin::y) + gml::lengthdir_y(kPuffAhead, angle), ObjectId::objDustPuff);
    set(self, VariableId::last_puff, puff);
    // A full pool makes no puff: nothing is written through the missing one.
    GMLInstance* made = instance_of(puff);
    if (made == nullptr) return;
    set(made, Builtin::direction, angle);
    set(made, Builtin::speed, kPuffSpeed);
    set(made, Builtin::image_angle, angle);
}

// Half the time the prop rests 120 to 319 steps, otherwise it plays at 0.15 and no alarm is armed.
void prop_maybe_pause(GMLInstance* self, GMLInstance*) { choose_speed_then_rest(self, 0.0, kPlay, 200.0, 120.0); }

void overlay_idler_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set_alarm(self, 0, gml::random_real(100.0) + 100.0);
    set(self, VariableId::overlay_frame, 0.0);
}

void overlay_idler_draw(GMLInstance* self, GMLInstance*)
{
    using qwv2::props::SpriteDraw;
    const bool overlaid = get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_3079);
    SpriteDraw figure = qwv2::props::self_sprite_draw(self);
    // The overlay starts as a copy of the figure's draw, so the two match in all but sprite and
    // frame.
    SpriteDraw overlay = figure;
    overlay.sprite = ToIndex(SpriteId::sprite_1398);
    overlay.frame = get(self, VariableId::overlay_frame);
    // Both shadows go down before either body, so neither shadow covers a body; the overlay
    // precedes the figure and ends up beneath it.
    if (overlaid) qwv2::props::draw_sprite_with(qwv2::props::in_shadow(overlay));
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(figure));
    if (overlaid) qwv2::props::draw_sprite_with(overlay);
    qwv2::props::draw_sprite_with(figure);
}

void puffing_idler_alarm(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1201)) set(self, Builtin::image_speed, kEighth);
}

void coin_pause_animation_end(GMLInstance* self, GMLInstance*)
{
    // Draws above 0.5 round to 1, so about half the ends stop the animation. The alarm is armed in
    // either case, for 100 to 459 steps.
    if (gml::round_real(gml::random_real(1.0)) > 0.0) set(self, Builtin::image_speed, 0.0);
    set_alarm(self, 0, gml::random_real(360.0) + 100.0);
}

void rare_pause_animation_end(GMLInstance* self, GMLInstance*)
{
    // A draw between about 1.5 and 2.5 rounds to 2, one chance in ten.
    if (gml::round_real(gml::random_real(10.0)) != 2.0) return;
    set(self, Builtin::image_speed, 0.0);
    set_alarm(self, 0, 100.0);
}

void maybe_still_start_create(GMLInstance* self, GMLInstance*)
{
    choose_speed_then_rest(self, kPlay, 0.0, 100.0, 120.0);
}

void maybe_still_start_wide_create(GMLInstance* self, GMLInstance*)
{
    choose_speed_then_rest(self, kPlay, 0.0, 200.0, 0.0);
}

void always_pause_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set_alarm(self, 0, gml::random_real(200.0) + 120.0);
}

void variant_idler_animation_end(GMLInstance* self, GMLInstance*)
{
    // A variant always gives way to the idle, so variants never follow each other; from the idle
    // the odds are three in five to stay and one in five for each variant.
    const double idle = ToIndex(SpriteId::sprite_3488);
    if (get(self, Builtin::sprite_index) != idle) {
        set(self, Builtin::sprite_index, idle);
        return;
    }
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of({idle, idle, idle, static_cast<double>(ToIndex(SpriteId::sprite_3489)),
                                static_cast<double>(ToIndex(SpriteId::sprite_3490))}));
}
