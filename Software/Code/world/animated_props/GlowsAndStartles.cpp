/*
 * Paints pulsing light glows, startles props in time with a figure's animation, and moves loose
 * pieces. The figures' create and animation end arm alarm 0, the alarm starts a play, and the step
 * handlers pass startle_from the instance the props turn away from. Menu pieces get their kind in
 * create, and their step reads it back through image_speed. Thrown pieces turn with their speed,
 * which the bounce handlers cut.
 */
#include "Software/Code/world/animated_props/GlowsAndStartles.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kGlowWhite = 0xFFFFFF, kGlowGrey = 0x808080;
constexpr double kGlowOrange = 0x40A0FF, kGlowLime = 0x00FF00, kGlowAqua = 0xFFFF00, kGlowRed = 0x0000FF;
constexpr double kPulseRate = 0.71;

// A pulse of 0 gives white and 1 the full base, then greyShare mixes in grey: lime at pulse 1 and
// share 0.5 comes to about red 64, green 191, blue 64.
double glow_colour(double base, double pulse, double greyShare)
{
    return merge_colour(merge_colour(kGlowWhite, base, pulse), kGlowGrey, greyShare);
}

void glow(double x, double y, double radius, double colour)
{
    // The edge colour 0 is black, which adds nothing under additive blending, so the disc fades
    // out.
    qwv2::props::draw_circle_shaded(x, y, radius, colour, 0.0, false);
}

// The middle glow and two glows circling 20 px out, pulsing against each
// other (objects 1488 and 1502).
void three_glows(GMLInstance* light)
{
    const double x = get(light, Builtin::x), y = get(light, Builtin::y);
    const double phase = get(light, VariableId::glow_phase);
    // q swings between -0.5 and 0.5, so up and down stay within 0 to 1 and sum to 1. At phase 0 up
    // is 1: lime and aqua have their full colour while red is still white before the grey.
    const double q = gml::lengthdir_x(0.5, phase * kPulseRate), up = 0.5 + q, down = 0.5 - q;
    glow(x, y, 16, glow_colour(kGlowLime, up, 0.5));
    glow(x + gml::lengthdir_x(20, phase), y + gml::lengthdir_y(20, phase), 10, glow_colour(kGlowAqua, up, 0.65));
    glow(x - gml::lengthdir_x(20, phase), y - gml::lengthdir_y(20, phase), 10, glow_colour(kGlowRed, down, 0.65));
}

constexpr double kStartleSpeed = 0.2, kStartleFrameCap = 2.0;
constexpr double kFirstPlay = 60.0;

void startle_from(GMLInstance* self, GMLInstance* reference)
{
    const double frame = get(self, Builtin::image_index), speed = get(self, Builtin::image_speed);
    for (double threshold : {7.0, 12.0}) {
        // True only in the step where the frame crosses the threshold: at speed 0.2, frame 7.1
        // passes because 6.9 was below 7, and 7.3 does not. At speed 0 it cannot be true, so a
        // resting figure startles nothing.
        if (!(frame >= threshold && frame - speed < threshold)) continue;
        const double fromX = get(reference, Builtin::x), fromY = get(reference, Builtin::y);
        with_object(ObjectId::objBumpReactProp, [fromX, fromY](GMLInstance* prop) {
            set(prop, Builtin::image_speed, kStartleSpeed);
            set(prop, Builtin::image_angle,
                gml::point_direction(fromX, fromY, get(prop, Builtin::x), get(prop, Builtin::y)));
            // A prop already past frame 2 goes back to it and replays from there; an earlier frame
            // runs on.
            if (get(prop, Builtin::image_index) > kStartleFrameCap) set(prop, Builtin::image_index, kStartleFrameCap);
            play_sound(ToIndex(SoundId::sound_103));
            set(prop, VariableId::bumped, 1.0);
        });
    }
}

}  // namespace

void light_glow_overlay_draw(GMLInstance*, GMLInstance*)
{
    qwv2::props::set_blend_mode(1);
    with_object(ObjectId::object_1487, [](GMLInstance* light) {
        const double x = get(light, Builtin::x), y = get(light, Builtin::y);
        const double phase = get(light, VariableId::glow_phase);
        const double colour = glow_colour(kGlowOrange, 0.5 + gml::lengthdir_x(0.5, phase * kPulseRate), 0.5);
        // Phase 0 puts the two glows 80 px to either side of the light, phase 90 puts both on it.
        glow(x + gml::lengthdir_x(80, phase), y, 16, colour);
        glow(x - gml::lengthdir_x(80, phase), y, 16, colour);
    });
    with_object(ObjectId::object_1488, three_glows);
    with_object(ObjectId::object_1502, three_glows);
    // The blend mode outlasts this draw, so leaving it at 1 would make later drawing additive too.
    qwv2::props::set_blend_mode(0);
}

void startle_actor_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, kFirstPlay);
}

void startle_actor_alarm(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_2778))
        set(self, Builtin::image_speed, kStartleSpeed);
}

void startle_actor_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_2778))
        qwv2::props::set_alarm(self, 0, gml::random_real(60.0) + 60.0);
}

void startle_player_step(GMLInstance* self, GMLInstance*)
{
    // The figure is itself of the player family, so a reference is there.
    GMLInstance* reference = first_instance(ObjectId::objPlayerParent);
    startle_from(self, reference != nullptr ? reference : self);
}

void startle_actor_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* reference = first_instance(ObjectId::objStartlingSceneActor);
    startle_from(self, reference != nullptr ? reference : self);
}

// Both branches draw an angle and a frame but in opposite order, so swapping the calls would
// change the outcome for a given random state. The floor keeps the frame within 0 to frames - 1.
void menu_tumbler_piece_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::animated_piece, qwv2::props::choose_of({0, 0, 0, 0, 0, 1}));
    const double frames = qwv2::props::sprite_frames(get(self, Builtin::sprite_index));
    if (get(self, VariableId::animated_piece) != 0) {
        set(self, Builtin::image_angle, gml::random_real(360.0));
        set(self, Builtin::image_speed, 0.1);
        set(self, Builtin::image_index, std::floor(gml::random_real(frames)));
    } else {
        set(self, Builtin::image_index, std::floor(gml::random_real(frames)));
        set(self, Builtin::image_angle, gml::random_real(360.0));
        set(self, Builtin::image_speed, 0.0);
    }
}

void menu_tumbler_piece_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::x) > gml::value_number(&gml::room_width_global()) + 32) gml::instance_destroy(self);
    // Create gives animated pieces 0.1, so exactly 0 marks a still one; a full turn takes 120
    // steps.
    if (get(self, Builtin::image_speed) == 0.0) set(self, Builtin::image_angle, get(self, Builtin::image_angle) + 3.0);
}

void thrown_piece_turn_step(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_friction(self, 0.1);
    // Downward motion is positive and raises the angle. At speed 4 going up the piece turns by -12
    // degrees, and with vspeed 0 not at all.
    const double speed = get(self, Builtin::speed);
    if (speed > 0)
        set(self, Builtin::image_angle,
            get(self, Builtin::image_angle) +
                qwv2::props::sign_of(qwv2::props::slot_number(self, gml::kVarVSpeed)) * speed * 3.0);
}

void thrown_piece_bounce_solid(GMLInstance* self, GMLInstance* other)
{
    Value result, advanced(0);
    // The bounce sets the new direction and the cut after it keeps that direction: a speed of 5
    // leaves as 1.
    gml::move_bounce_solid(result.out(), self, other, advanced);
    set(self, Builtin::speed, get(self, Builtin::speed) * 0.2);
}

void bounce_off_any_slow(GMLInstance* self, GMLInstance* other)
{
    Value result, advanced(0);
    // Unlike the solid bounce, this one also reflects off instances that are not solid.
    gml::move_bounce_all(result.out(), self, other, advanced);
    set(self, Builtin::speed, get(self, Builtin::speed) * 0.2);
}
