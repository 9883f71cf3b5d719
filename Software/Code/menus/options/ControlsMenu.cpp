/*
 * Prepares the controls screen when its instance is created. It makes two surfaces of the view's
 * size, copies each character's unlock value from the progress globals into the instance, and
 * fills the backdrop, previews and entries through shared scripts. It then starts the menu in
 * state 0, the character choice, with the first character and row selected. The unlock values are
 * read only here, so progress made later doesn't reach an open screen.
 */
#include "Software/Code/menus/options/ControlsMenu.h"

#include <cstdint>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/kit/controls/ControlEntries.h"
#include "Software/Code/kit/controls/ControlTables.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

// Where each character's unlock is read: an element of a progress global,
// or always unlocked.
struct MenuUnlockSource {
    // When this is true the other two fields are not read, and the values in them are fillers.
    bool always;
    GlobalSlot table;
    uint32_t element;
};
// Indexed by character number: character 5, for example, reads element 2 of levels_unlocked. A row
// left out would not stop the build but leave a zeroed entry at the end, so the table must grow
// with the character count.
constexpr MenuUnlockSource kMenuUnlocks[qwv2::controls::kCharacterCount] = {
    {true, GlobalSlot::crew_unlocks, 0},      {true, GlobalSlot::crew_unlocks, 0},
    {false, GlobalSlot::crew_unlocks, 1},     {false, GlobalSlot::crew_unlocks, 2},
    {false, GlobalSlot::crew_unlocks, 3},     {false, GlobalSlot::levels_unlocked, 2},
    {false, GlobalSlot::levels_unlocked, 3},  {false, GlobalSlot::viper_unlocks, 1},
    {false, GlobalSlot::viper_unlocks, 2},    {false, GlobalSlot::levels_unlocked, 5},
    {false, GlobalSlot::levels_unlocked, 7},  {false, GlobalSlot::levels_unlocked, 9},
    {false, GlobalSlot::levels_unlocked, 17}, {false, GlobalSlot::levels_unlocked, 21},
    {false, GlobalSlot::heir_unlocks, 1},     {false, GlobalSlot::heir_unlocks, 2},
};

void menu_set_element(GMLInstance* self, VariableId array, uint32_t index, double value)
{
    gml::value_set_real(gml::value_element(slot(self, array), index), value);
}

// Returns the id of a surface as large as view 0 is at this moment. The caller owns it: Create
// stores both ids on the instance, and the Escape and room-end handlers free them.
double menu_new_surface()
{
    Value made;
    gml::surface_create(made.out(), Value(gml::room_array_number(gml::kViewWView, 0)),
                        Value(gml::room_array_number(gml::kViewHView, 0)));
    return made.Number();
}

}  // namespace

void objControlsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    set(self, VariableId::demo_held_frame, 0);
    gml::draw_set_valign(Value(3));
    gml::draw_set_halign(Value(0));
    set(self, VariableId::options_wobble_phase, 0);
    set(self, VariableId::page_surface, menu_new_surface());
    set(self, VariableId::backdrop_surface, menu_new_surface());
    for (uint32_t c = 0; c < static_cast<uint32_t>(qwv2::controls::kCharacterCount); ++c) {
        const MenuUnlockSource& source = kMenuUnlocks[c];
        // The number is copied as it is, not reduced to 0 or 1. The strip draws a character as
        // locked at exactly 0, and the keys accept one above 0.
        const double unlocked =
            source.always ? 1 : gml::value_number(gml::value_element_get(global(source.table), source.element));
        menu_set_element(self, VariableId::character_unlocked, c, unlocked);
    }
    menu_backdrop_populate(self);
    set(self, VariableId::i, 5);
    // The scripts return their result through an out parameter. It is not needed here, so one
    // value takes both.
    Value ignored;
    control_demo_sprites_set(ignored.out(), self, other);
    set(self, VariableId::selected, 0);
    set(self, VariableId::capture_part, 0);
    movement_key_letters_set(ignored.out(), self, other);
    qwv2::controls::controls_entries_set(self);
    set(self, VariableId::menu_state, 0);
    set(self, VariableId::character_choice, 0);
    set(self, VariableId::strip_offset, 0);
    set(self, VariableId::closing, 0);
    set(self, VariableId::intro_fade, 1);
    set(self, VariableId::intro_fade_late, 1);
    set(self, VariableId::intro_flash, 0);
    // Remembers the device in use, which the Enter handler checks before it starts a capture.
    Value device;
    input_last_device(device.out());
    set(self, VariableId::last_device, device.Number());
    set(self, VariableId::capture_armed, 0);
}
