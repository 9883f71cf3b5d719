/*
 * Paints the results screen from back to front in one draw event: backdrop and drifters, the
 * picture with its rippling reflection, darkening and scan lines, the table surface, film grain
 * and rim, the grade flash, and last the curtain. The layers share a Screen snapshot taken at the
 * start, so they agree on size, mode and time. Colours pass between them through face_colour,
 * shade_colour and others on the instance, which some layers overwrite. Each helper that changes
 * the blend mode sets it back to normal before it returns.
 */
#include <cmath>

#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/kit/draw/ResultsDrawCalls.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::results;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kPicture = ToIndex(SpriteId::sprite_1396);
constexpr double kGrain = ToIndex(SpriteId::sprFilmGrain);
// The reflection uses source rows 138 to 275 of the picture sprite, one strip for each row.
constexpr int kReflectionRows = 138;
constexpr int kScanLines = 19;
constexpr double kNormal = 0, kAdditive = 1, kSubtractive = 2;

// Values read once per draw: W and H are the room's size, VW and VH those of view 0, X and Y the
// instance's position, t the wave_time before this draw raises it, and mode the hard_mode global.
struct Screen {
    double W, H, VW, VH, X, Y, t, mode;
};

void draw_drifters(const Screen& s)
{
    with_object(ObjectId::objResultsDrifter, [&s](gml::GMLInstance* drifter) {
        const double x = get(drifter, Builtin::x), y = get(drifter, Builtin::y);
        // The share runs from 0.5 to 1 and depends on x, so a drifter changes colour as it
        // travels.
        const double tint = merge_colour(kBlack, s.mode == 0 ? kMaroon : kNavy, 0.75 + 0.25 * cosd(4 * x + s.t));
        const double shade = s.mode == 0 ? kRed : kTeal;
        set(drifter, VariableId::tint_colour, tint);
        set(drifter, VariableId::shade_colour, shade);
        // The 21 x 53 part is drawn at half size, 10.5 x 26.5, with its lower edge about a pixel
        // below y. It bobs by up to 0.6 pixels.
        sprite_general({get(drifter, Builtin::sprite_index), get(drifter, Builtin::image_index), 0, 0, 21, 53, x - 5.5,
                        y - 25.4 + 0.6 * cosd(x + 2 * s.t), 0.5, 0.5},
                       tint, shade, get(drifter, Builtin::image_alpha));
    });
}

void backdrop(gml::GMLInstance* self, const Screen& s)
{
    if (s.mode == 1) {
        blend(kAdditive);
        rect_colour(0, s.H / 2 - 24 + 7 * cosd(0.85 * s.t), s.W, s.H / 2, kBlack, kBlack, kDkGray, kDkGray);
        blend(kNormal);
    }
    const double face = get(self, VariableId::face_colour);
    rect_colour(0, s.H / 4, s.W, s.H / 2, kBlack, kBlack, face, face);
    // Drawn over the face gradient but before the additive glow, so the glow also lights the
    // drifters.
    draw_drifters(s);
    blend(kAdditive);
    if (s.mode == 1) rect_colour(0, s.H / 2 - 12 + 4 * cosd(0.85 * s.t), s.W, s.H / 2, kBlack, kBlack, kGray, kGray);
    const double glow =
        merge_colour(get(self, VariableId::glow_colour), get(self, VariableId::shade_colour), 0.5 + 0.5 * cosd(s.t));
    // The radius swings between 67 and 73. The black edge adds nothing in additive mode, so the
    // circle fades out without a visible border.
    gml::draw_circle_colour(Value(s.W / 2), Value(s.H / 2 - 24), Value(70 - 3 * cosd(s.t)), Value(glow), Value(kBlack),
                            Value(0));
    const double tint = merge_colour(face, kBlack, 0.25 + 0.25 * cosd(s.t));
    set(self, VariableId::tint_colour, tint);
    rect_colour(0, s.H / 2 - 6, s.W, s.H / 2, kBlack, kBlack, tint, tint);
    blend(kNormal);
}

double hard_picture_tint(double t) { return merge_colour(kFuchsia, kRed, 0.25 + 0.1 * cosd(t)); }

void picture_and_reflection(gml::GMLInstance* self, const Screen& s)
{
    const double p = 0.5 + 0.5 * cosd(s.t);
    // The normal mode replaces the face and shade colours with a pair that swings with time; they
    // are read again below, so the picture, floor and reflection all follow. A full swing takes
    // 360 draws.
    if (s.mode == 0) {
        const double glow = get(self, VariableId::glow_colour), shade = get(self, VariableId::shade_colour);
        set(self, VariableId::face_colour, merge_colour(get(self, VariableId::accent_colour), glow, p));
        set(self, VariableId::shade_colour, merge_colour(merge_colour(glow, shade, 0.5), shade, p));
    }
    const double face = get(self, VariableId::face_colour), shade = get(self, VariableId::shade_colour);
    // One third of 276 x 212, centred on X with its lower edge at Y, where the reflection begins.
    const SpritePart picture{kPicture, 0, 0, 0, 276, 212, s.X - 138.0 / 3, s.Y - 212.0 / 3, 1.0 / 3, 1.0 / 3};
    if (s.mode == 0) sprite_general(picture, face, shade, 1);
    if (s.mode == 1) sprite_general(picture, hard_picture_tint(s.t), kWhite, 1);
    const double floor = merge_colour(face, shade, 0.5 - 0.5 * cosd(s.t));
    rect_colour(0, s.H / 2, s.W, s.H, kBlack, kBlack, floor, floor);

    set(self, VariableId::i, 0);
    // countdown starts at 1, so the first draw brings it to 0 and fills row_jitter before the loop
    // reads it. After that it runs 4, 3, 2, 1, 0, which renews the jitter every fifth draw.
    const double countdown = get(self, VariableId::countdown);
    set(self, VariableId::countdown, countdown > 0 ? countdown - 1 : 4);
    const bool newJitter = get(self, VariableId::countdown) == 0;
    GMLValue* jitter = slot(self, VariableId::row_jitter);
    GMLValue* phases = slot(self, VariableId::shimmer_phases);
    const double edge = get(self, VariableId::edge_colour);
    blend(kAdditive);
    for (int i = 0; i < kReflectionRows; ++i) {
        const auto row = static_cast<uint32_t>(i);
        // The sway grows with depth: row 0 stays still, while row 100 moves up to 8 pixels either
        // way.
        const double offset = 0.08 * i * cosd(s.t + 3 * i);
        set(self, VariableId::offset_x, offset);
        if (newJitter) {
            const double wide = gml::random_real(0.02 * i);
            const double narrow = gml::random_real(0.01 * i);
            const double centred = gml::random_real(1) - 0.5;
            // The range widens downwards: about -0.5 to 0.5 at row 0, and -1.5 to 2.5 at row 100.
            gml::value_set_real(gml::value_element(jitter, row), centred - narrow + wide);
        }
        double tint = 0;
        if (s.mode == 0) tint = merge_colour(merge_colour(shade, face, p), merge_colour(edge, shade, p), i / 138.0);
        if (s.mode == 1) tint = merge_colour(hard_picture_tint(s.t), kWhite, i / 140.0);
        set(self, VariableId::tint_colour, tint);
        GMLValue* phase = gml::value_element(phases, row);
        const double alpha = 0.95 + 0.05 * cosd(value_number(phase));
        sprite_general({kPicture, 0, 0, 138.0 + i, 276, 1,
                        s.X - 138.0 / 3 + offset + value_number(gml::value_element_get(jitter, row)), s.Y + 2.0 * i / 3,
                        1.0 / 3, 2.0 / 3},
                       tint, tint, alpha);
        // Four degrees a draw make a shimmer cycle of 90 draws. The wrap keeps the stored angle
        // small: 358 becomes 362, then 2.
        double turned = value_number(phase) + 4;
        if (turned > 360) turned -= 360;
        gml::value_set_real(phase, turned);
        set(self, VariableId::i, i + 1);
    }
    blend(kNormal);
}

void overlays(gml::GMLInstance* self, const Screen& s)
{
    blend(kSubtractive);
    // In subtractive mode black changes nothing and white removes everything, so this darkens the
    // picture gradually towards the bottom.
    rect_colour(-10, 0.6 * s.H, s.W + 10, s.H, kBlack, kBlack, kWhite, kWhite);
    // Matches the wave_time already stored for the next draw, while the snapshot still holds the
    // old one.
    const double t1 = s.t + 1;
    for (int i = 0; i < kScanLines; ++i) {
        set(self, VariableId::i, i);
        const double y = 0.68 * s.H + 4 * i;
        gml::draw_line_width_colour(Value(32 - 32 * cosd(3 * t1 + 8 * i)), Value(y), Value(s.W + 10), Value(y),
                                    Value(2), Value(kBlack),
                                    Value(merge_colour(kGray, kWhite, 0.5 + 0.5 * cosd(3 * t1 - 180 + 20 * i))));
    }
    set(self, VariableId::i, kScanLines);
    blend(kNormal);
    // The table goes on after the darkening, so it keeps its brightness, but the grain and rim
    // below still fall on it.
    gml::draw_surface_outlined(slot(self, VariableId::results_surface), Value(0), Value(0), Value(1), Value(1),
                               Value(0), Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    blend(kSubtractive);
    set(self, VariableId::grain_offset_y, gml::random_real(32));
    set(self, VariableId::grain_offset_x, gml::random_real(32));
    gml::draw_sprite_tiled(Value(kGrain), Value(0), Value(-get(self, VariableId::grain_offset_x)),
                           Value(-get(self, VariableId::grain_offset_y)));
    if (s.mode == 0 || s.mode == 1) {
        const double share = 0.15 + gml::random_real(0.15);
        const double mix = 0.1 + gml::random_real(0.4);
        const double radius = 370 + gml::random_real(34);
        const double rim = s.mode == 0 ? merge_colour(kAqua, kNavy, mix) : merge_colour(kRed, kMaroon, mix);
        // The circle is black at its centre, so nothing is taken away there; the loss grows
        // outwards, and its strength and radius flicker with the random draws.
        gml::draw_circle_colour(Value(s.VW / 2), Value(s.VH / 2), Value(radius), Value(kBlack),
                                Value(merge_colour(kGray, rim, share)), Value(0));
    }
    blend(kNormal);
    // grade_flash acts as a timer: the white is drawn at full strength for about ten draws and
    // does not fade.
    if (get(self, VariableId::grade_flash) > 0) {
        blend(kAdditive);
        gml::draw_set_colour(Value(kWhite));
        gml::draw_rectangle(Value(0), Value(0), Value(s.W), Value(s.H), Value(0));
        blend(kNormal);
        set(self, VariableId::grade_flash, get(self, VariableId::grade_flash) - 0.1);
    }
}

// The curtain's two edge colours at an angle: the face clears from the
// start, the shade only past 90 degrees.
void curtain_colours(gml::GMLInstance* self, double angle)
{
    // k falls from 1 at angle 0 to 0 at 180. Both colours are subtracted, so white hides the
    // picture and black leaves it clear: at 0 both are white, at 180 both are black.
    const double k = 0.5 + 0.5 * cosd(angle);
    set(self, VariableId::face_colour, merge_colour(kBlack, merge_colour(kAqua, kWhite, k), k));
    double shade = kWhite;
    if (angle > 90) {
        const double f = std::abs(sind(angle));
        shade = merge_colour(kBlack, merge_colour(get(self, VariableId::edge_colour), kWhite, f), f);
    }
    set(self, VariableId::shade_colour, shade);
}

void curtain(gml::GMLInstance* self, const Screen& s)
{
    const bool leaving = get(self, VariableId::exit_requested) != 0;
    const double angle = get(self, VariableId::curtain_angle);
    // Opening adds 5 degrees a draw, 36 draws in all, and at 180 nothing more needs drawing. With
    // face on the left and shade on the right, the left side clears first.
    if (!leaving && angle < 180) {
        set(self, VariableId::curtain_angle, angle + 5);
        curtain_colours(self, angle + 5);
        blend(kSubtractive);
        const double face = get(self, VariableId::face_colour), shade = get(self, VariableId::shade_colour);
        rect_colour(-10, -10, s.VW + 10, s.VH + 10, face, shade, shade, face);
        blend(kNormal);
    }
    if (leaving) {
        // The music fades with the curtain, for example to level 50 at 90 degrees. With an unlock
        // pending it is left playing for the unlock room.
        if (angle > 0 && get(self, kUnlockPending) == 0) {
            Value ignored;
            music_relative_level_set(ignored.get(), Value(0), Value(angle / 180 * 100));
        }
        curtain_colours(self, angle);
        blend(kSubtractive);
        const double face = get(self, VariableId::face_colour), shade = get(self, VariableId::shade_colour);
        // The angle is lowered by the step code, not here. The colours swap sides compared with
        // the opening, so the left side now darkens first and the wipe again runs from left to
        // right.
        rect_colour(-10, -10, s.VW + 10, s.VH + 10, shade, face, face, shade);
        blend(kNormal);
    }
}

}  // namespace

void objResultsScreen_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Needed in every draw, because the picture and the curtain overwrite face_colour and
    // shade_colour.
    results_palette(self);
    Screen s{value_number(&gml::room_width_global()),
             value_number(&gml::room_height_global()),
             gml::room_array_number(gml::kViewWView, 0),
             gml::room_array_number(gml::kViewHView, 0),
             get(self, Builtin::x),
             get(self, Builtin::y),
             get(self, VariableId::wave_time),
             global_number(GlobalSlot::hard_mode)};
    backdrop(self, s);
    picture_and_reflection(self, s);
    set(self, VariableId::wave_time, s.t + 1);
    overlays(self, s);
    curtain(self, s);
}
