/*
 * A call to draw_character both paints and updates state: it writes legs_sprite, may write
 * face_direction, and ends by running the countdowns on the instance. A second call in the same
 * frame would therefore run the attack cooldown and the glow down twice as fast. The order of the
 * steps decides the picture, since later layers cover earlier ones. The helpers keep nothing
 * between calls; what persists lives in the instance's variables.
 */
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::VariableId;

constexpr double kBodyGlowRadius = 48.0;
constexpr double kBodyGlowJitter = 6.0;
constexpr double kBodyGlowBrightness = 30.0;
constexpr double kBodyGlowDecay = 3.0;
constexpr double kBodyShadowAlpha = 0.5;

// Holds just the values in which legs and body differ; position and x scale are read from the
// instance in draw_layer and so are the same for both.
struct BodyLayer {
    double sprite, frame, yscale, angle;
};

// The offset is added to x and y alike, so 1.0 shifts the layer diagonally and 0.0 leaves it on
// the character.
void draw_layer(GMLInstance* self, const BodyLayer& layer, double offset, const gml::GMLValue* colour,
                const gml::GMLValue* alpha)
{
    Value sprite(layer.sprite), frame(layer.frame), yscale(layer.yscale), angle(layer.angle);
    Value x(get(self, Builtin::x) + offset), y(get(self, Builtin::y) + offset);
    Value xscale(get(self, Builtin::image_xscale));
    gml::draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
}

// The flags must equal 1 exactly. AimRule::Never matches neither test and so gives false.
bool aims(GMLInstance* self, AimRule rule)
{
    if (rule == AimRule::WhileCanAim) return get(self, VariableId::can_aim) == 1.0;
    return rule == AimRule::WhileControlled && get(self, VariableId::has_control) == 1.0;
}

// With image_yscale 2 and body_flip -1, FlipOnly gives -1, ImageOnly gives 2 and ImageTimesFlip
// gives -2.
double body_y_scale(GMLInstance* self, BodyYScale rule)
{
    const double flip = get(self, VariableId::body_flip);
    if (rule == BodyYScale::FlipOnly) return flip;
    if (rule == BodyYScale::ImageOnly) return get(self, Builtin::image_yscale);
    return get(self, Builtin::image_yscale) * flip;
}

}  // namespace

void draw_body_glow(GMLInstance* self)
{
    // A glow_size of 10 gives a radius from 58 to 64 and a brightness of 50. The random part is
    // drawn anew on each call, so the edge flickers.
    const double glow = get(self, VariableId::glow_size);
    Value additive(1.0), normal(0.0), zero(0.0), filled(0.0);
    gml::draw_set_blend_mode(additive);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y));
    Value radius(gml::random_real(kBodyGlowJitter) + kBodyGlowRadius + glow);
    Value brightness(glow * 2.0 + kBodyGlowBrightness), centre;
    gml::make_colour_hsv(centre.out(), zero, zero, brightness);
    // The rim colour is black, which adds nothing in additive mode, so the circle fades out
    // without a hard edge.
    gml::draw_circle_colour(x, y, radius, centre, zero, filled);
    // The blend mode outlasts this function; left additive, the sprite layers drawn next would
    // brighten the scene instead of covering it.
    gml::draw_set_blend_mode(normal);
}

void count_down_body_draw(GMLInstance* self)
{
    if (get(self, VariableId::attack_cooldown) > 0.0)
        set(self, VariableId::attack_cooldown, get(self, VariableId::attack_cooldown) - 1.0);
    // The test is against the step itself, so the glow stops short of going negative: 10 goes to
    // 7, 4 and then 1, and stays at 1.
    if (get(self, VariableId::glow_size) > kBodyGlowDecay)
        set(self, VariableId::glow_size, get(self, VariableId::glow_size) - kBodyGlowDecay);
}

void draw_glow_legs_and_body(GMLInstance* self, double legsSprite, BodyYScale bodyYScale)
{
    draw_character(self, {.legsSprite = legsSprite, .bodyYScale = bodyYScale});
}

void draw_character(GMLInstance* self, const CharacterDraw& draw)
{
    const double legsSprite = draw.legsSprite;
    draw_body_glow(self);
    set(self, VariableId::legs_sprite, legsSprite);
    if (aims(self, draw.aim)) {
        // Must run before the body layer is built below, which reads the face_direction set here.
        const AimOrigin from = draw.aimFrom.value_or(AimOrigin{get(self, Builtin::x), get(self, Builtin::y)});
        const double facing = gml::point_direction(from.x, from.y, global_number(GlobalSlot::mouse_x_room),
                                                   global_number(GlobalSlot::mouse_y_room));
        set(self, VariableId::face_direction, facing);
    }
    const double bodyY = body_y_scale(self, draw.bodyYScale);
    const bool legsShown = get(self, Builtin::sprite_index) != draw.legsHiddenIn;
    const BodyLayer legs{legsSprite, get(self, VariableId::legs_frame), get(self, Builtin::image_yscale),
                         get(self, VariableId::move_direction)};
    const BodyLayer body{get(self, Builtin::sprite_index), get(self, Builtin::image_index), bodyY,
                         get(self, VariableId::face_direction)};
    Value black(0.0), half(kBodyShadowAlpha);
    if (legsShown) draw_layer(self, legs, 1.0, black, half);
    draw_layer(self, body, 1.0, black, half);
    // Only the two upper layers take the instance's own tint and alpha; the shadows stay black at
    // half alpha whatever these hold.
    const gml::GMLValue* blend = self->Slot(gml::kVarImageBlend);
    const gml::GMLValue* alpha = self->Slot(gml::kVarImageAlpha);
    if (legsShown) draw_layer(self, legs, 0.0, blend, alpha);
    draw_layer(self, body, 0.0, blend, alpha);
    // Comes last, so the glow drawn in this call used the value from before the countdown.
    count_down_body_draw(self);
}

}  // namespace qwv2::player
