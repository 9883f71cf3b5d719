// The paint list's entries that do more than draw an instance as itself:
// the tinted player's legs, aim and colour-cycling overlay, the charging
// hazard's shaking white and hued glows, the rosette's petals round its
// wobbling body and its twin without petals. Fog is switched off and the
// draw alpha put back to 1 after each glow.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/screen_effects/TrailPaintList.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::trails::PaintOrigin;

// Stands for no overlay; the sprite_exists test in paint_tinted_player() turns it away.
constexpr double kNoSprite = -1234;

double glow_blend(const gml::GMLInstance* self) { return qwv2::props::slot_number(self, gml::kVarImageBlend); }

void glow_sprite(double sprite, double frame, double x, double y, double xs, double ys, double angle, double colour,
                 double alpha)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(xs), Value(ys), Value(angle),
                         Value(colour), Value(alpha));
}

double hsv(double h, double s, double v)
{
    Value colour;
    gml::make_colour_hsv(colour.out(), Value(h), Value(s), Value(v));
    return colour.Number();
}

double sprite_query(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), double sprite)
{
    Value answer;
    query(answer.out(), Value(sprite));
    return answer.Number();
}

// With start and end at 0 the fog replaces the sprite's colour entirely and leaves its alpha, so
// the glows come out as flat silhouettes. It stays on for every later draw until switched off, so
// each use needs its matching call with false.
void fog(bool on, double colour) { gml::d3d_set_fog(Value(on ? 1 : 0), Value(on ? colour : 0), Value(0), Value(0)); }

// The index is cut down to a whole number. Callers check it against petal_length() first, because
// reading past the end can grow the array.
double element(gml::GMLInstance* self, VariableId array, double i)
{
    return gml::value_number(gml::value_element(slot(self, array), static_cast<uint32_t>(i)));
}

// The petal arrays' length: a petal past it is not read (a count larger
// than the arrays would otherwise grow them with undefined entries).
uint32_t entries_of(const gml::GMLValue* value)
{
    if (value->tag == gml::ValueTag::Array) return value->payload.node->payload.array->Size();
    return value->tag == gml::ValueTag::Undefined ? 0 : 1;  // a plain value is element 0
}

// The shortest of the six arrays sets the limit, since each petal reads all of them: five arrays
// of 12 and one of 8 allow 8 petals.
uint32_t petal_length(gml::GMLInstance* self)
{
    uint32_t length = UINT32_MAX;
    for (VariableId array : {VariableId::petal_phase, VariableId::petal_angle, VariableId::petal_swing,
                             VariableId::petal_frame, VariableId::petal_yscale, VariableId::petal_colour})
        length = std::min(length, entries_of(slot(self, array)));
    return length;
}

// Draws the body with colour, size and angle swinging at different rates from the one
// wobble_phase, so the motions drift against each other. At phase 0 the colour is three quarters
// of the way to light blue, both scales are 0.025 larger and the angle is 2 degrees on. secondTone
// makes up a fifth of the base colour and is what sets the two callers apart. The phase moves on
// by 0.78 per call, a full turn in about 462 calls.
void paint_wobbling_body(gml::GMLInstance* self, const PaintOrigin& o, double secondTone)
{
    const double wobble = get(self, VariableId::wobble_phase);
    const double colour = merge_colour(merge_colour(kTeal, secondTone, 0.2), merge_colour(kBlue, kWhite, 0.5),
                                       0.5 + gml::lengthdir_x(0.25, wobble * 4));
    const double grow = gml::lengthdir_x(0.025, wobble * 0.71);
    glow_sprite(get(self, Builtin::sprite_index), get(self, Builtin::image_index), get(self, Builtin::x) - o.x,
                get(self, Builtin::y) - o.y, get(self, Builtin::image_xscale) + grow,
                get(self, Builtin::image_yscale) + grow, get(self, Builtin::image_angle) + gml::lengthdir_x(2, wobble),
                colour, get(self, Builtin::image_alpha));
    set(self, VariableId::wobble_phase, wobble + 0.78);
}

}  // namespace

namespace qwv2::trails {

// Draws legs, then body, then for two body sprites a coloured overlay. It also changes the player:
// aim, timers and overlay hues are updated here, so the number of paints per step sets their
// speed.
void paint_tinted_player(gml::GMLInstance* p, const PaintOrigin& o)
{
    set(p, VariableId::legs_sprite, ToIndex(SpriteId::sprite_2060));
    // In other modes aim_direction keeps its last value, and the body goes on facing that way.
    if (get(p, VariableId::aim_mode) == 1)
        set(p, VariableId::aim_direction,
            gml::point_direction(get(p, Builtin::x), get(p, Builtin::y), global_number(GlobalSlot::aim_x),
                                 global_number(GlobalSlot::aim_y)));
    const double x = get(p, Builtin::x);
    const double y = get(p, Builtin::y);
    const double aim = get(p, VariableId::aim_direction);
    // The legs turn by their own legs_angle and the body by the aim, with body_yscale in place of
    // image_yscale.
    glow_sprite(get(p, VariableId::legs_sprite), get(p, VariableId::legs_frame), x - o.x, y - o.y,
                get(p, Builtin::image_xscale), get(p, Builtin::image_yscale), get(p, VariableId::legs_angle),
                glow_blend(p), get(p, Builtin::image_alpha));
    glow_sprite(get(p, Builtin::sprite_index), get(p, Builtin::image_index), x - o.x, y - o.y,
                get(p, Builtin::image_xscale), get(p, VariableId::body_yscale), aim, glow_blend(p),
                get(p, Builtin::image_alpha));
    if (get(p, VariableId::attack_cooldown) > 0)
        set(p, VariableId::attack_cooldown, get(p, VariableId::attack_cooldown) - 1);
    // Takes off 3 more per paint but stops at 3 or below, so it never reaches 0 here: 10 goes to
    // 7, 4 and then 1.
    if (get(p, VariableId::action_timer) > 3) set(p, VariableId::action_timer, get(p, VariableId::action_timer) - 3);
    set(p, VariableId::overlay_sprite, kNoSprite);
    const double body = get(p, Builtin::sprite_index);
    if (body == ToIndex(SpriteId::sprite_2046)) set(p, VariableId::overlay_sprite, ToIndex(SpriteId::sprite_2047));
    if (body == ToIndex(SpriteId::sprite_2056)) set(p, VariableId::overlay_sprite, ToIndex(SpriteId::sprite_2057));
    const double overlay = get(p, VariableId::overlay_sprite);
    // Leaving here also skips the hue counters below, so they stand still while the body has no
    // overlay.
    if (sprite_query(gml::sprite_exists, overlay) <= 0) return;
    const double phase = get(p, VariableId::overlay_phase);
    // Twice the cosine less 1, cut off at 0. It is 1 at phase 0, reaches 0 at phase 240, where the
    // cosine's angle is 60 degrees, and stays dark for two thirds of the cycle.
    double strength = gml::lengthdir_x(2, phase * 0.25) - 1;
    if (strength < 0) strength = 0;
    set(p, VariableId::overlay_strength, strength);
    const double grey = merge_colour(kDkGray, kBlack, 0.5);
    // Strength 0 leaves the plain dark grey and 1 gives the full hue. The saturation is random
    // below a ceiling that itself swings between 0 and 254, which makes the colour flicker between
    // pale and strong.
    const double a = merge_colour(
        grey, hsv(get(p, VariableId::overlay_hue_a), gml::random_real(127 + gml::lengthdir_x(127, phase * 3.25)), 255),
        strength);
    const double b = merge_colour(
        grey, hsv(get(p, VariableId::overlay_hue_b), gml::random_real(127 + gml::lengthdir_x(127, phase * 4)), 255),
        strength);
    set(p, VariableId::overlay_colour_a, a);
    set(p, VariableId::overlay_colour_b, b);
    // The limits keep each sum under 255: 250 + 4 and 247 + 7 are both 254. Counting from 0, hue A
    // repeats after 64 paints and hue B after 37, so the pair of colours takes long to recur.
    const double hueA = get(p, VariableId::overlay_hue_a);
    const double hueB = get(p, VariableId::overlay_hue_b);
    set(p, VariableId::overlay_hue_a, hueA < 251 ? hueA + 4 : 0);
    set(p, VariableId::overlay_hue_b, hueB < 248 ? hueB + 7 : 0);
    // draw_sprite_general() places the sprite's top left corner and ignores its origin, so the
    // vector from origin to corner is turned by the aim and added by hand. With an origin of 16, 8
    // and an aim of 90 degrees, -16, -8 becomes -8, 16. Without this the overlay would swing away
    // from the body as the player turns.
    const double dx = -sprite_query(gml::sprite_get_xoffset, overlay);
    const double dy = -sprite_query(gml::sprite_get_yoffset, overlay);
    const double turnedX =
        gml::lengthdir_x(gml::point_distance(0, 0, dx, dy), gml::point_direction(0, 0, dx, dy) + aim);
    const double turnedY =
        gml::lengthdir_y(gml::point_distance(0, 0, dx, dy), gml::point_direction(0, 0, dx, dy) + aim);
    // The corner colours run clockwise from the top left, so A lies along the sprite's left edge
    // and B along its right, with a blend between them that turns with the aim.
    gml::draw_sprite_general(Value(overlay), Value(get(p, Builtin::image_index)), Value(0), Value(0),
                             Value(sprite_query(gml::sprite_get_width, overlay)),
                             Value(sprite_query(gml::sprite_get_height, overlay)), Value(x + turnedX - o.x),
                             Value(y + turnedY - o.y), Value(get(p, Builtin::image_xscale)),
                             Value(get(p, VariableId::body_yscale)), Value(aim), Value(a), Value(b), Value(b), Value(a),
                             Value(get(p, Builtin::image_alpha)));
}

// The layers go from back to front: a shaking white glow, the shadow, the body, its overlay, then
// a hued glow on top. An inactive hazard gets only the middle three.
void paint_charging_hazard(gml::GMLInstance* h, const PaintOrigin& o)
{
    const bool activated = get(h, VariableId::activated) == 1;
    const double glow = get(h, VariableId::glow_strength);
    const double sprite = get(h, Builtin::sprite_index);
    const double frame = get(h, Builtin::image_index);
    const double x = get(h, Builtin::x) - o.x;
    const double y = get(h, Builtin::y) - o.y;
    const double xs = get(h, Builtin::image_xscale);
    const double ys = get(h, Builtin::image_yscale);
    const double angle = get(h, Builtin::image_angle);
    const double alpha = get(h, Builtin::image_alpha);
    const double overlay = ToIndex(SpriteId::sprite_2037);
    const double overlayFrame = get(h, VariableId::overlay_frame);
    // The glow strength is both the reach of the shake in pixels and the source of the extra
    // scale: at 5 the silhouettes move by up to 5 pixels each way and their scales grow by 1.
    // Sprite and overlay share one jitter so that they stay together.
    if (activated) {
        set(h, VariableId::jitter_x, gml::random_real(glow * 2) - glow);
        set(h, VariableId::jitter_y, gml::random_real(glow * 2) - glow);
        const double jx = x + get(h, VariableId::jitter_x);
        const double jy = y + get(h, VariableId::jitter_y);
        fog(true, kWhite);
        glow_sprite(sprite, frame, jx, jy, xs + glow * 0.2, ys + glow * 0.2, angle, glow_blend(h), alpha);
        glow_sprite(overlay, overlayFrame, jx, jy, xs + glow * 0.2, ys + glow * 0.2, angle, glow_blend(h), alpha);
        fog(false, 0);
    }
    // The shadow falls twice as far down as across, at half the hazard's alpha.
    const double drop = get(h, VariableId::shadow_offset);
    glow_sprite(sprite, frame, x + drop * 0.5, y + drop, xs, ys, angle, kBlack, alpha * 0.5);
    paint_as_itself(h, o);
    glow_sprite(overlay, overlayFrame, x, y, xs, ys, angle, glow_blend(h), alpha);
    if (!activated) return;
    // Kept at 0 up to a glow of 8; a glow of 10 gives 1. Nothing drawn in this function uses it.
    const double excess = (glow - 8) * 0.5;
    set(h, VariableId::glow_excess, excess < 0 ? 0 : excess);
    // The colour pales as the glow builds: at 0 the saturation may reach 255, at 5 half of that,
    // and at 10 it is 0, which is white whatever the hue.
    const double saturation = gml::random_real(255) * (10 - glow) * 0.1;
    fog(true, hsv(gml::random_real(255), saturation, 255));
    // This glow ignores the hazard's own alpha and is drawn solid. The overlay's copy is also
    // turned by twice the glow, so it twists away from the overlay beneath.
    glow_sprite(sprite, frame, x, y, xs + glow * 0.1, ys + glow * 0.1, angle, glow_blend(h), 1);
    glow_sprite(overlay, overlayFrame, x, y, xs + glow * 0.1, ys + glow * 0.1, angle + glow * 2, glow_blend(h), 1);
    fog(false, 0);
    gml::draw_set_alpha(Value(1));
}

// Draws the petals first and the body over their inner ends. Only trigger_mode 1 shows anything,
// unlike the twin, which appears for any value above 0.
void paint_rosette(gml::GMLInstance* r, const PaintOrigin& o)
{
    if (get(r, VariableId::trigger_mode) != 1) return;
    set(r, VariableId::petal_index, 0);
    const uint32_t length = petal_length(r);
    for (double k = 0; k < get(r, VariableId::petal_count); ++k) {
        const double i = get(r, VariableId::petal_index);
        // Ends the loop when petal_count is larger than the shortest petal array.
        if (i >= length) break;
        const double phase = element(r, VariableId::petal_phase, i);
        const double angle = element(r, VariableId::petal_angle, i);
        // The share of light blue swings between 0 and a half, at four times the petal's phase.
        const double colour = merge_colour(element(r, VariableId::petal_colour, i), merge_colour(kBlue, kWhite, 0.5),
                                           0.25 + gml::lengthdir_x(0.25, phase * 4));
        // Each petal sits 10 pixels from the centre along its angle and rocks about that angle by
        // up to its own petal_swing, while its length breathes by 5 percent.
        glow_sprite(ToIndex(SpriteId::sprite_2053), element(r, VariableId::petal_frame, i),
                    get(r, Builtin::x) - o.x + gml::lengthdir_x(10, angle),
                    get(r, Builtin::y) - o.y + gml::lengthdir_y(10, angle), 1 + gml::lengthdir_x(0.05, phase * 0.87),
                    element(r, VariableId::petal_yscale, i),
                    angle + gml::lengthdir_x(element(r, VariableId::petal_swing, i), phase), colour, 1);
        // Written straight back into the array. The step lies between 0.25 and 0.75 and is the
        // same for every petal in a call, because wobble_phase moves on only in
        // paint_wobbling_body() after the loop.
        gml::value_set_real(gml::value_element(slot(r, VariableId::petal_phase), static_cast<uint32_t>(i)),
                            phase + 0.5 + gml::lengthdir_x(0.25, get(r, VariableId::wobble_phase)));
        set(r, VariableId::petal_index, i + 1);
    }
    paint_wobbling_body(r, o, kPurple);
}

void paint_shimmer_twin(gml::GMLInstance* s, const PaintOrigin& o)
{
    if (get(s, VariableId::trigger_mode) > 0) paint_wobbling_body(s, o, kAqua);
}

}  // namespace qwv2::trails
