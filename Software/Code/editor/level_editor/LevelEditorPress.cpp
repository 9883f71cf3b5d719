/*
 * Turns the left button into editor choices, drags and placed instances. The held handler picks
 * from the panel and stretches drags; the pressed handler acts once per click in the room, using
 * what was picked. They communicate through the editor instance's variables: wallTool decides
 * whether tiles or walls react, and the placing flags arm a marker for a later click. Drags are
 * only recorded here as corner coordinates. Both handlers do nothing while inputCooldown is above
 * zero.
 */
#include "Software/Code/editor/level_editor/LevelEditorPress.h"

#include <algorithm>
#include <cmath>

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "Software/Code/editor/tools/EditorCommands.h"
#include "Software/Code/editor/tools/EditorModes.h"
#include "Software/Code/editor/tools/LevelModel.h"
#include "Software/Code/editor/tools/TileTools.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/BackgroundBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::editor::editor_cell;
using qwv2::editor::editor_element;
using qwv2::editor::editor_key_held;

constexpr double kTabWidth = 58;
constexpr double kSheetTop = 175;
constexpr double kWallPaletteTop = 524;
// Both the highest index of the palette and the one kind that held_walls never drags.
constexpr double kLastWallKind = 15;

double room_width() { return gml::value_number(&gml::room_width_global()); }
double room_height() { return gml::value_number(&gml::room_height_global()); }

struct Sheet {
    double width, height;
};
// Reads the size from the current category's background, so the clickable area changes along with
// the sheet on show.
Sheet current_sheet(GMLInstance* self)
{
    Value sheet(editor_element(self, VariableId::tile_background, get(self, VariableId::tileCategory))), w, h;
    gml::background_get_width(w.out(), sheet);
    gml::background_get_height(h.out(), sheet);
    return {w.Number(), h.Number()};
}

// Strict on all four sides: a point exactly on an edge counts as outside.
bool inside(double x, double y, double left, double top, double right, double bottom)
{
    return x > left && x < right && y > top && y < bottom;
}

// A pointer over the sheet chooses a tile and switches to the tile tool; a pointer over the room
// opens or stretches a drag.
void held_tiles(GMLInstance* self, double mx, double my, double p)
{
    const Sheet sheet = current_sheet(self);
    const double category = get(self, VariableId::tileCategory);
    // A running drag that strays over the sheet must not change the tile being laid, hence the
    // tileDragging test. The bottom limit, 174 plus the height, is where the panel's frame of the
    // sheet ends.
    if (inside(mx, my, p + 32, kSheetTop, p + 32 + sheet.width, kSheetTop - 1 + sheet.height) &&
        get(self, VariableId::tileDragging) == 0) {
        qwv2::editor::editor_set_element(self, VariableId::tile_left, category, editor_cell(mx - (p + 32), 16));
        qwv2::editor::editor_set_element(self, VariableId::tile_top, category, editor_cell(my - kSheetTop, 16));
        set(self, VariableId::wallTool, 0);
        return;
    }
    // The 16 pixel margin keeps the far corner, taken from mx + 16 below, from passing the panel's
    // left edge.
    if (get(self, VariableId::wallTool) != 0 || !(mx < p - 16)) return;
    if (get(self, VariableId::fill_tool) == 1) return;
    // With Control or Shift held, the click belongs to objLevelEditor_LeftPressed, which adds a
    // free tile or samples one; a drag must not open alongside.
    if (editor_key_held(self, kVkControl) || editor_key_held(self, kVkShift) || get(self, VariableId::pick_tool) != 0)
        return;
    const double g = get(self, VariableId::room_tool) != 0 ? 32 : 16;
    // The first call of a drag fixes the near corner, later ones move only the far corner. On the
    // 16 grid a press at x 100 gives 96 and 112, so a click without movement already spans one
    // cell.
    if (get(self, VariableId::tileDragging) == 0) {
        set(self, VariableId::drag_x1, editor_cell(mx, g));
        set(self, VariableId::drag_y1, editor_cell(my, g));
    }
    set(self, VariableId::tileDragging, 1);
    set(self, VariableId::drag_x2, editor_cell(mx + 16, g));
    set(self, VariableId::drag_y2, editor_cell(my + 16, g));
}

void held_walls(GMLInstance* self, double mx, double my, double p)
{
    // Column plus eight times row gives the kind: 100 pixels right of p + 32 and 36 below the top
    // is column 3, row 1, kind 11.
    if (inside(mx, my, p + 32, kWallPaletteTop, p + 288, 588)) {
        set(self, VariableId::wallTool, 1);
        set(self, VariableId::wall_kind,
            std::min(kLastWallKind,
                     editor_cell(mx - (p + 32), 32) / 32 + editor_cell(my - kWallPaletteTop, 32) / 32 * 8));
        return;
    }
    if (get(self, VariableId::wallTool) != 1 || !(mx < p) || !(get(self, VariableId::wall_kind) < kLastWallKind))
        return;
    // Same scheme as the tile drag on a 32 grid: a press at x 100 fixes 96 and sets the far side
    // to 128, one whole cell.
    if (get(self, VariableId::wallDragging) == 0) {
        set(self, VariableId::wall_drag_x1, editor_cell(mx, 32));
        set(self, VariableId::wall_drag_y1, editor_cell(my, 32));
    }
    set(self, VariableId::wallDragging, 1);
    set(self, VariableId::wall_drag_x2, editor_cell(mx + 32, 32));
    set(self, VariableId::wall_drag_y2, editor_cell(my + 32, 32));
}

void held_level(GMLInstance* self, double mx, double my, double p)
{
    const double character = global_number(GlobalSlot::level_character);
    struct Cell {
        double left, right;
        VariableId sprites, placing;
    };
    for (const Cell& c : {Cell{p + 32, p + 96, VariableId::player, VariableId::placingPlayer},
                          Cell{p + 112, p + 256, VariableId::vehicle, VariableId::placingVehicle}}) {
        // A table value of 0 or less means there is nothing to place, so the box cannot be armed.
        // A click elsewhere in the panel disarms, so choosing one box releases the other; a
        // pointer over the room leaves both flags alone, since press_level still needs them.
        if (inside(mx, my, c.left, 80, c.right, 144) && editor_element(self, c.sprites, character) > 0)
            set(self, c.placing, 1);
        else if (mx > p) set(self, c.placing, 0);
    }
}

// Makes the tile under the pointer the current choice. Only layer 1001 is searched, and without a
// tile there the choice stays as it was.
void sample_tile(GMLInstance* self, double mx, double my)
{
    Value tile, exists, background, left, top;
    gml::tile_layer_find(tile.out(), Value(1001), Value(mx), Value(my));
    gml::tile_exists(exists.out(), tile);
    if (exists.Number() == 0) return;
    gml::tile_get_background(background.out(), tile);
    double category = 0;
    // Finds the category by its background. The bound is tested first, so the table is not read
    // past tile_category_last.
    while (category <= get(self, VariableId::tile_category_last) &&
           editor_element(self, VariableId::tile_background, category) != background.Number())
        ++category;
    // No category uses this background; leaving before any variable is set keeps the old choice
    // whole.
    if (category > get(self, VariableId::tile_category_last)) return;
    set(self, VariableId::tileCategory, category);
    gml::tile_get_left(left.out(), tile);
    gml::tile_get_top(top.out(), tile);
    qwv2::editor::editor_set_element(self, VariableId::tile_left, category, left.Number());
    qwv2::editor::editor_set_element(self, VariableId::tile_top, category, top.Number());
}

// Picks up the first marker of the object under the pointer.
void pick_up(GMLInstance* self, ObjectId marker)
{
    set_global(GlobalSlot::gEditorHeldInstance, -1);
    // The callback runs for each marker, and its return only ends the turn of that one. The id
    // test makes the first hit win where markers overlap.
    with_object(marker, [self](GMLInstance* instance) {
        if (global_number(GlobalSlot::gEditorHeldInstance) >= 0 || !qwv2::editor::editor_under_pointer(instance))
            return;
        set_global(GlobalSlot::gEditorHeldInstance, instance->id);
        set(self, VariableId::place_angle, get(instance, Builtin::image_angle));
    });
}

// Also stores the new id in the editor's dialog variable. Callers test the returned pointer for
// null before setting anything on it.
GMLInstance* place_marker(GMLInstance* self, ObjectId marker, double x, double y)
{
    const double made = create(x, y, marker);
    set(self, VariableId::dialog, made);
    return instance_of(made);
}

// Reads a table laid out by faction, then by kind, for the current choice of both.
double enemy_table(GMLInstance* self, VariableId table)
{
    return gml::value_number(gml::value_element_get(
        gml::value_element_get(slot(self, table), static_cast<uint32_t>(get(self, VariableId::faction))),
        static_cast<uint32_t>(get(self, VariableId::enemy_kind))));
}

// Returns true when a button took the click. With top_floor at 0 there are no buttons; otherwise
// floors 0 to top_floor each have one, 48 wide and 56 apart, so floor 2 spans x 144 to 192.
bool press_floor_buttons(GMLInstance* self, double mx, double my)
{
    const double top = get(self, VariableId::top_floor);
    if (!(top > 0)) return false;
    for (double i = 0; i <= top; ++i)
        if (inside(mx, my, 32 + 56 * i, room_height() - 68, 80 + 56 * i, room_height() - 20)) {
            editor_command(self, 10, 0, i);
            return true;
        }
    return false;
}

void press_level(GMLInstance* self, double mx, double my)
{
    const double character = global_number(GlobalSlot::level_character);
    struct Marker {
        VariableId placing, sprites, objects;
        ObjectId marker;
    };
    for (const Marker& m : {Marker{VariableId::placingPlayer, VariableId::player, VariableId::characterObjects,
                                   ObjectId::objEditorPlayerMarker},
                            Marker{VariableId::placingVehicle, VariableId::vehicle, VariableId::vehicleObjects,
                                   ObjectId::objEditorStartMarker}}) {
        const double sprite = editor_element(self, m.sprites, character);
        if (get(self, m.placing) != 1 || !(sprite > 0)) continue;
        // Clears earlier markers of this type first, so that the level keeps just one.
        qwv2::editor::destroy_every(m.marker);
        if (GMLInstance* made = place_marker(self, m.marker, mx, my)) {
            set(made, Builtin::sprite_index, sprite);
            set(made, VariableId::spawn_object, editor_element(self, m.objects, character));
            set(made, Builtin::image_angle, get(self, VariableId::place_angle));
        }
        set(self, m.placing, 0);
    }
}

}  // namespace

void objLevelEditor_LeftHeld(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::inputCooldown) > 0) return;
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y();
    const double p = qwv2::editor::editor_panel_left();
    // The tab strip comes before the mode's own areas. An offset of 130 from p gives floor(130 /
    // 58) = 2; anything right of the last tab is held to 4.
    if (mx > p && mx < room_width() && my > 16 && my < 32) {
        set(self, VariableId::mode, std::min(4.0, std::floor((mx - p) / kTabWidth)));
        editor_select_mode(self);
        return;
    }
    const double mode = get(self, VariableId::mode);
    if (mode == 0) {
        held_tiles(self, mx, my, p);
        held_walls(self, mx, my, p);
    }
    if (mode == 4) held_level(self, mx, my, p);
    // Cells are 80 by 72, three to a row. In the third row each column would give 6, 7 or 8, and
    // the limit of 6 makes that whole row choose the last kind.
    if (mode != 2 || !inside(mx, my, p + 48, 96, p + 288, 320)) return;
    set(self, VariableId::enemy_kind, std::min(6.0, std::floor((my - 96) / 72) * 3 + std::floor((mx - (p + 48)) / 80)));
    editor_select_mode(self);
}

void objLevelEditor_LeftPressed(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::inputCooldown) > 0) return;
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y();
    const double p = qwv2::editor::editor_panel_left();
    // The buttons lie over the room, so a click on one must end here or it would also place
    // something beneath.
    if (press_floor_buttons(self, mx, my)) return;
    const double mode = get(self, VariableId::mode);
    const bool ctrl = editor_key_held(self, kVkControl), shift = editor_key_held(self, kVkShift);
    if (mode == 0 && get(self, VariableId::wallTool) == 0) {
        const double c = get(self, VariableId::tileCategory);
        const double layer = qwv2::editor::editor_tile_layer(c);
        // The pick tool serves one click and then switches itself off.
        if (get(self, VariableId::pick_tool) == 1 && mx < p) {
            sample_tile(self, mx, my);
            set(self, VariableId::pick_tool, 0);
            return;
        }
        if (get(self, VariableId::fill_tool) == 1)
            editor_tile_flood_fill(std::floor(mx / 16) * 16, std::floor(my / 16) * 16,
                                   editor_element(self, VariableId::tile_left, c),
                                   editor_element(self, VariableId::tile_top, c),
                                   editor_element(self, VariableId::tile_background, c), layer);
        // A free tile goes to the exact pointer position, not to the grid, and its id joins
        // tile_list.
        if (ctrl) {
            Value tile, added;
            gml::tile_add(tile.out(), Value(editor_element(self, VariableId::tile_background, c)),
                          Value(editor_element(self, VariableId::tile_left, c)),
                          Value(editor_element(self, VariableId::tile_top, c)), Value(16), Value(16), Value(mx),
                          Value(my), Value(layer));
            gml::ds_list_add(added.out(), slot(self, VariableId::tile_list), tile);
        }
        if (shift) {
            sample_tile(self, mx, my);
            return;
        }
    }
    const double kind = get(self, VariableId::wall_kind);
    // These four kinds are created at once as single pieces on the 32 grid: a click at 100, 70
    // makes one at 96, 64.
    if (mode == 0 && get(self, VariableId::wallTool) == 1 && mx < p &&
        (kind == 6 || kind == 7 || kind == 14 || kind == 15))
        create(editor_cell(mx, 32), editor_cell(my, 32),
               static_cast<int32_t>(editor_element(self, VariableId::wallObjects, kind)));
    if (mode == 1 && mx < p) {
        if (ctrl) {
            pick_up(self, ObjectId::objEditorObjectMarker);
        } else {
            // There may be no browser open; the marker then gets sprite -1, object 0 and frame 0.
            // With Shift the stored place_x and place_y replace the pointer position.
            GMLInstance* browser = first_instance(ObjectId::objEditorBrowserList);
            const double x = shift ? get(self, VariableId::place_x) : mx,
                         y = shift ? get(self, VariableId::place_y) : my;
            if (GMLInstance* item = place_marker(self, ObjectId::objEditorObjectMarker, x, y)) {
                set(item, Builtin::sprite_index, browser ? get(browser, VariableId::previewSprite) : -1);
                set(item, Builtin::image_angle, get(self, VariableId::place_angle));
                // The object the marker stands for, so that it is saved with it.
                set(item, VariableId::spawn_object, browser ? get(browser, VariableId::previewObject) : 0);
                set(item, Builtin::image_speed, 0);
                set(item, Builtin::image_index, browser ? get(browser, VariableId::animFrame) : 0);
            }
        }
    }
    // Clicks inside the panel choose a kind in objLevelEditor_LeftHeld and must not drop an enemy
    // as well.
    if (mode == 2 && !(mx > p && mx < room_width())) {
        if (ctrl) {
            pick_up(self, ObjectId::objEditorEnemyMarker);
        } else if (GMLInstance* enemy = place_marker(self, ObjectId::objEditorEnemyMarker, mx, my)) {
            set(enemy, Builtin::sprite_index, enemy_table(self, VariableId::enemy_sprite));
            set(enemy, Builtin::image_angle, get(self, VariableId::place_angle));
            set(enemy, VariableId::spawn_object, enemy_table(self, VariableId::enemy_object));
        }
    }
    if (mode == 4 && mx < p) press_level(self, mx, my);
}
