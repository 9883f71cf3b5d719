/*
 * Animates and draws figures made of separate legs and body layers. The legs are a copy of the
 * figure's own draw settings with another sprite and frame, so both layers share position, angle
 * and scale. The walking figure moves and steps its frames in its step event, while the pop-in
 * figure changes its scale inside its draw event, so its shrinking runs at the pace of the draws.
 */
#include "Software/Code/world/scene_effects/WalkingFigures.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {
namespace walking_figures {

using namespace gml::script;
using gml::GMLInstance;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

constexpr double kWalkerLegs = ToIndex(SpriteId::sprite_2685);
constexpr double kPopInLegs = ToIndex(SpriteId::sprite_541);
constexpr double kStartAbove = -16;
// Angles run anticlockwise from the right, so 270 points down the screen.
constexpr double kFacingDown = 270;
constexpr double kArrivalY = 288;
constexpr double kHaltReach = 56;
constexpr double kBodyStep = 0.1, kLegsStep = 0.15;
constexpr double kPopInScale = 1.5;
constexpr double kShrink = 0.05;
constexpr double kWhite = 0xFFFFFF;

SpriteDraw legs_of(GMLInstance* self, double sprite)
{
    SpriteDraw legs = qwv2::props::self_sprite_draw(self);
    legs.sprite = sprite;
    legs.frame = get(self, VariableId::legs_frame);
    return legs;
}

// Works on its own copy, so the caller can still draw the unshifted layer afterwards.
SpriteDraw shadow_of(SpriteDraw draw)
{
    draw = qwv2::props::in_shadow(draw);
    draw.x += 1;
    draw.y += 1;
    return draw;
}

// With start and end both 0 the fog covers everything at full strength, which turns a sprite into
// a flat shape of the fog colour while its alpha still counts.
void fog(bool on)
{
    Value enable(on ? 1 : 0), colour(on ? kWhite : 0), start(0), end(0);
    gml::d3d_set_fog(enable.get(), colour.get(), start.get(), end.get());
}

// The layer again in plain white at the flash's alpha.
void flash(SpriteDraw draw, double alpha)
{
    draw.alpha = alpha;
    // Fog is global drawing state: left on, it would whiten whatever is drawn next.
    fog(true);
    qwv2::props::draw_sprite_with(draw);
    fog(false);
}

}  // namespace walking_figures
}  // namespace

void walking_figure_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace walking_figures;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::legs_frame, 0);
    set(self, Builtin::image_angle, kFacingDown);
    set(self, Builtin::y, kStartAbove);
}

void walking_figure_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace walking_figures;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // From y -16 at one pixel a step, an unhindered walk takes 304 steps. Frame 0 is set for both
    // layers, so the figure does not freeze in mid-stride.
    if (y >= kArrivalY) {
        set(self, Builtin::image_index, 0);
        set(self, VariableId::legs_frame, 0);
        set(self, Builtin::solid, 1);
        return;
    }
    // Without a player nothing holds it up.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The distance is measured in a straight line and 56 itself still halts the figure.
    const bool near =
        player != nullptr && gml::point_distance(x, y, get(player, Builtin::x), get(player, Builtin::y)) <= kHaltReach;
    // The frames are left as they are, so the figure stops in its present pose and goes on from it
    // when the player moves away.
    if (near) {
        set(self, Builtin::solid, 1);
        return;
    }
    set(self, Builtin::solid, 0);
    set(self, Builtin::y, y + 1);
    set(self, Builtin::image_index, get(self, Builtin::image_index) + kBodyStep);
    set(self, VariableId::legs_frame, get(self, VariableId::legs_frame) + kLegsStep);
}

void walking_figure_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace walking_figures;
    const SpriteDraw legs = legs_of(self, kWalkerLegs);
    const SpriteDraw body = qwv2::props::self_sprite_draw(self);
    // The body's shadow is drawn after the legs and so falls on them; the pop-in figure draws both
    // shadows first instead.
    qwv2::props::draw_sprite_with(shadow_of(legs));
    qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_sprite_with(shadow_of(body));
    qwv2::props::draw_sprite_with(body);
}

void pop_in_figure_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace walking_figures;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::legs_frame, 0);
    set(self, Builtin::image_xscale, kPopInScale);
    set(self, Builtin::image_yscale, kPopInScale);
}

void pop_in_figure_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace walking_figures;
    // Only the horizontal scale is shrunk; the vertical one is copied from it on each draw.
    const double scale = get(self, Builtin::image_xscale);
    set(self, Builtin::image_yscale, scale);
    const SpriteDraw legs = legs_of(self, kPopInLegs);
    const SpriteDraw body = qwv2::props::self_sprite_draw(self);
    qwv2::props::draw_sprite_with(shadow_of(legs));
    qwv2::props::draw_sprite_with(shadow_of(body));
    qwv2::props::draw_sprite_with(legs);
    const bool flashing = scale > 1;
    // A scale of 1.5 gives a flash alpha of 1, and 1.25 gives 0.5. The legs' flash comes before
    // the body so that the body covers it.
    if (flashing) flash(legs, (scale - 1) * 2);
    qwv2::props::draw_sprite_with(body);
    // Ten draws take the scale from 1.5 to about 1. The other branch then sets exactly 1, which
    // clears what repeated subtraction leaves over.
    if (flashing) {
        flash(body, (scale - 1) * 2);
        set(self, Builtin::image_xscale, scale - kShrink);
    } else {
        set(self, Builtin::image_xscale, 1);
    }
}
