/*
 * Sets up the controls screen when its instance is created: text alignment, the selection and
 * capture state, the label and entry tables, and last the title. All of it is kept in instance
 * variables, which the step, key and draw handlers then read, so this has to run before them.
 */
#include "Software/Code/menus/pause/PauseControlsMenu.h"

#include <string>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/kit/controls/ControlEntries.h"
#include "Software/Code/kit/controls/ControlTables.h"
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

// KeyEnter refuses while the delay is above 0, and Step drops it to 0 once Enter and the mouse
// button are up, so a press still held from the pause menu starts no capture.
constexpr double kControlsLeaveDelay = 20;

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
    const double wanted = gml::value_number(&gml::room_width_global()) * 0.5 - 16;
    // In a room 640 wide the target is 640 x 0.5 - 16 = 304 pixels, and each pass measures the
    // stored title anew.
    for (double dashes = 0; wanted > controls_text_width(self) && dashes < wanted; ++dashes) {
        title += '-';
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
    qwv2::controls::controls_entries_set(self);
    set(self, VariableId::leave_delay, kControlsLeaveDelay);
    // The font comes before the title, since string_width measures in the current font.
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(FontId::fntPauseMenu)));
    controls_title(self);
}
