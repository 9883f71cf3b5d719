/*
 * Composes one frame of a paused tape picture from a snapshot surface. The snapshot is laid down
 * as shaken single-pixel rows inside the tracking bands and as tinted regions between them; then
 * come the previous frame at half strength, a plain snapshot sprite, and a white bar with noisy
 * edges and static lines. The instance's fade steers it all: at 1 the distortion and colour are
 * full, at 0 the tints are white and the plain sprite covers the picture beneath it. The helpers
 * share loop_index on the instance, so they must run one after another, not nested.
 */
#include "Software/Code/world/screen_effects/TapePauseFrame.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/world/screen_effects/TapeFrameParts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2::tape_pause {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::tape_frame::room_h;
using qwv2::tape_frame::room_w;

constexpr double kEdgePiece = ToIndex(SpriteId::sprite_1540);
constexpr double kEdgeFleck = ToIndex(SpriteId::sprite_1541);
constexpr double kSpeck = qwv2::tape_frame::kSpeck;
constexpr double kEdgeRows = 10;
constexpr double kRimRows = 2;
// Pixels the bar moves down per call while paused is 0.
constexpr double kBarSlide = 11;
constexpr int kSpecksPerLine = 20;

double hsv(double h, double s, double v)
{
    Value colour;
    gml::make_colour_hsv(colour.out(), Value(h), Value(s), Value(v));
    return colour.Number();
}

// White at fade 0, a random fully bright colour at fade 1.
double colour(double fade)
{
    // Both numbers are drawn even at fade 0, where the result is white, so the sequence of random
    // draws does not depend on fade.
    const double h = gml::random_real(255);
    const double s = gml::random_real(255);
    return merge_colour(kWhite, hsv(h, s, 255), fade);
}

// A pale tint of the picture regions.
double pale(double fade, double saturation)
{
    // The saturation passed in caps how strong the tint gets: at fade 1 it is the full random hue
    // at that saturation, at fade 0 plain white.
    return merge_colour(kWhite, hsv(gml::random_real(255), saturation, 255), fade);
}

// The index loses its fraction, and a negative or NaN one becomes 0, because converting those to
// uint32_t is undefined.
double element(gml::GMLInstance* self, VariableId array, double index)
{
    const double at = std::trunc(index);
    return gml::value_number(gml::value_element(slot(self, array), at > 0 ? static_cast<uint32_t>(at) : 0));
}

double loop_index(gml::GMLInstance* self) { return get(self, VariableId::loop_index); }
void step_loop(gml::GMLInstance* self) { set(self, VariableId::loop_index, loop_index(self) + 1); }

double snapshot_width(gml::GMLInstance* self)
{
    Value width;
    gml::surface_get_width(width.out(), slot(self, VariableId::snapshot_surface));
    return width.Number();
}

// Copies a strip of the snapshot, from its left side and at its full width, to x, y without
// scaling. The corner colours run clockwise from the top left.
void snapshot_strip(gml::GMLInstance* self, double top, double height, double x, double y, const double corners[4],
                    double alpha)
{
    gml::draw_surface_general(slot(self, VariableId::snapshot_surface), Value(0), Value(top),
                              Value(snapshot_width(self)), Value(height), Value(x), Value(y), Value(1), Value(1),
                              Value(0), Value(corners[0]), Value(corners[1]), Value(corners[2]), Value(corners[3]),
                              Value(alpha));
}

// loop_index picks the band and is not reset here, so the caller must set it to 0 first. band_row
// counts the rows within a band and starts again for each.
void tracking_bands(gml::GMLInstance* self, double fade, double jitter)
{
    for (double band = 0; band < get(self, VariableId::band_count); ++band) {
        set(self, VariableId::band_row, 0);
        const double y = element(self, VariableId::band_y, loop_index(self));
        for (double row = 0; row < element(self, VariableId::band_height, loop_index(self)); ++row) {
            // A braced list is evaluated left to right, so the random colours are drawn in corner
            // order.
            const double corners[4] = {colour(fade), colour(fade), colour(fade), colour(fade)};
            const double r = get(self, VariableId::band_row);
            // The source row strays by up to a pixel either way, so neighbouring rows can repeat
            // or skip picture lines.
            const double top = y - 1 + gml::random_real(2) + r;
            // The shift grows with the square of the row, bending the band sideways: at fade 1,
            // row 0 moves by -3 to 3 pixels and row 10 by 7 to 13. At fade 0 there is no shift.
            const double x = (0.1 * r * r - 3 + gml::random_real(6)) * fade;
            snapshot_strip(self, top, 1, x, y + jitter + r, corners, 1);
            set(self, VariableId::band_row, r + 1);
        }
        step_loop(self);
    }
}

// Fills what the bands leave open: above band 0, between the bands, and below band 2. It takes
// bands 0 to 2 whatever band_count says, and they must be in ascending order without overlap, or a
// strip's height would be negative.
void picture_regions(gml::GMLInstance* self, double fade, double jitter)
{
    double top = 0;
    for (int region = 0; region < 4; ++region) {
        const double bottom = region < 3 ? element(self, VariableId::band_y, region) : room_h();
        const double corners[4] = {pale(fade, 100), pale(fade, 100), pale(fade, 100), pale(fade, 100)};
        const double flicker = gml::random_real(0.2);
        // The top region flickers between 0.8 and 1 at any fade; the other three flicker less as
        // fade falls and are opaque at 0.
        const double alpha = region == 0 ? 1 - flicker : 1 - flicker * fade;
        snapshot_strip(self, top, bottom - top, 0, top + jitter, corners, alpha);
        // The next region starts under the band: a band at 100 that is 20 high ends one region at
        // 100 and starts the next at 120.
        if (region < 3) top = bottom + element(self, VariableId::band_height, region);
    }
}

void speck(double sprite, double frame, double x, double y, double xscale, double yscale, double tint, double alpha)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(xscale), Value(yscale), Value(0),
                         Value(tint), Value(alpha));
}

// Gives -1 or 1 with equal chance, used to mirror a sprite through its scale.
double sign() { return std::round(gml::random_real(1)) * 2 - 1; }

// Ten rows about the bar's bottom: textured pieces growing from 3 to 30 per row above it, specks
// thinning from 40 to 22 from the bottom line down. Each piece gets its own colour, white at fade
// 0.
void lower_edge(gml::GMLInstance* self, double fade)
{
    const double bottom = get(self, VariableId::bar_top) + get(self, VariableId::bar_height);
    set(self, VariableId::loop_index, 0);
    while (loop_index(self) < kEdgeRows) {
        const double r = loop_index(self);
        for (double n = 0; n < 3 * r + 3; ++n) {
            const double frame = gml::random_real(2);
            const double x = gml::random_real(room_w());
            const double y = bottom - 40 + 3 * r + gml::random_real(3);
            // The sign is drawn in a statement of its own because C++ does not fix which operand
            // of a product is evaluated first, and the order of the random draws would be open.
            const double s = sign();
            const double xscale = s * gml::random_real(1 + 0.1 * r);
            const double t = sign();
            const double yscale = t * gml::random_real(1 + 0.1 * r);
            const double tint = colour(fade);
            speck(kEdgePiece, frame, x, y, xscale, yscale, tint, 1 - gml::random_real(0.25));
            // Nested in the piece loop, so flecks multiply: row 4 has 15 pieces with 2 flecks
            // each, 30 in all.
            for (double k = 0; k < 0.5 * r; ++k) {
                const double f = gml::random_real(3);
                const double fx = gml::random_real(room_w());
                speck(kEdgeFleck, f, fx, bottom - 9 + r, 1, 1, colour(fade), 1);
            }
        }
        for (double n = 0; n < 40 - 2 * r; ++n) {
            const double f = gml::random_real(3);
            const double x = gml::random_real(room_w());
            speck(kSpeck, f, x, bottom + r, 1, 1, colour(fade), 1);
        }
        step_loop(self);
    }
}

void upper_edge(gml::GMLInstance* self, double fade)
{
    set(self, VariableId::loop_index, 0);
    while (loop_index(self) < kRimRows) {
        const double r = loop_index(self);
        for (double n = 0; n < 80 - 40 * r; ++n) {
            const double f = gml::random_real(3);
            const double x = gml::random_real(room_w());
            // Row 0 puts 80 specks at bar_top + 1 and row 1 puts 40 at bar_top, so the rim is
            // thinner on its outer line.
            speck(kSpeck, f, x, get(self, VariableId::bar_top) + 1 - r, 1, 1, colour(fade), 1);
        }
        step_loop(self);
    }
}

// Reads the heights in static_line_y and changes none of them, so the lines stay at their heights
// from frame to frame unless other code rewrites them. A count of 0 draws nothing.
void static_lines(gml::GMLInstance* self, double fade)
{
    set(self, VariableId::loop_index, 0);
    for (double line = 0; line < get(self, VariableId::static_line_count); ++line) {
        const double y = element(self, VariableId::static_line_y, loop_index(self));
        for (int n = 0; n < kSpecksPerLine; ++n) {
            const double f = gml::random_real(3);
            const double x = gml::random_real(room_w());
            const double sy = y - 2 + gml::random_real(3);
            // Drawn before the call so that the colour's random numbers come ahead of the one for
            // alpha.
            const double tint = colour(fade);
            speck(kSpeck, f, x, sy, 1, 1, tint, gml::random_real(0.3));
        }
        step_loop(self);
    }
}

}  // namespace

}  // namespace qwv2::tape_pause

gml::GMLValue* draw_tape_pause_frame(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::tape_pause;
    using namespace gml::script;
    using namespace qwv2::catalogue;
    const double fade = get(self, VariableId::fade);
    set(self, VariableId::jitter_y, gml::random_real(1) - 0.5);
    // Between -0.5 and 0.5, one value for the whole frame, so bands and regions shake together and
    // no gap opens between them.
    const double jitter = get(self, VariableId::jitter_y);
    set(self, VariableId::loop_index, 0);
    // Smoothing is on while the frame is drawn, so shifts of part of a pixel show as blur instead
    // of snapping; it is switched off again at the end.
    gml::texture_set_interpolation(Value(1));
    // Has to follow the reset of loop_index above, since this helper starts from the value it
    // finds.
    tracking_bands(self, fade, jitter);
    picture_regions(self, fade, jitter);
    // Half of the previous frame stays mixed into the new one, so moving noise leaves a fading
    // trail.
    gml::draw_surface_ext(slot(self, VariableId::previous_frame_surface), Value(0), Value(0), Value(1), Value(1),
                          Value(0), Value(pale(fade, 50)), Value(0.5));
    Value baseWidth, baseHeight;
    gml::screen_base_width(baseWidth.out());
    gml::screen_base_height(baseHeight.out());
    // Stretched from the base screen size to the room's: 960 by 540 in a room of 480 by 270 gives
    // a scale of 0.5. Its opacity is 1 - fade, so it vanishes at fade 1.
    gml::draw_sprite_ext(global(GlobalSlot::pause_snapshot_sprite), Value(0), Value(0), Value(0),
                         Value(room_w() / baseWidth.Number()), Value(room_h() / baseHeight.Number()), Value(0),
                         Value(kWhite), Value(1 - fade));
    gml::draw_set_colour(Value(kWhite));
    set(self, VariableId::bar_height,
        get(self, VariableId::bar_base_height) + room_h() * (gml::random_real(0.05) + 0.05) + (1 - fade) * 100);
    // The bar stands still while paused is not 0. Nothing here brings it back up once it has slid
    // below the room.
    if (get(self, VariableId::paused) == 0) set(self, VariableId::bar_top, get(self, VariableId::bar_top) + kBarSlide);
    const double top = get(self, VariableId::bar_top);
    // The height just stored is the base plus 5 to 10 percent of the room's height, plus up to 100
    // as fade falls: in a room 480 high at fade 0.5, the base plus 74 to 98.
    gml::draw_rectangle(Value(0), Value(top), Value(room_w()), Value(top + get(self, VariableId::bar_height)),
                        Value(0));
    // Needs the bar_top and bar_height set above, so that the noise meets the rectangle's edges.
    lower_edge(self, fade);
    upper_edge(self, fade);
    static_lines(self, fade);
    gml::texture_set_interpolation(Value(0));
    return gml::value_clear(result);
}
