/*
 * The create handlers stop the animation and fix a look for each prop, by a random frame, a random
 * angle or an overlay instance. The draw handlers build a list of layers from the instance's
 * current state and pass it to draw_prop_layers, keeping the choice of frames apart from the
 * drawing.
 */
#include "Software/Code/world/static_props/ChosenFrameProps.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

// A fixed value, so the faint layers don't follow the instance's own image_alpha.
constexpr double kChosenFaintAlpha = 0.5;

// floor(random(n)): 0 for a sprite of no frames, never n.
double chosen_whole_random(double n) { return std::floor(gml::random_real(n)); }

}  // namespace

// The tilt is added to the angle the prop already has, shifting it by at most 10 degrees either
// way.
void tilted_frame_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, std::floor(qwv2::props::random_frame(self)));
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + gml::random_real(20) - 10);
}

void preset_frame_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // Frame 0 counts as not chosen, so any other frame set beforehand is kept. The random pick may
    // itself come out as 0.
    if (get(self, Builtin::image_index) == 0)
        set(self, Builtin::image_index, std::floor(qwv2::props::random_frame(self)));
}

// The index is left fractional and isn't limited to the sprite's own frame count.
void random_phase_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, gml::random_real(100));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360));
}

// The roll lies below 4 whatever the sprite holds, so 3.7 gives frame 3 and frame 4 can't come up.
void random_frame_angle_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, chosen_whole_random(4));
    set(self, Builtin::image_angle, gml::random_real(360));
}

void frame_below_4_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, chosen_whole_random(4));
    set(self, Builtin::image_speed, 0.0);
}

void overlaid_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    const double overlay = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPropOverlay);
    set(self, VariableId::overlay, overlay);
    // The overlay takes over the angle once, at creation; turning the prop later doesn't turn it.
    // The null test covers an overlay that can't be found after it was created.
    if (GMLInstance* placed = instance_of(overlay)) set(placed, Builtin::image_angle, get(self, Builtin::image_angle));
}

namespace qwv2::static_props {

props::PropLayers prop_overlay_layers(const GMLInstance* self)
{
    props::PropLayers layers;
    layers.Add(props::own_frame(self, 2, kChosenFaintAlpha));
    layers.Add(props::own_frame(self, 1, get(self, Builtin::image_alpha)));
    return layers;
}

// The shadow and the full layer share the given frame, while the faint layer stays on frame 1
// whichever frame is passed.
props::PropLayers ghost_frame_layers(const GMLInstance* self, double frame)
{
    props::PropLayers layers;
    layers.Add(props::own_frame(self, 1, kChosenFaintAlpha));
    layers.Add(props::shadow_frame(self, frame, 1));
    layers.Add(props::own_frame(self, frame, get(self, Builtin::image_alpha)));
    return layers;
}

}  // namespace qwv2::static_props

void prop_overlay_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::prop_overlay_layers(self));
}

void ghost_frame_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::ghost_frame_layers(self, get(self, Builtin::image_index)));
}

// Passes frame 0 in place of the instance's image_index, so its shadow and full layer don't change
// with the animation.
void ghost_frame_shadow_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::ghost_frame_layers(self, 0));
}
