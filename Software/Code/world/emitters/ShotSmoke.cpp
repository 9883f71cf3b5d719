/*
 * Animates and recolours smoke puffs and the embers they shed. `colour_mix` links the two: the
 * puff's step reads it for its own tint, and shed_ember copies it to the new ember, whose step
 * reads it in turn. It has to be set before the first step of either; the create handlers don't
 * read it. The tints are drawn at random again in each step, so both kinds flicker.
 */
#include "Software/Code/world/emitters/ShotSmoke.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSmokeLastFrame = 8.0;
constexpr double kSmokeShedChance = 12.0;
constexpr double kEmberEndChance = 100.0;
constexpr double kEmberSteps = 40.0;
constexpr double kEmberFriction = 0.1;
constexpr double kEmberFrameSpeed = 0.35;
constexpr double kEmberGrowth = 0.05;
constexpr double kHueStep = 5.0;
constexpr double kHueWrapAt = 250.0;

// Turns the library's out-parameter call into a plain number that can be passed to merge_colour.
// All three components run from 0 to 255.
double hsv(double h, double s, double v)
{
    Value colour;
    gml::make_colour_hsv(colour.out(), Value(h), Value(s), Value(v));
    return colour.Number();
}

// round(random(n)) = 2: one chance in n.
bool smoke_chance(double n) { return gml::round_real(gml::random_real(n)) == 2.0; }

// The ember the puff sheds, on the puff's own speed, direction and mix.
void shed_ember(GMLInstance* puff)
{
    const double made = create(get(puff, Builtin::x), get(puff, Builtin::y), ObjectId::objShotEmber);
    GMLInstance* ember = instance_of(made);
    // Nothing may be written when no ember was made; the puff simply carries on.
    if (ember == nullptr) return;
    set_speed(made, get(puff, Builtin::speed));
    // Within 10 degrees of the puff's course: a puff heading 90 sheds embers heading from 80 to
    // just under 100.
    set_direction(made, get(puff, Builtin::direction) - 10.0 + gml::random_real(20.0));
    qwv2::props::set_friction(ember, kEmberFriction);
    set(ember, VariableId::colour_mix, get(puff, VariableId::colour_mix));
}

}  // namespace

void shot_smoke_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    // A saturation below 50 of 255 gives a pale tint. It lasts until the first step replaces it.
    const double saturation = gml::random_real(50.0);
    const double hue = gml::random_real(255.0);
    qwv2::props::set_image_blend(self, hsv(hue, saturation, 255.0));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_xscale, 1.0 + gml::random_real(0.33));
    set(self, Builtin::image_yscale, 1.0 + gml::random_real(0.33));
}

void shot_smoke_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double saturation = gml::random_real(255.0);
    const double rainbow = hsv(gml::random_real(255.0), saturation, 255.0);
    const double grey = merge_colour(kGray, kBlack, gml::random_real(1.0));
    // A mix of 0 keeps the grey, 1 gives the full rainbow colour and 0.5 lies halfway.
    qwv2::props::set_image_blend(self, merge_colour(grey, rainbow, get(self, VariableId::colour_mix)));
    const double frame = get(self, Builtin::image_index);
    // Each step adds 0.25 to 0.5 of a frame, so from frame 0 it takes 17 to 32 steps to reach 8;
    // the step after that ends the puff.
    if (frame < kSmokeLastFrame) {
        set(self, Builtin::image_index, frame + gml::random_real(0.25) + 0.25);
    } else {
        // shed_ember reads the puff's place, motion and mix after this call, so a destroyed
        // instance has to stay readable until the handler is done.
        gml::instance_destroy(self);
        shed_ember(self);
    }
    // Rolled on the final step too, so a puff can leave two embers as it ends.
    if (smoke_chance(kSmokeShedChance)) shed_ember(self);
}

void shot_ember_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, VariableId::hue, gml::floor_real(gml::random_real(255.0)));
    qwv2::props::set_image_blend(self, hsv(get(self, VariableId::hue), 255.0, 255.0));
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of({ToIndex(SpriteId::sprite_2063), ToIndex(SpriteId::sprite_2064)}));
    set(self, Builtin::image_speed, kEmberFrameSpeed);
    set(self, Builtin::image_index, gml::random_real(8.0));
    set(self, VariableId::spark_steps, kEmberSteps);
}

void shot_ember_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Neither destroy in this handler returns; the tint, hue and scale are still updated on the
    // ember's last step.
    if (smoke_chance(kEmberEndChance)) gml::instance_destroy(self);
    // Starting from 40, forty steps count down to 0 and the next one finds 0 and ends the ember.
    const double steps = get(self, VariableId::spark_steps);
    if (steps > 0.0) set(self, VariableId::spark_steps, steps - 1.0);
    else gml::instance_destroy(self);
    const double saturation = gml::random_real(255.0);
    const double rainbow = hsv(get(self, VariableId::hue), saturation, 255.0);
    // Drawn before the red-to-yellow amount in the next line; a darkening near 1 makes the fire
    // almost black for that step.
    const double darkening = gml::random_real(1.0);
    const double fire = merge_colour(merge_colour(kRed, kYellow, gml::random_real(1.0)), kBlack, darkening);
    qwv2::props::set_image_blend(self, merge_colour(fire, rainbow, get(self, VariableId::colour_mix)));
    // Advanced after the tint, so this step showed the old hue. Hue 248 goes to 253 and then to 0;
    // from there it climbs by 5 to 250 before it wraps again.
    const double hue = get(self, VariableId::hue);
    set(self, VariableId::hue, hue < kHueWrapAt ? hue + kHueStep : 0.0);
    // The angle stays the one the create gave (nothing else turns it).
    set(self, Builtin::image_xscale, get(self, Builtin::image_xscale) + kEmberGrowth);
    set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) + kEmberGrowth);
}
