/*
 * Draws the glows and sprites of three other kinds of object in two passes, without using its own
 * instance. The glows all come first, under one additive setting, so that no glow brightens a
 * sprite already drawn by this layer. The sprite pass then visits the same objects in the same
 * order under normal blending. Random numbers are taken afresh at each draw, which makes the shots
 * flicker even when nothing moves.
 */
#include "Software/Code/world/emitters/ShotGlowLayer.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::props::SpriteDraw;

constexpr double kGlowLayerAdditive = 1.0;
constexpr double kGlowLayerNormal = 0.0;
constexpr double kGlowRadius = 16.0;
constexpr double kGlowRadiusSpread = 4.0;
// Embers from this frame on have no glow.
constexpr double kEmberGlowBelow = 4.0;
constexpr double kFlareReach = 28.0;
constexpr double kHotCopyStretch = 1.12;
constexpr double kHotCopyAlpha = 0.8;

// A disc from the dimmed centre colour to black at the rim (black adds
// nothing in additive blending). The amount is drawn before the radius.
void shot_glow(GMLInstance* instance, double centre)
{
    const double radius = kGlowRadius + gml::random_real(kGlowRadiusSpread);
    qwv2::props::draw_circle_shaded(get(instance, Builtin::x), get(instance, Builtin::y), radius, centre, kBlack,
                                    false);
}

void draw_glow_layer_shot(GMLInstance* shot)
{
    // The hot copy goes down first, so the shot's own sprite covers its middle; being 12 % taller,
    // it can show past the edge.
    SpriteDraw hot = qwv2::props::self_sprite_draw(shot);
    hot.colour = merge_colour(kOrange, kRed, gml::random_real(0.5));
    hot.frame = gml::random_real(4.0);
    hot.yscale *= kHotCopyStretch;
    hot.alpha = kHotCopyAlpha;
    qwv2::props::draw_sprite_with(hot);
    // Read afresh because `hot` has been altered; the flare below starts from this unaltered state
    // and so keeps the shot's scale, colour and alpha.
    const SpriteDraw own = qwv2::props::self_sprite_draw(shot);
    qwv2::props::draw_sprite_with(own);
    SpriteDraw flare = own;
    flare.sprite = ToIndex(SpriteId::sprite_540);
    flare.frame = 0.0;
    // The offset runs along the shot's angle and grows with its x scale: at scale 0.5 and angle 0
    // the flare sits 14 pixels to the right, at angle 90 it sits 14 pixels above.
    flare.x = own.x + gml::lengthdir_x(own.xscale * kFlareReach, own.angle);
    flare.y = own.y + gml::lengthdir_y(own.xscale * kFlareReach, own.angle);
    flare.angle = gml::random_real(360.0);
    qwv2::props::draw_sprite_with(flare);
}

void draw_glow_layer_chip(GMLInstance* chip)
{
    SpriteDraw draw = qwv2::props::self_sprite_draw(chip);
    // Each frame takes a tenth off the chip's own alpha: frame 3 leaves 0.7 of it.
    draw.alpha *= 1.0 - draw.frame * 0.1;
    qwv2::props::draw_sprite_with(draw);
}

}  // namespace

void shot_glow_layer_draw(gml::GMLInstance*, gml::GMLInstance*)
{
    qwv2::props::set_blend_mode(kGlowLayerAdditive);
    with_object(ObjectId::objMouseGunShot,
                [](GMLInstance* shot) { shot_glow(shot, merge_colour(kYellow, kBlack, 0.8 + gml::random_real(0.1))); });
    // The share of black grows with the frame, from 0.9 at frame 0 to 1 at frame 5, where the disc
    // adds no more light.
    with_object(ObjectId::objShotChip, [](GMLInstance* chip) {
        shot_glow(chip, merge_colour(kYellow, kBlack, 0.9 + get(chip, Builtin::image_index) * 0.02));
    });
    with_object(ObjectId::objEmberSpark, [](GMLInstance* ember) {
        // At frame 0 the disc is a tenth of orange, at frame 2 a twentieth of a colour halfway to
        // red. At frame 4 the share of black would reach 1, so the cut-off skips discs that would
        // add nothing.
        const double frame = get(ember, Builtin::image_index);
        if (frame >= kEmberGlowBelow) return;
        shot_glow(ember, merge_colour(merge_colour(kOrange, kRed, frame * 0.25), kBlack, 0.9 + frame * 0.025));
    });
    // Must come before the sprites, which would otherwise be added onto the scene, and it also
    // restores the mode for whatever draws next.
    qwv2::props::set_blend_mode(kGlowLayerNormal);
    with_object(ObjectId::objMouseGunShot, draw_glow_layer_shot);
    with_object(ObjectId::objShotChip, draw_glow_layer_chip);
    with_object(ObjectId::objEmberSpark,
                [](GMLInstance* ember) { qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(ember)); });
}
