/*
 * Keeps 16 drifting specks on a small canvas and paints that canvas, magnified and tinted, over a
 * gradient. Create makes two canvases and fills the particle arrays, each step redraws the old
 * picture with the specks on top and moves them, and each draw takes its colours from a Look and
 * advances backdrop_time. Particles and canvases belong to the instance, while kill_pulse is a
 * global shared by the backdrops: it speeds up the specks in the step and reddens the colours in
 * the draw, which also lowers it. The canvases are freed at room end.
 */
#include "Software/Code/world/screen_effects/ParticleBackdrops.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/level/room_setup/PropSoundFlag.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kParticles = 16;
constexpr double kCanvasW = 192;
constexpr double kCanvasH = 128;
constexpr double kLastFrame = 28;
// The canvas of 192 by 128 covers 576 by 384 once magnified, starting 60 to the left of and above
// the view.
constexpr double kMagnify = 3;
constexpr double kMargin = 60;
constexpr double kNoCanvas = -1234;
// The neon backdrop keeps its canvases under this render-target kind.
constexpr double kNeonKind = 2;
constexpr double kSpeck = ToIndex(SpriteId::sprite_1636);

double pulse() { return global_number(GlobalSlot::kill_pulse); }
double cx(double r, double a) { return gml::lengthdir_x(r, a); }

bool canvas_live(gml::GMLInstance* self, VariableId surface)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, surface));
    return exists.Number() > 0;
}

void make_canvas(gml::GMLInstance* self, VariableId surface, bool keyed)
{
    Value made;
    if (keyed) gml::surface_create_keyed(made.out(), Value(kCanvasW), Value(kCanvasH), Value(kNeonKind));
    else gml::surface_create(made.out(), Value(kCanvasW), Value(kCanvasH));
    gml::value_set(slot(self, surface), made.get());
}

// Returns the array's own number, so writing to it changes the instance's array. An element that
// holds no number becomes 0 first, since the payload is a real just under that tag.
double& particle(gml::GMLInstance* self, VariableId array, int i)
{
    gml::GMLValue* v = gml::value_element(slot(self, array), static_cast<uint32_t>(i));
    if (v->tag != gml::ValueTag::Real) gml::value_set_real(v, 0);
    return v->payload.real;
}

// Gives the speck a random heading at 0.15 pixels a step, a place, an angle and a scale from 1 to
// 2. The random calls run in a fixed order, and changing it would change the results for a given
// seed. wave_phase is used as scratch and is left holding the latest heading.
void new_particle(gml::GMLInstance* self, int i, double bottom, bool randomFrame)
{
    const double d = gml::random_real(360);
    set(self, VariableId::wave_phase, d);
    particle(self, VariableId::particle_dx, i) = gml::lengthdir_x(0.15, d);
    particle(self, VariableId::particle_dy, i) = gml::lengthdir_y(0.15, d);
    particle(self, VariableId::particle_x, i) = gml::random_real(kCanvasW);
    particle(self, VariableId::particle_y, i) = gml::random_real(bottom);
    particle(self, VariableId::particle_angle, i) = gml::random_real(360);
    particle(self, VariableId::particle_scale, i) = gml::random_real(1) + 1;
    if (randomFrame) particle(self, VariableId::particle_frame, i) = gml::random_real(kLastFrame);
}

void create_backdrop(gml::GMLInstance* self, bool keyed, bool flashes)
{
    make_canvas(self, VariableId::backdrop_surface, keyed);
    make_canvas(self, VariableId::trail_copy_surface, keyed);
    for (int i = 0; i < kParticles; ++i) {
        set(self, VariableId::link_index, i);
        new_particle(self, i, 104, true);
    }
    set(self, VariableId::backdrop_time, 0);
    set_global(GlobalSlot::kill_pulse, 0);
    if (!flashes) return;
    set(self, VariableId::flash_level, 0);
    Value ignored;
    prop_sound_flag_by_room(ignored.out(), self, self);
}

void step_backdrop(gml::GMLInstance* self, bool keyed, bool rolls)
{
    // Surfaces can be lost while the game runs, so both are checked before use and remade here if
    // needed.
    if (!canvas_live(self, VariableId::backdrop_surface)) make_canvas(self, VariableId::backdrop_surface, keyed);
    if (!canvas_live(self, VariableId::trail_copy_surface)) make_canvas(self, VariableId::trail_copy_surface, keyed);
    // The old picture goes by way of the second canvas because a surface should not be drawn onto
    // itself while it is the render target.
    gml::surface_copy(slot(self, VariableId::trail_copy_surface), Value(0), Value(0),
                      slot(self, VariableId::backdrop_surface));
    gml::surface_set_target(slot(self, VariableId::backdrop_surface));
    gml::draw_surface_ext(slot(self, VariableId::trail_copy_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                          Value(kWhite), Value(0.99));
    for (int i = 0; i < kParticles; ++i) {
        set(self, VariableId::link_index, i);
        const double scale = particle(self, VariableId::particle_scale, i);
        gml::draw_sprite_ext(Value(kSpeck), Value(particle(self, VariableId::particle_frame, i)),
                             Value(particle(self, VariableId::particle_x, i)),
                             Value(particle(self, VariableId::particle_y, i)), Value(scale), Value(scale),
                             Value(particle(self, VariableId::particle_angle, i)), Value(kWhite), Value(1));
        // Any pulse above 0 gives the full boost: frames advance by 0.65 instead of 0.15 and the
        // drift is five times as fast. A speck starting at frame 0 then lasts 44 steps instead of
        // 187.
        const double boost = pulse() > 0 ? 1 : 0;
        set(self, VariableId::pulse_boost, boost);
        particle(self, VariableId::particle_frame, i) += boost * 0.5 + 0.15;
        particle(self, VariableId::particle_x, i) += particle(self, VariableId::particle_dx, i) * (boost * 4 + 1);
        particle(self, VariableId::particle_y, i) += particle(self, VariableId::particle_dy, i) * (boost * 4 + 1);
        if (particle(self, VariableId::particle_frame, i) > kLastFrame) {
            particle(self, VariableId::particle_frame, i) = 0;
            new_particle(self, i, 102, false);
        }
    }
    gml::surface_reset_target();
    if (!rolls || get(self, VariableId::random_flash_enabled) != 1 || pulse() != 0) return;
    // Rounding gives 2 for values from 1.5 up to 2.5, a chance of 1 in 240 per step.
    if (std::floor(gml::random_real(240) + 0.5) != 2) return;
    set(self, VariableId::flash_level, 1);
    play_sound(static_cast<int32_t>(
        qwv2::props::choose_of({ToIndex(SoundId::sound_79), ToIndex(SoundId::sound_80), ToIndex(SoundId::sound_81)})));
}

// One member's look. Colours are those of the gradient, the tint, the
// keyboard and the canvas, each from the draw counter t, the pulse p and
// the flash f.
struct Look {
    // gradient, tint and canvas are called without a check and must be set; extras may be null.
    double (*gradient)(double t);
    double (*tint)(double t);
    void (*extras)(gml::GMLInstance* self, double t);  // keyboard light, the first canvas pass
    double (*canvas)(gml::GMLInstance* self, double t);
    bool flashes;        // lowers its flash and holds the pulse at 0 once spent
    bool keyboardFirst;  // the keyboard follows the gradient, set before the tint
};

double backdrop_view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

void keyboard(double colour)
{
    Value ignored;
    set_keyboard_colour(ignored.out(), Value(colour));
}

void canvas_pass(gml::GMLInstance* self, double colour)
{
    // A lost canvas is skipped for this draw; the next step makes a new one.
    if (!canvas_live(self, VariableId::backdrop_surface)) return;
    gml::draw_surface_ext(slot(self, VariableId::backdrop_surface), Value(backdrop_view(gml::kViewXView) - kMargin),
                          Value(backdrop_view(gml::kViewYView) - kMargin), Value(kMagnify), Value(kMagnify), Value(0),
                          Value(colour), Value(1));
}

// merge(merge(tint, black, base - random(p x 0.35) + cx(swing, t/2)), red, random(p)).
double pulsed(double tint, double base, double swing, double t)
{
    // With no pulse the tint is 90 to 100 percent black and no red is mixed in. At a pulse of 1
    // the black share can fall by up to 0.35 and the red share flickers between 0 and 1.
    const double p = pulse();
    const double dark = base - gml::random_real(p * 0.35) + cx(swing, t * 0.5);
    return merge_colour(merge_colour(tint, kBlack, dark), kRed, gml::random_real(p));
}

bool hard() { return global_number(GlobalSlot::hard_mode) == 1; }

// The neon canvas is added twice, first in extras before interpolation is turned on and then
// smoothed. Each pass rolls its own random numbers, so the two flicker apart during a pulse. Hard
// mode changes the gradient and tint but not the keyboard's colour.
const Look kNeon{
    [](double t) {
        return hard() ? merge_colour(merge_colour(kNavy, kTeal, 0.35 + cx(0.35, t + 90)), kBlack, 0.85)
                      : merge_colour(merge_colour(kFuchsia, kAqua, 0.5 + cx(0.5, t)), kBlack, 0.3);
    },
    [](double t) {
        return hard() ? merge_colour(kBlue, kAqua, 0.35 + cx(0.35, t))
                      : merge_colour(kFuchsia, kAqua, 0.5 + cx(0.5, t));
    },
    [](gml::GMLInstance* self, double t) {
        canvas_pass(self, pulsed(get(self, VariableId::tint_colour), 0.95, 0.05, t));
        keyboard(merge_colour(merge_colour(kFuchsia, kAqua, 0.5 + cx(0.5, t)), kRed, gml::random_real(pulse() * 0.75)));
    },
    [](gml::GMLInstance* self, double t) { return pulsed(get(self, VariableId::tint_colour), 0.95, 0.05, t); },
    false,
    false,
};

double maroon_gradient(double t) { return merge_colour(merge_colour(kBlack, kMaroon, 0.5 + cx(0.5, t)), kBlack, 0.5); }
double maroon_tint(double t) { return merge_colour(kMaroon, kBlack, 0.75 + cx(0.15, t)); }

// The flashing members' canvas: the pulse mixes it toward red to pink, the
// flash toward white to yellow.
double flashing_canvas(gml::GMLInstance* self, double t)
{
    const double p = pulse();
    const double f = get(self, VariableId::flash_level);
    const double dark = 0.5 - gml::random_real(p * 0.35) + cx(0.25, t * 0.5);
    // The random shares are drawn in separate statements, which fixes their order; C++ does not
    // fix the order in which arguments are evaluated. The flash is merged last, so a full flash
    // share covers the pulse.
    const double flashShare = gml::random_real(f);
    const double flashColour = merge_colour(kWhite, kYellow, gml::random_real(0.5));
    const double pulseShare = gml::random_real(p);
    const double pulseColour = merge_colour(kRed, kWhite, gml::random_real(0.5));
    return merge_colour(
        merge_colour(merge_colour(get(self, VariableId::tint_colour), kBlack, dark), pulseColour, pulseShare),
        flashColour, flashShare);
}

const Look kMaroonLook{
    maroon_gradient,
    maroon_tint,
    [](gml::GMLInstance*, double t) {
        keyboard(merge_colour(merge_colour(kBlack, kMaroon, 0.8 + cx(0.2, t)), kRed, gml::random_real(0.75) * pulse()));
    },
    flashing_canvas,
    true,
    false,
};
const Look kPlacedMaroon{maroon_gradient, maroon_tint, nullptr, flashing_canvas, true, false};
// The tint is 90 to 100 percent black before flashing_canvas darkens it further, so the specks
// hardly show until a pulse or flash colours them.
const Look kDark{
    [](double t) { return merge_colour(merge_colour(kBlack, kMaroon, 0.1 + cx(0.1, t)), kBlack, 0.5); },
    [](double t) { return merge_colour(kMaroon, kBlack, 0.95 + cx(0.05, t)); },
    nullptr,
    flashing_canvas,
    true,
    false,
};
const Look kRedLook{
    [](double t) { return merge_colour(merge_colour(kRed, kMaroon, 0.5 + cx(0.5, t)), kBlack, 0.3); },
    [](double t) { return merge_colour(kRed, kMaroon, 0.5 + cx(0.5, t)); },
    nullptr,
    [](gml::GMLInstance* self, double t) { return pulsed(get(self, VariableId::tint_colour), 0.95, 0.05, t); },
    false,
    true,
};

// The gradient and tint are stored on the instance first, because the keyboard, extras and canvas
// colours can read them from there.
void draw_backdrop(gml::GMLInstance* self, const Look& look)
{
    const double t = get(self, VariableId::backdrop_time);
    set(self, VariableId::gradient_colour, look.gradient(t));
    if (look.keyboardFirst) keyboard(get(self, VariableId::gradient_colour));
    set(self, VariableId::tint_colour, look.tint(t));
    const double l = backdrop_view(gml::kViewXView);
    const double top = backdrop_view(gml::kViewYView);
    const double g = get(self, VariableId::gradient_colour);
    // The gradient colour fills the two top corners and black the two bottom ones, reaching 60
    // past each side of the view.
    gml::draw_rectangle_colour(Value(l - kMargin), Value(top - kMargin),
                               Value(l + backdrop_view(gml::kViewWView) + kMargin),
                               Value(top + backdrop_view(gml::kViewHView) + kMargin), Value(g), Value(g), Value(kBlack),
                               Value(kBlack), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_add));
    if (look.extras != nullptr) look.extras(self, t);
    gml::texture_set_interpolation(Value(1));
    canvas_pass(self, look.canvas(self, t));
    gml::texture_set_interpolation(Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    set(self, VariableId::backdrop_time, t + 1);
    // A pulse of 1 lasts about 50 draws. Steps of 0.02 need not land on 0, so looks that flash
    // then set it to exactly 0, which the roll in step_backdrop waits for. Being global, it falls
    // once for each backdrop drawn.
    if (pulse() > 0) set_global(GlobalSlot::kill_pulse, pulse() - 0.02);
    else if (look.flashes) set_global(GlobalSlot::kill_pulse, 0);
    if (!look.flashes) return;
    // A flash of 1 fades out over about 40 draws.
    const double f = get(self, VariableId::flash_level);
    set(self, VariableId::flash_level, f > 0 ? f - 0.025 : 0);
}

void free_canvases(gml::GMLInstance* self)
{
    gml::surface_free(slot(self, VariableId::backdrop_surface));
    gml::surface_free(slot(self, VariableId::trail_copy_surface));
}

}  // namespace

// The keyed argument must agree between a backdrop's create and step, or a remade canvas would be
// of the other kind.
void neon_backdrop_create(gml::GMLInstance* self, gml::GMLInstance*) { create_backdrop(self, true, false); }
void plain_backdrop_create(gml::GMLInstance* self, gml::GMLInstance*) { create_backdrop(self, false, false); }
void flashing_backdrop_create(gml::GMLInstance* self, gml::GMLInstance*) { create_backdrop(self, false, true); }
void neon_backdrop_step(gml::GMLInstance* self, gml::GMLInstance*) { step_backdrop(self, true, false); }
void plain_backdrop_step(gml::GMLInstance* self, gml::GMLInstance*) { step_backdrop(self, false, false); }
void rolling_backdrop_step(gml::GMLInstance* self, gml::GMLInstance*) { step_backdrop(self, false, true); }
void neon_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_backdrop(self, kNeon); }
void maroon_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_backdrop(self, kMaroonLook); }
void placed_maroon_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_backdrop(self, kPlacedMaroon); }
void dark_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_backdrop(self, kDark); }
void red_particle_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_backdrop(self, kRedLook); }

void particle_backdrop_room_end(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Surfaces are not released with the instance, so they are freed while their ids can still be
    // read.
    free_canvases(self);
    gml::instance_destroy(self);
}

// The instance is not destroyed here, so its fields are overwritten and no longer name the freed
// surfaces.
void dark_backdrop_room_end(gml::GMLInstance* self, gml::GMLInstance*)
{
    free_canvases(self);
    set(self, VariableId::backdrop_surface, kNoCanvas);
    set(self, VariableId::trail_copy_surface, kNoCanvas);
}
