/*
 * Fixes the resting look of two kinds of prop at creation and draws a third from a list of layers.
 * The creates stop the animation, so the frame they leave stays until other code changes it. The
 * layered draw keeps no state: it builds its list afresh from the current sprite and frame.
 */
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

// Full width of the tilt in degrees: 2 is added and a random 0 to 4 taken away, so a prop placed
// at 10 that draws 3 ends at 9.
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
        // The under sprite moves two frames for each one of the prop: frame 3 puts frame 6 beneath
        // it.
        under.frame = frame * 2;
        layers.Add(under);
    }
    layers.Add(props::shadow_frame(self, frame, 1));
    layers.Add(props::self_sprite_draw(self));
    return layers;
}

}  // namespace qwv2::static_props

void two_frame_tilt_create(GMLInstance* self, GMLInstance*)
{
    // Only frame 0 is drawn again, so a prop placed on another frame keeps it, while one placed on
    // 0 may still become 1.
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
