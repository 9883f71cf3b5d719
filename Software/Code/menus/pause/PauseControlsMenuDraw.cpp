// The pause menu's controls screen: its draw event. A blue panel over the
// middle of the room, the title, one row per entry (label on the left, the
// binding on the right), the prompt at the bottom; every text first as a
// dark shadow one pixel down and right. A pad's button pictures are drawn
// black in the shadow pass (fog), in their own colours after.
#include <cstdint>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/kit/controls/ControlTables.h"
#include "Software/Code/menus/pause/PauseControlsMenu.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "engine/core/TxString.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::VariableId;

// Colours are stored blue, green, red from the high byte down, so this is pure blue.
constexpr double kPanelColour = 0xFF0000;
constexpr double kPromptColour = 0xC0C0C0;
// The last-device value that stands for a pad; it turns on the fog pass and the pad's wording of
// the prompt.
constexpr double kPanelPadDevice = 2;

double panel_width() { return gml::value_number(&gml::room_width_global()); }
double panel_height() { return gml::value_number(&gml::room_height_global()); }

double panel_shadow() { return merge_colour(kDkGray, kBlack, 0.5); }

void panel_colour(double colour) { gml::draw_set_colour(Value(colour)); }

void panel_text(double x, double y, const gml::GMLValue* text) { gml::draw_text(Value(x), Value(y), text); }

// Fog stays on until it is switched off, so panel_row has to pair the two calls.
void panel_fog(double on) { gml::d3d_set_fog(Value(on), Value(0), Value(0), Value(1)); }

// Zero and negative values become index 0 before the cast, as converting a negative double to
// unsigned is undefined; a fraction is cut off, so 2.7 gives 2.
uint32_t panel_index(double value) { return value > 0 ? static_cast<uint32_t>(value) : 0; }

// Draws one row in two passes, shadow then colour. In a 640 by 480 room, row 1 has its label at x
// 168, y 148 and its binding ending at x 472, with the shadows one pixel further on both axes.
void panel_row(GMLInstance* self, double i)
{
    const double W = panel_width();
    const double H = panel_height();
    // A row is not its entry: row_entry maps one to the other, and labels, hints and prompts are
    // looked up by entry.
    const double entry = gml::value_number(gml::value_element_get(slot(self, VariableId::row_entry), panel_index(i)));
    GMLValue* label = gml::value_element_2d(slot(self, VariableId::action_label),
                                            panel_index(get(self, VariableId::character_choice)), panel_index(entry));
    // The text pointer may be null, so it is tested before the comparison; such a label counts as
    // present.
    const TxString* labelText = gml::value_text(label);
    const bool missing = labelText != nullptr && *labelText == qwv2::controls::kNoEntryLabel;
    const bool pad = get(self, VariableId::last_device) == kPanelPadDevice;
    Value hint, ignored, dash(qwv2::controls::kNoEntryLabel);
    control_hint_text(ignored.out(), Value(entry), Value(get(self, VariableId::last_device)), hint.get());
    Value named;
    if (!missing) {
        // The colon is added to a copy. Adding it to the label itself would lengthen the stored
        // table by one colon on every draw.
        gml::value_set(named.get(), label);
        gml::value_add_assign(named.get(), Value(":"));
    }
    const GMLValue* left = missing ? dash.get() : named.get();
    const GMLValue* right = missing ? dash.get() : gml::value_element_get(hint.get(), 0);
    panel_colour(panel_shadow());
    if (pad) panel_fog(1);
    gml::draw_set_halign(Value(0));
    panel_text(0.25 * W + 9, 0.2 * H + 39 + 14 * i, left);
    gml::draw_set_halign(Value(2));
    panel_text(0.75 * W - 7, 0.2 * H + 39 + 14 * i, right);
    const bool lit = i == get(self, VariableId::selected);
    // Yellow marks the selected row during a capture, white the selected row otherwise, gray the
    // rest.
    panel_colour(lit ? (get(self, VariableId::editing) == 1 ? kYellow : kWhite) : kGray);
    if (pad) panel_fog(0);
    gml::draw_set_halign(Value(0));
    panel_text(0.25 * W + 8, 0.2 * H + 38 + 14 * i, left);
    gml::draw_set_halign(Value(2));
    panel_text(0.75 * W - 8, 0.2 * H + 38 + 14 * i, right);
}

void panel_prompt(const gml::GMLValue* text)
{
    const double W = panel_width();
    const double H = panel_height();
    panel_colour(panel_shadow());
    panel_text(0.25 * W + 9, 0.8 * H - 19, text);
    panel_colour(kPromptColour);
    panel_text(0.25 * W + 8, 0.8 * H - 20, text);
}

}  // namespace

void objPauseControlsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double W = panel_width();
    const double H = panel_height();
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(FontId::fntPauseMenu)));
    panel_colour(kPanelColour);
    gml::draw_rectangle(Value(0.25 * W), Value(0.2 * H), Value(0.75 * W), Value(0.8 * H), Value(0));
    panel_colour(panel_shadow());
    panel_text(0.25 * W + 9, 0.2 * H + 9, slot(self, VariableId::title_text));
    panel_colour(kWhite);
    panel_text(0.25 * W + 8, 0.2 * H + 8, slot(self, VariableId::title_text));
    set(self, VariableId::i, 0);
    while (get(self, VariableId::i) < get(self, VariableId::row_count)) {
        panel_row(self, get(self, VariableId::i));
        set(self, VariableId::i, get(self, VariableId::i) + 1);
    }
    // panel_row leaves the alignment at right, and the prompt is placed by its left edge.
    gml::draw_set_halign(Value(0));
    const double entry = gml::value_number(
        gml::value_element_get(slot(self, VariableId::row_entry), panel_index(get(self, VariableId::selected))));
    if (get(self, VariableId::editing) == 1) {
        // Only entry 0 is asked for in several parts, so for other entries the part goes back to 0
        // before it picks the prompt.
        if (entry != 0) set(self, VariableId::capture_part, 0);
        panel_prompt(gml::value_element_2d(slot(self, VariableId::prompt_text), panel_index(entry),
                                           panel_index(get(self, VariableId::capture_part))));
        return;
    }
    Value device;
    input_last_device(device.out());
    // Entry 0 cannot be rebound on a pad, as KeyEnter refuses it, so no prompt offers it.
    if (device.Number() == kPanelPadDevice && entry == 0) return;
    Value prompt(device.Number() == kPanelPadDevice ? "PRESS <img>ctrl_menu_accept</img> TO RECONFIGURE"
                                                    : "CLICK TO RECONFIGURE");
    panel_prompt(prompt);
}
