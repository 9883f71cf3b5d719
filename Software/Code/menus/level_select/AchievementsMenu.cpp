// The achievement list's create and key events.
#include "Software/Code/menus/level_select/AchievementsMenu.h"

#include "Software/Code/menus/level_select/AchievementListTable.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Index of the last of the 29 rows, so it has to change together with kAchievementCount.
constexpr double kLastRow = 28;
// Has to equal the nine rows that the step and the draw loop over: the scroll limit is worked out
// from it, and a smaller number would let their loops run past row 28.
constexpr double kRowsShown = 9;
// Ticks of holding before the list moves a row per tick.
constexpr double kHoldWait = 30;
// The create's loop over the far scenery figures ends at 5.
constexpr double kBackdropFarFigures = 5;

// Returns the id of a new surface the size of view port 0; the instance keeps it and the Escape
// event frees it.
double list_port_surface()
{
    Value made;
    gml::surface_create(made.out(), Value(gml::room_array_number(gml::kViewWPort, 0)),
                        Value(gml::room_array_number(gml::kViewHPort, 0)));
    return made.Number();
}

// The lowest top_row: rows last_row - 8 to last_row form the last screen.
double list_bottom_limit(gml::GMLInstance* self) { return get(self, VariableId::last_row) - (kRowsShown - 1); }

void list_scroll_up(gml::GMLInstance* self)
{
    if (get(self, VariableId::top_row) > 0) set(self, VariableId::top_row, get(self, VariableId::top_row) - 1);
}

void list_scroll_down(gml::GMLInstance* self)
{
    // With last_row 28 the limit is 20, so the last move is from 19 to 20, and rows 20 to 28 stay
    // within the tables.
    if (list_bottom_limit(self) > get(self, VariableId::top_row))
        set(self, VariableId::top_row, get(self, VariableId::top_row) + 1);
}

// A held key first counts up to the wait, then scrolls once per tick.
void hold_scroll(gml::GMLInstance* self, VariableId count, void (*scroll)(gml::GMLInstance*))
{
    // The count rises from 0 to 30 in 30 ticks and stays there, so from the 31st tick on each call
    // scrolls, until the step sets the count back to 0 on release.
    if (get(self, count) < kHoldWait) set(self, count, get(self, count) + 1);
    else scroll(self);
}

}  // namespace

void objAchievementsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    achievement_list_fill(self, other);
    set(self, VariableId::page_surface, list_port_surface());
    set(self, VariableId::backdrop_surface, list_port_surface());
    menu_backdrop_populate(self);
    set(self, VariableId::loop_index, kBackdropFarFigures);
    set(self, VariableId::top_row, 0);
    set(self, VariableId::last_row, kLastRow);
    set(self, VariableId::options_wobble_phase, 0);
    set(self, VariableId::up_hold_steps, 0);
    set(self, VariableId::down_hold_steps, 0);
    set(self, VariableId::intro_flash, 1);
    set(self, VariableId::closing, 0);
    set(self, VariableId::intro_fade, 1);
    set(self, VariableId::intro_fade_late, 1);
}

// A press moves one row at once, without touching the hold count that the held events use.
void objAchievementsMenu_KeyUp(gml::GMLInstance* self, gml::GMLInstance*) { list_scroll_up(self); }
void objAchievementsMenu_KeyDown(gml::GMLInstance* self, gml::GMLInstance*) { list_scroll_down(self); }
void objAchievementsMenu_HeldUp(gml::GMLInstance* self, gml::GMLInstance*)
{
    hold_scroll(self, VariableId::up_hold_steps, list_scroll_up);
}
void objAchievementsMenu_HeldDown(gml::GMLInstance* self, gml::GMLInstance*)
{
    hold_scroll(self, VariableId::down_hold_steps, list_scroll_down);
}

// Hands back to a new options menu that shows only the white entry flash.
void objAchievementsMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Surfaces outlive the instance that made them, so both are freed here before it goes.
    gml::surface_free(slot(self, VariableId::page_surface));
    gml::surface_free(slot(self, VariableId::backdrop_surface));
    set(self, VariableId::new_instance, create(0, 0, ObjectId::objOptionsMenu));
    gml::GMLInstance* menu = instance_of(get(self, VariableId::new_instance));
    // Set after create(), so these values override what the new menu was given while being
    // created.
    if (menu != nullptr) {
        set(menu, VariableId::intro_flash, 1);
        set(menu, VariableId::intro_fade, 0);
        set(menu, VariableId::intro_fade_late, 0);
        set(menu, VariableId::closing, 0);
    }
    // Comes last because the lines above still read this instance's variables.
    gml::instance_destroy(self);
}
