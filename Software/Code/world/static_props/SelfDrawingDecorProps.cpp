#include "Software/Code/world/static_props/SelfDrawingDecorProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kSignFlicker = 0.2;
constexpr double kSignPhaseStep = 1;
constexpr double kSignFrameOffset = 120;
constexpr double kTiltWidth = 4;

}  // namespace

namespace qwv2::static_props {

props::PropLayers shadowed_overlay_layers(const GMLInstance* self)
{
    const double sprite = get(self, Builtin::sprite_index);
    const double frame = get(self, Builtin::image_index);
    props::PropLayers layers;
    if (sprite == ToIndex(SpriteId::sprite_2351) || sprite == ToIndex(SpriteId::sprite_2922)) {
        props::SpriteDraw under = props::self_sprite_draw(self);
        under.sprite = ToIndex(SpriteId::sprite_76);
        under.frame = frame * 2;
        layers.Add(under);
    }
    layers.Add(props::shadow_frame(self, frame, 1));
    layers.Add(props::self_sprite_draw(self));
    return layers;
}

}  // namespace qwv2::static_props

void pulsing_glow_sign_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_blend_mode(1);
    const double phase = get(self, VariableId::glow_phase);
    for (int32_t f = 0; f < 3; ++f) {
        const double k = 0.6 + gml::lengthdir_x(0.4, phase + kSignFrameOffset * f);
        const double flicker = merge_colour(kLime, kGreen, gml::random_real(kSignFlicker));
        qwv2::props::SpriteDraw frame = qwv2::props::self_sprite_draw(self);
        frame.frame = f;
        frame.colour = merge_colour(kBlack, flicker, k);
        qwv2::props::draw_sprite_with(frame);
    }
    qwv2::props::set_blend_mode(0);
    set(self, VariableId::glow_phase, phase + kSignPhaseStep);
}

void two_frame_tilt_create(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) == 0) set(self, Builtin::image_index, qwv2::props::choose_of({0.0, 1.0}));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + 2 - gml::random_real(kTiltWidth));
}

void shadowed_overlay_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::shadowed_overlay_layers(self));
}

void still_scene_figure_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::scene_stage, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::overlay_frame, 0.0);
}
