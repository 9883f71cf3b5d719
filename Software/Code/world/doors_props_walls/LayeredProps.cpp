/*
 * Draw handlers that compose a prop from several sprite draws, with the create events that prepare
 * some of them. They share one pattern: take the instance's own draw from self_sprite_draw,
 * override a few fields and draw the result. The order of calls in a handler is the stacking
 * order, so swapping two calls changes which layer lies on top.
 */
#include "Software/Code/world/doors_props_walls/LayeredProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/PropLayers.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::draw_sprite_with;
using qwv2::props::self_sprite_draw;
using qwv2::props::SpriteDraw;

// Colours hold red in the low byte and blue in the high one: 255 + 255 * 65536 = 16711935, full
// red and blue without green.
constexpr double kLayerFuchsia = 16711935;

// The instance's own layer at another frame (and colour and alpha).
void draw_layer_frame(const GMLInstance* self, double frame, double alpha)
{
    // Position, scales, angle and colour stay those of the instance; only frame and alpha are
    // replaced.
    SpriteDraw layer = self_sprite_draw(self);
    layer.frame = frame;
    layer.alpha = alpha;
    draw_sprite_with(layer);
}

}  // namespace

void offset_frame_base_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    // The angle and frame are written after creation, so they override what the new instance's
    // create event set. They are copied once and not kept in step later.
    const double overlay = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objOffsetFrameProp);
    set(self, VariableId::created_id, overlay);
    // A full instance pool makes no overlay: nothing is written then.
    if (GMLInstance* made = instance_of(overlay)) {
        set(made, Builtin::image_angle, get(self, Builtin::image_angle));
        set(made, Builtin::image_index, get(self, Builtin::image_index));
    }
}

void offset_frame_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    // With image_index at 1 this shows frame 5, laid over the shadow and under the sprite.
    draw_layer_frame(self, get(self, Builtin::image_index) + 4, 0.5);
    qwv2::props::draw_own_sprite(self);
}

void offset_frame_draw_b(GMLInstance* self, GMLInstance*)
{
    // Drawn before the shadow here, so the shadow darkens this layer as well.
    draw_layer_frame(self, get(self, Builtin::image_index) + 3, 0.5);
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
}

void underlaid_prop_draw(GMLInstance* self, GMLInstance*)
{
    SpriteDraw under = self_sprite_draw(self);
    // Only the sprite changes, so sprite 3415 is drawn with the prop's own frame, scales and
    // angle.
    under.sprite = ToIndex(SpriteId::sprite_3415);
    draw_sprite_with(under);
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
}

// The start frame is a whole number from 0 to 4, which puts neighbouring props out of phase.
void three_layer_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.2);
    set(self, Builtin::image_index, gml::floor_real(gml::random_real(5)));
    set(self, Builtin::visible, 0);
}

void three_layer_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::props::stacked_prop_layers(self));
}

void plain_darken_overlay_draw(GMLInstance* self, GMLInstance*)
{
    // Both frames must be drawn before mode 0 returns, and the mode must return before other
    // objects draw.
    gml::draw_set_blend_mode(Value(2));
    draw_layer_frame(self, 1, get(self, Builtin::image_alpha));
    draw_layer_frame(self, 0, get(self, Builtin::image_alpha));
    gml::draw_set_blend_mode(Value(0));
    set(self, VariableId::glow_phase, get(self, VariableId::glow_phase) + 1);
}

void room_snapshot_draw(GMLInstance* self, GMLInstance*)
{
    // The sprite may be gone, so its existence is tested before it is drawn. The draw ignores the
    // instance's x and y.
    Value sprite(get(self, Builtin::sprite_index)), exists;
    gml::sprite_exists(exists.out(), sprite.get());
    if (exists.Number() <= 0) return;
    draw_sprite_with(
        {.sprite = sprite.Number(), .frame = 0, .x = 0, .y = 0, .xscale = 0.5, .yscale = 0.5, .colour = kLayerFuchsia});
}
