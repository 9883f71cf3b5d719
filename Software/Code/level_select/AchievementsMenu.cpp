// The achievement list's create and key events.
#include "Software/Code/level_select/AchievementsMenu.h"

#include "Software/Code/controls_config/AchievementListTable.h"
#include "Software/Code/options_pause/MenuBackdropSpawners.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Index of the last of 29 rows, counted from 0.
constexpr double kLastRow = 28;
// With nine rows on screen the list stops at top_row 28 - 8 = 20, which shows rows 20 to 28.
constexpr double kRowsShown = 9;
// Ticks of holding before the list moves a row per tick.
constexpr double kHoldWait = 30;
constexpr int kSlowDrifters = 5;
constexpr double kSlowDrifterGap = 96;
constexpr int kRightwardDrifters = 5;

// Each call creates a new surface the size of view 0's port and returns its id. The caller owns
// it; the Escape handler frees the two that the create event makes.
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
    // Stops at row 0.
    if (get(self, VariableId::top_row) > 0) set(self, VariableId::top_row, get(self, VariableId::top_row) - 1);
}

void list_scroll_down(gml::GMLInstance* self)
{
    // A list of nine rows or fewer has a limit of 0 or less, so it does not scroll at all.
    if (list_bottom_limit(self) > get(self, VariableId::top_row))
        set(self, VariableId::top_row, get(self, VariableId::top_row) + 1);
}

// A held key first counts up to the wait, then scrolls once per tick.
void hold_scroll(gml::GMLInstance* self, VariableId count, void (*scroll)(gml::GMLInstance*))
{
    // The first 30 calls only count and the 31st is the first to scroll. The count then stays at
    // 30, so each later call scrolls too.
    if (get(self, count) < kHoldWait) set(self, count, get(self, count) + 1);
    else scroll(self);
}

}  // namespace

void objAchievementsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    achievement_list_fill(self, other);
    set(self, VariableId::render_surface, list_port_surface());
    set(self, VariableId::backdrop_surface, list_port_surface());
    qwv2::menu_backdrop_arm_alarms(self);

    const double W = gml::value_number(&gml::room_width_global());
    const double H = gml::value_number(&gml::room_height_global());
    create(gml::random_real(W), 0, ObjectId::objBackdropDrifterFast);
    // One medium drifter in each half of the room, so the two cannot both start on the same side.
    create(gml::random_real(W * 0.5), 0, ObjectId::objBackdropDrifterMedium);
    create(W * 0.5 + gml::random_real(W * 0.5), 0, ObjectId::objBackdropDrifterMedium);
    set(self, VariableId::loop_index, 0);
    for (int i = 0; i < kSlowDrifters; ++i) {
        // Evenly spaced leftwards from the right edge: W, W - 96, and so on to W - 384. The
        // instance variable carries the position, while `i` only bounds the loop.
        create(W - get(self, VariableId::loop_index) * kSlowDrifterGap, 0, ObjectId::objBackdropDrifterSlow);
        set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1);
    }
    for (int i = 0; i < kRightwardDrifters; ++i) {
        // Drawn before the call because C++ does not fix the order in which arguments are
        // evaluated; this way x always takes the first random number and y the second.
        const double x = gml::random_real(W);
        // Starts in the lower 70 percent of the room's height.
        create(x, H * 0.3 + gml::random_real(H * 0.7), ObjectId::objBackdropDrifterRightward);
    }

    set(self, VariableId::top_row, 0);
    set(self, VariableId::last_row, kLastRow);
    set(self, VariableId::pulse_phase, 0);
    set(self, VariableId::up_hold_steps, 0);
    set(self, VariableId::down_hold_steps, 0);
    set(self, VariableId::enter_flash, 1);
    set(self, VariableId::closing, 0);
    set(self, VariableId::black_fade, 1);
    set(self, VariableId::white_fade, 1);
}

// A press moves one row at once, apart from the hold count, so a held key moves one row and then
// waits before it runs on.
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
    // Destroying an instance does not free its surfaces, and their ids are kept in its variables,
    // so both are released before it goes.
    gml::surface_free(slot(self, VariableId::render_surface));
    gml::surface_free(slot(self, VariableId::backdrop_surface));
    set(self, VariableId::new_instance, create(0, 0, ObjectId::objOptionsMenu));
    // If the new menu cannot be found its setup is skipped, but the list still closes.
    gml::GMLInstance* menu = instance_of(get(self, VariableId::new_instance));
    if (menu != nullptr) {
        set(menu, VariableId::enter_flash, 1);
        set(menu, VariableId::black_fade, 0);
        set(menu, VariableId::white_fade, 0);
        set(menu, VariableId::closing, 0);
    }
    gml::instance_destroy(self);
}
