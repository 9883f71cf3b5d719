// Modes 0 to 2 of the tape transition: the blue clear, then the edge bands.
#include "Software/Code/world/screen_effects/TapeFrameParts.h"
#include "Software/Code/world/screen_effects/TapeTransitionFrames.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2::tape_frame {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kEdgeLine = ToIndex(SpriteId::sprGlitchBand);
constexpr double kBandRows = 8;
constexpr double kLinesCountBase = 5;
// Counted in pairs, one line at the top and one at the bottom, so 32 are drawn per frame.
constexpr int kEdgeLinePairs = 16;

// How the two edge-band modes differ.
struct BandScheme {
    double ownDeepening;  // added while the depth is below 40
    double rowSpacing;    // pixels between rows
    // Row r has 24 - piecesLost * r pieces at each edge, so row 7 has 10 in the fine scheme and 3
    // in the coarse one.
    double piecesLost;    // fewer pieces per row, row after row
    bool edgeLines;
};

constexpr BandScheme kFine{2, 1, 2, false};
// With ownDeepening at 0 this scheme takes the depth as it finds it.
constexpr BandScheme kCoarse{0, 2, 3, true};

// Row 0 lies on the band's inner edge without scatter. Later rows lie nearer the room's edge and
// stray further towards it, by up to 0.3 pixels times the row number: 2.1 in row 7.
void band_piece(double depthOffset, double row, bool bottom)
{
    const double alpha = 1 - gml::random_real(0.2);
    const double d = gml::random_real(row * 0.3);
    const double x = gml::random_real(room_w());
    const double f = gml::random_real(3);
    piece(kSpeck, f, x, bottom ? room_h() - depthOffset + d : depthOffset - d, alpha);
}

// The sign points away from the room's middle: -1 lifts a top line by up to 3 pixels, 1 lowers a
// bottom one.
void edge_line(double y, double sign)
{
    const double alpha = 1 - gml::random_real(0.2);
    const double j = gml::random_real(3);
    const double x = gml::random_real(room_w());
    const double f = gml::random_real(2);
    piece(kEdgeLine, f, x, y + sign * j, alpha);
}

void edge_bands(gml::GMLInstance* self, const BandScheme& scheme)
{
    const double depth = get(self, VariableId::edge_band_depth);
    // Depth 0 clears at 0.5 and depth 40 at 0.3, so the blue thins as the bands grow. This is the
    // depth from before this frame's deepening; the bands use the new one.
    frame_head(kBlue, 0.5 - 0.005 * depth);
    // loop_index is not reset first. The band rows leave it at 8, so if nothing else moves it, a
    // call without a re-roll writes to elements from 8 on, while the 5 to 8 drawn lines read
    // elements 0 to 7 and keep their heights.
    reroll_static_lines(self, kLinesCountBase);
    draw_static_lines(self);
    if (scheme.ownDeepening > 0 && get(self, VariableId::edge_band_depth) < 40)
        set(self, VariableId::edge_band_depth, get(self, VariableId::edge_band_depth) + scheme.ownDeepening);
    const double bandDepth = get(self, VariableId::edge_band_depth);
    set(self, VariableId::loop_index, 0);
    while (get(self, VariableId::loop_index) < kBandRows) {
        const double row = get(self, VariableId::loop_index);
        for (double k = 0; k < 24 - scheme.piecesLost * row; ++k) {
            band_piece(bandDepth - scheme.rowSpacing * row, row, false);
            band_piece(bandDepth - scheme.rowSpacing * row, row, true);
        }
        set(self, VariableId::loop_index, row + 1);
    }
    if (!scheme.edgeLines) return;
    for (int pair = 0; pair < kEdgeLinePairs; ++pair) {
        edge_line(bandDepth, -1);
        edge_line(room_h() - bandDepth, 1);
    }
}

}  // namespace

}  // namespace qwv2::tape_frame

gml::GMLValue* draw_tape_transition_blue(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::tape_frame::frame_head(gml::script::kBlue, 0.5);
    // Written on each call, so the counter is held at 2 while this mode is drawn.
    gml::script::set(self, qwv2::catalogue::VariableId::deck_symbol_blink, 2);
    return gml::value_clear(result);
}

gml::GMLValue* draw_tape_transition_edge_bands_fine(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::tape_frame::edge_bands(self, qwv2::tape_frame::kFine);
    return gml::value_clear(result);
}

gml::GMLValue* draw_tape_transition_edge_bands_coarse(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::tape_frame::edge_bands(self, qwv2::tape_frame::kCoarse);
    return gml::value_clear(result);
}
