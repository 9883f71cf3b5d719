// Modes 3 and 4 of the tape transition: the white noise bar, and its rise
// that ends the transition in the destination room.
#include <cmath>

#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/world/screen_effects/TapeFrameParts.h"
#include "Software/Code/world/screen_effects/TapeTransitionFrames.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2::tape_frame {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kEdgePiece = ToIndex(SpriteId::sprite_1540);
constexpr double kEdgeFleck = ToIndex(SpriteId::sprite_1541);
constexpr double kEdgeRows = 10;
constexpr double kRimRows = 2;
// At or below this base height the noise bar mode stops shrinking the bar.
constexpr double kNarrowestBar = 45;

// A magnitude up to the limit, then a sign of -1 or +1, drawn in that order.
double mirrored_scale(double limit)
{
    const double magnitude = gml::random_real(limit);
    // The rounded number is 0 or 1 with equal chance, which becomes -1 or +1; a negative scale
    // mirrors the sprite.
    return magnitude * (std::round(gml::random_real(1)) * 2 - 1);
}

// The bar's lower edge: ten textured rows about its bottom.
void bar_edge_rows(gml::GMLInstance* self)
{
    // Takes bar_top as the calling mode has just moved it, with the height the rectangle was drawn
    // at.
    const double bottom = get(self, VariableId::bar_top) + get(self, VariableId::bar_height);
    set(self, VariableId::loop_index, 0);
    while (get(self, VariableId::loop_index) < kEdgeRows) {
        const double row = get(self, VariableId::loop_index);
        // The texture thickens downwards, from 3 pieces in row 0 to 30 in row 9, 165 in all.
        for (double n = 0; n < 3 * row + 3; ++n) {
            const double alpha = 1 - gml::random_real(0.25);
            // The limit grows from 1 in row 0 to 1.9 in row 9. Separate locals fix the order of
            // the random draws, which C++ leaves open among the arguments of one call.
            const double yscale = mirrored_scale(0.1 * row + 1);
            const double xscale = mirrored_scale(0.1 * row + 1);
            const double j = gml::random_real(3);
            const double x = gml::random_real(room_w());
            const double f = gml::random_real(2);
            // Rows stand 3 pixels apart, from 40 above the bar's bottom to 13 above it, and each
            // piece drops by up to 3 more.
            piece(kEdgePiece, f, x, bottom - 40 + 3 * row + j, alpha, xscale, yscale);
            // Runs for each textured piece, not once per row: row 9 adds 5 flecks to each of its
            // 30 pieces, so 150, while row 0 adds none.
            for (double k = 0; k < 0.5 * row; ++k) {
                const double fx = gml::random_real(room_w());
                const double ff = gml::random_real(3);
                piece(kEdgeFleck, ff, fx, bottom - 9 + row, 1);
            }
        }
        // From the bottom line down the specks thin out, from 40 in row 0 to 22 nine pixels lower,
        // which leaves a ragged edge.
        for (double n = 0; n < 40 - 2 * row; ++n) {
            const double x = gml::random_real(room_w());
            const double f = gml::random_real(3);
            piece(kSpeck, f, x, bottom + row, 1);
        }
        set(self, VariableId::loop_index, row + 1);
    }
}

// The bar's top rim: 80 specks on its top, 40 just above.
void bar_top_rim(gml::GMLInstance* self)
{
    set(self, VariableId::loop_index, 0);
    while (get(self, VariableId::loop_index) < kRimRows) {
        const double row = get(self, VariableId::loop_index);
        for (double n = 0; n < 80 - 40 * row; ++n) {
            const double x = gml::random_real(room_w());
            const double f = gml::random_real(3);
            // Row 0 lies at bar_top + 1, just inside the bar, and row 1 at bar_top itself.
            piece(kSpeck, f, x, get(self, VariableId::bar_top) + 1 - row, 1);
        }
        set(self, VariableId::loop_index, row + 1);
    }
}

void bar_head(gml::GMLInstance* self)
{
    frame_head(kGray, 0.1);
    // draw_rectangle fills with the current draw colour, so white has to be set before the bar is
    // drawn.
    gml::draw_set_colour(Value(kWhite));
}

// The added part, up to a tenth of the room's height, is new on each call, so the lower edge
// flickers while the base height changes slowly.
void set_bar_height(gml::GMLInstance* self)
{
    set(self, VariableId::bar_height, get(self, VariableId::bar_base_height) + room_h() * gml::random_real(0.1));
}

void reroll(gml::GMLInstance* self, VariableId field, double base)
{
    // The rounded draw is 2 about once in 30 calls; otherwise the field keeps its value.
    if (std::round(gml::random_real(30)) != 2) return;
    // In a room 480 high, base 0.1 gives 48 to 144 and base 0.3 gives 144 to 240.
    const double r = gml::random_real(room_h() * 0.2);
    set(self, field, room_h() * base + r);
}

// The room's track (an empty name keeps the music), the return sound, and
// the room change to the destination at the next tick.
void leave_transition(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value track, ignored;
    room_music_file(track.out(), self, other);
    // The name is kept on the instance even when it is empty and the music plays on.
    gml::value_set(slot(self, VariableId::exit_music_file), track.get());
    const TxString* name = gml::value_text(track);
    if (name != nullptr && name->Length() > 0) music_change_track(ignored.out(), self, other, track);
    gml::sound_play(ignored.out(), Value(ToIndex(SoundId::sndPauseReturn)));
    gml::room_goto(ignored.out(), global(GlobalSlot::transition_destination));
}

}  // namespace

}  // namespace qwv2::tape_frame

// The order matters: re-rolls come first, the height is derived from them, the bar is filled, and
// then the top and the base height drift for the next call.
gml::GMLValue* draw_tape_transition_noise_bar(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::tape_frame;
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    bar_head(self);
    reroll(self, VariableId::bar_top, 0.1);
    reroll(self, VariableId::bar_base_height, 0.3);
    // With a base of 0 a new count is 0 to 3, so at times there are no static lines.
    reroll_static_lines(self, 0);
    set_bar_height(self);
    const double top = get(self, VariableId::bar_top);
    gml::draw_rectangle(Value(0), Value(top), Value(room_w()), Value(top + get(self, VariableId::bar_height)),
                        Value(0));
    set(self, VariableId::bar_top, top - 0.25);
    // From 240 the base height needs 390 calls to come down to 45, unless a re-roll replaces it on
    // the way.
    if (get(self, VariableId::bar_base_height) > kNarrowestBar)
        set(self, VariableId::bar_base_height, get(self, VariableId::bar_base_height) - 0.5);
    bar_edge_rows(self);
    bar_top_rim(self);
    draw_static_lines(self);
    return gml::value_clear(result);
}

// Nothing is re-rolled here: the bar climbs and grows from where it stands until its base height
// fills the room, and the static lines keep their heights.
gml::GMLValue* draw_tape_transition_exit(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace qwv2::tape_frame;
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    bar_head(self);
    set_bar_height(self);
    const double top = get(self, VariableId::bar_top);
    const double height = get(self, VariableId::bar_height);
    // The upper three quarters are solid white and the last quarter runs from white to grey: with
    // top 0 and height 400, the gradient covers 300 to 400.
    gml::draw_rectangle(Value(0), Value(top), Value(room_w()), Value(top + 0.75 * height), Value(0));
    gml::draw_rectangle_colour(Value(0), Value(top + 0.75 * height), Value(room_w()), Value(top + height),
                               Value(kWhite), Value(kWhite), Value(kGray), Value(kGray), Value(0));
    // Moved after the rectangle and before the edges, so the edge rows and rim of this call lie 10
    // pixels above the rectangle's own edges while the bar climbs.
    if (top > 0) set(self, VariableId::bar_top, top - 10);
    // In a room 480 high, a base height of 200 reaches 480 after 14 calls, and the 15th leaves
    // instead of growing.
    if (get(self, VariableId::bar_base_height) < room_h())
        set(self, VariableId::bar_base_height, get(self, VariableId::bar_base_height) + 20);
    else leave_transition(self, other);
    // These follow leave_transition as well, so the picture of the leaving call is complete.
    bar_edge_rows(self);
    bar_top_rim(self);
    draw_static_lines(self);
    return gml::value_clear(result);
}
