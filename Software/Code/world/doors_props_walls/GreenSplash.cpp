/*
 * Holds two separate effects: a short-lived splash and a drawing pass over other instances. The
 * splash is checked once at creation, and a misplaced one is only hidden there; the step handler
 * then removes it, as it does one whose frames have run out. The silhouette pass turns fog on,
 * draws each objBarrierSlice through silhouette_draw_one and turns fog off again. It keeps
 * top_speed and glow on those instances, not on the one that runs the pass.
 */
#include "Software/Code/world/doors_props_walls/GreenSplash.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kSplashLime = 65280;
constexpr double kSplashGreen = 32768;
constexpr double kSilhouetteWhite = 16777215;
constexpr double kSilhouetteSilver = 12632256;

void silhouette_fog(double enable, double colour)
{
    gml::d3d_set_fog(Value(enable), Value(colour), Value(0), Value(0));
}

void silhouette_draw_one(GMLInstance* p)
{
    const double speed = get(p, Builtin::speed);
    // top_speed is a running maximum raised here, before the ratio is taken, so speed / top_speed
    // cannot pass 1.
    if (speed > get(p, VariableId::top_speed)) set(p, VariableId::top_speed, speed);
    const double top = get(p, VariableId::top_speed);
    // A figure that has never moved has no ratio (0 x 1/0): it is drawn
    // untinted (glow 0, white).
    const double ratio = top > 0 ? speed * (1 / top) : 0.0;
    set(p, VariableId::glow, top > 0 ? ratio + 0.5 : 0.0);
    // The added 0.5 can carry glow up to 1.5. At speed 3 with a top speed of 6 glow is exactly 1,
    // full silver, and anything faster is held there; at rest after moving it is 0.5.
    if (get(p, VariableId::glow) > 1) set(p, VariableId::glow, 1);
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(p);
    // The instance's own colour is kept here, because the first copy replaces it and the second
    // copy needs it back.
    const double blend = draw.colour;
    draw.colour = merge_colour(kSilhouetteWhite, kSilhouetteSilver, get(p, VariableId::glow));
    draw.alpha = 1;
    qwv2::props::draw_sprite_with(draw);
    // At rest the ratio is 0, so a second copy would be invisible.
    if (speed <= 0) return;
    gml::draw_set_alpha(Value(ratio));
    draw.colour = blend;
    draw.alpha = ratio;
    qwv2::props::draw_sprite_with(draw);
    // The draw alpha is shared by all drawing, so it goes back to 1 before the next instance is
    // drawn.
    gml::draw_set_alpha(Value(1));
}

}  // namespace

void green_splash_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_angle, gml::random_real(360));
    // Hiding the splash marks it for removal: the step handler destroys any splash whose visible
    // is 0.
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objFootstepArea))
        set(self, Builtin::visible, 0);
}

void green_splash_step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // From frame 0 the splash takes 20 steps to reach frame 5, and the step after that destroys
    // it.
    if (frame < 5) set(self, Builtin::image_index, frame + 0.25);
    else gml::instance_destroy(self);
    // The random amount stays below 0.25, so the green channel wavers between 255 and about 223
    // and never gets near the full darker green.
    qwv2::props::set_image_blend(self, merge_colour(kSplashLime, kSplashGreen, gml::random_real(0.25)));
    if (get(self, Builtin::visible) == 0) gml::instance_destroy(self);
}

void green_splash_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    // The fade follows the frame: from an alpha of 1, frame 2 leaves 0.66 and frame 5 leaves 0.15.
    draw.alpha -= draw.frame * 0.17;
    qwv2::props::draw_sprite_with(draw);
    // Only the sprite changes, so the second one shares the first one's position, frame and faded
    // alpha.
    draw.sprite = ToIndex(SpriteId::sprite_2167);
    qwv2::props::draw_sprite_with(draw);
}

void silhouette_layer_draw(GMLInstance*, GMLInstance*)
{
    silhouette_fog(1, kSilhouetteWhite);
    with_object(ObjectId::objBarrierSlice, silhouette_draw_one);
    // Fog stays on until it is switched off, so without this call everything drawn later would be
    // fogged as well.
    silhouette_fog(0, 0);
}
