/*
 * Draws the static that the tape pictures have in common, scattered over the room's size with
 * fresh random numbers on each call. The line heights persist on the instance in static_line_y:
 * reroll_static_lines writes them and draw_static_lines reads them back. Both step the instance's
 * loop_index, which callers also use for their own loops, so its value between calls matters.
 */
#include "Software/Code/world/screen_effects/TapeFrameParts.h"

#include <cmath>
#include <cstdint>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::tape_frame {

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr int kSpecksPerLine = 20;

// Cuts off the fraction and turns a negative or NaN value into 0, since converting those to
// uint32_t is undefined: 2.9 gives 2, -1 gives 0.
uint32_t line_index(gml::GMLInstance* self)
{
    const double at = std::trunc(get(self, VariableId::loop_index));
    return at > 0 ? static_cast<uint32_t>(at) : 0;
}

}  // namespace

double room_w() { return gml::value_number(&gml::room_width_global()); }
double room_h() { return gml::value_number(&gml::room_height_global()); }

void frame_head(double colour, double alphaBase)
{
    const double a = gml::random_real(0.02);
    gml::draw_clear_alpha(Value(colour), Value(alphaBase + a));
}

void reroll_static_lines(gml::GMLInstance* self, double countBase)
{
    // The rounded number is 2 for draws from 1.5 up to 2.5, a span of 1 in 60.
    if (std::round(gml::random_real(60)) == 2) {
        set(self, VariableId::loop_index, 0);
        set(self, VariableId::static_line_count, std::floor(gml::random_real(4)) + countBase);
    }
    // This loop runs on each call, with or without a new count. After a new count it fills from
    // element 0; otherwise it goes on from wherever loop_index was left, so the drawn heights hold
    // still only if that is at or past the count.
    for (double i = 0; i < get(self, VariableId::static_line_count); ++i) {
        gml::value_set_real(gml::value_element(slot(self, VariableId::static_line_y), line_index(self)),
                            gml::random_real(room_h()));
        set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1);
    }
}

void draw_static_lines(gml::GMLInstance* self)
{
    set(self, VariableId::loop_index, 0);
    for (double i = 0; i < get(self, VariableId::static_line_count); ++i) {
        const double y = gml::value_number(gml::value_element(slot(self, VariableId::static_line_y), line_index(self)));
        for (int speck = 0; speck < kSpecksPerLine; ++speck) {
            const double alpha = gml::random_real(0.3);
            const double j = gml::random_real(3);
            const double x = gml::random_real(room_w());
            const double f = gml::random_real(3);
            // A line's specks fall between 2 pixels above its height and 1 below.
            piece(kSpeck, f, x, y - 2 + j, alpha);
        }
        set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1);
    }
}

void piece(double sprite, double frame, double x, double y, double alpha, double xscale, double yscale)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(xscale), Value(yscale), Value(0),
                         Value(kWhite), Value(alpha));
}

}  // namespace qwv2::tape_frame
