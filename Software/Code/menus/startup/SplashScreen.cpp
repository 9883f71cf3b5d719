/*
 * Plays a sprite animation whose whole state is a set of counters on the instance. Create gives
 * them their start values, and Draw both paints from them and moves them on, so the speed follows
 * the drawn frames. splash_stage leads the sequence: 0 while two halves slide together, 1 when
 * they meet, 2 while the picture shakes and the pair grows, 3 once the pair's sound has played, 4
 * when it is full size. The fades and the grain go over the finished picture, so they have to stay
 * last in the draw.
 */
#include "Software/Code/menus/startup/SplashScreen.h"

#include <cmath>
#include <utility>

#include "Software/Code/kit/draw/ResultsDrawCalls.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;
using qwv2::results::blend;
using qwv2::results::rect_colour;

constexpr int32_t kSplashSteps = 300;
constexpr int32_t kSplashPieces = 4;
// Has to remain a multiple of the 18 degrees taken off per draw, because splash_fan_growth waits
// for a turn of exactly 0.
constexpr double kSplashPieceTurn = 180;
constexpr double kSplashBlendNormal = 0, kSplashBlendSubtract = 2;

// The sprite parts of the picture and the grain texture.
constexpr double kSplashHalves = ToIndex(SpriteId::sprite_3491);
constexpr double kSplashFanInner = ToIndex(SpriteId::sprite_3492);
constexpr double kSplashShaken = ToIndex(SpriteId::sprite_3493);
constexpr double kSplashEmblem = ToIndex(SpriteId::sprite_3495);
constexpr double kSplashEmblemAnim = ToIndex(SpriteId::sprite_3496);
constexpr double kSplashPair = ToIndex(SpriteId::sprite_3497);
constexpr double kSplashBase = ToIndex(SpriteId::sprite_3499);
constexpr double kSplashBand = ToIndex(SpriteId::sprite_3500);
constexpr double kSplashFanOuter = ToIndex(SpriteId::sprite_3502);
constexpr double kSplashGrain = ToIndex(SpriteId::sprFilmGrain);

// The sounds: the halves meet (136 with 138), the pair starts (139), the
// pair has grown (137), a fan piece is in place (140).
constexpr int32_t kSplashMeetSound = ToIndex(SoundId::sound_136);
constexpr int32_t kSplashShakeSound = ToIndex(SoundId::sound_138);
constexpr int32_t kSplashPairSound = ToIndex(SoundId::sound_139);
constexpr int32_t kSplashSettledSound = ToIndex(SoundId::sound_137);
constexpr int32_t kSplashPieceSound = ToIndex(SoundId::sound_140);

// What the sprite helpers share during one draw. It is built anew in each draw event and does not
// own the instance.
struct SplashFrame {
    gml::GMLInstance* self;
    double cx, cy;
    double blendColour, alpha;
};

// The instance's image_blend, the colour of its plain sprite draws.
double splash_blend(gml::GMLInstance* self)
{
    // White leaves a sprite's colours unchanged, so it stands in when the reference has no slot.
    gml::VariableRef blend;
    gml::ref_image_blend(&blend, self);
    return blend.slot != nullptr ? gml::value_number(blend.slot) : kWhite;
}

double splash_view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

void splash_sprite(const SplashFrame& f, double sprite, double frame, double x, double y, double xscale, double yscale,
                   double angle, double colour)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(xscale), Value(yscale), Value(angle),
                         Value(colour), Value(f.alpha));
}

void splash_plain(const SplashFrame& f, double sprite, double frame, double x, double y, double colour)
{
    splash_sprite(f, sprite, frame, x, y, 1, 1, 0, colour);
}

// Four black copies one pixel off, then the sprite itself.
void splash_outlined(const SplashFrame& f, double sprite, double frame, double x, double y)
{
    // The black copies come first so that the sprite covers them and leaves just a one pixel rim.
    for (const auto& [dx, dy] : {std::pair{-1.0, 0.0}, {1.0, 0.0}, {0.0, -1.0}, {0.0, 1.0}})
        splash_plain(f, sprite, frame, x + dx, y + dy, kBlack);
    splash_plain(f, sprite, frame, x, y, f.blendColour);
}

void splash_background(gml::GMLInstance* self)
{
    // The time moves before it is used, so the first frame is drawn with 281, one more than
    // Create's 280.
    const double t = get(self, VariableId::wave_time) + 1;
    set(self, VariableId::wave_time, t);
    set(self, VariableId::shade_colour, kBlack);
    // lengthdir_x(0.5, angle) is half the cosine, so this share swings between 0 and 1. The next
    // two shares swing between 0.1 and 0.35 and between 0.2 and 0.7. Their different speeds keep
    // the colours from repeating soon.
    const double base = merge_colour(kDkGray, kTeal, gml::lengthdir_x(0.5, 3.12 * t) + 0.5);
    const double lit = merge_colour(base, kAqua, gml::lengthdir_y(0.125, 1.73 * t) + 0.225);
    set(self, VariableId::face_colour, merge_colour(kBlack, lit, gml::lengthdir_y(0.25, 1.73 * t) + 0.45));
    const double W = gml::value_number(&gml::room_width_global()), H = gml::value_number(&gml::room_height_global());
    const double face = get(self, VariableId::face_colour), shade = get(self, VariableId::shade_colour);
    rect_colour(-20, -20, W + 20, H + 20, face, face, shade, shade);
    // The next frame's view rocks; this frame's drawing stays upright.
    gml::room_array_set(gml::kViewAngle, 0, gml::lengthdir_y(3, 3.33 * t));
    // Sets the coordinates for the rest of the draw event, so it has to come before the bars and
    // the picture.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(splash_view(gml::kViewWPort)),
                                  Value(splash_view(gml::kViewHPort)), Value(0));
    gml::draw_set_colour(Value(kBlack));
    // The bars leave 15 pixels visible at the top and bottom and reach 20 beyond the room's edge.
    gml::draw_rectangle(Value(-1), Value(-20), Value(W + 1), Value(15), Value(0));
    gml::draw_rectangle(Value(-1), Value(H + 20), Value(W + 1), Value(H - 15), Value(0));
}

void splash_halves(const SplashFrame& f)
{
    // Starting at 256 and losing 16 per draw, the halves are drawn 15 times, at distances 240 down
    // to 16. The 16th draw finds 16, plays the sound and moves on.
    const double offset = get(f.self, VariableId::slide_offset);
    if (offset > 16) {
        set(f.self, VariableId::slide_offset, offset - 16);
        splash_plain(f, kSplashHalves, 0, f.cx + offset - 16, f.cy, f.blendColour);
        splash_plain(f, kSplashHalves, 1, f.cx - (offset - 16), f.cy, f.blendColour);
        return;
    }
    // No half is drawn here. The draw event tests the stage again afterwards, so the full picture
    // appears in this same frame and leaves no gap.
    play_sound(kSplashMeetSound);
    set(f.self, VariableId::splash_stage, 1);
}

void splash_fan(const SplashFrame& f)
{
    // The scale multiplies sizes and distances alike, so the fan opens out of a single point.
    // Later pieces are larger and lie on top of earlier ones.
    const double g = get(f.self, VariableId::fan_scale);
    gml::GMLValue* turns = slot(f.self, VariableId::piece_turn);
    for (int32_t k = 0; k < kSplashPieces; ++k) {
        // For the last piece, k = 3, a full scale g = 1 gives s = 1.3, a = 90 and d = 9. The first
        // piece keeps a = 15 at every scale.
        const double s = g * (1 + 0.1 * k), a = 25 * k * g + 15, d = 3 * k * g;
        const double t = gml::value_number(gml::value_element_get(turns, static_cast<uint32_t>(k)));
        // The outer piece sits at the tip of its inner piece, about 31 scaled pixels out. For k =
        // 3 the direction is 180 degrees, straight left. The remaining turn t is taken off the
        // angle, so the piece starts half a turn round and ends in line at t = 0.
        splash_sprite(f, kSplashFanOuter, 1, f.cx - d + gml::lengthdir_x(31 * s, a + 90),
                      f.cy + d + gml::lengthdir_y(33 * s, a + 90), s, s, a - t, f.blendColour);
        // The right side mirrors the left: the direction is 90 - a and the angle has the opposite
        // sign.
        splash_sprite(f, kSplashFanOuter, 0, f.cx + d + gml::lengthdir_x(31 * s, 90 - a),
                      f.cy + d + gml::lengthdir_y(33 * s, 90 - a), s, s, t - a, f.blendColour);
        splash_sprite(f, kSplashFanInner, 1, f.cx - d, f.cy + d, s, s, a, f.blendColour);
        splash_sprite(f, kSplashFanInner, 0, f.cx + d, f.cy + d, s, s, -a, f.blendColour);
        set(f.self, VariableId::i, k + 1);
    }
}

void splash_shaken(const SplashFrame& f)
{
    // The shake amount is both the strength and the frame number. At 7.5 the sprite moves up to
    // 1.875 pixels either way, and at 0 it rests on the centre with frame 0.
    const double shake = get(f.self, VariableId::shake_amount);
    set(f.self, VariableId::offset_x, -0.25 * shake + gml::random_real(0.5 * shake));
    set(f.self, VariableId::offset_y, -0.25 * shake + gml::random_real(0.5 * shake));
    const double X = f.cx + get(f.self, VariableId::offset_x), Y = f.cy + get(f.self, VariableId::offset_y);
    for (const auto& [dx, dy] : {std::pair{0.0, -1.0}, {0.0, 1.0}, {1.0, 0.0}, {-1.0, 0.0}})
        splash_plain(f, kSplashShaken, shake, X + dx, Y + dy, kBlack);
    splash_plain(f, kSplashShaken, shake, X, Y, f.blendColour);
}

// The counters of the settling picture, in the order the stages need them.
void splash_counters(gml::GMLInstance* self)
{
    // The early returns put the phases in a row. The shake needs 15 draws to fall from 7.5 to 0,
    // and until then the pair does not grow.
    const double shake = get(self, VariableId::shake_amount);
    if (shake > 0) {
        set(self, VariableId::shake_amount, shake - 0.5);
        return;
    }
    // The stage test makes the sound play once, since the scale stays above 0.65 from here on.
    if (get(self, VariableId::splash_stage) == 2 && get(self, VariableId::pair_scale) > 0.65) {
        set(self, VariableId::splash_stage, 3);
        play_sound(kSplashPairSound);
    }
    const double pair = get(self, VariableId::pair_scale);
    if (pair < 1) {
        set(self, VariableId::pair_scale, pair + 0.05);
        return;
    }
    // Reached only with the pair at full size. Moving to stage 4 keeps the sound from playing
    // again on the next draw.
    if (get(self, VariableId::splash_stage) == 3) {
        play_sound(kSplashSettledSound);
        set(self, VariableId::splash_stage, 4);
    }
    // Runs from 12 to 0 in 12 draws. Zero is the value at which splash_picture changes to the
    // animated emblem.
    if (get(self, VariableId::emblem_frame) > 0)
        set(self, VariableId::emblem_frame, get(self, VariableId::emblem_frame) - 1);
    if (get(self, VariableId::base_frame) < 16)
        set(self, VariableId::base_frame, get(self, VariableId::base_frame) + 0.25);
    // The last step goes from 37.1 to 37.8, which keeps band / 38 below 1 where
    // splash_base_and_band uses it as a colour share.
    if (get(self, VariableId::band_frame) < 37.6)
        set(self, VariableId::band_frame, get(self, VariableId::band_frame) + 0.7);
}

// The pieces turn into place one after another once the fan has grown.
void splash_fan_growth(gml::GMLInstance* self)
{
    // Growing by 0.03, the scale passes 0.99 and stops at 1.02 after 34 draws. The pieces turn
    // only after that.
    const double g = get(self, VariableId::fan_scale);
    if (g < 1) {
        set(self, VariableId::fan_scale, g + 0.03);
        return;
    }
    gml::GMLValue* turns = slot(self, VariableId::piece_turn);
    for (int32_t k = 0; k < kSplashPieces; ++k) {
        const auto at = [turns](int32_t n) { return gml::value_element(turns, static_cast<uint32_t>(n)); };
        // A piece waits until the one before it has reached 0. That one is handled earlier in the
        // same pass, so the next starts in the very draw in which its predecessor ends. Four
        // pieces of ten steps therefore take 37 draws, not 40.
        if (k > 0 && gml::value_number(at(k - 1)) != 0) continue;
        const double turn = gml::value_number(at(k));
        // Pieces already in place are skipped, so their sound does not repeat.
        if (turn <= 0) continue;
        gml::value_set_real(at(k), turn - 18);
        // The comparison is exact because 180 less ten times 18 is a whole number calculation
        // without rounding.
        if (turn - 18 == 0) play_sound(kSplashPieceSound);
    }
}

void splash_picture(const SplashFrame& f)
{
    gml::GMLInstance* self = f.self;
    set(self, VariableId::i, 0);
    const double emblem = get(self, VariableId::emblem_frame);
    // At the start value 12 the emblem is not drawn yet. Frames 11 down to 1 appear outlined, then
    // the animation takes over at 0.
    if (emblem > 0 && emblem < 12) splash_outlined(f, kSplashEmblem, emblem, f.cx, f.cy);
    if (emblem == 0) {
        const double frame = get(self, VariableId::emblem_anim_frame);
        // Stops at 19 after 38 draws and holds that frame.
        if (frame < 19) set(self, VariableId::emblem_anim_frame, frame + 0.5);
        splash_plain(f, kSplashEmblemAnim, get(self, VariableId::emblem_anim_frame), f.cx, f.cy, f.blendColour);
    }
    splash_fan(f);
    const double p = get(self, VariableId::pair_scale);
    if (p > 0) {
        // One sprite serves both sides: the second draw has a negative x scale and the opposite
        // angle. Position, size and tilt all grow with p, so the pair spreads outward from the
        // centre.
        splash_sprite(f, kSplashPair, 0, f.cx - 18 * p - 1, f.cy + 10, p, p, 12 * p, f.blendColour);
        splash_sprite(f, kSplashPair, 0, f.cx + 18 * p, f.cy + 10, -p, p, -12 * p, f.blendColour);
    }
    // Drawn before the counters move, so the first picture shows the full shake of 7.5.
    splash_shaken(f);
    splash_counters(self);
    // Follows the meeting of the halves within the same draw, so both sounds start together. Stage
    // 2 then lets splash_counters wait for the pair's sound.
    if (get(self, VariableId::splash_stage) == 1) {
        play_sound(kSplashShakeSound);
        set(self, VariableId::splash_stage, 2);
    }
    splash_fan_growth(self);
}

void splash_base_and_band(const SplashFrame& f)
{
    splash_plain(f, kSplashBase, get(f.self, VariableId::base_frame), f.cx, f.cy + 29, f.blendColour);
    const double band = get(f.self, VariableId::band_frame);
    // The tinted band is drawn at 0 and at -1, so the black copies reach from -2 to 1 to give both
    // a common outline.
    for (const auto& [dx, dy] : {std::pair{-1.0, 41.0}, {-2.0, 41.0}, {1.0, 41.0}, {0.0, 42.0}, {0.0, 40.0}})
        splash_plain(f, kSplashBand, band, f.cx + dx, f.cy + dy, kBlack);
    // The tint deepens with the frame, from white at 0 to almost pure teal at 37.8.
    splash_plain(f, kSplashBand, band, f.cx, f.cy + 41, merge_colour(kWhite, kTeal, band / 38));
    splash_plain(f, kSplashBand, band, f.cx - 1, f.cy + 41, merge_colour(kWhite, kAqua, band / 38));
}

// The fade colours of the curtain angle: white (a black screen) at 0, black
// (no effect) at 180 in the darkening blend.
void splash_fade_colours(gml::GMLInstance* self)
{
    // Halfway, at 90, the face colour's share is 0.5 while the shade is still full white, so one
    // side of the cover clears ahead of the other.
    const double c = get(self, VariableId::curtain_angle);
    const double lit = 0.5 + gml::lengthdir_x(0.5, c);
    set(self, VariableId::face_colour, merge_colour(kBlack, merge_colour(kAqua, kWhite, lit), lit));
    const double edge = std::fabs(gml::lengthdir_y(1, c));
    set(self, VariableId::shade_colour,
        c > 90 ? merge_colour(kBlack, merge_colour(kFuchsia, kWhite, edge), edge) : kWhite);
}

void splash_fade_rectangle(gml::GMLInstance* self, bool closing)
{
    splash_fade_colours(self);
    const double face = get(self, VariableId::face_colour), shade = get(self, VariableId::shade_colour);
    // Closing swaps the two colours, so the darkness returns from the opposite side to where it
    // last cleared.
    const double a = closing ? shade : face, b = closing ? face : shade;
    blend(kSplashBlendSubtract);
    rect_colour(-10, -10, splash_view(gml::kViewWPort) + 10, splash_view(gml::kViewHPort) + 10, a, b, b, a);
    blend(kSplashBlendNormal);
}

void splash_fades(gml::GMLInstance* self)
{
    // Opening takes 36 draws of 5 degrees. Closing from 180 takes 12 draws of 15, and the 13th
    // finds 0 and asks for the next room. An exit requested during the opening closes from the
    // angle reached so far.
    const double curtain = get(self, VariableId::curtain_angle);
    if (get(self, VariableId::exit_requested) == 0 && curtain < 180) {
        set(self, VariableId::curtain_angle, curtain + 5);
        splash_fade_rectangle(self, false);
    }
    if (get(self, VariableId::exit_requested) == 1) {
        if (curtain > 0) {
            set(self, VariableId::curtain_angle, curtain - 15);
        } else {
            Value ignored;
            // The room changes after the event, so the cover is still drawn below and the last
            // frame stays black.
            gml::room_goto_next(ignored.out());
        }
        splash_fade_rectangle(self, true);
    }
}

void splash_grain_and_vignette(gml::GMLInstance* self)
{
    blend(kSplashBlendSubtract);
    set(self, VariableId::grain_offset_y, gml::random_real(32));
    set(self, VariableId::grain_offset_x, gml::random_real(32));
    gml::draw_sprite_tiled(Value(kSplashGrain), Value(0), Value(-get(self, VariableId::grain_offset_x)),
                           Value(-get(self, VariableId::grain_offset_y)));
    // The random stream is used in the order y, x, radius, tint, grey. screen_grain_draw takes the
    // radius last, so swapping one for the other would give different pictures from the same seed.
    const double radius = 370 + gml::random_real(34);
    const double tint = merge_colour(kAqua, kNavy, 0.1 + gml::random_real(0.4));
    const double rim = merge_colour(kGray, tint, 0.15 + gml::random_real(0.15));
    gml::draw_circle_colour(Value(splash_view(gml::kViewWPort) / 2), Value(splash_view(gml::kViewHPort) / 2),
                            Value(radius), Value(kBlack), Value(rim), Value(0));
    blend(kSplashBlendNormal);
}

}  // namespace

// A curtain angle of 0 makes the first frames black. vignette_level is passed on as the alpha of
// the picture's sprites, and Draw leaves it at 1.
void objSplashScreen_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::wave_time, 280);
    set(self, VariableId::splash_stage, 0);
    set(self, VariableId::slide_offset, 256);
    set(self, VariableId::shake_amount, 7.5);
    set(self, VariableId::emblem_frame, 12);
    set(self, VariableId::emblem_anim_frame, 0);
    set(self, VariableId::base_frame, 0);
    set(self, VariableId::band_frame, 0);
    set(self, VariableId::fan_scale, 0);
    set(self, VariableId::pair_scale, 0);
    set(self, VariableId::vignette_level, 1);
    set(self, VariableId::curtain_angle, 0);
    set(self, VariableId::exit_requested, 0);
    gml::GMLValue* turns = slot(self, VariableId::piece_turn);
    // The loop counter is mirrored into the instance variable i, which ends at 4.
    for (int32_t i = 0; i < kSplashPieces; ++i) {
        set(self, VariableId::i, i);
        gml::value_set_real(gml::value_element(turns, static_cast<uint32_t>(i)), kSplashPieceTurn);
    }
    set(self, VariableId::i, kSplashPieces);
    if (self != nullptr) gml::instance_alarm_set_steps(self->alarms, 0, kSplashSteps);
}

// The stage and the pair scale are read again before each part, because the part before may have
// changed them. A stage or size reached in this draw therefore shows at once.
void objSplashScreen_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    splash_background(self);
    const SplashFrame f{self, gml::value_number(&gml::room_width_global()) / 2,
                        gml::value_number(&gml::room_height_global()) / 2, splash_blend(self),
                        get(self, VariableId::vignette_level)};
    if (get(self, VariableId::splash_stage) == 0) splash_halves(f);
    if (get(self, VariableId::splash_stage) > 0) splash_picture(f);
    if (get(self, VariableId::pair_scale) >= 1) splash_base_and_band(f);
    splash_fades(self);
    splash_grain_and_vignette(self);
}
