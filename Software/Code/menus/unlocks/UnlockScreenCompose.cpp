// The draw event the unlock screens share: the pulsing backdrop with its
// scrolling strips and letterbox bars, the glow and dimming that follow the
// box down, the step's picture with a black outline, the growing item, the
// grain and vignette, the reveal's flash, and the fade: in as the screen
// opens, out once alarm 0 has fired, when the music follows the picture
// down and the screen starts the handed-over track and goes on to the
// handed-over room.
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/menus/unlocks/UnlockScreenDrawing.h"
#include "Software/Code/menus/unlocks/UnlockScreens.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::unlock_screens;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;

constexpr double kNormal = 0, kAdditive = 1, kDarken = 2;
// Both the distance between the three tiles and the scroll distance after which a strip starts
// over.
constexpr double kStripSpacing = 240;
// The curtain_angle at which the fade-in is complete; 0 is the closed end, where leaving changes
// the room.
constexpr double kShownAngle = 180;

// W and H are the room's size, VW and VH that of view 0. Backdrop and item are laid out in the
// room, vignette and fade in the view.
struct Room {
    double W, H, VW, VH;
};

void backdrop(gml::GMLInstance* self, const ScreenKind& kind, const Room& r)
{
    // Holds the names of the instance variables this kind of screen uses, which lets the same
    // drawing code serve each kind.
    const ScreenVariables& v = *kind.variables;
    const double t = get(self, VariableId::wave_time);
    gml::draw_set_colour(Value(kBlack));
    // lengthdir_x is a cosine in degrees, so the mix runs between 0 and 1: pure red at t = 0, pure
    // maroon at t = 180.
    const double face = merge_colour(kMaroon, kRed, 0.5 + gml::lengthdir_x(0.5, t));
    // This mix stays between 0.3 and 1, so the shade never becomes fully black.
    const double shade = merge_colour(kBlack, kMaroon, 0.65 + gml::lengthdir_x(0.35, t));
    set(self, v.face, face);
    set(self, v.shade, shade);
    rect_colour(-10, kind.band, r.W + 10, r.H - kind.band, face, face, shade, shade);
    const double stripSprite = ToIndex(kind.stripSprite);
    if (kind.groundPiece) sprite(stripSprite, 0, 120, r.H - kind.band, 1, 0, merge_colour(shade, kBlack, 0.5));
    for (const BackdropStrip& strip : kind.strips) {
        // Drawn at the current offset, then moved for the next frame. At offset -240 the tiles
        // start at -240, 0 and 240; the next offset is 0, which puts tiles on 0 and 240 again, so
        // the jump does not show there.
        const double offset = get(self, strip.offset);
        const double colour = strip.mix >= 1 ? shade : merge_colour(face, shade, strip.mix);
        for (int tile = 0; tile < 3; ++tile)
            sprite(stripSprite, strip.frame, offset + kStripSpacing * tile, r.H - kind.band, 1, 0, colour);
        set(self, strip.offset, offset > -kStripSpacing ? offset - strip.stepLeft : 0);
    }
    set(self, VariableId::i, 3);
    // 200 when the drop is 0, and 0 when it is 200 away in either direction. At 200 the glow is
    // fully orange and the dimming below has alpha 0.5.
    const double settled = (200 - script_abs(get(self, v.drop)));
    blend(kAdditive);
    // The black rim adds nothing in additive blending, so the glow fades out without an edge.
    gml::draw_circle_colour(Value(r.W / 2), Value(r.H / 2), Value(kind.glowRadius),
                            Value(merge_colour(kBlack, kOrange, settled * 0.005)), Value(kBlack), Value(0));
    blend(kNormal);
    // The bars come after strips and glow to cover what reaches past the band.
    rect(-10, -10, r.W + 10, kind.band);
    rect(-10, r.H - kind.band, r.W + 10, r.H + 10);
    gml::draw_set_alpha(Value(settled * 0.0025));
    gml::draw_set_colour(Value(kBlack));
    rect(-10, -10, r.W + 10, r.H + 10);
    // Alpha is global drawing state; without the reset what follows would be drawn translucent.
    gml::draw_set_alpha(Value(1));
}

void picture(gml::GMLInstance* self, const ScreenKind& kind, const Room& r)
{
    const ScreenVariables& v = *kind.variables;
    gml::draw_surface_outlined(slot(self, VariableId::results_surface), Value(0), Value(0), Value(1), Value(1),
                               Value(0), Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    const double growth = get(self, v.growth);
    const int32_t item = shown_item(self, kind);
    // The outlined picture above is drawn in any case; the item waits for positive growth and a
    // valid index.
    if (growth <= 0 || item < 0) return;
    const double y = r.H * 0.53 + get(self, v.drop);
    const double colour = grey(80 + 2 * growth);
    // With growth 10 a box has scale 1.025 and stays upright, while the other shape has scale 1.2
    // and is turned by 2.5 degrees.
    if (kind.shape == StackShape::Box) sprite(get(self, v.picture), item, r.W / 2, y, 0.9 + 0.0125 * growth, 0, colour);
    else sprite(get(self, v.picture), item, r.W / 2, y, 1 + 0.02 * growth, 0.25 * growth, colour);
}

void grain_vignette_flash(gml::GMLInstance* self, const ScreenKind& kind, const Room& r)
{
    blend(kDarken);
    set(self, VariableId::grain_offset_y, gml::random_real(32));
    set(self, VariableId::grain_offset_x, gml::random_real(32));
    gml::draw_sprite_tiled(Value(ToIndex(SpriteId::sprFilmGrain)), Value(0),
                           Value(-get(self, VariableId::grain_offset_x)),
                           Value(-get(self, VariableId::grain_offset_y)));
    // The random numbers are drawn in separate statements, which fixes their order; within one
    // argument list C++ leaves it open. The radius falls between 370 and 404 and changes with each
    // frame, which makes the vignette flicker.
    const double share = 0.15 + gml::random_real(0.15);
    const double mix = 0.1 + gml::random_real(0.4);
    const double radius = 370 + gml::random_real(34);
    gml::draw_circle_colour(Value(r.VW / 2), Value(r.VH / 2), Value(radius), Value(kBlack),
                            Value(merge_colour(kGray, merge_colour(kAqua, kNavy, mix), share)), Value(0));
    blend(kNormal);
    const double flash = get(self, kind.variables->flash);
    // The white has full strength as long as flash is positive; the value sets only how long it
    // lasts, at 0.1 per frame.
    if (flash > 0) {
        blend(kAdditive);
        gml::draw_set_colour(Value(kWhite));
        rect(0, 0, r.W, r.H);
        blend(kNormal);
        set(self, kind.variables->flash, flash - 0.1);
    }
}

// The fade's two colours at an angle: the first clears from the start, the
// second only past 90 degrees.
void fade_colours(gml::GMLInstance* self, const ScreenKind& kind, double angle)
{
    // Goes from 1 at angle 0 to 0 at 180, so the face runs from white to black. At 90 it is 0.5.
    const double a = gml::lengthdir_x(0.5, angle) + 0.5;
    set(self, kind.variables->face, merge_colour(kBlack, merge_colour(kAqua, kWhite, a), a));
    double shade = kWhite;
    // b is close to 1 just past 90, so the shade leaves white without a jump; it is 0.5 at 150 and
    // 0 at 180.
    if (angle > 90) {
        const double b = script_abs(gml::lengthdir_y(1, angle));
        shade = merge_colour(kBlack, merge_colour(kFuchsia, kWhite, b), b);
    }
    set(self, kind.variables->shade, shade);
}

void fade_rectangle(gml::GMLInstance* self, const ScreenKind& kind, const Room& r, bool mirrored)
{
    const double face = get(self, kind.variables->face), shade = get(self, kind.variables->shade);
    blend(kDarken);
    // Mirroring swaps the two colours, so the gradient runs the opposite way when the screen
    // closes.
    if (mirrored) rect_colour(-10, -10, r.VW + 10, r.VH + 10, shade, face, face, shade);
    else rect_colour(-10, -10, r.VW + 10, r.VH + 10, face, shade, shade, face);
    blend(kNormal);
}

void leave(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored, track;
    // The old music stops before the new track is asked for, and the room change comes last.
    music_stop(ignored.out());
    // The track and room the results screen handed over.
    gml::value_set(track.get(), global(GlobalSlot::level_track));
    music_change_track(self, other, track.get());
    gml::room_goto(ignored.out(), global(GlobalSlot::room_after_unlock));
}

void fade(gml::GMLInstance* self, gml::GMLInstance* other, const ScreenKind& kind, const Room& r)
{
    const double angle = get(self, VariableId::curtain_angle);
    const double leaving = get(self, VariableId::exit_requested);
    // Once the angle has reached 180 and no exit is requested, neither branch runs and no
    // rectangle covers the picture.
    if (leaving == 0 && angle < kShownAngle) {
        set(self, VariableId::curtain_angle, angle + kFadeStep);
        fade_colours(self, kind, angle + kFadeStep);
        fade_rectangle(self, kind, r, false);
    }
    if (leaving != 1) return;
    if (angle > 0) {
        set(self, VariableId::curtain_angle, angle - kFadeStep);
        Value ignored;
        // The volume follows the lowered angle, not the one read above: a new angle of 90 gives
        // half volume.
        set_music_volume_relative(ignored.out(), self, other, Value((angle - kFadeStep) / kShownAngle));
    } else {
        leave(self, other);
    }
    // Also runs in the frame that calls leave, so the picture stays covered while the room
    // changes.
    fade_colours(self, kind, get(self, VariableId::curtain_angle));
    fade_rectangle(self, kind, r, true);
}

}  // namespace

void unlock_screen_draw(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const ScreenKind* kind = screen_kind(self);
    // An instance without a known screen kind draws nothing.
    if (kind == nullptr) return;
    const Room r{gml::value_number(&gml::room_width_global()), gml::value_number(&gml::room_height_global()),
                 gml::room_array_number(gml::kViewWView, 0), gml::room_array_number(gml::kViewHView, 0)};
    // The order is the layering. The fade must come last, both to cover everything and because it
    // overwrites the face and shade variables that the backdrop sets for its own use.
    backdrop(self, *kind, r);
    picture(self, *kind, r);
    grain_vignette_flash(self, *kind, r);
    fade(self, other, *kind, r);
}
