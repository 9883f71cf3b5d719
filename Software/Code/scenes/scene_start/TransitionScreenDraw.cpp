// The transition screen's draw: the whole panorama painted back to front in
// the screen's own colours (keyboard light, sky, sun, both skyline rows with
// the near row's reflection, the horizon glow, sparks, ground rows and
// posts), the skylines scrolled, the camera swayed, then the bottom shade,
// the fade, the grain and the vignette.
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/scenes/scene_start/TransitionScreen.h"
#include "Software/Code/kit/draw/TitleCardParts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Colours are held as blue, green, red from the high byte down, as in GameMaker: 0x008080 is red
// 128, green 128, blue 0.
constexpr double kPanoramaOlive = 0x008080;
constexpr double kPanoramaLightGrey = 0xC0C0C0;
constexpr double kPanoramaPostSprite = 84;
constexpr double kPanoramaSunSprite = 86;
// Rows 0 to 30. The last one still has alpha 0.5 - 30 / 64 = 0.03 in the faded form, so the count
// must stay below 33 to keep alpha above zero.
constexpr int kPanoramaReflectionRows = 31;

double panorama_width() { return gml::value_number(&gml::room_width_global()); }
double panorama_height() { return gml::value_number(&gml::room_height_global()); }
// Turns a phase in degrees into a mixing share from 0 to 1: phase 0 gives 1, 90 gives 0.5 and 180
// gives 0.
double panorama_wave(double phase) { return 0.5 * cosd(phase) + 0.5; }
double panorama_own(gml::GMLInstance* o, int32_t builtin) { return gml::value_number(o->Slot(builtin)); }
// These camera globals are arrays, and the screen uses element 0 of them.
double panorama_camera(GlobalSlot slotId) { return gml::value_number(gml::value_element(global(slotId), 0)); }

void panorama_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

// A skyline row's own colours and travel.
struct SkylineRow {
    ObjectId object;
    // Mixed with red by the piece's phase plus tintPhase, when view_turn_mode is not 0; in mode 0
    // the piece's own image_blend is used instead.
    double tintColour;
    double tintPhase;
    bool reflection;
    // Pixels moved to the right per drawn frame.
    double scroll;
};
// The far row moves slower than the near one, which gives the panorama its depth.
constexpr SkylineRow kFarRow = {ObjectId::objSkylineFar, kMaroon, 0, false, 0.15};
constexpr SkylineRow kNearRow = {ObjectId::objSkylineNear, kOrange, 90, true, 0.2};

// The corner colours of a skyline overlay from the piece's phase: the top
// corners mixed between the first pair of colours, the bottom ones between
// the second.
struct SkylineCorners {
    double c1, c2, c3, c4;
};
SkylineCorners skyline_corners(double u, double firstTop, double secondTop, double firstBottom, double secondBottom)
{
    // The four corners run at different rates or offsets, so the colours drift across the piece
    // instead of pulsing together. At u = 0 the first share is 1, giving secondTop in full, while
    // the next is 0.5 * cosd(110) + 0.5 = 0.33, mostly firstTop.
    return {merge_colour(firstTop, secondTop, panorama_wave(u * 0.7)),
            merge_colour(firstTop, secondTop, panorama_wave(u + 110)),
            merge_colour(firstBottom, secondBottom, panorama_wave(u * 0.8)),
            merge_colour(firstBottom, secondBottom, panorama_wave(u * 0.8 + 110))};
}

TitleCardPart skyline_frame(gml::GMLInstance* o, double frame, const SkylineCorners& c)
{
    // Placement comes from the shared skyline part; the corner colours are the one thing replaced
    // here.
    TitleCardPart part = title_card_skyline_part(o, frame);
    part.c1 = c.c1;
    part.c2 = c.c2;
    part.c3 = c.c3;
    part.c4 = c.c4;
    return part;
}

void skyline_reflection(gml::GMLInstance* o, double turn, double u, const SkylineCorners& c)
{
    // Modes 0 and 1 each have their own form of reflection: mode 0 draws frame 2 at the part's own
    // alpha in blend mode 1, and mode 1 draws frame 0 with alpha falling row by row. Other modes
    // draw none.
    if (turn != 0 && turn != 1) return;
    if (turn == 0) panorama_blend(1);
    const double sprite = panorama_own(o, gml::kVarSpriteIndex);
    for (int i = 0; i < kPanoramaReflectionRows; ++i) {
        set(o, VariableId::loop_index, i);
        TitleCardPart row = skyline_frame(o, turn == 0 ? 2 : 0, c);
        row.top = 2.0 * i;
        row.height = 2.0 * i + 1;
        row.x += cosd(u + 25 * i);
        row.y += 96 - i;
        row.yscale = -0.5;
        if (turn == 1) row.alpha = 0.5 - i / 64.0;
        title_card_part(sprite, row);
    }
    set(o, VariableId::loop_index, kPanoramaReflectionRows);
    if (turn == 0) panorama_blend(0);
}

void skyline_piece(gml::GMLInstance* o, const SkylineRow& row, double turn)
{
    // The phase is read once, so the base sprite, overlays and reflection share it, and it moves
    // on by 2 after they are drawn. It is left to grow past 360 because the corner shares use u *
    // 0.7 and u * 0.8, which would jump if it were wrapped there.
    const double u = get(o, VariableId::dir);
    const double sprite = panorama_own(o, gml::kVarSpriteIndex);
    set(o, VariableId::tint,
        turn != 0 ? merge_colour(kRed, row.tintColour, panorama_wave(u + row.tintPhase))
                  : panorama_own(o, gml::kVarImageBlend));
    // The base image goes down first, with the overlays on top of it; the tint is passed from the
    // instance's own slot, so it must be set before this call.
    gml::draw_sprite_ext(Value(sprite), Value(0), o->Slot(gml::kVarX), o->Slot(gml::kVarY),
                         o->Slot(gml::kVarImageXScale), o->Slot(gml::kVarImageYScale), o->Slot(gml::kVarImageAngle),
                         slot(o, VariableId::tint), o->Slot(gml::kVarImageAlpha));
    title_card_part(sprite, skyline_frame(o, 1, skyline_corners(u, kOrange, kRed, kPanoramaOlive, kMaroon)));
    const SkylineCorners mirrored = skyline_corners(u, kRed, kWhite, kFuchsia, kRed);
    if (turn == 0) title_card_part(sprite, skyline_frame(o, 2, mirrored));
    if (row.reflection) skyline_reflection(o, turn, u, mirrored);
    set(o, VariableId::dir, u + 2);
    // The piece moves after it is drawn. On reaching the room's width it goes back by exactly that
    // width, keeping the fraction: in a room 640 wide, 640.1 becomes 0.1.
    const double x = get(o, Builtin::x);
    const double width = panorama_width();
    set(o, Builtin::x, x < width ? x + row.scroll : x - width);
}

void skyline_band(double top, double right, double left)
{
    panorama_blend(1);
    // The two given colours belong to the bottom corners, right before left, and the bottom edge
    // lies on the horizon at half the room's height.
    title_card_box(-15, top, panorama_width() + 15, panorama_height() / 2, kBlack, kBlack, right, left);
    panorama_blend(0);
}

void panorama_sky(double t)
{
    const double W = panorama_width();
    const double H = panorama_height();
    // The share of orange swings between 0.41 and 0.89, so the glow never becomes pure red or pure
    // orange.
    const double glow = merge_colour(kRed, kOrange, 0.24 * cosd(t * 0.5 + 30) + 0.65);
    Value ignored;
    // The keyboard takes the same colour as one of the sky's bottom corners, so the light follows
    // the sky.
    set_keyboard_colour(ignored.out(), Value(glow));
    // The box reaches 20 px past the room on all sides, because a turned camera can bring places
    // beyond the edges into view.
    title_card_box(-20, -20, W + 20, H + 20, merge_colour(kBlack, kMaroon, 0.15 * cosd(t * 0.25) + 0.15),
                   merge_colour(kBlack, kMaroon, 0.15 * cosd(t * 0.25 + 45) + 0.15), glow,
                   merge_colour(kRed, kOrange, 0.24 * cosd(t * 0.5) + 0.65));
    panorama_blend(1);
    // The halo's radius swings between 140 and 220 px.
    gml::draw_circle_colour(Value(W / 2), Value(H / 3), Value(180 + 40 * cosd(t * 0.25)), Value(kMaroon), Value(kBlack),
                            Value(0));
    const double sunBottom = merge_colour(kOrange, kYellow, panorama_wave(t));
    // The 160 px sprite at half scale is 80 px wide, so taking off 40 centres it on W / 2, H / 4
    // when it is not turned. The angle undoes the camera's sway; it is the one stored by the frame
    // before, since the sway is worked out after the sky.
    title_card_part(kPanoramaSunSprite,
                    {0, 0, 0, 160, 160, W / 2 - 40, H / 4 - 40, 0.5, 0.5, -panorama_camera(GlobalSlot::camera_angle),
                     kRed, kRed, sunBottom, sunBottom, 1});
    panorama_blend(0);
}

void panorama_skylines(double t, double turn)
{
    const double H = panorama_height();
    with_object(kFarRow.object, [turn](gml::GMLInstance* o) { skyline_piece(o, kFarRow, turn); });
    // Each band follows the row it lies over and must stay between the rows: this one covers the
    // far row but not the near one. Its top edge bobs 4 px up and down.
    if (turn == 1)
        skyline_band(H / 2 - 120 + 4 * cosd(-t * 0.5), merge_colour(kGray, kDkGray, 0.25 * cosd(t + 90) + 0.5),
                     merge_colour(kGray, kDkGray, 0.25 * cosd(t + 180) + 0.5));
    with_object(kNearRow.object, [turn](gml::GMLInstance* o) { skyline_piece(o, kNearRow, turn); });
    if (turn == 1)
        skyline_band(H / 2 - 100 + 4 * cosd(t * 0.35), merge_colour(kGray, kDkGray, 0.25 * cosd(t) + 0.5),
                     merge_colour(kGray, kDkGray, 0.25 * cosd(t - 90) + 0.5));
}

void panorama_horizon_and_sparks()
{
    const double H = panorama_height();
    panorama_blend(1);
    title_card_box(0, H / 2, panorama_width(), H / 2 + 32, kGray, kGray, kBlack, kBlack);
    with_object(ObjectId::objTransitionSpark, [](gml::GMLInstance* o) {
        // Drawn anew for each spark on each frame, so the sparks flicker. r1 leads from grey
        // towards a mix of orange and red, and r2 sets that mix.
        const double r1 = gml::random_real(1);
        const double r2 = gml::random_real(1);
        gml::draw_sprite_ext(o->Slot(gml::kVarSpriteIndex), o->Slot(gml::kVarImageIndex), o->Slot(gml::kVarX),
                             o->Slot(gml::kVarY), Value(1), Value(1), Value(0),
                             Value(merge_colour(kGray, merge_colour(kOrange, kRed, r2), r1)), Value(1));
    });
    // The ground rows and posts that follow set no blend mode of their own, so mode 0 has to be
    // put back here.
    panorama_blend(0);
}

void panorama_ground_and_posts()
{
    with_object(ObjectId::objGroundStripWide, [](gml::GMLInstance* o) {
        const double u = get(o, VariableId::dir);
        // The share of red stays between 0.7 and 1, so the other colour never shows by more than
        // 30 percent.
        const double top = merge_colour(kPanoramaOlive, kRed, 0.85 + 0.15 * cosd(u));
        title_card_part(panorama_own(o, gml::kVarSpriteIndex),
                        {panorama_own(o, gml::kVarImageIndex), 0, 0, 240, 64, panorama_own(o, gml::kVarX),
                         panorama_own(o, gml::kVarY), 1, 1, 0, top, top, kMaroon, kMaroon, 1});
    });
    with_object(ObjectId::objGroundStripNarrow, [](gml::GMLInstance* o) {
        const double u = get(o, VariableId::dir);
        const double top = merge_colour(kPanoramaLightGrey, kRed, 0.85 + 0.15 * cosd(u));
        const double bottom = merge_colour(kMaroon, kDkGray, 0.5 + 0.15 * cosd(u));
        title_card_part(panorama_own(o, gml::kVarSpriteIndex),
                        {panorama_own(o, gml::kVarImageIndex), 0, 0, 120, 32, panorama_own(o, gml::kVarX),
                         panorama_own(o, gml::kVarY), 1, 1, 0, top, top, bottom, bottom, 1});
    });
    // Posts share this height whatever their own y says; their x alone comes from the instance.
    const double postY = panorama_height() / 5;
    with_object(ObjectId::objTransitionPost, [postY](gml::GMLInstance* o) {
        const double top = merge_colour(kWhite, kRed, panorama_wave(get(o, VariableId::dir)));
        title_card_part(kPanoramaPostSprite,
                        {panorama_own(o, gml::kVarImageIndex), 0, 0, 64, 160, panorama_own(o, gml::kVarX), postY, 1, 1,
                         0, top, top, kMaroon, kMaroon, 1});
    });
}

// The camera's sway from the advanced phase, and the projection turned by
// it for the rest of the frame.
void panorama_sway(gml::GMLInstance* self)
{
    // The panorama above was drawn with the phase before this step; the new one shapes the camera
    // now and the picture on the next frame.
    const double t = get(self, VariableId::dir) + 4;
    set(self, VariableId::dir, t);
    // The sway stays within 2 degrees either way. A full swing needs 360 / 0.3 = 1200 degrees of
    // phase, which is 300 drawn frames.
    const double angle = 2 * cosd(t * 0.3);
    gml::value_set_real(gml::value_element(global(GlobalSlot::camera_angle), 0), angle);
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(panorama_camera(GlobalSlot::camera_width)),
                                  Value(panorama_camera(GlobalSlot::camera_height)), Value(angle));
}

}  // namespace

void objTitleTransitionScreen_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Taken once, before panorama_sway advances dir, so the sky and the bands share one phase.
    const double t = get(self, VariableId::dir);
    const double turn = global_number(GlobalSlot::view_turn_mode);
    panorama_sky(t);
    panorama_skylines(t, turn);
    panorama_horizon_and_sparks();
    panorama_ground_and_posts();
    // This comes after the sky because the sun still needs the stored angle of the frame before.
    panorama_sway(self);
    const double W = panorama_width();
    const double H = panorama_height();
    panorama_blend(2);
    // The shade covers the bottom 15 percent, from black at its top to light grey below: in a room
    // 480 high it runs from 408 to 490.
    title_card_box(-10, H * 0.85, W + 10, H + 10, kBlack, kBlack, kPanoramaLightGrey, kPanoramaLightGrey);
    // The fade follows the panorama so that it darkens all of its layers. It may also ask for the
    // room change, so this draw is what ends the screen.
    transition_screen_fades(self);
    title_card_grain(self, 0);
    title_card_vignette(kGray);
}
