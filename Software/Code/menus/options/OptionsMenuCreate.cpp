/*
 * Sets up the options menu instance and defines the layout helpers that the menu's drawing shares.
 * Creation fills the backdrop and the entries, makes the page, backdrop and note surfaces, resets
 * the selection, fades and locks, and loads the volume and window settings. The helpers read the
 * room and view sizes afresh on every call, so they hold no state of their own.
 */
#include <cstdint>
#include <string>

#include "Software/Code/base/WindowSettings.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/menus/options/OptionsMenuTables.h"
#include "Software/Code/menus/options/OptionsMenu.h"
#include "Software/Code/menus/options/OptionsMenuPaint.h"
#include "Software/Code/state/ProgressServices.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::VariableId;
using qwv2::options::room_height;
using qwv2::options::room_width;

constexpr double kCreateOpenSteps = 10;
constexpr double kCreateFarScenery = 5;
// Assigned to menu_row after the backdrop is populated; the slider drawing later reuses that field
// as its loop counter.
constexpr double kCreateNoteScale = 4;
// The note is drawn at a quarter of its size, so the surface of 4 room widths by 128 covers one
// room width by 32 on screen. The scale here and the one in the draw must stay reciprocal.
constexpr double kCreateNoteHeight = 128;

double create_surface(double width, double height)
{
    Value made;
    gml::surface_create(made.out(), Value(width), Value(height));
    return made.Number();
}

// A new surface has undefined contents, so it is wiped to full transparency before use. The target
// is reset at once to keep later drawing off the surface.
void create_clear(GMLInstance* self, VariableId surface)
{
    gml::surface_set_target(slot(self, surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
}

}  // namespace

namespace qwv2::options {

double room_width() { return gml::value_number(&gml::room_width_global()); }

double room_height() { return gml::value_number(&gml::room_height_global()); }

double view_height() { return gml::room_array_number(gml::kViewHView, 0); }

// Centres the rows, 22 apart, in the view: 5 rows in a view 240 high start at (240 - 110) / 2 =
// 65. The count is that of page 0 whichever page is open, so every page starts at the same height.
double first_row_top(gml::GMLInstance* self)
{
    const double topRows = gml::value_number(gml::value_element_get(slot(self, VariableId::page_entry_count), 0));
    return (view_height() - 22 * topRows) / 2;
}

bool no_resolutions(gml::GMLInstance* self) { return get(self, VariableId::resolution_count) <= 0; }

// Width comes first, as in 1280x720, taken from the configured size rather than measured from the
// window.
std::string current_size_text()
{
    return std::to_string(GetConfiguredWindowWidth()).append("x").append(std::to_string(GetConfiguredWindowHeight()));
}

}  // namespace qwv2::options

void objOptionsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    menu_backdrop_populate(self);
    set(self, VariableId::menu_row, kCreateFarScenery);
    options_menu_entries(self, other);
    set(self, VariableId::page_surface, create_surface(room_width(), room_height()));
    create_clear(self, VariableId::page_surface);
    set(self, VariableId::backdrop_surface, create_surface(room_width(), room_height()));
    gml::draw_set_font(Value(ToIndex(FontId::fntOptionsNote)));
    set(self, VariableId::note_surface, create_surface(room_width() * kCreateNoteScale, kCreateNoteHeight));
    set(self, VariableId::note_x, 0);
    set(self, VariableId::note_y, 0);
    create_clear(self, VariableId::backdrop_surface);
    set(self, VariableId::options_wobble_phase, 0);
    set(self, VariableId::selected_item, 0);
    set(self, VariableId::intro_flash, 1);
    set(self, VariableId::open_delay, kCreateOpenSteps);
    set(self, VariableId::closing, 0);
    set(self, VariableId::intro_fade, 1);
    set(self, VariableId::intro_fade_late, 1);
    volume_settings_load();
    options_load_window_settings(self, other);
    set(self, VariableId::editing, 0);
    set(self, VariableId::esc_lock, kCreateOpenSteps);
}
