/*
 * Sets the starting look of decor props and builds the layers two of them draw. The creates write
 * only speed, angle and frame, and what a create leaves out keeps its placed value. The layer
 * functions read the instance and return a list without drawing, and the draw handlers pass that
 * list on.
 */
#include "Software/Code/world/level_props/PropSetUpVariants.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;

namespace {

constexpr double kSetUpOverlayAlpha = 0.5;
constexpr double kSetUpMiddleLayerAlpha = 0.45;

// Adds to the angle the prop was placed with, so a prop placed at 90 and turned by -2 ends at 88.
// The spun props overwrite the angle instead.
void set_up_add_to_angle(GMLInstance* self, double turn)
{
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + turn);
}

}  // namespace

// The floor gives a whole first frame: a draw of 3.7 starts on frame 3.
void half_speed_anim_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.5);
    set(self, Builtin::image_index, std::floor(gml::random_real(5)));
}

void slight_tilt_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // Shifts the draw to lie around zero: 0.5 becomes -1.5 and 3 becomes 1, so the tilt is at most
    // 2 degrees either way.
    set_up_add_to_angle(self, gml::random_real(4) - 2);
}

void rounded_frame_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // round takes x.5 upward: frames 0 and 4 come half as often as 1 to 3.
    set(self, Builtin::image_index, std::floor(gml::random_real(4) + 0.5));
}

void four_frame_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, qwv2::props::choose_of({0.0, 1.0, 2.0, 3.0}));
}

// At most 10 degrees either way: a draw of 4 adds 6, one of 16 takes off 6. The speed is not
// touched, so the animation goes on.
void skewed_prop_create(GMLInstance* self, GMLInstance*) { set_up_add_to_angle(self, 10 - gml::random_real(20)); }

// The frame may lie far past the last one, such as 412.6, and relies on GameMaker's wrapping of
// frame numbers. The angle is drawn before the frame; swapping them would change the result for a
// given random seed.
void spun_any_frame_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_index, gml::random_real(1000));
}

void slow_anim_spun_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.1);
    set(self, Builtin::image_angle, gml::random_real(360));
}

namespace qwv2::level_objects {

props::PropLayers overlay_prop_layers(const GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    props::PropLayers layers;
    layers.Add(props::shadow_frame(self, frame, 1));
    layers.Add(props::self_sprite_draw(self));
    // Built as the prop's own frame first, so the overlay starts from the prop's own values and
    // only the sprite is replaced. Its alpha is 0.5 whatever the prop's is.
    props::SpriteDraw overlay = props::own_frame(self, frame, kSetUpOverlayAlpha);
    overlay.sprite = ToIndex(qwv2::catalogue::SpriteId::sprite_1532);
    layers.Add(overlay);
    return layers;
}

// The frames are fixed at 0, 1 and 2 and image_index is not read. Frames 0 and 2 follow the prop's
// alpha while the middle one stays at 0.45, so at alpha 1 only the middle layer is see-through.
props::PropLayers layered_frame_prop_layers(const GMLInstance* self)
{
    const double alpha = get(self, Builtin::image_alpha);
    props::PropLayers layers;
    layers.Add(props::shadow_frame(self, 0, 1));
    layers.Add(props::own_frame(self, 0, alpha));
    layers.Add(props::own_frame(self, 1, kSetUpMiddleLayerAlpha));
    layers.Add(props::own_frame(self, 2, alpha));
    return layers;
}

}  // namespace qwv2::level_objects

void overlay_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::level_objects::overlay_prop_layers(self));
}

void layered_frame_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::level_objects::layered_frame_prop_layers(self));
}
