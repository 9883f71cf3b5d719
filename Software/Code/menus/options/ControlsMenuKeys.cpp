// The options menu's controls screen: its key and room-end handlers.
#include <cstdint>
#include <string>

#include "Software/Code/base/ControlNatives.h"
#include "Software/Code/kit/controls/ControlTables.h"
#include "Software/Code/menus/options/ControlsMenu.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kMenuKeysPadDevice = 2;
// Must equal the strip's slot height in the draw code, since the offsets set here are counted in
// those slots.
constexpr double kMenuKeysSlot = 96;

// Every key handler asks this first, so a closing screen ignores them all.
bool menu_keys_closed(GMLInstance* self) { return get(self, VariableId::closing) == 1; }

// A negative index reads element 0, as it can't be cast to an unsigned number.
double menu_keys_element(GMLInstance* self, VariableId array, double index)
{
    return gml::value_number(gml::value_element_get(slot(self, array), index > 0 ? static_cast<uint32_t>(index) : 0));
}

bool menu_keys_unlocked(GMLInstance* self, double character)
{
    return menu_keys_element(self, VariableId::character_unlocked, character) > 0;
}

// The ids stay on the instance afterwards, so nothing may draw to these surfaces once this has
// run.
void menu_keys_free_surfaces(GMLInstance* self)
{
    gml::surface_free(slot(self, VariableId::page_surface));
    gml::surface_free(slot(self, VariableId::backdrop_surface));
}

// One step through the characters in the given direction, wrapping over
// 0..15; stepping goes on past locked characters. Every wrap hands the
// strip the same position one turn away, so it scrolls on the key's way.
// Characters 0 and 1 are always unlocked, and the count bounds the walk
// should a screen hold no unlocked character at all.
void menu_keys_step_character(GMLInstance* self, double direction)
{
    const double count = qwv2::controls::kCharacterCount;
    const double previous = get(self, VariableId::character_choice);
    double c = previous;
    // Sixteen steps lead back to the starting character, so a walk that finds nothing ends where
    // it began.
    for (int32_t tries = 0; tries < qwv2::controls::kCharacterCount; ++tries) {
        c += direction;
        // Going up from character 0 gives 15 and an offset of 96 * 16 = 1536. Slot 16, a copy of
        // character 0, is then in the middle, and the strip eases one slot back to 1440.
        if (c < 0) {
            c = count - 1;
            set(self, VariableId::strip_offset, kMenuKeysSlot * count);
        } else if (c > count - 1) {
            // Counts from where the walk began, not from the last character tried. From 15 the
            // offset is -96. From 13, with 14 and 15 locked, it is -288, which centres slot -3,
            // the copy of 13.
            c = 0;
            set(self, VariableId::strip_offset, (count - previous) * -kMenuKeysSlot);
        }
        if (menu_keys_unlocked(self, c)) break;
    }
    set(self, VariableId::character_choice, c);
}

}  // namespace

void objControlsMenu_KeyEnter(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (menu_keys_closed(self)) return;
    const double state = get(self, VariableId::menu_state);
    if (state == 0) {
        set(self, VariableId::menu_state, 1);
        return;
    }
    if (state != 1) return;
    // With the pad in use, a row that stands for entry 0 can't be captured, and Enter leaves the
    // list as it is.
    if (get(self, VariableId::last_device) == kMenuKeysPadDevice &&
        menu_keys_element(self, VariableId::row_entry, get(self, VariableId::selected)) == 0)
        return;
    set(self, VariableId::capture_armed, 0);
    set(self, VariableId::menu_state, 2);
    // Empties the typed text so that the capture begins without characters from earlier key
    // presses. There may be no input manager, and then there is nothing to empty.
    if (gml::InputManager* input = gml::InputManager::Instance()) input->SetKeyboardString(std::string());
    set(self, VariableId::capture_part, 0);
}

void objControlsMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (menu_keys_closed(self)) return;
    const double state = get(self, VariableId::menu_state);
    if (state == 1) {
        set(self, VariableId::menu_state, 0);
        return;
    }
    // Leaves only the character choice to go on. In state 2 Escape does nothing here, as a capture
    // is running.
    if (state != 0) return;
    // The new menu's create event runs inside this call, so the values written below replace the
    // ones it sets. Moved in front of it, they would have no instance to go to.
    const double menu = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objOptionsMenu);
    set(self, VariableId::spawned_id, menu);
    for (VariableId variable : {VariableId::closing, VariableId::intro_fade, VariableId::intro_fade_late})
        gml::value_set_real(variable_of(menu, variable), 0);
    gml::value_set_real(variable_of(menu, VariableId::intro_flash), 1);
    gml::value_set_real(variable_of(menu, VariableId::page), 1);
    gml::value_set_real(variable_of(menu, VariableId::selected_item), 0);
    // Destroying the instance means its room-end handler won't run later, so the surfaces have to
    // be freed here.
    menu_keys_free_surfaces(self);
    gml::instance_destroy(self);
    Value ignored;
    controls_save(ignored.out());
}

void objControlsMenu_KeyUp(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (menu_keys_closed(self)) return;
    const double state = get(self, VariableId::menu_state);
    if (state == 0) {
        menu_keys_step_character(self, -1);
    } else if (state == 1) {
        // Row 0 goes to the last row: with six rows, to 5.
        const double row = get(self, VariableId::selected);
        set(self, VariableId::selected, row > 0 ? row - 1 : get(self, VariableId::row_count) - 1);
    }
}

void objControlsMenu_KeyDown(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (menu_keys_closed(self)) return;
    const double state = get(self, VariableId::menu_state);
    if (state == 0) {
        set(self, VariableId::character_prev, get(self, VariableId::character_choice));
        menu_keys_step_character(self, 1);
    } else if (state == 1) {
        // The last row goes back to 0, the reverse of the wrap in the Up handler.
        const double row = get(self, VariableId::selected);
        set(self, VariableId::selected, row < get(self, VariableId::row_count) - 1 ? row + 1 : 0);
    }
}

void objControlsMenu_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Covers leaving the room with the screen still open, where Escape has not freed the surfaces.
    menu_keys_free_surfaces(self);
    Value ignored;
    controls_save(ignored.out());
    // Comes after the save so that the bindings just saved are part of what is flushed.
    savedata_flush(ignored.out());
}
