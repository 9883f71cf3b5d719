/*
 * Draws a puff from four copies of one sprite, which comes up out of black, swells and darkens
 * again until the instance is destroyed. The create fills per-copy arrays of angle, scale and
 * offset, and the step only counts down life. The draw both paints the copies and advances their
 * motion and the fade-in, so those keep pace with draws while the lifetime keeps pace with steps.
 */
#include "Software/Code/world/emitters/ClickBurstPuff.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr uint32_t kPuffCopies = 4;
constexpr double kPuffLife = 300.0;
constexpr double kPuffFadeInStep = 0.05;
constexpr double kPuffGrowth = 0.005;

double copy_at(GMLInstance* self, VariableId array, uint32_t k)
{
    return gml::value_number(gml::value_element(slot(self, array), k));
}
void copy_set(GMLInstance* self, VariableId array, uint32_t k, double value)
{
    gml::value_set_real(gml::value_element(slot(self, array), k), value);
}

}  // namespace

void click_burst_puff_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::i, 0.0);
    for (uint32_t k = 0; k < kPuffCopies; ++k) {
        copy_set(self, VariableId::base_angle, k, gml::random_real(360.0));
        copy_set(self, VariableId::scale, k, k * 0.1 + 0.5);
        copy_set(self, VariableId::xx, k, gml::random_real(4.0) - 2.0);
        copy_set(self, VariableId::yy, k, gml::random_real(4.0) - 2.0);
        set(self, VariableId::i, k + 1.0);
    }
    set(self, VariableId::life, kPuffLife);
    set(self, VariableId::colour_mix, 1.0);
}

void click_burst_puff_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double life = get(self, VariableId::life);
    // Life falls from 300 to 0 in 300 steps, and the step after that destroys the instance.
    if (life > 0.0) set(self, VariableId::life, life - 1.0);
    else gml::instance_destroy(self);
}

void click_burst_puff_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_blend_mode(1.0);
    set(self, VariableId::i, 0.0);
    // Sums two fades, where 1 means black: colour_mix falls from 1 to about 0 over some 20 draws,
    // while the life term climbs from 0 to 1. With colour_mix at 0 and life at 150 the result is
    // 0.5.
    const double darkening = get(self, VariableId::colour_mix) + 1.0 - get(self, VariableId::life) / kPuffLife;
    const double sprite = get(self, Builtin::sprite_index);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    for (uint32_t k = 0; k < kPuffCopies; ++k) {
        const double colour = merge_colour(merge_colour(kBlack, kDkGray, gml::random_real(0.5)), kBlack, darkening);
        const double scale = copy_at(self, VariableId::scale, k);
        qwv2::props::draw_sprite_with({sprite, 0.0, x + copy_at(self, VariableId::xx, k),
                                       y + copy_at(self, VariableId::yy, k), scale, scale,
                                       copy_at(self, VariableId::base_angle, k), colour, 1.0});
        // The copies turn by 0.1, 0.25, 0.4 and 0.55 degrees a draw, neighbours in opposite
        // directions.
        const double turn = k * 0.15 + 0.1;
        const bool backward = k % 2 == 0;
        copy_set(self, VariableId::base_angle, k, copy_at(self, VariableId::base_angle, k) + (backward ? -turn : turn));
        // Each axis drifts by a random amount between -0.5 and 0.5 a draw.
        copy_set(self, VariableId::xx, k, copy_at(self, VariableId::xx, k) + 0.5 - gml::random_real(1.0));
        copy_set(self, VariableId::yy, k, copy_at(self, VariableId::yy, k) + 0.5 - gml::random_real(1.0));
        // Over 300 draws this adds 1.5, taking the first copy from 0.5 to 2.0.
        copy_set(self, VariableId::scale, k, scale + kPuffGrowth);
        set(self, VariableId::i, k + 1.0);
    }
    qwv2::props::set_blend_mode(0.0);
    const double mix = get(self, VariableId::colour_mix);
    if (mix > 0.0) set(self, VariableId::colour_mix, mix - kPuffFadeInStep);
}
