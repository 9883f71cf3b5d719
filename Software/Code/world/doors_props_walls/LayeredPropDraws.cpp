/*
 * Draws props as short stacks of sprite layers. Builder functions read the instance and return a
 * PropLayers list without changing anything, and the draw handlers pass that list to
 * draw_prop_layers. Keeping the two apart means a stack can be asked for without being drawn. The
 * darkening overlay is the exception among the handlers: it also switches the blend mode and
 * advances a counter on the instance.
 */
#include "Software/Code/world/doors_props_walls/LayeredPropDraws.h"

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
using qwv2::props::own_frame;
using qwv2::props::PropLayers;
using qwv2::props::shadow_frame;
using qwv2::props::SpriteDraw;

// Three times the shadow offset the other builders here pass, which is 1.
constexpr double kDeepShadowOffset = 3;
constexpr double kDeepShadowSpeed = 0.4;
constexpr double kOverlayAlpha = 0.5;
constexpr double kTranslucentTopAlpha = 0.45;
constexpr double kFaintBaseAlpha = 0.35;
constexpr double kDarkenBlend = 2;

double layered_frame(const GMLInstance* self) { return get(self, Builtin::image_index); }
double layered_alpha(const GMLInstance* self) { return get(self, Builtin::image_alpha); }

}  // namespace

void deep_shadow_anim_create(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, kDeepShadowSpeed); }

namespace qwv2::props {

PropLayers deep_shadow_layers(const GMLInstance* self)
{
    // The shadow takes the current image_index, so it animates in step with the sprite above it.
    PropLayers layers;
    layers.Add(shadow_frame(self, layered_frame(self), kDeepShadowOffset));
    layers.Add(self_sprite_draw(self));
    return layers;
}

PropLayers overlaid_layers(const GMLInstance* self, double overlay, double overlayFrame)
{
    PropLayers layers;
    layers.Add(shadow_frame(self, layered_frame(self), 1));
    layers.Add(self_sprite_draw(self));
    // own_frame fills in the whole draw for the prop's own sprite, then only the sprite is
    // swapped. The overlay therefore keeps the placement own_frame gave it, while its alpha stays
    // 0.5 whatever the prop's image_alpha is.
    SpriteDraw top = own_frame(self, overlayFrame, kOverlayAlpha);
    top.sprite = overlay;
    layers.Add(top);
    return layers;
}

PropLayers top_frame_layers(const GMLInstance* self)
{
    PropLayers layers;
    layers.Add(self_sprite_draw(self));
    // Frame 1 is added after the current frame and stays fixed while image_index moves; both have
    // to be present in the sprite's design for this stack.
    layers.Add(own_frame(self, 1, layered_alpha(self)));
    return layers;
}

PropLayers translucent_top_layers(const GMLInstance* self)
{
    PropLayers layers;
    // Shadow and base both use frame 0 rather than image_index, so they match even when the
    // animation runs. Only the base follows image_alpha; the top frame stays at 0.45.
    layers.Add(shadow_frame(self, 0, 1));
    layers.Add(own_frame(self, 0, layered_alpha(self)));
    layers.Add(own_frame(self, 1, kTranslucentTopAlpha));
    return layers;
}

PropLayers faint_base_layers(const GMLInstance* self)
{
    PropLayers layers;
    // The reverse of the translucent top: the base is held at 0.35 and frame 1 follows
    // image_alpha, with no shadow.
    layers.Add(own_frame(self, 0, kFaintBaseAlpha));
    layers.Add(own_frame(self, 1, layered_alpha(self)));
    return layers;
}

PropLayers darken_overlay_layers(const GMLInstance* self)
{
    PropLayers layers;
    // The empty list is the signal the draw handler tests through count.
    if (exists(ObjectId::objCreditsRoll)) return layers;
    layers.Add(own_frame(self, 1, layered_alpha(self)));
    layers.Add(own_frame(self, 0, layered_alpha(self)));
    return layers;
}

}  // namespace qwv2::props

void deep_shadow_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::deep_shadow_layers(self));
}

void overlaid_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::overlaid_layers(self, ToIndex(SpriteId::sprite_1235), 0));
}

void overlaid_prop_draw_b(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::overlaid_layers(self, ToIndex(SpriteId::sprite_1365), 0));
}

void overlaid_prop_draw_c(GMLInstance* self, GMLInstance*)
{
    // The overlay follows the prop's own image_index, where the two variants above hold it at
    // frame 0.
    qwv2::props::draw_prop_layers(
        qwv2::props::overlaid_layers(self, ToIndex(SpriteId::sprite_1499), layered_frame(self)));
}

void top_frame_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::top_frame_layers(self));
}

void translucent_top_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::translucent_top_layers(self));
}

void faint_base_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::faint_base_layers(self));
}

void darken_overlay_draw(GMLInstance* self, GMLInstance*)
{
    const PropLayers layers = qwv2::props::darken_overlay_layers(self);
    // Returning here leaves the blend mode untouched and also stops wave from advancing.
    if (layers.count == 0) return;
    qwv2::props::set_blend_mode(kDarkenBlend);
    qwv2::props::draw_prop_layers(layers);
    // The blend mode is shared drawing state, so without this reset whatever draws next would
    // inherit mode 2.
    qwv2::props::set_blend_mode(0);
    set(self, VariableId::wave, get(self, VariableId::wave) + 1);
}
