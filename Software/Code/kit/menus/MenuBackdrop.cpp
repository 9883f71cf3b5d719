/*
 * Draws an animated backdrop in two stages and fades it in and out. menu_backdrop_paint renders
 * sun, scenery and flyers into backdrop_surface; menu_backdrop_draw adds that surface over a
 * gradient and lays bars and page_surface on top. Two counters on the menu instance order the
 * transitions: the white flash steps intro_fade_late, the black fade in menu_transition_draw steps
 * intro_fade, and each waits on the other. On opening the flash holds until the fade has fallen to
 * 0.8; on closing the fade holds until the flash reaches 0.5. The spawners re-arm their own alarms
 * once menu_backdrop_populate has started them.
 */
#include "Software/Code/kit/menus/MenuBackdrop.h"

#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;

// Change per draw, so a full run between 0 and 1 takes about 40 draws; the uniform flash below
// takes about 20.
constexpr double kBackdropFlashStep = 0.025;
constexpr double kBackdropUniformFlashStep = 0.05;

double backdrop_w() { return gml::value_number(&gml::room_width_global()); }
double backdrop_h() { return gml::value_number(&gml::room_height_global()); }
double backdrop_view_w() { return gml::room_array_number(gml::kViewWView, 0); }
double backdrop_view_h() { return gml::room_array_number(gml::kViewHView, 0); }
// 0 gives black and 1 gives white. Under the add and subtract blends the grey acts as a strength,
// with black leaving the picture as it is.
double backdrop_grey(double amount) { return merge_colour(kBlack, kWhite, amount); }
// Callers pass twice the fade, so the edge saturates at the halfway point: a fade of 0.3 gives
// 0.6, one of 0.7 gives 1.
double backdrop_edge(double amount) { return amount > 1 ? 1 : amount; }
void backdrop_blend(gml::EBlendModes mode) { gml::draw_set_blend_mode(Value(static_cast<double>(mode))); }

// The colours go round the corners from the top left: top right, bottom right, bottom left.
void backdrop_rect(double x1, double y1, double x2, double y2, double c1, double c2, double c3, double c4)
{
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(c1), Value(c2), Value(c3), Value(c4),
                               Value(0));
}

// A scenery figure: a silhouette whose top is tinted by a and whose bottom
// is black.
void backdrop_scenery(gml::GMLInstance* figure, double a)
{
    // The general sprite call is used because it takes a colour per corner; it needs the source
    // rectangle, hence the sprite's full width and height.
    const double sprite = get(figure, Builtin::sprite_index);
    Value width, height;
    gml::sprite_get_width(width.out(), Value(sprite));
    gml::sprite_get_height(height.out(), Value(sprite));
    // A larger a means a darker top, so layers with a higher base look farther away.
    const double top = merge_colour(kDkGray, kBlack, a);
    gml::draw_sprite_general(Value(sprite), Value(get(figure, Builtin::image_index)), Value(0), Value(0), width, height,
                             Value(get(figure, Builtin::x)), Value(get(figure, Builtin::y)),
                             Value(get(figure, Builtin::image_xscale)), Value(get(figure, Builtin::image_yscale)),
                             Value(get(figure, Builtin::image_angle)), Value(top), Value(top), Value(kBlack),
                             Value(kBlack), Value(1));
}

void backdrop_figure_ext(gml::GMLInstance* figure, double colour, double alpha)
{
    gml::draw_sprite_ext(Value(get(figure, Builtin::sprite_index)), Value(get(figure, Builtin::image_index)),
                         Value(get(figure, Builtin::x)), Value(get(figure, Builtin::y)),
                         Value(get(figure, Builtin::image_xscale)), Value(get(figure, Builtin::image_yscale)),
                         Value(get(figure, Builtin::image_angle)), Value(colour), Value(alpha));
}

struct BackdropBand {
    double below;    // flyers with a scale below this ...
    double atLeast;  // ... and above (or, for the near band, at least) this
    // Decides who owns a scale equal to atLeast: with 0.8 in the near band and below 0.8 in the
    // middle one, a flyer of exactly 0.8 is drawn once, as near.
    bool inclusive;
    double tint;
};

void backdrop_flyers(const BackdropBand& band)
{
    // Within a band the A flyers are drawn second and so cover the B flyers.
    for (ObjectId object : {ObjectId::objOptionsFlyerB, ObjectId::objOptionsFlyerA})
        with_object(object, [&band](gml::GMLInstance* flyer) {
            const double scale = get(flyer, Builtin::image_xscale);
            const bool low = band.inclusive ? scale >= band.atLeast : scale > band.atLeast;
            if (low && scale < band.below) backdrop_figure_ext(flyer, merge_colour(kDkGray, kBlack, band.tint), 1);
        });
}

// Each figure's tint pulses with its own phase around the layer's base.
void backdrop_scenery_layer(ObjectId object, double base)
{
    with_object(object, [base](gml::GMLInstance* figure) {
        // cosd takes degrees, and the swing is 0.05 either way: a base of 0.6 moves between 0.55
        // and 0.65.
        backdrop_scenery(figure, base + 0.05 * cosd(get(figure, VariableId::options_wobble_phase)));
    });
}

void backdrop_alarm(gml::GMLInstance* self, int32_t alarm, double steps)
{
    // An instance without alarm storage is skipped. The cast drops the fraction, so 312.7 becomes
    // 312 steps.
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, alarm, static_cast<int32_t>(steps));
}

// The white flash of the opening (fading) or of the closing (building).
void backdrop_white_flash(gml::GMLInstance* self, double W, double H)
{
    const double closing = get(self, VariableId::closing);
    double late = get(self, VariableId::intro_fade_late);
    if (closing == 0 && late > 0) {
        // menu_transition_draw lowers intro_fade later in the same draw, so the white stays at
        // full strength through the first part of the black fade.
        if (get(self, VariableId::intro_fade) <= 0.8) late -= kBackdropFlashStep;
    } else if (closing == 1) {
        // The build-up starts from the present value, so closing during the opening does not make
        // the flash jump.
        if (late < 1) late += kBackdropFlashStep;
        if (late >= 1) late = 1;
    } else {
        // Reached when the opening flash is spent; fade_edge and the blend mode are left
        // untouched.
        return;
    }
    backdrop_blend(gml::bm_add);
    set(self, VariableId::fade_edge, backdrop_edge(2 * late));
    // Storing 0 here makes the next draw take the early return above.
    if (closing == 0 && late < 0) late = 0;
    set(self, VariableId::intro_fade_late, late);
    const double edge = backdrop_grey(get(self, VariableId::fade_edge));
    // The left corners get the flash value and the right corners its doubled edge, so the right
    // side turns white first while closing and clears last while opening.
    backdrop_rect(-10, -10, W + 10, H + 10, backdrop_grey(late), edge, edge, backdrop_grey(late));
    backdrop_blend(gml::bm_normal);
}

// Reads fade_edge, which the white flash also writes, and relies on the caller's subtract blend.
// menu_transition_draw must therefore set both before calling.
void backdrop_fade_rect(gml::GMLInstance* self)
{
    const double fade = get(self, VariableId::intro_fade);
    const double edge = backdrop_grey(get(self, VariableId::fade_edge));
    backdrop_rect(0, -20, 640, 340, backdrop_grey(fade), edge, edge, backdrop_grey(fade));
}

}  // namespace

void menu_backdrop_paint(gml::GMLInstance* self, bool keyboardLight)
{
    const double t = get(self, VariableId::options_wobble_phase);
    const double W = backdrop_w();
    const double H = backdrop_h();
    gml::surface_set_target(slot(self, VariableId::backdrop_surface));
    // The ground must be black because the surface is later added to the gradient: black adds
    // nothing, so the gradient shows through there.
    gml::draw_set_colour(Value(kBlack));
    gml::draw_rectangle(Value(0), Value(0), Value(W), Value(H), Value(0));
    // The mix swings from 0.3 to 0.7 between orange and red.
    const double glow = merge_colour(kOrange, kRed, 0.5 + 0.2 * cosd(t));
    // The radius swings from 70 to 90, and the black rim lets the glow run out into the ground.
    gml::draw_circle_colour(Value(W / 2), Value(H / 2), Value(80 + 10 * cosd(t * 0.6)), Value(glow), Value(kBlack),
                            Value(0));
    if (keyboardLight) {
        Value ignored;
        set_keyboard_colour(ignored.out(), Value(glow));
    }
    // An 80 by 80 piece, set back by 40 to centre it. The corners pulse at four different rates,
    // so the disc's shading keeps shifting.
    gml::draw_sprite_general(Value(qwv2::catalogue::ToIndex(SpriteId::sprOptionsSun)), Value(0), Value(0), Value(0),
                             Value(80), Value(80), Value(W * 0.5 - 40), Value(H * 0.5 - 40), Value(1), Value(1),
                             Value(0), Value(merge_colour(kOrange, kYellow, 0.3 + 0.2 * cosd(t * 0.5))),
                             Value(merge_colour(kOrange, kYellow, 0.2 + 0.2 * cosd(t * 0.4))),
                             Value(merge_colour(kMaroon, kRed, 0.5 + 0.5 * cosd(t * 0.3))),
                             Value(merge_colour(kMaroon, kRed, 0.5 + 0.5 * cosd(t * 0.2))), Value(1));
    // Painted back to front, since nearer figures must cover farther ones. The falling tint, 0.6
    // to 0.3, makes the near layers lighter.
    backdrop_scenery_layer(ObjectId::objOptionsSceneryFar, 0.6);
    // The huge negative number stands for no lower bound; the near band below uses a huge positive
    // one as its upper bound.
    backdrop_flyers({0.5, -1e300, false, 0.6});
    backdrop_scenery_layer(ObjectId::objOptionsSceneryMid, 0.5);
    backdrop_flyers({0.8, 0.5, false, 0.5});
    backdrop_scenery_layer(ObjectId::objOptionsSceneryNear, 0.3);
    backdrop_flyers({1e300, 0.8, true, 0.3});
    gml::surface_reset_target();
}

void menu_backdrop_draw(gml::GMLInstance* self)
{
    gml::d3d_set_fog(Value(0), Value(kBlack), Value(0), Value(0));
    const double t = get(self, VariableId::options_wobble_phase);
    const double W = backdrop_w();
    const double H = backdrop_h();
    // a1 runs over the full 0 to 1 and picks between two colour mixes, while a2 and a3 stay
    // between 0.5 and 0.7. The unequal rates keep the waves from pulsing in step.
    const double a1 = 0.5 + 0.5 * cosd(t * 0.2);
    const double a2 = 0.6 + 0.1 * cosd(t * 0.1);
    const double a3 = 0.6 + 0.1 * cosd(t * 0.142);
    const double topWave = merge_colour(merge_colour(kFuchsia, kOrange, a3), merge_colour(kFuchsia, kRed, a2), a1);
    const double bottomWave = merge_colour(merge_colour(kPurple, kMaroon, a3), merge_colour(kRed, kMaroon, a2), a1);
    set(self, VariableId::backdrop_top_wave, topWave);
    set(self, VariableId::backdrop_bottom_wave, bottomWave);
    const double warm = merge_colour(kOrange, kFuchsia, 0.35);
    // The top colour keeps 70 per cent of its wave, the bottom colour only 30 per cent, so the
    // lower part stays closer to the fixed warm tone.
    const double textTop = merge_colour(topWave, merge_colour(warm, kGray, 0.2), 0.3);
    const double textBottom = merge_colour(bottomWave, merge_colour(warm, kMaroon, 0.8), 0.7);
    set(self, VariableId::text_top_colour, textTop);
    set(self, VariableId::text_bottom_colour, textBottom);
    // Starts 30 pixels in from top and bottom; the bars drawn later reach 40 pixels in and hide
    // those edges.
    backdrop_rect(-10, 30, W + 10, H - 30, textTop, textTop, textBottom, textBottom);
    backdrop_blend(gml::bm_add);
    // A yellow light from above, a little weaker on the right, that fades to black and so adds
    // nothing at the bottom.
    backdrop_rect(-10, 0, W + 10, H, merge_colour(kYellow, kBlack, 0.5), merge_colour(kYellow, kBlack, 0.67), kBlack,
                  kBlack);
    backdrop_blend(gml::bm_subtract);
    // Subtracting teal takes green and blue away towards the bottom and leaves red; the grey pass
    // after it darkens all three channels.
    backdrop_rect(-10, 30, W + 10, H - 30, kBlack, kBlack, kTeal, kTeal);
    backdrop_rect(-10, 30, W + 10, H - 30, kBlack, kBlack, kGray, kGray);
    backdrop_blend(gml::bm_add);
    gml::draw_surface(slot(self, VariableId::backdrop_surface), Value(0), Value(0));
    // Centred 180 pixels left of the room on its bottom edge, so it reaches to about x 414. The
    // fresh random radius and tint in each draw make the glow flicker.
    gml::draw_circle_colour(Value(-180), Value(H), Value(594 - gml::random_real(6)),
                            Value(merge_colour(kWhite, kOrange, 1 - gml::random_real(0.1))), Value(kBlack), Value(0));
    backdrop_blend(gml::bm_subtract);
    // Drawn under the subtract blend, drifters darken what lies behind them, and the whiter their
    // tint the more they take away. The pulse runs from 0.2 to 1.
    with_object(ObjectId::objOptionsDrifter, [](gml::GMLInstance* drifter) {
        const double pulse = 0.6 + 0.4 * cosd(get(drifter, VariableId::options_wobble_phase));
        backdrop_figure_ext(drifter, merge_colour(kWhite, kGray, pulse), get(drifter, Builtin::image_alpha));
    });
    backdrop_blend(gml::bm_normal);
    // From here coordinates count from the view's top left corner, wherever the view stands in the
    // room; the flash, bars and page rely on it.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(backdrop_view_w()), Value(backdrop_view_h()), Value(0));
    backdrop_white_flash(self, W, H);
    // The bars come after the white flash so that it cannot lighten them, and before the page so
    // that they do not cover it.
    gml::draw_set_colour(Value(kBlack));
    gml::draw_rectangle(Value(0), Value(-20), Value(W), Value(40), Value(0));
    gml::draw_rectangle(Value(0), Value(H - 40), Value(W), Value(H + 20), Value(0));
    gml::draw_surface_outlined(slot(self, VariableId::page_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
}

void menu_transition_draw(gml::GMLInstance* self)
{
    const double W = backdrop_w();
    const double H = backdrop_h();
    const double flash = get(self, VariableId::intro_flash);
    // Painted at its present strength first and lowered afterwards, so a starting value of 1 is
    // seen at full white once.
    if (flash > 0) {
        backdrop_blend(gml::bm_add);
        gml::draw_set_colour(Value(backdrop_grey(flash)));
        gml::draw_rectangle(Value(-10), Value(-10), Value(W + 10), Value(H + 10), Value(0));
        backdrop_blend(gml::bm_normal);
        set(self, VariableId::intro_flash, flash - kBackdropUniformFlashStep);
    }
    double fade = get(self, VariableId::intro_fade);
    if (get(self, VariableId::closing) == 0) {
        // Once the opening fade is over nothing is painted, and fade_edge keeps what the white
        // flash left in it.
        if (!(fade > 0)) return;
        fade -= kBackdropFlashStep;
    } else {
        // From 0 the flash needs about 20 draws to get here; the black fade then takes about 40
        // more.
        if (get(self, VariableId::intro_fade_late) >= 0.5) {
            if (fade < 1) {
                fade += kBackdropFlashStep;
                if (fade > 1) fade = 1;
            } else {
                // Reached one draw after fade became 1, so full black has already been painted.
                // The room changes only after the current event, and the code below paints black
                // once more.
                Value ignored;
                gml::room_goto(ignored.out(), Value(qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::rmMenuHome)));
            }
        }
        if (fade > 1) fade = 1;
    }
    set(self, VariableId::intro_fade, fade);
    // Subtracting suits a fade to black: grey 0 changes nothing and grey 1 removes all light.
    backdrop_blend(gml::bm_subtract);
    set(self, VariableId::fade_edge, backdrop_edge(2 * fade));
    backdrop_fade_rect(self);
    backdrop_blend(gml::bm_normal);
}

void menu_scenery_alarm_near(gml::GMLInstance* self, gml::GMLInstance*)
{
    create(backdrop_w(), 0, ObjectId::objOptionsSceneryNear);
    // The alarm number must match the event that runs this function, or the chain of spawns stops.
    // The wait is 150 to just under 500 steps.
    backdrop_alarm(self, 0, gml::random_real(350) + 150);
}

void menu_scenery_alarm_mid(gml::GMLInstance* self, gml::GMLInstance*)
{
    create(backdrop_w(), 0, ObjectId::objOptionsSceneryMid);
    backdrop_alarm(self, 1, gml::random_real(400) + 176);
}

void menu_scenery_alarm_far(gml::GMLInstance* self, gml::GMLInstance*)
{
    create(backdrop_w(), 30, ObjectId::objOptionsSceneryFar);
    backdrop_alarm(self, 2, gml::random_real(40) + 160);
}

void menu_drifter_spawn(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Starts outside the left edge, in the lower 70 per cent of the room: with a height of 360, y
    // lies between 108 and 360.
    create(-240, backdrop_h() * 0.3 + gml::random_real(backdrop_h() * 0.7), ObjectId::objOptionsDrifter);
    backdrop_alarm(self, 3, 200 + gml::random_real(150));
}

// Places figures inside the room at once, so the backdrop is not empty until the first alarms
// fire.
void menu_backdrop_populate(gml::GMLInstance* self)
{
    backdrop_alarm(self, 0, gml::random_real(350) + 150);
    backdrop_alarm(self, 1, gml::random_real(400) + 176);
    backdrop_alarm(self, 2, gml::random_real(40) + 160);
    backdrop_alarm(self, 3, 300);
    const double W = backdrop_w();
    const double H = backdrop_h();
    create(gml::random_real(W), 0, ObjectId::objOptionsSceneryNear);
    // One middle figure goes in each half of the room, which keeps the two from starting in the
    // same half.
    create(gml::random_real(W * 0.5), 0, ObjectId::objOptionsSceneryMid);
    create(W * 0.5 + gml::random_real(W * 0.5), 0, ObjectId::objOptionsSceneryMid);
    // Evenly spaced leftwards from the right edge: in a room 640 wide they stand at 640, 544, 448,
    // 352 and 256.
    for (int k = 0; k < 5; ++k) create(W - 96 * k, 0, ObjectId::objOptionsSceneryFar);
    for (int k = 0; k < 5; ++k)
        create(gml::random_real(W), H * 0.3 + gml::random_real(H * 0.7), ObjectId::objOptionsDrifter);
}
