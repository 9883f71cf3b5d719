// The main menu's rows, painted by the step into the title surface after
// the title artwork.
#include <cstdint>

#include "Software/Code/menus/main_menu/MainMenuPaint.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kRowsPitch = 22;
// The lift and the drop both apply in the difficulty rows and nearly cancel out: -26 + 25 moves
// them up by 1 pixel.
constexpr double kRowsDifficultyLift = 26;
constexpr double kRowsLevelDrop = 25;
constexpr double kRowsRestSize = 3;
constexpr double kRowsMaxSize = 8;
constexpr double kRowsSizeStep = 0.5;

// Zero and negative values give index 0, and fractions are cut off.
uint32_t rows_index(double value) { return value > 0 ? static_cast<uint32_t>(value) : 0; }

// Gives the stored element itself, so a write through the result changes the array.
gml::GMLValue* rows_element(gml::GMLInstance* self, VariableId array, double index)
{
    return gml::value_element(slot(self, array), rows_index(index));
}

// Paints the row numbered by the instance's i, from the back layer to the front, then adjusts its
// depth for the next pass.
void rows_paint_one(gml::GMLInstance* self, double top, double W, double w, double angle)
{
    const double i = get(self, VariableId::i);
    const double entry = gml::value_number(gml::value_element_get(slot(self, VariableId::row_entries), rows_index(i)));
    const gml::GMLValue* label = gml::value_element_get(slot(self, VariableId::entry_labels), rows_index(entry));
    const double y = top + kRowsPitch * i + kRowsLevelDrop * get(self, VariableId::menu_level);
    const bool highlighted = get(self, VariableId::selected) == i;
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntMenuRow)));
    set(self, VariableId::row_phase, 0);
    // Depth belongs to the entry id, not to the row on screen.
    gml::GMLValue* size = rows_element(self, VariableId::entry_size, entry);
    // A fractional depth rounds up: 3.5 paints layers 0 to 3, four in all.
    for (double j = 0; j < gml::value_number(size); ++j) {
        const double phase = get(self, VariableId::row_phase);
        const double wave = cosd(w + 45 * phase);
        const double colour =
            highlighted ? merge_colour(merge_colour(kAqua, kBlue, 0.35 + 0.35 * cosd(2 * w)), kTeal, 0.5 + 0.5 * wave)
                        : merge_colour(kDkGray, kBlack, 0.25 + 0.25 * wave);
        gml::draw_set_colour(Value(colour));
        gml::draw_text_transformed(Value(W / 2 - phase), Value(y), label, Value(1), Value(1), Value(angle));
        set(self, VariableId::row_phase, phase + 1);
    }
    const double layers = get(self, VariableId::row_phase);
    if (highlighted) {
        // The black copy goes one step beyond the stack to part it from the bright face, whose
        // three copies then shift further left.
        gml::draw_set_colour(Value(kBlack));
        gml::draw_text_transformed(Value(W / 2 - layers), Value(y), label, Value(1), Value(1), Value(angle));
        const double m = merge_colour(kFuchsia, kYellow, 0.5 + 0.5 * cosd(w));
        for (double d = 1; d <= 3; ++d)
            gml::draw_text_transformed_colour(Value(W / 2 - layers - d), Value(y), label, Value(1), Value(1),
                                              Value(angle), Value(kWhite), Value(kWhite), Value(m), Value(m), Value(1));
        // Changed after painting, so the new depth shows on the next pass. From 3 to 8 takes ten
        // passes.
        if (gml::value_number(size) < kRowsMaxSize) gml::value_set_real(size, gml::value_number(size) + kRowsSizeStep);
    } else if (gml::value_number(size) > kRowsRestSize) {
        gml::value_set_real(size, gml::value_number(size) - kRowsSizeStep);
    }
}

}  // namespace

void main_menu_paint_rows(gml::GMLInstance* self)
{
    const double W = main_menu_view_width(), H = main_menu_view_height();
    const double w = get(self, VariableId::angle);
    // Tilts the text by up to 1 degree, against the title's own sway.
    const double angle = -cosd(0.1 * w);
    set(self, VariableId::i, 0);
    // Centres the rows in the space below the middle. With a view height of 320 and 4 rows, 168 +
    // (152 - 88) / 2 puts the first at 200 and the last at 266.
    double top = H / 2 + 8 + ((H / 2 - 8) - kRowsPitch * get(self, VariableId::row_count)) / 2;
    if (get(self, VariableId::menu_level) == 1) top -= kRowsDifficultyLift;
    // rows_paint_one takes its row from the instance's i, so i must advance along with the
    // counter.
    for (double counter = 0; counter < get(self, VariableId::row_count); ++counter) {
        rows_paint_one(self, top, W, w, angle);
        set(self, VariableId::i, get(self, VariableId::i) + 1);
    }
}
