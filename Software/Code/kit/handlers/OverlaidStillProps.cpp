/*
 * Builds each picture from copies of the instance's own sprite draw, changing only the fields that
 * differ and painting from back to front. The shared helper puts a half-transparent black
 * silhouette under a layer.
 */
#include "Software/Code/kit/handlers/OverlaidStillProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::draw_sprite_with;
using qwv2::props::self_sprite_draw;
using qwv2::props::SpriteDraw;

// A layer and, first, its shadow one pixel right and down.
void draw_with_shadow(SpriteDraw layer)
{
    // The layer arrives by value and the shadow is a second copy, so a caller can go on using its
    // own draw unchanged.
    SpriteDraw shadow = layer;
    shadow.x += 1;
    shadow.y += 1;
    shadow.colour = 0;
    shadow.alpha = 0.5;
    draw_sprite_with(shadow);
    draw_sprite_with(layer);
}

}  // namespace

void base_frame_top_shadow_draw(GMLInstance* self, GMLInstance*)
{
    SpriteDraw layer = self_sprite_draw(self);
    layer.frame = 0;
    draw_sprite_with(layer);
    layer.frame = 1;
    draw_with_shadow(layer);
}

void legged_scene_figure_draw(GMLInstance* self, GMLInstance*)
{
    // The legs come first, so the body and its shadow fall over them; with any other sprite only
    // the body is drawn.
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_2681)) {
        SpriteDraw legs = self_sprite_draw(self);
        legs.sprite = ToIndex(SpriteId::sprite_2685);
        legs.frame = get(self, VariableId::leg_index);
        draw_with_shadow(legs);
    }
    draw_with_shadow(self_sprite_draw(self));
}

void still_overlaid_draw(GMLInstance* self, GMLInstance*)
{
    SpriteDraw layer = self_sprite_draw(self);
    layer.frame = 0;
    draw_with_shadow(layer);
    // Frame 0 and the position carry over from the layer below; just the sprite and alpha change.
    layer.sprite = ToIndex(SpriteId::sprite_2219);
    layer.alpha = 0.5;
    draw_sprite_with(layer);
}
