/*
 * Sets up the controls page of the pause menu as its create event: selection state, the entry
 * behind each row, the prompt for each button to choose, and the title. Rows, entries and parts
 * are separate indices: a row leads to an entry through row_entry, and an entry with its part
 * leads to a prompt. The title comes last because its length is measured in the font set just
 * before it.
 */
#include "Software/Code/controls_config/PauseControlsMenu.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "Software/Code/app/ControlPrompts.h"
#include "Software/Code/controls_config/ControlTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

// Entry 0 has four parts, up, left, down and right in that order, and the others one. The counts
// must agree with the parts listed in kControlsPrompts.
constexpr double kControlsEntryParts[qwv2::controls::kEntryCount] = {4, 1, 1, 1, 1, 1};
constexpr double kControlsRowsWithLook[] = {0, 1, 2, 3, 4, 5};
// Leaves out entry 4, the look button, so row 4 shows entry 5 here. Code that handles a row must
// go through row_entry and not use the row number as the entry.
constexpr double kControlsRowsWithoutLook[] = {0, 1, 2, 3, 5};
constexpr double kControlsLeaveDelay = 20;

struct ControlsPrompt {
    uint32_t entry;
    uint32_t part;
    const char* text;
};
constexpr ControlsPrompt kControlsPrompts[] = {
    {0, 0, "CHOOSE UP BUTTON"},     {0, 1, "CHOOSE LEFT BUTTON"},   {0, 2, "CHOOSE DOWN BUTTON"},
    {0, 3, "CHOOSE RIGHT BUTTON"},  {1, 0, "CHOOSE ATTACK BUTTON"}, {2, 0, "CHOOSE PICKUP BUTTON"},
    {3, 0, "CHOOSE FINISH BUTTON"}, {4, 0, "CHOOSE LOOK BUTTON"},   {5, 0, "CHOOSE LOCK ON BUTTON"},
};

void controls_set_rows(GMLInstance* self, const double* rows, uint32_t count)
{
    // Elements past count keep what they held, so row_count is the limit for reading row_entry.
    for (uint32_t row = 0; row < count; ++row)
        gml::value_set_real(gml::value_element(slot(self, VariableId::row_entry), row), rows[row]);
    set(self, VariableId::row_count, count);
}

double controls_text_width(GMLInstance* self)
{
    Value width;
    gml::string_width(width.out(), slot(self, VariableId::title_text));
    return width.Number();
}

// "CONFIGURE CONTROLS#" and dashes until the title is at least half the
// room wide less 16. A dash without width would never get there: the line
// has at most one dash per pixel of that width.
void controls_title(GMLInstance* self)
{
    std::string title = "CONFIGURE CONTROLS#";
    Value text(title);
    gml::value_set(slot(self, VariableId::title_text), text.get());
    // In a room 640 wide this is 640 * 0.5 - 16 = 304: the loop ends once the title measures 304
    // or more, or after 304 dashes.
    const double wanted = gml::value_number(&gml::room_width_global()) * 0.5 - 16;
    for (double dashes = 0; wanted > controls_text_width(self) && dashes < wanted; ++dashes) {
        title += '-';
        // The longer title must be stored before the next test, because controls_text_width
        // measures title_text and not the local string.
        Value longer(title);
        gml::value_set(slot(self, VariableId::title_text), longer.get());
    }
}

}  // namespace

void objPauseControlsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::draw_set_valign(Value(3));
    gml::draw_set_halign(Value(0));
    set(self, VariableId::character_choice, global_number(GlobalSlot::player_character));
    Value device, ignored;
    input_last_device(device.out());
    set(self, VariableId::last_device, device.Number());
    set(self, VariableId::capture_armed, 0);
    set(self, VariableId::selected, 0);
    set(self, VariableId::capture_part, 0);
    set(self, VariableId::editing, 0);
    movement_key_letters_set(ignored.out(), self, other);
    action_labels_set(ignored.out(), self, other);
    for (uint32_t entry = 0; entry < std::size(kControlsEntryParts); ++entry)
        gml::value_set_real(gml::value_element(slot(self, VariableId::entry_part_count), entry),
                            kControlsEntryParts[entry]);
    for (const ControlsPrompt& prompt : kControlsPrompts) {
        Value text(prompt.text);
        gml::value_set(gml::value_element_2d(slot(self, VariableId::prompt_text), prompt.entry, prompt.part),
                       text.get());
    }
    if (pad_is_xinput()) controls_set_rows(self, kControlsRowsWithoutLook, std::size(kControlsRowsWithoutLook));
    else controls_set_rows(self, kControlsRowsWithLook, std::size(kControlsRowsWithLook));
    set(self, VariableId::leave_delay, kControlsLeaveDelay);
    // string_width measures in the current font, so the font has to be set before controls_title
    // counts its dashes.
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(FontId::fntPauseMenu)));
    controls_title(self);
}
