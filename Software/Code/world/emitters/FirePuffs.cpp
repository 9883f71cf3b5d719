/*
 * Plays two kinds of puff through their frames by hand and paints each as a small stack of frames.
 * Both draw handlers go through one painter and differ only in their table of under-colours, and
 * both creates share one roll for the scales. A create has to run before the first step, because
 * it stores the advance in frame_step and stops the built-in animation, which would otherwise move
 * the frame as well.
 */
#include "Software/Code/world/emitters/FirePuffs.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The colours under the current frame: two frames back from A1 toward A2
// by up to half, one frame back from B1 toward B2.
struct PuffColours {
    double twoBackFrom, twoBackTo, oneBackFrom, oneBackTo;
};
constexpr PuffColours kFlameColours = {kOrange, kRed, kYellow, kOrange};
constexpr PuffColours kSmokeColours = {kMaroon, kDkGray, kRed, kMaroon};

// The frame, colour and alpha of the instance's own draw settings are replaced, so a layer is
// opaque whatever alpha the instance has.
void puff_frame(GMLInstance* self, double frame, double colour)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.frame = frame;
    draw.colour = colour;
    draw.alpha = 1.0;
    qwv2::props::draw_sprite_with(draw);
}

void draw_puff(GMLInstance* self, const PuffColours& colours)
{
    const double frame = get(self, Builtin::image_index);
    // The oldest frame goes down first so that the newer ones cover it. At frame 2.4 the layers
    // are 0.4, 1.4 and 2.4; at exactly 2 this test fails and only 1 and 2 are drawn, so an under
    // layer's frame stays above 0.
    if (frame > 2.0)
        puff_frame(self, frame - 2.0, merge_colour(colours.twoBackFrom, colours.twoBackTo, gml::random_real(0.5)));
    if (frame > 1.0)
        puff_frame(self, frame - 1.0, merge_colour(colours.oneBackFrom, colours.oneBackTo, gml::random_real(1.0)));
    // The outer amount is drawn before the inner one.
    const double toOrange = gml::random_real(1.0);
    puff_frame(self, frame, merge_colour(merge_colour(kWhite, kYellow, gml::random_real(1.0)), kOrange, toOrange));
}

// Both scales from one size, the y one flipped in about half the puffs.
void puff_scales(GMLInstance* self)
{
    set(self, Builtin::image_xscale, 0.75 + gml::random_real(0.25));
    set(self, Builtin::image_yscale,
        get(self, Builtin::image_xscale) * (2.0 * gml::round_real(gml::random_real(1.0)) - 1.0));
}

}  // namespace

void flame_puff_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::frame_step, 0.75 + gml::random_real(0.2));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360.0));
    puff_scales(self);
}

void flame_puff_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // With 8 frames and a frame_step of 0.8 the frame climbs to 7.2, and the step after that
    // destroys the puff. Because frame_step stays below 1, the last advance cannot reach the frame
    // count.
    if (frame < qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1.0)
        set(self, Builtin::image_index, frame + get(self, VariableId::frame_step));
    else gml::instance_destroy(self);
}

void flame_puff_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_puff(self, kFlameColours); }

void smoke_puff_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::frame_step, 0.5 - gml::random_real(0.2));
    puff_scales(self);
    // The second sprite is listed twice below to weight the choice towards it.
    const double light = ToIndex(SpriteId::sprite_1952);
    const double dark = ToIndex(SpriteId::sprite_1953);
    set(self, Builtin::sprite_index, qwv2::props::choose_of({light, dark, dark}));
    set(self, Builtin::image_speed, 0.0);
}

void smoke_puff_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_puff(self, kSmokeColours); }

void smoke_puff_animation_end(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::visible, 0.0);
    gml::instance_destroy(self);
}
