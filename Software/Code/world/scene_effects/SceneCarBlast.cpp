/*
 * Draws a vehicle and, while menuHover is above 0, an explosion between the vehicle's body and its
 * shadow and own sprite. Three instance variables carry the effect from one draw to the next:
 * fadeAmount sets the colours, pulsePhase turns the cloud shading, and animFrame picks the flame
 * frames and the strength of the shake. They are zeroed at creation only, so the blast plays once
 * per instance.
 */
#include "Software/Code/world/scene_effects/SceneCarBlast.h"

#include <iterator>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::props::SpriteDraw;

constexpr double kBlastBodyFrame = 4.0;
constexpr double kBlastFadeStep = 0.02;
constexpr double kBlastFrameStep = 0.33;
constexpr double kBlastLastFrame = 20.0;
constexpr double kBlastPulseStep = 2.0;
constexpr double kBlastSubtract = 2.0;
constexpr double kBlastNormal = 0.0;

// The cloud layers' phases: pulsePhase times the rate, plus the offset.
struct CloudLayer {
    double rate, offset;
};
// The offsets start the layers a quarter turn apart, and the unequal rates then let them drift
// against each other.
constexpr CloudLayer kCloudLayers[] = {{1.0, 0.0}, {0.6, 90.0}, {1.2, 180.0}, {0.8, 270.0}};

// The explosion's trail: the frame `back` frames behind, drawn while the
// counter lies in [from, to], from `hot` toward `cool` by the fade.
struct FlameFrame {
    double back, from, to, hot, cool;
};
// Ordered oldest frame first, so the newest is drawn on top. At counter 2.5 the last two rows draw
// frames 1.5 and 2.5; at 18.5 the first two draw 16.5 and 17.5. The -1e300 means no lower bound.
constexpr FlameFrame kFlameFrames[] = {
    {2.0, 3.0, 20.0, kOrange, kMaroon},
    {1.0, 2.0, 19.0, kYellow, kOrange},
    {0.0, -1e300, 18.0, kWhite, kYellow},
};

void blast_sprite(GMLInstance* self, SpriteId sprite, double frame, double colour, double alpha)
{
    // Starts from the instance's own draw settings, so whatever is not replaced below still
    // follows the instance.
    SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.sprite = ToIndex(sprite);
    draw.frame = frame;
    draw.colour = colour;
    draw.alpha = alpha;
    qwv2::props::draw_sprite_with(draw);
}

void blast_explosion(GMLInstance* self)
{
    const double fade = get(self, VariableId::fadeAmount);
    qwv2::props::set_blend_mode(kBlastSubtract);
    const double phase = get(self, VariableId::pulsePhase);
    const double grey = merge_colour(kBlack, kGray, fade);
    const double white = merge_colour(kBlack, kWhite, fade);
    for (size_t k = 0; k < std::size(kCloudLayers); ++k) {
        const double layerPhase = phase * kCloudLayers[k].rate + kCloudLayers[k].offset;
        // lengthdir_x(0.5, p) is half the cosine of p, so the mix stays within 0 and 1: phase 0
        // gives the white end, 90 the middle and 180 the grey end. While fade is 0 both ends are
        // black and the pulse does not show.
        blast_sprite(self, SpriteId::sprBlastCloud, static_cast<double>(k),
                     merge_colour(grey, white, 0.5 + gml::lengthdir_x(0.5, layerPhase)), 1.0);
    }
    // Put back before the flames, which would otherwise be drawn with the clouds' blend mode.
    qwv2::props::set_blend_mode(kBlastNormal);
    set(self, VariableId::pulsePhase, phase + kBlastPulseStep);
    const double frame = get(self, VariableId::animFrame);
    if (frame < kBlastLastFrame) {
        for (const FlameFrame& flame : kFlameFrames)
            if (frame >= flame.from && frame <= flame.to)
                blast_sprite(self, SpriteId::sprBlastFlames, frame - flame.back,
                             merge_colour(flame.hot, flame.cool, fade), 1.0);
        set(self, VariableId::animFrame, frame + kBlastFrameStep);
    }
    // The shake is raised to the blast's own, never lowered here.
    const double shake = (kBlastLastFrame - get(self, VariableId::animFrame)) * 2.0;
    // Uses animFrame after its advance: 39.34 on the first blast draw, and about -0.26 once the
    // counter rests at 20.13, which no longer beats a shake of 0 or more.
    if (shake > global_number(GlobalSlot::screen_shake)) set_global(GlobalSlot::screen_shake, shake);
}

}  // namespace

void scene_car_blast_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::menuHover, 0.0);
    set(self, VariableId::fadeAmount, 0.0);
    set(self, VariableId::animFrame, 0.0);
    set(self, VariableId::pulsePhase, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void scene_car_blast_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const SpriteDraw own = qwv2::props::self_sprite_draw(self);
    // The instance's colour and alpha are passed explicitly because blast_sprite overwrites both.
    blast_sprite(self, SpriteId::sprExitVehicle, kBlastBodyFrame, own.colour, own.alpha);
    const double hover = get(self, VariableId::menuHover);
    if (hover > 0.0) {
        // At 0.02 a draw the fade takes about 50 draws to fill.
        if (hover == 1.0 && get(self, VariableId::fadeAmount) < 1.0)
            set(self, VariableId::fadeAmount, get(self, VariableId::fadeAmount) + kBlastFadeStep);
        blast_explosion(self);
    }
    qwv2::props::draw_shadow_of(self, 1.0);
    qwv2::props::draw_own_sprite(self);
}
