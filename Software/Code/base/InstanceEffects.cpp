/*
 * Reads and writes an instance's built-in variables, and issues sprite, shape and blend draws, by
 * wrapping plain doubles in script values and calling the runtime's builtins. Variable writes take
 * one of two routes: through a variable reference and its setter, or into the slot followed by a
 * sync call with the same value. Sprite draws with scale, tint or shadow are first gathered in a
 * SpriteDraw and then meet in draw_sprite_with, which notes the draw in DrawRecording while a
 * recording is active and then draws it. A recording therefore receives these draws in the order
 * they are issued, blend mode changes among them.
 */
#include "Software/Code/base/InstanceEffects.h"

#include "Software/Code/base/DrawRecording.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"

#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableHooks.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace qwv2::props {

namespace {

using gml::script::Value;

using RefFunction = gml::VariableRef* (*)(gml::VariableRef*, gml::GMLInstance*);
using SetFunction = gml::VariableRef* (*)(gml::VariableRef*, const gml::GMLValue*);

// The ref function fills target with a reference to the variable on self, and the pointer it
// returns goes straight to the setter. Both target and value are locals, so they stay alive until
// the setter has returned. A null instance leaves before ref is called.
void write(gml::GMLInstance* self, RefFunction ref, SetFunction setter, double number)
{
    if (self == nullptr) return;
    gml::VariableRef target;
    Value value(number);
    setter(ref(&target, self), value.get());
}

// The builtin answers through an out parameter, so result must be filled by the call before Number
// reads it back as a double.
double sprite_query(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), double sprite)
{
    Value index(sprite), result;
    query(result.out(), index.get());
    return result.Number();
}

// Used by draw_shadow_of. in_shadow writes its own 0.5, so a change of shadow strength has to be
// made in both places.
constexpr double kShadowAlpha = 0.5;

}  // namespace

// There is no null test here, unlike in the setters, so self must point to an instance.
double slot_number(const gml::GMLInstance* self, int32_t builtin) { return gml::value_number(self->Slot(builtin)); }

void set_friction(gml::GMLInstance* self, double friction)
{
    write(self, gml::ref_friction, gml::set_friction_via_ref, friction);
}
void set_hspeed(gml::GMLInstance* self, double hspeed)
{
    write(self, gml::ref_hspeed, gml::set_hspeed_via_ref, hspeed);
}
void set_vspeed(gml::GMLInstance* self, double vspeed)
{
    write(self, gml::ref_vspeed, gml::set_vspeed_via_ref, vspeed);
}
void set_image_blend(gml::GMLInstance* self, double colour)
{
    // The blend colour and image_alpha go through the general set_via_ref, while friction, the
    // speeds and depth each have a setter of their own.
    write(self, gml::ref_image_blend, gml::set_via_ref, colour);
}
void set_depth(gml::GMLInstance* self, double depth) { write(self, gml::ref_depth, gml::set_depth_via_ref, depth); }
// gravity and gravity_direction: the slot and the motion record.
void set_gravity(gml::GMLInstance* self, double gravity)
{
    if (self == nullptr) return;
    gml::script::Value value(gravity);
    // The slot is what slot_number reads back; the sync call after it passes the same value on.
    // Keep the two together, or the slot and the motion record would disagree.
    gml::value_set(self->Slot(gml::kVarGravity), value.get());
    gml::sync_gravity(self, value.get());
}
void set_gravity_direction(gml::GMLInstance* self, double direction)
{
    if (self == nullptr) return;
    gml::script::Value value(direction);
    gml::value_set(self->Slot(gml::kVarGravityDirection), value.get());
    gml::sync_gravity_direction(self, value.get());
}
void set_persistent(gml::GMLInstance* self, double persistent)
{
    if (self == nullptr) return;
    gml::script::Value value(persistent);
    // Same pairing as for gravity: store in the slot, then hand the same value to the sync call.
    gml::value_set(self->Slot(gml::kVarPersistent), value.get());
    gml::sync_persistent(self, value.get());
}
void set_image_alpha(gml::GMLInstance* self, double alpha)
{
    write(self, gml::ref_image_alpha, gml::set_via_ref, alpha);
}

void set_alarm(gml::GMLInstance* self, int32_t n, double steps)
{
    // An instance without alarm storage is skipped too; none is created for it here.
    if (self == nullptr || self->alarms == nullptr) return;
    // The cast drops the fraction, so 2.9 becomes 2 and -0.5 becomes 0. The value must fit an
    // int32_t, since converting a larger double is undefined.
    gml::instance_alarm_set_steps(self->alarms, n, static_cast<int32_t>(steps));
}

void set_blend_mode(double mode)
{
    // The mode is noted among the draws because it governs those that come after it.
    if (DrawRecording::Active()) DrawRecording::Record({.kind = DrawKind::BlendMode, .blendMode = mode});
    const Value value(mode);
    gml::draw_set_blend_mode(value.get());
}

double choose_of(std::initializer_list<double> values)
{
    // An empty list returns before random_real is called, so it draws no random number.
    if (values.size() == 0) return 0;
    // With three values and a random result of 2.7, k is 2 and the third value is returned.
    const auto k = static_cast<size_t>(gml::random_real(static_cast<double>(values.size())));
    // If the random result ever equalled the count, k would point one past the end; it falls back
    // to the last value instead.
    return values.begin()[k < values.size() ? k : values.size() - 1];
}

double random_frame(const gml::GMLInstance* self)
{
    // The result keeps its fraction: a sprite of four frames can give 2.6, so a caller that needs
    // a whole frame must round it.
    return gml::random_real(sprite_frames(gml::script::get(self, gml::script::Builtin::sprite_index)));
}

double sprite_frames(double sprite) { return sprite_query(gml::sprite_get_number, sprite); }
double sprite_width(double sprite) { return sprite_query(gml::sprite_get_width, sprite); }
double sprite_height(double sprite) { return sprite_query(gml::sprite_get_height, sprite); }

void draw_sprite_with(const SpriteDraw& draw)
{
    if (DrawRecording::Active()) DrawRecording::Record({.kind = DrawKind::Sprite, .sprite = draw});
    Value sprite(draw.sprite), frame(draw.frame), x(draw.x), y(draw.y), xscale(draw.xscale), yscale(draw.yscale),
        angle(draw.angle), colour(draw.colour), alpha(draw.alpha);
    gml::draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
}

// The draw is taken by value, so the caller's own copy keeps its colour and alpha. Alpha is
// replaced and not scaled: a draw at 0.2 still gets a shadow at 0.5.
SpriteDraw in_shadow(SpriteDraw draw)
{
    draw.colour = 0.0;
    draw.alpha = 0.5;
    return draw;
}

void draw_sprite_with_shadow(const SpriteDraw& draw)
{
    SpriteDraw shadow = in_shadow(draw);
    shadow.x += 1.0;
    shadow.y += 1.0;
    // The shadow has to go first so that the figure covers it. A draw at (10, 20) puts its shadow
    // at (11, 21).
    draw_sprite_with(shadow);
    draw_sprite_with(draw);
}

void draw_own_sprite(const gml::GMLInstance* self)
{
    draw_sprite_with({.sprite = gml::script::get(self, gml::script::Builtin::sprite_index),
                      .frame = gml::script::get(self, gml::script::Builtin::image_index),
                      .x = gml::script::get(self, gml::script::Builtin::x),
                      .y = gml::script::get(self, gml::script::Builtin::y),
                      .xscale = gml::script::get(self, gml::script::Builtin::image_xscale),
                      .yscale = gml::script::get(self, gml::script::Builtin::image_yscale),
                      .angle = gml::script::get(self, gml::script::Builtin::image_angle),
                      .colour = slot_number(self, gml::kVarImageBlend),
                      .alpha = slot_number(self, gml::kVarImageAlpha)});
}

void draw_sprite_plain(double sprite, double frame, double x, double y)
{
    Value s(sprite), f(frame), px(x), py(y);
    gml::draw_sprite(s, f, px, py);
}

// Returns a snapshot that callers may alter freely, as draw_shadow_of does, without touching the
// instance. The blend colour comes from its slot, the other values through the script access.
SpriteDraw self_sprite_draw(const gml::GMLInstance* self)
{
    using gml::script::Builtin;
    using gml::script::get;
    return {.sprite = get(self, Builtin::sprite_index),
            .frame = get(self, Builtin::image_index),
            .x = get(self, Builtin::x),
            .y = get(self, Builtin::y),
            .xscale = get(self, Builtin::image_xscale),
            .yscale = get(self, Builtin::image_yscale),
            .angle = get(self, Builtin::image_angle),
            .colour = slot_number(self, gml::kVarImageBlend),
            .alpha = get(self, Builtin::image_alpha)};
}

// Draws only the shadow, so the figure itself must be drawn afterwards to lie on top. With offset
// 3 an instance at (10, 20) casts at (13, 23); a negative offset moves it up and left.
void draw_shadow_of(const gml::GMLInstance* self, double offset)
{
    SpriteDraw shadow = self_sprite_draw(self);
    shadow.x += offset;
    shadow.y += offset;
    shadow.colour = 0.0;
    shadow.alpha = kShadowAlpha;
    draw_sprite_with(shadow);
}

void draw_circle_shaded(double x, double y, double radius, double centre, double edge, bool outline)
{
    // For a circle the record carries the radius in x2 and leaves y2 unset, so whoever reads it
    // must look at the kind first.
    DrawRecording::Record(
        {.kind = DrawKind::Circle, .x1 = x, .y1 = y, .x2 = radius, .centre = centre, .edge = edge, .outline = outline});
    const Value vx(x), vy(y), vr(radius), c1(centre), c2(edge), o(outline ? 1.0 : 0.0);
    gml::draw_circle_colour(vx.get(), vy.get(), vr.get(), c1.get(), c2.get(), o.get());
}

// The ellipse is given by two opposite corners of its bounding box, where the circle takes a
// centre and a radius.
void draw_ellipse_shaded(double x1, double y1, double x2, double y2, double centre, double edge, bool outline)
{
    DrawRecording::Record({.kind = DrawKind::Ellipse,
                           .x1 = x1,
                           .y1 = y1,
                           .x2 = x2,
                           .y2 = y2,
                           .centre = centre,
                           .edge = edge,
                           .outline = outline});
    const Value a(x1), b(y1), c(x2), d(y2), c1(centre), c2(edge), o(outline ? 1.0 : 0.0);
    gml::draw_ellipse_colour(a.get(), b.get(), c.get(), d.get(), c1.get(), c2.get(), o.get());
}

}  // namespace qwv2::props
