/*
 * Paints one editor frame in back-to-front order: the grid, what the pointer would place in the
 * current mode, a tile or wall drag in progress, the tool icons, the palette panel, and last the
 * glow and the screen texture. The helpers share no data of their own; they read the tool flags,
 * drag corners and lookup tables from the editor instance. Drawing also changes state, since the
 * place position, drag rectangle, wall run and animation timer are written here, so skipping a
 * frame leaves those values stale. The two span functions at the end are plain arithmetic, kept
 * apart from the drawing.
 */
#include "Software/Code/editor/level_editor/LevelEditorDraw.h"

#include <cmath>

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "Software/Code/editor/level_editor/EditorTables.h"
#include "Software/Code/editor/level_editor/LevelEditorPanel.h"
#include "Software/Code/editor/tools/EditorDragPreviews.h"
#include "Software/Code/editor/tools/EditorSnapping.h"
#include "Software/Code/editor/tools/RoomCapture.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;
using qwv2::editor::editor_mouse_x;
using qwv2::editor::editor_mouse_y;

constexpr double kTile = 16;
constexpr double kCell = 32;
constexpr double kWhite = 16777215;
constexpr double kBlack = 0;
constexpr double kLightGray = 12632256;
constexpr double kDarkGray = 4210752;

// Rounds down to a multiple of size: 37 with size 16 gives 32. As this is a floor and not a
// truncation, -5 gives -16, so positions left of or above the origin still land on their own cell.
double cell(double v, double size) { return std::floor(v * (1 / size)) * size; }

void sprite_at(double sprite, double frame, double x, double y, double angle)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(1), Value(1), Value(angle),
                         Value(kWhite), Value(1));
}

// Cuts one 16-pixel square out of the current category's background, at the left and top offsets
// stored for that category. The single-tile preview and the drag fill both use it, so they show
// the same tile.
void tile_at(GMLInstance* self, double x, double y)
{
    const double category = get(self, VariableId::tileCategory);
    gml::draw_background_part(Value(qwv2::editor::editor_element(self, VariableId::tile_background, category)),
                              Value(qwv2::editor::editor_element(self, VariableId::tile_left, category)),
                              Value(qwv2::editor::editor_element(self, VariableId::tile_top, category)), Value(kTile),
                              Value(kTile), Value(x), Value(y));
}

void draw_grid(GMLInstance* self)
{
    if (get(self, VariableId::show_grid) != 1) return;
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    gml::draw_set_colour(Value(kLightGray));
    for (double i = 0; i < width / kTile; ++i) {
        // Even lines get alpha 0.25 and odd ones 0.15: i = 3 gives 1.5, whose remainder 0.5 picks
        // the fainter value. Every second line therefore stands out and marks the 32-pixel cells
        // that walls use.
        gml::draw_set_alpha(Value(std::fmod(i * 0.5, 1.0) > 0 ? 0.15 : 0.25));
        gml::draw_line(Value(kTile * i), Value(0), Value(kTile * i), Value(height));
        gml::draw_line(Value(0), Value(kTile * i), Value(width), Value(kTile * i));
    }
    // Alpha is global drawing state; left at the last grid line's value, it would make later
    // drawing that relies on it faint.
    gml::draw_set_alpha(Value(1));
}

void pointer_previews(GMLInstance* self, bool free)
{
    // The right button erases or turns things, so nothing is offered for placing while it is held.
    if (qwv2::editor::editor_button_held(self, qwv2::editor::kRightButton) || !free) return;
    if (get(self, VariableId::mode) != 0) return;
    const double mx = editor_mouse_x(), my = editor_mouse_y();
    if (get(self, VariableId::wallTool) == 0) {
        // A running drag or an active fill, room or sampling tool shows its own picture, so any
        // one of these flags suppresses the single tile.
        for (VariableId tool :
             {VariableId::tileDragging, VariableId::fill_tool, VariableId::room_tool, VariableId::pick_tool})
            if (get(self, tool) != 0) return;
        // With Ctrl held the tile follows the pointer exactly; otherwise it snaps, so a pointer at
        // 37 previews a tile at 32.
        const bool loose = qwv2::editor::editor_key_held(self, kVkControl);
        const double x = loose ? mx : cell(mx, kTile), y = loose ? my : cell(my, kTile);
        gml::draw_set_colour(Value(kBlack));
        // The black rectangle reaches one pixel beyond the tile on each side: for x = 32 it runs
        // from 31 to 48 while the tile fills 32 to 47. The tile is drawn over it, leaving a thin
        // outline.
        gml::draw_rectangle(Value(x - 1), Value(y - 1), Value(x + kTile), Value(y + kTile), Value(0));
        tile_at(self, x, y);
    } else {
        // Walls snap to 32 pixels, twice the tile grid, and have no Ctrl exception here.
        gml::draw_sprite(
            Value(qwv2::editor::editor_element(self, VariableId::wallSprites, get(self, VariableId::wall_kind))),
            Value(0), Value(cell(mx, kCell)), Value(cell(my, kCell)));
    }
}

void level_previews(GMLInstance* self)
{
    const double character = global_number(GlobalSlot::level_character);
    struct Marker {
        VariableId placing;
        VariableId sprites;
    };
    for (Marker m : {Marker{VariableId::placingPlayer, VariableId::player},
                     Marker{VariableId::placingVehicle, VariableId::vehicle}}) {
        if (get(self, m.placing) != 1) continue;
        // The chosen character indexes both tables. An entry of 0 or less means there is no sprite
        // to show, and the placing flag is then cleared, so placing ends during the draw itself.
        const double sprite = qwv2::editor::editor_element(self, m.sprites, character);
        if (sprite > 0) sprite_at(sprite, 0, editor_mouse_x(), editor_mouse_y(), get(self, VariableId::place_angle));
        else set(self, m.placing, 0);
    }
}

void tile_drag(GMLInstance* self)
{
    // Runs only for a live tile drag in mode 0; outside one, the stored rectangle keeps its last
    // values.
    if (get(self, VariableId::mode) != 0 || get(self, VariableId::wallTool) != 0 ||
        get(self, VariableId::tileDragging) != 1)
        return;
    const bool room = get(self, VariableId::room_tool) == 1;
    // The edges category hands the whole drag to the border routine and returns before the
    // rectangle fields below are written, so this function does not refresh them for such a drag.
    if (get(self, VariableId::tileCategory) == qwv2::editor::kEdgesCategory) {
        editor_draw_tile_border(self);
        if (room) editor_draw_room_walls(self);
        return;
    }
    // Columns and rows are ordered separately, so a drag towards any of the four diagonals gives
    // low below high on both axes. The result is stored for use outside the draw.
    const auto xs = qwv2::editor::tile_drag_span(get(self, VariableId::drag_x1), get(self, VariableId::drag_x2), room);
    const auto ys = qwv2::editor::tile_drag_span(get(self, VariableId::drag_y1), get(self, VariableId::drag_y2), room);
    set(self, VariableId::rectLeft, xs.low);
    set(self, VariableId::rectRight, xs.high);
    set(self, VariableId::rectTop, ys.low);
    set(self, VariableId::rectBottom, ys.high);
    // The high edge is excluded: a span from 64 to 112 is 48 wide, so cx runs 0, 1, 2 and tiles
    // land at 64, 80 and 96.
    for (double cx = 0; std::fabs((xs.low - xs.high) / kTile) > cx; ++cx)
        for (double cy = 0; std::fabs((ys.low - ys.high) / kTile) > cy; ++cy)
            tile_at(self, xs.low + kTile * cx, ys.low + kTile * cy);
    // The walls come after the fill, otherwise the tiles would cover them.
    if (room) editor_draw_room_walls(self);
}

void wall_drag(GMLInstance* self)
{
    if (get(self, VariableId::mode) != 0 || get(self, VariableId::wallTool) != 1 ||
        get(self, VariableId::wallDragging) != 1)
        return;
    const double kind = get(self, VariableId::wall_kind);
    // Wall kinds come in pairs, the even one vertical and the odd one horizontal. Kind 3 gives
    // 1.5, remainder 0.5, so it is horizontal and its vertical partner is kind 2.
    const bool horizontal = std::fmod(kind * 0.5, 1.0) != 0;
    const double vertical_sprite =
        qwv2::editor::editor_element(self, VariableId::wallSprites, horizontal ? kind - 1 : kind);
    const double horizontal_sprite =
        qwv2::editor::editor_element(self, VariableId::wallSprites, horizontal ? kind : kind + 1);
    set(self, VariableId::wallHorizontal, horizontal ? 1 : 0);
    // A wall box has its own drawing; the orientation is already stored by now, but counter is not
    // updated on this path.
    if (get(self, VariableId::wall_box_tool) == 1) {
        editor_draw_wall_box(self);
        return;
    }
    const double sx = get(self, VariableId::wall_drag_x1), sy = get(self, VariableId::wall_drag_y1);
    // Only the axis along the wall is measured. Pointer movement across it is ignored, so a run
    // stays straight.
    const auto run = horizontal ? qwv2::editor::wall_run(sx, get(self, VariableId::wall_drag_x2))
                                : qwv2::editor::wall_run(sy, get(self, VariableId::wall_drag_y2));
    set(self, VariableId::counter, run.count);
    for (double n = 0; n < run.count; ++n) {
        // The step carries the direction. Three pieces from 64 with step -1 sit at 64, 32 and 0.
        const double along = kCell * n * run.step;
        gml::draw_sprite(Value(horizontal ? horizontal_sprite : vertical_sprite), Value(0),
                         Value(horizontal ? sx + along : sx), Value(horizontal ? sy : sy + along));
    }
}

double sprite_of(SpriteId id) { return qwv2::catalogue::ToIndex(id); }

// The move tool's hand: closed while the left button is held.
void grab_cursor(GMLInstance* self)
{
    const bool pressed = qwv2::editor::editor_button_held(self, qwv2::editor::kLeftButton);
    sprite_at(sprite_of(SpriteId::sprGrabCursor), pressed ? 1 : 0, editor_mouse_x(), editor_mouse_y(), 0);
}

// The icons of the fill, room and sampling tools (each on its own, so more
// than one can show), and the erase icon while the right button is held
// alone.
void tool_icons(GMLInstance* self, bool free)
{
    // The timer grows by 2 per draw, so the icons advance 0.2 of a frame each time, one image
    // every five draws.
    const double frame = get(self, VariableId::anim_timer) * 0.1;
    const double mx = editor_mouse_x(), my = editor_mouse_y();
    if (get(self, VariableId::mode) == 0 && free && get(self, VariableId::wallTool) == 0) {
        if (get(self, VariableId::fill_tool) == 1) sprite_at(sprite_of(SpriteId::sprFillCursor), frame, mx, my, 0);
        // The fill and sampling icons follow the pointer freely, while the room icon snaps to
        // 32-pixel cells.
        if (get(self, VariableId::room_tool) == 1)
            sprite_at(sprite_of(SpriteId::sprRoomCursor), frame, cell(mx, kCell), cell(my, kCell), 0);
        if (get(self, VariableId::pick_tool) == 1) sprite_at(sprite_of(SpriteId::sprSampleCursor), frame, mx, my, 0);
    }
    // This test stands outside the mode check and ignores free, so the erase icon can appear in
    // every mode.
    if (qwv2::editor::editor_button_held(self, qwv2::editor::kRightButton) &&
        !qwv2::editor::editor_key_held(self, kVkControl) && !qwv2::editor::editor_key_held(self, kVkShift))
        sprite_at(sprite_of(SpriteId::sprEraseCursor), frame, mx, my, 0);
}

// The screen's texture, subtracted from everything drawn at a new random
// shift each frame.
void screen_texture(GMLInstance* self)
{
    // Blend mode 2 subtracts, so bright parts of the overlay darken the picture and black parts
    // leave it unchanged.
    gml::draw_set_blend_mode(Value(2));
    set(self, VariableId::offsetY, gml::random_real(32));
    set(self, VariableId::offsetX, gml::random_real(32));
    // The negative offsets slide the tiled sprite up and left by at most 32 pixels.
    gml::draw_sprite_tiled_ext(Value(sprite_of(SpriteId::sprScreenOverlay)), Value(0),
                               Value(-get(self, VariableId::offsetX)), Value(-get(self, VariableId::offsetY)), Value(1),
                               Value(1), Value(kWhite), Value(1));
    // The blend mode persists between calls; without this reset whatever is drawn next would be
    // subtracted too.
    gml::draw_set_blend_mode(Value(0));
}

void pointer_glow()
{
    Value additive(1), subtractive(2), normal(0);
    gml::draw_set_blend_mode(additive);
    // The mix lies 55 to 60 percent of the way from dark gray to black, and together with the
    // varying radius of 48 to 56 pixels it makes the glow flicker. The rim is black, which adds
    // nothing under additive blending, so the circle fades out without a visible edge.
    const double shade = merge_colour(kDarkGray, kBlack, 0.55 + gml::random_real(0.05));
    const double radius = 48 + gml::random_real(8);
    gml::draw_circle_colour(Value(editor_mouse_x()), Value(editor_mouse_y()), Value(radius), Value(shade),
                            Value(kBlack), Value(0));
    gml::draw_set_blend_mode(normal);
}

}  // namespace

namespace qwv2::editor {

DragSpan tile_drag_span(double start, double end, bool room_tool)
{
    // Forward, 64 to 112 stays 64 to 112, three tiles. Backward, 112 to 64 becomes 64 to 128, as
    // the start cell must be added to keep it in the drag. Equal ends take the second path, so a
    // click at 64 still covers 64 to 80, or 64 to 96 with the room tool.
    if (start < end) return {start, end};
    return {end, start + (room_tool ? kCell : kTile)};
}

WallRun wall_run(double start, double end)
{
    // From 64 to 160, -96 / 32 gives 3 pieces going forward. Back from 160 to 64 gives 3 plus 1,
    // placed at 160, 128, 96 and 64. Equal ends give a count of 0, so no piece is drawn.
    double count = std::fabs(std::ceil((start - end) / kCell));
    if (start > end) count += 1;
    return {count, start < end ? 1.0 : -1.0};
}

}  // namespace qwv2::editor

void objLevelEditor_Draw(GMLInstance* self, GMLInstance*)
{
    const bool free = qwv2::editor::editor_free();
    // Drawn before everything else, so the grid and previews stay visible above the capture.
    if (qwv2::editor::editor_key_held(self, 'U')) editor_draw_room_capture(self);
    draw_grid(self);
    pointer_previews(self, free);
    const double mode = get(self, VariableId::mode);
    const bool over_world = editor_mouse_x() < qwv2::editor::editor_panel_left();
    // Instance ids are not negative, and Create stores -1 for nothing held. While an item is held,
    // neither the next item nor the hand is shown.
    const bool holding = global_number(GlobalSlot::gEditorHeldInstance) >= 0;
    if (mode == 1 && free) {
        set(self, VariableId::place_x, editor_mouse_x());
        set(self, VariableId::place_y, editor_mouse_y());
        // Must stay between storing the pointer position and drawing: the preview reads place_x
        // and place_y back afterwards, so it shows the position that is actually kept.
        if (qwv2::editor::editor_key_held(self, kVkShift)) editor_snap_to_walls(self);
        GMLInstance* browser = first_instance(ObjectId::objEditorBrowserList);
        // Ctrl switches to the move hand and takes precedence over the item preview, which also
        // needs an open browser list to supply its sprite and frame.
        if (over_world && !holding && qwv2::editor::editor_key_held(self, kVkControl)) grab_cursor(self);
        else if (over_world && !holding && browser != nullptr)
            sprite_at(get(browser, VariableId::previewSprite), get(browser, VariableId::animFrame),
                      get(self, VariableId::place_x), get(self, VariableId::place_y),
                      get(self, VariableId::place_angle));
    }
    // The same Ctrl rule as for items. Otherwise the enemy sprite comes from a nested table, first
    // by faction and then by kind, so both indices must be valid and not negative before this
    // draw.
    if (mode == 2 && free && over_world && !holding && qwv2::editor::editor_key_held(self, kVkControl))
        grab_cursor(self);
    else if (mode == 2 && free && over_world && !holding)
        sprite_at(gml::value_number(gml::value_element_get(
                      gml::value_element_get(slot(self, VariableId::enemy_sprite),
                                             static_cast<uint32_t>(get(self, VariableId::faction))),
                      static_cast<uint32_t>(get(self, VariableId::enemy_kind)))),
                  0, editor_mouse_x(), editor_mouse_y(), get(self, VariableId::place_angle));
    if (mode == 4 && free) level_previews(self);
    tile_drag(self);
    wall_drag(self);
    tool_icons(self, free);
    // Comes after the previews so that the panel covers whatever reaches under it.
    editor_draw_palette_panel(self);
    set(self, VariableId::anim_timer, get(self, VariableId::anim_timer) + 2);
    // The glow and then the texture go on last, so they also affect the panel and the icons.
    pointer_glow();
    screen_texture(self);
}
