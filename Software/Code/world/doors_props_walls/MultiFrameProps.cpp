/*
 * Draws props as ordered stacks of sprite frames and shadows, and runs two small behaviours beside
 * them. Each draw handler asks its matching layers function for a PropLayers list and passes it to
 * draw_prop_layers; the layers functions take the instance as const and only read it. Order in a
 * list is depth: what is added later covers what came before.
 */
#include "Software/Code/world/doors_props_walls/MultiFrameProps.h"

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
using qwv2::props::own_frame;
using qwv2::props::PropLayers;
using qwv2::props::shadow_frame;

constexpr double kGlintChance = 200;
constexpr double kGlintHit = 2;
constexpr double kGlintSpread = 4;
constexpr double kGlintYellow = 65535;
constexpr double kGlintWhite = 16777215;

double multi_alpha(const GMLInstance* self) { return get(self, Builtin::image_alpha); }

}  // namespace

void spun_still_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
}

void glinting_prop_step(GMLInstance* self, GMLInstance*)
{
    // Rounding gives 2 for a draw between 1.5 and 2.5, a width of 1 out of 200. Testing for 0 or
    // 200 instead would halve the chance, as only half an interval rounds to either end.
    if (gml::round_real(gml::random_real(kGlintChance)) != kGlintHit) return;
    // The first number drawn goes to y and the second to x; swapping the two calls would change
    // where a given random sequence puts the glint.
    const double a = gml::random_real(kGlintSpread);
    const double b = gml::random_real(kGlintSpread);
    const double glint = create(get(self, Builtin::x) - 2 + b, get(self, Builtin::y) - 2 + a, ObjectId::objGlintEffect);
    set(self, VariableId::created_id, glint);
    // Yellow and white differ only in blue, so the random amount sets how much blue is mixed in.
    qwv2::props::set_image_blend(instance_of(glint), merge_colour(kGlintYellow, kGlintWhite, gml::random_real(1)));
}

namespace qwv2::props {

PropLayers shadowed_second_frame_layers(const GMLInstance* self)
{
    PropLayers layers;
    layers.Add(shadow_frame(self, 1, 1));
    layers.Add(own_frame(self, 1, multi_alpha(self)));
    return layers;
}

// The half-transparent frame 1 lies between the shadow and frame 0, and only frame 0 follows the
// instance's alpha.
PropLayers layered_frame_layers(const GMLInstance* self)
{
    PropLayers layers;
    layers.Add(shadow_frame(self, 0, 1));
    layers.Add(own_frame(self, 1, 0.5));
    layers.Add(own_frame(self, 0, multi_alpha(self)));
    return layers;
}

// Frame 0 is added last so that it stays on top; frame 2 is fixed at half alpha whatever the
// instance's own alpha is.
PropLayers stacked_frame_layers(const GMLInstance* self)
{
    PropLayers layers;
    layers.Add(own_frame(self, 1, multi_alpha(self)));
    layers.Add(own_frame(self, 2, 0.5));
    layers.Add(own_frame(self, 0, multi_alpha(self)));
    return layers;
}

// Both shadows go in before either frame, otherwise the shadow of frame 1 would fall on frame 0.
PropLayers double_shadowed_layers(const GMLInstance* self)
{
    PropLayers layers;
    layers.Add(shadow_frame(self, 0, 1));
    layers.Add(shadow_frame(self, 1, 1));
    layers.Add(own_frame(self, 0, multi_alpha(self)));
    layers.Add(own_frame(self, 1, multi_alpha(self)));
    return layers;
}

PropLayers vanishing_walker_layers(const GMLInstance* self)
{
    PropLayers layers;
    const double frame = get(self, Builtin::image_index);
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_293)) {
        SpriteDraw legs = self_sprite_draw(self);
        legs.sprite = ToIndex(SpriteId::sprite_300);
        // The legs run through two frames for each body frame: body frame 3 shows legs frame 6,
        // and 2.5 shows 5.
        legs.frame = frame * 2;
        layers.Add(legs);
    }
    // Added after the legs, so the body's shadow falls over them and the body covers both.
    layers.Add(shadow_frame(self, frame, 1));
    layers.Add(self_sprite_draw(self));
    return layers;
}

}  // namespace qwv2::props

void shadowed_second_frame_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::shadowed_second_frame_layers(self));
}

void layered_frame_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::layered_frame_layers(self));
}

void stacked_frame_draw(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, 0.0);
    qwv2::props::draw_prop_layers(qwv2::props::stacked_frame_layers(self));
}

void double_shadowed_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::double_shadowed_layers(self));
}

void vanishing_walker_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::vanishing_walker_layers(self));
}
