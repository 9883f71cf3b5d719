/*
 * Gives small floor objects their random look at creation and drives their fading, spinning and
 * flashing. The mark's fade follows its animation frame, while the debris takes both its turning
 * and its white flash from its current speed, so friction calms both together. The backdrop marker
 * does all its work in Create.
 */
#include "Software/Code/world/gore/SmallFloorObjects.h"

#include <cmath>

#include "Software/Code/kit/handlers/FragmentSpin.h"
#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kSilver = 0xC0C0C0;
constexpr double kMarkFadeFrames = 28.0;
constexpr double kDebrisSettleSteps = 10.0;

// Fog starting and ending at 0 covers whatever is drawn, turning a sprite into a flat white shape.
// It is global drawing state, so each switch on needs a switch off.
void debris_fog(bool on)
{
    const Value enable(on ? 1.0 : 0.0), colour(on ? kWhite : 0.0), start(0.0), end(0.0);
    gml::d3d_set_fog(enable, colour, start, end);
}

}  // namespace

void placed_floor_piece_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, std::floor(gml::random_real(2.0)));
    set(self, Builtin::image_angle, gml::random_real(360.0));
}

void dark_fading_mark_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.5 - gml::random_real(0.25));
    qwv2::props::set_image_blend(self, kBlack);
    qwv2::props::set_depth(self, choose(1.0, -1.0));
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_xscale, 1.0 + gml::random_real(0.5));
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
}

void dark_fading_mark_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Frame 7 gives alpha 0.75, frame 14 gives 0.5 and frame 28 would give 0.
    qwv2::props::set_image_alpha(self, 1.0 - get(self, Builtin::image_index) * (1.0 / kMarkFadeFrames));
}

// spin_sign becomes -1 or 1, as the rounded roll is 0 or 1. top_speed starts at 1 because the draw
// divides by it.
void spinning_debris_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_friction(self, 0.15 + gml::random_real(0.1));
    set(self, VariableId::spin_sign, gml::round_real(gml::random_real(1.0)) * 2.0 - 1.0);
    set(self, VariableId::top_speed, 1.0);
    set(self, Builtin::image_xscale, 0.4 + gml::random_real(0.6));
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, VariableId::settle_delay, kDebrisSettleSteps);
}

// At speed 2 with spin_sign -1 the piece turns -12 degrees a step; at speed 0 it holds its angle.
void spinning_debris_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_angle,
        get(self, Builtin::image_angle) + get(self, Builtin::speed) * get(self, VariableId::spin_sign) * 6.0);
}

void spinning_debris_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double speed = get(self, Builtin::speed);
    const double tint = spin_speed_tint(self);
    set(self, VariableId::tint_amount, tint);
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.colour = merge_colour(kWhite, kSilver, tint);
    draw.alpha = 1.0;
    qwv2::props::draw_sprite_with(draw);
    // A resting piece needs no flash, and leaving here also skips the changes to global alpha and
    // fog.
    if (speed <= 0.0) return;
    // Speed 3 against a top_speed of 6 lays the white shape over the piece at half strength.
    const double flash = speed * (1.0 / get(self, VariableId::top_speed));
    gml::draw_set_alpha(Value(flash));
    debris_fog(true);
    draw = qwv2::props::self_sprite_draw(self);
    draw.alpha = flash;
    qwv2::props::draw_sprite_with(draw);
    // Both settings go back to normal, or later drawing would come out faded and white.
    gml::draw_set_alpha(Value(1.0));
    debris_fog(false);
}

void maroon_backdrop_spawner_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Made first, while the marker's own position is still there to read.
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objMaroonBackdrop);
    gml::instance_destroy(self);
}
