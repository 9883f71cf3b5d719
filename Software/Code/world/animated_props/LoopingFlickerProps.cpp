/*
 * Sets up looping props at random frames so that neighbours do not play in unison, and draws one
 * of them in layers with a flicker on top. The flicker has its own frame counter, which create
 * zeroes and draw both reads and advances, so it runs apart from the prop's animation.
 */
#include "Software/Code/world/animated_props/LoopingFlickerProps.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kLoopSpeed = 0.15;
constexpr double kFlickerStep = 0.15;
constexpr double kFlickerLast = 3.25;
constexpr double kFlickerFade = 0.2;
constexpr double kFlickerLime = 0x00FF00;
constexpr double kFlickerGreen = 0x008000;

}  // namespace

void prop_random_phase_loop(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
    set(self, Builtin::image_speed, kLoopSpeed);
}

void green_flicker_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kLoopSpeed);
    set(self, Builtin::image_index, std::floor(gml::random_real(5.0)));
    set(self, VariableId::flicker_frame, 0.0);
}

void green_flicker_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1.0);
    qwv2::props::SpriteDraw layer = qwv2::props::self_sprite_draw(self);
    // One draw record serves all the layers, so the prop's sprite is saved before the layer
    // beneath takes its place.
    const double own = layer.sprite;
    layer.sprite = ToIndex(SpriteId::sprite_2154);
    qwv2::props::draw_sprite_with(layer);
    layer.sprite = own;
    qwv2::props::draw_sprite_with(layer);
    const double flicker = get(self, VariableId::flicker_frame);
    layer.sprite = ToIndex(SpriteId::sprite_2180);
    // Frame, colour and alpha change only after the first two layers are drawn, which need the
    // prop's own values.
    layer.frame = flicker;
    layer.colour = merge_colour(kFlickerLime, kFlickerGreen, 0.5);
    // At frame 1.5 the alpha is 1 - 0.3 = 0.7.
    layer.alpha = 1.0 - flicker * kFlickerFade;
    qwv2::props::draw_sprite_with(layer);
    set(self, VariableId::flicker_frame, flicker < kFlickerLast ? flicker + kFlickerStep : 0.0);
}
