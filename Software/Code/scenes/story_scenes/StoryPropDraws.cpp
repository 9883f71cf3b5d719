/*
 * Draws two props by layering sprites over the instance's own state. The tint prop fills one draw
 * record from itself, then changes sprite, frame and colour between three draws, so the order of
 * the calls is the stacking order. The proximity part draws itself first and adds a marker whose
 * phase is kept on the instance and moved on by the draw itself.
 */
#include "Software/Code/scenes/story_scenes/StoryPropDraws.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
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
using qwv2::props::draw_sprite_with;
using qwv2::props::self_sprite_draw;
using qwv2::props::SpriteDraw;

// Colours are packed with red in the lowest byte: 128 is red 128 alone, 65535 is red and green at
// 255, and 4235519 is red 255, green 160, blue 64.
constexpr double kLayerWhite = 16777215;
constexpr double kLayerMaroon = 128;
constexpr double kLayerYellow = 65535;
constexpr double kLayerOrange = 4235519;

}  // namespace

void flickering_tint_draw(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // The record is reused for all three layers, so whatever is not reassigned below carries over
    // from the instance. The sprite has to be set back to the instance's own after the first
    // layer.
    SpriteDraw layer = self_sprite_draw(self);
    layer.sprite = ToIndex(SpriteId::sprite_1135);
    layer.frame = 0;
    // The amount stays at or below 0.2, so this layer moves at most a fifth of the way from white
    // to maroon. The two later layers roll over the full range.
    layer.colour = merge_colour(kLayerWhite, kLayerMaroon, gml::random_real(0.2));
    draw_sprite_with(layer);
    layer.sprite = get(self, Builtin::sprite_index);
    layer.frame = frame - 1;
    layer.colour = merge_colour(kLayerYellow, kLayerOrange, gml::random_real(1));
    draw_sprite_with(layer);
    layer.frame = frame;
    layer.colour = merge_colour(kLayerWhite, kLayerYellow, gml::random_real(1));
    draw_sprite_with(layer);
}

void proximity_part_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_own_sprite(self);
    if (!exists(ObjectId::objPropInteractionPoint)) return;
    const double phase = get(self, VariableId::marker_bob);
    // The phase is in degrees and the radius is 1, so the marker swings between 56 and 54 pixels
    // left of the part. At 5 degrees a draw, a full swing takes 72 draws, and the phase stands
    // still while no interaction point exists.
    draw_marker_sprite(0, get(self, Builtin::x) - 55 + gml::lengthdir_x(1, phase), get(self, Builtin::y),
                       get(self, Builtin::image_angle));
    set(self, VariableId::marker_bob, phase + 5);
}
