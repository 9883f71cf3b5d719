// The level-name card's painting: the scene number and the layered title
// that each step paints into the title surface, and the draw: the night
// scene, the drip smears, the title, the fades with the room change, the
// grain and the vignette.
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/scenes/title_cards/LevelTitleCard.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kNumberFont = 73;
constexpr double kTitleFont = 72;
constexpr double kLightPostSprite = 84;
constexpr double kSunSprite = 86;
// The three channels are equal, so the order of red and blue in a colour number makes no
// difference.
constexpr double kSilver = 0xC0C0C0;
// Degrees per draw: a fade over 180 degrees takes 36 draws.
constexpr double kFadeStep = 5;
constexpr int kReflectionStrips = 31;

double W() { return gml::value_number(&gml::room_width_global()); }
double H() { return gml::value_number(&gml::room_height_global()); }
// Turns a phase in degrees into a mixing amount from 0 to 1: phase 0 gives 1, 90 gives 0.5 and 180
// gives 0.
double wave(double phase) { return 0.5 * cosd(phase) + 0.5; }
// Negative because y grows downwards: length 1 at 90 degrees gives -1, a pixel up.
double ldy(double length, double phase) { return -length * sind(phase); }

void blend_mode(double mode) { gml::draw_set_blend_mode(Value(mode)); }

double camera_angle() { return gml::value_number(gml::value_element(global(GlobalSlot::camera_angle), 0)); }

double own(gml::GMLInstance* o, int32_t builtin) { return gml::value_number(o->Slot(builtin)); }

// Four mixing amounts, one for each corner of a skyline part. Their phases run at different speeds
// or offsets, so the colours wander across the tile instead of pulsing together.
struct SkylineShades {
    double a, b, c, d;
};
SkylineShades shades_of(double v) { return {wave(v * 0.8 + 110), wave(v * 0.8), wave(v + 110), wave(v * 0.7)}; }

// Frame 0, the first neon overlay, and the second outside view-turn mode.
void skyline_layers(gml::GMLInstance* o, double turn)
{
    const double sprite = own(o, gml::kVarSpriteIndex);
    const SkylineShades s = shades_of(get(o, VariableId::wave_phase));
    gml::draw_sprite_ext(Value(sprite), Value(0), o->Slot(gml::kVarX), o->Slot(gml::kVarY),
                         o->Slot(gml::kVarImageXScale), o->Slot(gml::kVarImageYScale), o->Slot(gml::kVarImageAngle),
                         o->Slot(gml::kVarImageBlend), o->Slot(gml::kVarImageAlpha));
    // The kit supplies the part's geometry; only the corner colours are replaced here.
    TitleCardPart first = title_card_skyline_part(o, 1);
    first.c1 = merge_colour(kOrange, kAqua, s.d);
    first.c2 = merge_colour(kOrange, kAqua, s.c);
    first.c3 = merge_colour(kOlive, kTeal, s.b);
    first.c4 = merge_colour(kOlive, kTeal, s.a);
    title_card_part(sprite, first);
    if (turn == 0) {
        TitleCardPart second = title_card_skyline_part(o, 2);
        second.c1 = merge_colour(kAqua, kWhite, s.d);
        second.c2 = merge_colour(kAqua, kWhite, s.c);
        second.c3 = merge_colour(kFuchsia, kAqua, s.b);
        second.c4 = merge_colour(kFuchsia, kAqua, s.a);
        title_card_part(sprite, second);
    }
}

// The skyline's own phase, and its drift left with the wrap to the right.
void skyline_move(gml::GMLInstance* o, double step)
{
    set(o, VariableId::wave_phase, get(o, VariableId::wave_phase) + 2);
    // In a room 640 wide a tile at x -160 jumps to 640. The jump of W() + 160 equals the span of
    // the 5 columns made there, so the spacing survives the wrap. The move happens in the draw, so
    // its speed follows the number of draws.
    const double x = get(o, Builtin::x);
    set(o, Builtin::x, x > -160 ? x - step : x + W() + 160);
}

void reflection(gml::GMLInstance* o, double turn, bool additive)
{
    const double v = get(o, VariableId::wave_phase);
    const SkylineShades s = shades_of(v);
    const double sprite = own(o, gml::kVarSpriteIndex);
    set(o, VariableId::strip_index, 0);
    for (int k = 0; k < kReflectionStrips; ++k) {
        set(o, VariableId::strip_index, k);
        // The caller asks for both passes, and this lets one of them draw: the additive one with
        // turn 0, the plain one with turn 1. With another value of turn neither draws.
        if ((additive && turn == 0) || (!additive && turn == 1)) {
            // Strip k starts 2k rows down the sprite and is placed k pixels higher than the first,
            // turned over by the negative scale. Its sideways swing is one pixel, 25 degrees on
            // from its neighbour, which makes the image ripple. The plain pass fades from alpha
            // 0.5 at k 0 to about 0.03 at k 30; from k 32 on the formula would no longer be
            // positive.
            TitleCardPart strip = {additive ? 2.0 : 0.0,
                                   0,
                                   2.0 * k,
                                   160,
                                   2.0 * k + 1,
                                   own(o, gml::kVarX) + cosd(v + 25 * k),
                                   own(o, gml::kVarY) + 96 - k,
                                   own(o, gml::kVarImageXScale),
                                   -0.5,
                                   own(o, gml::kVarImageAngle),
                                   merge_colour(kAqua, kWhite, s.d),
                                   merge_colour(kAqua, kWhite, s.c),
                                   merge_colour(kFuchsia, kAqua, s.b),
                                   merge_colour(kFuchsia, kAqua, s.a),
                                   additive ? own(o, gml::kVarImageAlpha) : 0.5 - k / 64.0};
            title_card_part(sprite, strip);
        }
    }
    set(o, VariableId::strip_index, kReflectionStrips);
}

void backdrop(gml::GMLInstance* self)
{
    const double w = get(self, VariableId::wave_phase);
    // Swings between 0.51 and 0.99, so the mix stays within range; the two smaller amounts below
    // run from 0 to 0.3.
    const double a1 = 0.24 * cosd(w * 0.5) + 0.75;
    const double a2 = 0.24 * cosd(w * 0.5 + 30) + 0.75;
    const double a3 = 0.15 * cosd(w * 0.25 + 45) + 0.15;
    const double a4 = 0.15 * cosd(w * 0.25) + 0.15;
    title_card_box(-20, -20, W() + 20, H() + 20, merge_colour(kBlack, kDkGray, a4), merge_colour(kBlack, kDkGray, a3),
                   merge_colour(kWhite, kTeal, a2), merge_colour(kWhite, kTeal, a1));
    Value ignored;
    // Uses the same colour as the last corner of the box, so the two change together.
    set_keyboard_colour(ignored.get(), Value(merge_colour(kWhite, kTeal, a1)));
    blend_mode(1);
    // The rim is black, which adds nothing in this mode, so the glow has no visible edge. Its
    // radius breathes between 140 and 220.
    gml::draw_circle_colour(Value(W() / 2), Value(H() / 3), Value(180 + 40 * cosd(w * 0.25)), Value(kTeal),
                            Value(kBlack), Value(0));
    const double t = wave(w);
    // A 160 pixel part at half scale covers 80 pixels, so taking off 40 centres it on W() / 2. It
    // is still drawn additively, over the glow.
    title_card_part(kSunSprite, {0, 0, 0, 160, 160, W() / 2 - 40, H() / 4 - 40, 0.5, 0.5, -camera_angle(), kMaroon,
                                 kMaroon, merge_colour(kOrange, kRed, t), merge_colour(kOrange, kRed, t), 1});
    blend_mode(0);
}

// The two black corners add nothing, so the band fades out towards that side. Blending is back to
// normal afterwards, as the next skyline layer expects.
void grey_band(double top, double c3, double c4)
{
    blend_mode(1);
    title_card_box(-15, top, W() + 15, H() / 2, kBlack, kBlack, c3, c4);
    blend_mode(0);
}

void skylines(gml::GMLInstance* self, double turn)
{
    const double w = get(self, VariableId::wave_phase);
    // The far layer moves 0.15 a draw and the near one 0.2, which gives depth. Each grey band is
    // drawn after a layer and so lies over it like haze.
    with_object(ObjectId::objCardSkylineFar, [turn](gml::GMLInstance* o) {
        skyline_layers(o, turn);
        skyline_move(o, 0.15);
    });
    if (turn == 1)
        grey_band(H() / 2 - 120 + 4 * cosd(-w * 0.5), merge_colour(kGray, kDkGray, 0.25 * cosd(w + 90) + 0.5),
                  merge_colour(kGray, kDkGray, 0.25 * cosd(w + 180) + 0.5));
    with_object(ObjectId::objCardSkylineNear, [turn](gml::GMLInstance* o) {
        skyline_layers(o, turn);
        // The mode is switched around the two reflection passes, since the function itself does
        // not set it.
        blend_mode(1);
        reflection(o, turn, true);
        blend_mode(0);
        reflection(o, turn, false);
        skyline_move(o, 0.2);
    });
    if (turn == 1)
        grey_band(H() / 2 - 100 + 4 * cosd(w * 0.35), merge_colour(kGray, kDkGray, 0.25 * cosd(w) + 0.5),
                  merge_colour(kGray, kDkGray, 0.25 * cosd(w - 90) + 0.5));
}

void horizon_and_sparks(double turn)
{
    // With turn 0 or 1 the additive mode set for the box carries over to the sparks; otherwise
    // they are drawn in the mode left by the skylines, which is normal.
    if (turn == 0 || turn == 1) {
        blend_mode(1);
        title_card_box(-10, H() / 2, W() + 10, H() / 2 + 32, kGray, kGray, kBlack, kBlack);
    }
    with_object(ObjectId::objCardSpark, [](gml::GMLInstance* o) {
        // Two locals keep the order of the random draws fixed. The colour is chosen again on each
        // draw, so the sparks flicker from grey towards orange and red.
        const double r1 = gml::random_real(1);
        const double r2 = gml::random_real(1);
        gml::draw_sprite_ext(o->Slot(gml::kVarSpriteIndex), o->Slot(gml::kVarImageIndex), o->Slot(gml::kVarX),
                             o->Slot(gml::kVarY), Value(1), Value(1), Value(0),
                             Value(merge_colour(kGray, merge_colour(kOrange, kRed, r2), r1)), Value(1));
    });
    blend_mode(0);
}

void ground_and_posts(double turn)
{
    // The ground and posts have colours for turn 0 and turn 1 alone, so other values leave them
    // out.
    if (turn != 0 && turn != 1) return;
    with_object(ObjectId::objCardGroundTileWide, [turn](gml::GMLInstance* o) {
        const double v = get(o, VariableId::wave_phase);
        // The amount stays between 0.7 and 1, so the mix does not run past its second colour.
        const double g = merge_colour(kOlive, kAqua, 0.85 + 0.15 * cosd(v));
        const double h = merge_colour(kTeal, kAqua, 0.25 + 0.1 * cosd(v));
        title_card_part(
            own(o, gml::kVarSpriteIndex),
            {own(o, gml::kVarImageIndex), 0, 0, 240, 64, own(o, gml::kVarX), own(o, gml::kVarY), 1, 1, 0,
             turn == 0 ? g : h, turn == 0 ? g : h, turn == 0 ? kTeal : kBlack, turn == 0 ? kTeal : kBlack, 1});
    });
    with_object(ObjectId::objCardGroundTileNarrow, [turn](gml::GMLInstance* o) {
        const double v = get(o, VariableId::wave_phase);
        const double g = merge_colour(kSilver, kAqua, 0.85 + 0.15 * cosd(v));
        const double d = merge_colour(kTeal, kDkGray, 0.5 + 0.15 * cosd(v));
        const double h = merge_colour(kTeal, kGray, 0.25 + 0.1 * cosd(v));
        title_card_part(own(o, gml::kVarSpriteIndex),
                        {own(o, gml::kVarImageIndex), 0, 0, 120, 32, own(o, gml::kVarX), own(o, gml::kVarY), 1, 1, 0,
                         turn == 0 ? g : h, turn == 0 ? g : h, turn == 0 ? d : kBlack, turn == 0 ? d : kBlack, 1});
    });
    // Drawn after both ground rows, so the posts stand in front of them. The height comes from the
    // room, H() / 5, and not from the instance's y.
    with_object(ObjectId::objCardPassingLight, [turn](gml::GMLInstance* o) {
        const double v = get(o, VariableId::wave_phase);
        const double p = merge_colour(kWhite, kAqua, wave(v));
        const double q = merge_colour(kTeal, kAqua, 0.25 + 0.1 * cosd(v));
        const double low = merge_colour(kTeal, kBlack, 0.4);
        title_card_part(kLightPostSprite, {own(o, gml::kVarImageIndex), 0, 0, 64, 160, own(o, gml::kVarX), H() / 5, 1,
                                           1, 0, turn == 0 ? p : q, turn == 0 ? p : q, turn == 0 ? kTeal : low,
                                           turn == 0 ? kTeal : low, turn == 0 ? 0.7 : 1.0});
    });
}

void smear(gml::GMLInstance* self, VariableId surface, double x, double y, const double (&c)[4], double alpha)
{
    // The region of 672 by 340 is the whole drip surface when the room is 640 by 240, given the
    // margins of 32 and 100.
    gml::draw_surface_general(slot(self, surface), Value(0), Value(0), Value(672), Value(340), Value(x), Value(y),
                              Value(1), Value(1), Value(0), Value(c[0]), Value(c[1]), Value(c[2]), Value(c[3]),
                              Value(alpha));
}

}  // namespace

void level_title_card_drip_smears(gml::GMLInstance* self)
{
    const double w = get(self, VariableId::wave_phase);
    const double t = wave(w);
    // Offsets near -16 and -50 hide half the surface's margin on each side and so centre it on the
    // room. The one-pixel circles run at different phases, which makes the smears slide against
    // one another.
    smear(self, VariableId::drip_surface_a, -17 - cosd(w + 90), -51 - ldy(1, w + 90),
          {kMaroon, kBlack, merge_colour(kGreen, kOrange, t), merge_colour(kYellow, kRed, t)}, 0.6);
    smear(self, VariableId::drip_surface_a, -16 + cosd(w), -50 + ldy(1, w),
          {merge_colour(kRed, kMaroon, t), merge_colour(kRed, kMaroon, wave(w + 30)),
           merge_colour(kMaroon, kBlack, 0.15 + 0.15 * cosd(w)), merge_colour(kMaroon, kBlack, 0.25 + 0.25 * cosd(w))},
          0.7 + 0.1 * cosd(w * 0.7));
    // Stays additive on return, so the caller has to set the normal mode again.
    blend_mode(1);
    smear(self, VariableId::drip_surface_b, -16 - cosd(w), -50 - ldy(1, w),
          {kBlack, kMaroon, merge_colour(kTeal, kMaroon, t), merge_colour(kAqua, kFuchsia, t)}, 1);
}

void title_card_fade_colours(gml::GMLInstance* self)
{
    // At angle 0 both tints are white and at 180 both are black. tint_b darkens from the start,
    // while tint_a stays white up to 90 and then falls through fuchsia; the sine is 1 at 90, so
    // the change of formula causes no jump.
    const double f = get(self, VariableId::fade_angle);
    const double w = wave(f);
    set(self, VariableId::tint_b, merge_colour(kBlack, merge_colour(kAqua, kWhite, w), w));
    const double s = std::abs(ldy(1, f));
    set(self, VariableId::tint_a, f > 90 ? merge_colour(kBlack, merge_colour(kFuchsia, kWhite, s), s) : kWhite);
}

void level_title_card_fades(gml::GMLInstance* self)
{
    // The angle climbs from 0 to 180 and rests there while leaving is 0. Once leaving is 1 it runs
    // back, from wherever it stands, and the draw after it reaches 0 requests the room.
    const double leaving = get(self, VariableId::leaving);
    const double angle = get(self, VariableId::fade_angle);
    const bool fadingIn = leaving == 0 && angle < 180;
    const bool fadingOut = leaving == 1 && angle > 0;
    if (fadingIn || fadingOut) {
        set(self, VariableId::fade_angle, angle + (fadingIn ? kFadeStep : -kFadeStep));
        // Overwrites the tints the step made for the title. That does no harm to the title, since
        // it is already painted and the next step computes them again before painting.
        title_card_fade_colours(self);
        // The fade-out mirrors the fade-in's corners.
        const double a = get(self, VariableId::tint_a);
        const double b = get(self, VariableId::tint_b);
        if (fadingIn) title_card_fade_box(b, a, a, b);
        else title_card_fade_box(a, b, b, a);
    } else if (leaving == 1) {
        Value ignored;
        gml::room_goto(ignored.get(), Value(level_title_card_next_room()));
    }
}

void level_title_card_sway_and_title(gml::GMLInstance* self)
{
    // Advanced after the scenery has been drawn, so the backdrop uses the old phase and the title
    // painting of the next step sees the new one.
    const double w = get(self, VariableId::wave_phase) + 4;
    set(self, VariableId::wave_phase, w);
    // The camera sways 2 degrees either way; at 4 degrees of phase a draw, one full sway takes 300
    // draws.
    gml::value_set_real(gml::value_element(global(GlobalSlot::camera_angle), 0), 2 * cosd(w * 0.3));
    gml::draw_surface_outlined(slot(self, VariableId::title_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
}

void level_title_card_paint_title(gml::GMLInstance* self, const TitleCardPalette& palette)
{
    // Clears whatever is the current target, so the title surface must already be selected.
    // Starting from transparent keeps the previous step's layers from showing through.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    // The value 1 centres the text in both directions, so the positions below are its middle.
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    gml::draw_set_font(Value(kNumberFont));
    const double w = get(self, VariableId::wave_phase);
    const double u = wave(w * 0.3);
    const gml::GMLValue* number = global(GlobalSlot::scene_number_text);
    gml::draw_set_colour(Value(merge_colour(palette.numberShadow[0], palette.numberShadow[1], u)));
    // The shadow goes first, one pixel right and down, and the face then covers most of it.
    gml::draw_text_transformed(Value(W() / 2 + 1), Value(H() / 3.5 + 1), number, Value(1), Value(1),
                               Value(-camera_angle()));
    gml::draw_set_colour(Value(merge_colour(palette.numberFace[0], palette.numberFace[1], u)));
    gml::draw_text_transformed(Value(W() / 2), Value(H() / 3.5), number, Value(1), Value(1), Value(-camera_angle()));

    gml::draw_set_font(Value(kTitleFont));
    const gml::GMLValue* title = global(GlobalSlot::scene_title);
    const double a = get(self, VariableId::tint_a);
    const double b = get(self, VariableId::tint_b);
    const double t = wave(w);
    set(self, VariableId::layer_count, 0);
    // One layer is painted at title_ramp 0.1 and 20 at 2, so the title thickens as the ramp rises.
    // layer_count follows the loop and afterwards holds the number painted.
    for (int i = 0; get(self, VariableId::title_ramp) * 10 > i; ++i) {
        const double layer = get(self, VariableId::layer_count);
        gml::draw_set_colour(Value(merge_colour(merge_colour(b, a, t), merge_colour(a, b, t), layer * 0.05)));
        // Layers grow by 0.005 and lag 6 degrees in their swing, so the stack widens and twists
        // towards the front.
        const double scale = 0.8 + 0.005 * layer;
        gml::draw_text_transformed(Value(W() / 2), Value(H() / 2), title, Value(scale), Value(scale),
                                   Value(2 * cosd(w * 0.25 + layer * 6)));
        set(self, VariableId::layer_count, layer + 1);
    }
    // The shadow and face take the place of one more layer: after 20 layers the scale is 0.9, just
    // above the last one's 0.895.
    const double layer = get(self, VariableId::layer_count);
    const double scale = 0.8 + 0.005 * layer;
    const double angle = 2 * cosd(w * 0.25 + layer * 6);
    gml::draw_set_colour(Value(kBlack));
    gml::draw_text_transformed(Value(W() / 2 + 1), Value(H() / 2 + 1), title, Value(scale), Value(scale), Value(angle));
    const double face = merge_colour(palette.faceBottom[0], palette.faceBottom[1], t);
    // The first two colours belong to the top corners and stay fixed; the bottom pair shifts with
    // the wave.
    gml::draw_text_transformed_colour(Value(W() / 2), Value(H() / 2), title, Value(scale), Value(scale), Value(angle),
                                      Value(palette.faceTop), Value(palette.faceTop), Value(face), Value(face),
                                      Value(1));
    // Ends the target chosen by level_title_card_paint, so the draw that follows goes to the
    // screen.
    gml::surface_reset_target();
}

// Paints from back to front: the backdrop and skylines first, the title over the scenery, then the
// fade, with grain and vignette on top so that they cover the fade too.
void objLevelTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double turn = global_number(GlobalSlot::view_turn_mode);
    backdrop(self);
    skylines(self, turn);
    horizon_and_sparks(turn);
    ground_and_posts(turn);
    if (get(self, VariableId::drips_enabled) == 1) level_title_card_drip_smears(self);
    // The drip smears leave additive blending on, and the title would otherwise be added to the
    // scene.
    blend_mode(0);
    level_title_card_sway_and_title(self);
    level_title_card_fades(self);
    title_card_grain(self, 0);
    title_card_vignette(kLime);
}
