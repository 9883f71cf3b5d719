// The film intro's frame: sky, stars, sun glows and disc, the four scene
// layers scrolling up at their own rates, the text layer composited twice
// with a colour fringe, the shake's random walk, grain and vignette.
#include "Software/Code/kit/draw/CardDrawing.h"
#include "Software/Code/level/chapters/FilmIntro.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::cards;

constexpr double kSunSprite = 151;
constexpr double kIntroSceneSprite = 152;
constexpr double kNearBackground = 12;
constexpr double kFarBackground = 14;
constexpr double kIntroGrainSprite = 61;
constexpr double kSilverColour = 0xC0C0C0;
// Must match the number of stars that film_intro_create fills in.
constexpr int kIntroStars = 72;

double sky_colour(double flash)
{
    // The mix away from black is 0.1 to 0.25 without a flash and 0.35 to 0.5 at full flash. The
    // random part differs on each call, so the sky flickers.
    return merge_colour(kBlack, merge_colour(kDkGray, kMaroon, flash * 0.5),
                        flash * 0.25 + gml::random_real(0.15) + 0.1);
}

void glow(double x, double y, double radius, double centre)
{
    gml::draw_circle_colour(Value(x), Value(y), Value(radius), Value(centre), Value(kBlack), Value(0));
}

void scene_layer_background(double background, double x, double y, double colour)
{
    // Takes a 640 by 320 piece and tints its upper corners with the colour and its lower corners
    // black, so each layer darkens towards its foot.
    gml::draw_background_general(Value(background), Value(0), Value(0), Value(640), Value(320), Value(x), Value(y),
                                 Value(1), Value(1), Value(0), Value(colour), Value(colour), Value(kBlack),
                                 Value(kBlack), Value(1));
}

void sky_and_sun(gml::GMLInstance* self, double offsetY)
{
    const double w = room_w();
    const double h = room_h();
    const double flash = get(self, VariableId::flash_level);
    set(self, VariableId::first_colour, sky_colour(flash));
    set(self, VariableId::second_colour, sky_colour(flash));
    // Two separate sky colours for the upper corners make the left and right sides flicker
    // independently; the lower corners stay black.
    gml::draw_rectangle_colour(Value(0), Value(0), Value(w), Value(h), Value(get(self, VariableId::first_colour)),
                               Value(get(self, VariableId::second_colour)), Value(kBlack), Value(kBlack), Value(0));
    blend(1);
    for (int i = 0; i < kIntroStars; ++i) {
        set(self, VariableId::loop_index, i);
        const auto at = static_cast<uint32_t>(i);
        const double twinkle = gml::value_number(element(self, VariableId::star_twinkle, at));
        const double centre =
            merge_colour(merge_colour(kAqua, kNavy, gml::random_real(1)), kWhite, gml::random_real(twinkle));
        gml::draw_circle_colour(element(self, VariableId::star_x, at), element(self, VariableId::star_y, at),
                                element(self, VariableId::star_radius, at), Value(centre), Value(kBlack), Value(0));
    }
    set(self, VariableId::loop_index, kIntroStars);
    const double sunX = w * 0.37;
    // The sun moves at half of offsetY, and sun_disc_and_layers repeats this position, so a change
    // must be made in both places to keep the disc inside its glow.
    const double sunY = h / 3.5 + offsetY * 0.5;
    // Without a flash the centre is black like the rim, so this wide glow shows its red while
    // flash_level is above 0.
    glow(sunX, sunY, 480, merge_colour(kBlack, kRed, gml::random_real(flash)));
    glow(sunX, sunY, 32 + gml::random_real(3), merge_colour(kNavy, kPurple, get(self, VariableId::title_tint)));
    glow(sunX, sunY, 28 + gml::random_real(2), kWhite);
    blend(0);
}

void sun_disc_and_layers(gml::GMLInstance* self, double offsetY)
{
    const double w = room_w();
    const double h = room_h();
    const double flash = get(self, VariableId::flash_level);
    const double tint = get(self, VariableId::title_tint);
    const double slide = get(self, VariableId::slide_offset);
    const double jitter = get(self, VariableId::jitter_y);
    const double wave = get(self, VariableId::wave_angle);
    const double disc = merge_colour(kWhite, kOrange, flash * 0.5 + 0.5);
    const double base = merge_colour(kBlack, merge_colour(kAqua, kFuchsia, tint), flash * 0.8 + 0.2);
    set(self, VariableId::first_colour, disc);
    set(self, VariableId::second_colour, base);
    Value ignored;
    set_keyboard_colour(ignored.out(), Value(disc));
    // The 96 pixel picture at half scale covers 48, and the 24 taken from x and y centres it on
    // the glow. The shake is subtracted here, so the disc sways against the scene sprites.
    gml::draw_sprite_general(Value(kSunSprite), Value(0), Value(0), Value(0), Value(96), Value(96),
                             Value(w * 0.37 - 24 - slide), Value(h / 3.5 - 24 - jitter + offsetY * 0.5), Value(0.5),
                             Value(0.5), Value(0), Value(disc), Value(disc), Value(base), Value(base), Value(1));
    // The share of aqua is exactly 0.5 without a flash and up to 1 at full flash. The nearest
    // layer reuses this colour.
    const double far = merge_colour(kBlack, kAqua, gml::random_real(flash * 0.5) + 0.5);
    set(self, VariableId::first_colour, far);
    scene_layer_background(kFarBackground, jitter, slide + 1 + offsetY * 0.75, far);
    blend(1);
    // The wave moves this mix between 0.25 and 0.75, so the light on the two sprite layers
    // breathes even when no flash is running.
    const double lit = merge_colour(merge_colour(kAqua, kPurple, tint), merge_colour(kBlack, kWhite, flash),
                                    gml::lengthdir_x(0.25, wave) + 0.5);
    set(self, VariableId::second_colour, lit);
    // Layers drawn earlier take a smaller part of offsetY, which gives depth. At title_offset 200
    // offsetY is -100: the sun rises by 50, this layer by 75 and the nearest ones by 100.
    gml::draw_sprite_general(Value(kIntroSceneSprite), Value(1), Value(0), Value(0), Value(640), Value(320),
                             Value(slide), Value(offsetY * 0.75 + jitter + 1), Value(1), Value(1), Value(0), Value(lit),
                             Value(lit), Value(kBlack), Value(kBlack), Value(1));
    gml::draw_sprite_general(Value(kIntroSceneSprite), Value(0), Value(0), Value(0), Value(640), Value(320),
                             Value(slide), Value(offsetY + jitter + 1), Value(1), Value(1), Value(0), Value(lit),
                             Value(lit), Value(kBlack), Value(kBlack), Value(1));
    blend(0);
    scene_layer_background(kNearBackground, slide, offsetY + jitter + 1, far);
}

void text_layer(gml::GMLInstance* self, double offsetY)
{
    const double slide = get(self, VariableId::slide_offset);
    const double jitter = get(self, VariableId::jitter_y);
    if (get(self, VariableId::staying) == 0) {
        colour(kBlack);
        // The layers are 320 high and move up while the title leaves, so the strip opening under
        // them is filled with black.
        filled_rect(0, offsetY + 320, room_w(), room_h());
    }
    if (get(self, VariableId::selected_entry) >= 2) {
        colour(kBlack);
        // A black copy of the second word goes under the surface. Position, scale and angle repeat
        // those in draw_title and have to change with them, or the copy slips out from behind the
        // bright word.
        text_scaled(240 + get(self, VariableId::title_offset) + slide, room_h() * 0.4 + jitter, Value("DIDOVI"), 0.5,
                    0.5, 0.1);
    }
    blend(1);
    const double fringe =
        merge_colour(kRed, kSilverColour, gml::lengthdir_x(0.5, get(self, VariableId::wave_angle)) + 0.5);
    gml::GMLValue* surface = slot(self, VariableId::surface_id);
    // The tinted copy lies one pixel down and right of the white one drawn next, so a thin fringe,
    // swinging between red and silver, shows at the edges of the text.
    gml::draw_surface_ext(surface, Value(1), Value(1), Value(1), Value(1), Value(0), Value(fringe), Value(1));
    gml::draw_surface_ext(surface, Value(0), Value(0), Value(1), Value(1), Value(0), Value(kWhite), Value(1));
    blend(0);
}

void shake_grain_vignette(gml::GMLInstance* self)
{
    set(self, VariableId::slide_offset, get(self, VariableId::slide_offset) + 0.15 - gml::random_real(0.3));
    set(self, VariableId::jitter_y, get(self, VariableId::jitter_y) + 0.15 - gml::random_real(0.3));
    // True for random values from about 1.5 to 2.5 out of 20, so roughly one draw in twenty. This
    // pulls the walk of up to 0.15 a draw back to 0 before it can drift far; each axis is tested
    // on its own.
    if (gml::round_real(gml::random_real(20)) == 2) set(self, VariableId::slide_offset, 0);
    if (gml::round_real(gml::random_real(20)) == 2) set(self, VariableId::jitter_y, 0);
    blend(2);
    set(self, VariableId::grain_y, gml::random_real(32));
    set(self, VariableId::grain_x, gml::random_real(32));
    // A new shift of up to 32 pixels on each draw keeps the tiled grain from standing still.
    gml::draw_sprite_tiled(Value(kIntroGrainSprite), Value(0), Value(-get(self, VariableId::grain_x)),
                           Value(-get(self, VariableId::grain_y)));
    const double radius = 370 + gml::random_real(34);
    const double tint = merge_colour(kAqua, kNavy, gml::random_real(0.4) + 0.1);
    const double edge = merge_colour(kGray, tint, gml::random_real(0.15) + 0.15);
    // Centred on half the size of view 0's port. The radius jumps between 370 and 404 on each
    // draw, so the edge shimmers while the middle stays black.
    gml::draw_circle_colour(Value(gml::room_array_number(gml::kViewWPort, 0) / 2),
                            Value(gml::room_array_number(gml::kViewHPort, 0) / 2), Value(radius), Value(kBlack),
                            Value(edge), Value(0));
    blend(0);
}

}  // namespace

void film_intro_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The scene moves during the exit and not before: at title_offset 480 it has risen by 240.
    const double offsetY = get(self, VariableId::staying) == 0 ? get(self, VariableId::title_offset) * -0.5 : 0;
    set(self, VariableId::offset_y, offsetY);
    sky_and_sun(self, offsetY);
    set(self, VariableId::wave_angle, get(self, VariableId::wave_angle) + 4);
    sun_disc_and_layers(self, offsetY);
    text_layer(self, offsetY);
    // Runs last because it changes slide_offset and jitter_y. Text painted in the step event and
    // the scene drawn here have then used the same shake, and the new values serve the next frame.
    shake_grain_vignette(self);
}
