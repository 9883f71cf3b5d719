/*
 * Builds each prop's picture as a list of layers and then draws it. The builders only read the
 * instance and return values, so calling them changes nothing; the draw events pass the result on.
 * Layers are drawn in the order they are added, so the last one ends on top.
 */
#include "Software/Code/world/static_props/LayeredStaticProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

using namespace gml::script;

namespace {

constexpr double kLightPoolHalfWidth = 40;
constexpr double kLightPoolAbove = 22;
constexpr double kLightPoolBelow = 100;
constexpr double kLayeredOverlayAlpha = 0.25;
constexpr double kLayeredGhostAlpha = 0.5;

}  // namespace

namespace qwv2::static_props {

Ellipse light_pool(const GMLInstance* self)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // Yellow mixed with white gives pale yellow, and the second mix halves its brightness, which
    // under additive drawing halves the light it adds.
    const double pale = merge_colour(merge_colour(kYellow, kWhite, 0.5), kBlack, 0.5);
    // y grows downwards, so y1 is the lower edge: a prop at (100, 200) gives 60, 300, 140, 178.
    return {x - kLightPoolHalfWidth, y + kLightPoolBelow, x + kLightPoolHalfWidth, y - kLightPoolAbove, pale};
}

props::PropLayers stacked_frames_layers(const GMLInstance* self)
{
    const double alpha = get(self, Builtin::image_alpha);
    props::PropLayers layers;
    layers.Add(props::own_frame(self, 0, alpha));
    layers.Add(props::own_frame(self, 1, alpha));
    return layers;
}

props::PropLayers overlay_sprite_layers(const GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    props::PropLayers layers;
    layers.Add(props::shadow_frame(self, frame, 1));
    layers.Add(props::own_frame(self, frame, get(self, Builtin::image_alpha)));
    // The overlay takes the prop's placement and then swaps the sprite. Its alpha is fixed at 0.25
    // and does not follow image_alpha.
    props::SpriteDraw overlay = props::own_frame(self, 0, kLayeredOverlayAlpha);
    overlay.sprite = ToIndex(qwv2::catalogue::SpriteId::sprite_2072);
    layers.Add(overlay);
    return layers;
}

props::PropLayers ghost_frame_plus_two_layers(const GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    props::PropLayers layers;
    layers.Add(props::shadow_frame(self, frame, 1));
    // Added between shadow and body so that the body covers it. With image_index 1 the ghost shows
    // frame 3, at half alpha whatever the prop's own alpha is.
    layers.Add(props::own_frame(self, frame + 2, kLayeredGhostAlpha));
    layers.Add(props::own_frame(self, frame, get(self, Builtin::image_alpha)));
    return layers;
}

}  // namespace qwv2::static_props

void light_pool_prop_draw(GMLInstance* self, GMLInstance*)
{
    const qwv2::static_props::Ellipse pool = qwv2::static_props::light_pool(self);
    qwv2::props::set_blend_mode(1);
    // The black rim adds nothing in additive mode, so the pool fades out without a visible edge.
    qwv2::props::draw_ellipse_shaded(pool.x1, pool.y1, pool.x2, pool.y2, pool.centre, kBlack, false);
    // Normal blending has to return before the sprite, or the prop itself would be drawn as light.
    qwv2::props::set_blend_mode(0);
    qwv2::props::draw_sprite_with(qwv2::props::own_frame(self, 1, get(self, Builtin::image_alpha)));
}

void stacked_frames_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::stacked_frames_layers(self));
}

void overlay_sprite_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::overlay_sprite_layers(self));
}

void ghost_frame_plus_two_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::ghost_frame_plus_two_layers(self));
}

// The frame is picked once, and with image_speed 0 the prop keeps it.
void first_or_second_frame_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, qwv2::props::choose_of({0.0, 1.0}));
    set(self, Builtin::image_speed, 0.0);
}
