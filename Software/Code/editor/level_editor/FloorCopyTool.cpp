/*
 * Copies a rectangle of tiles, walls and object markers and puts it down elsewhere. A left drag
 * sets the corners, and its release collects the ids of what lies inside. A right press fixes how
 * the copy hangs from the pointer, holding the button draws a preview, and letting go builds the
 * copies and removes the earlier pieces. The corners, the grab offset and the two selection lists
 * live on the instance and are shared by all these handlers; the preview and the paste both place
 * things through copy_place, so they agree.
 */
#include "Software/Code/editor/level_editor/FloorCopyTool.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "Software/Code/editor/tools/EditorPointer.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

// A named namespace: the unity build puts this file beside the editor's
// other files, whose own colours and helpers carry the same names.
namespace floor_copy {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kGrid = 16, kStrip = 160;
constexpr double kYellow = 65535, kBlack = 0, kWhite = 16777215;

// Rounds down to the start of a 16-pixel cell: 200 gives 192. The factor 1/16 is exact in binary,
// so no rounding error creeps in.
double snap(double v) { return std::floor(v * (1 / kGrid)) * kGrid; }
double room_w() { return gml::value_number(&gml::room_width_global()); }
double room_h() { return gml::value_number(&gml::room_height_global()); }
double mx() { return qwv2::editor::editor_mouse_x(); }
double my() { return qwv2::editor::editor_mouse_y(); }
bool in_strip() { return mx() >= room_w() - kStrip; }

// Overwrites whatever the variable held, so a list already stored there must be destroyed first,
// as replace_list does.
void new_list(GMLInstance* self, VariableId list)
{
    Value made;
    gml::ds_list_create(made.out());
    gml::value_set(slot(self, list), made.get());
}

void replace_list(GMLInstance* self, VariableId list)
{
    Value done;
    // Lists live until they are destroyed explicitly, so the old one is released before its id is
    // lost. The tag test skips a variable that holds no number and therefore no list id.
    if (gml::value_tag(slot(self, list)) == gml::ValueTag::Real) gml::ds_list_destroy(done.out(), slot(self, list));
    new_list(self, list);
}

// Returns a snapshot, so callers can clear or refill the list while they go through the items.
std::vector<double> list_items(GMLInstance* self, VariableId list)
{
    std::vector<double> items;
    Value n;
    gml::ds_list_size(n.out(), slot(self, list));
    for (double i = 0; i < n.Number(); ++i) {
        Value item;
        gml::ds_list_find_value(item.out(), slot(self, list), Value(i));
        items.push_back(item.Number());
    }
    return items;
}

void add_to(GMLInstance* self, VariableId list, double item)
{
    Value done;
    gml::ds_list_add(done.out(), slot(self, list), Value(item));
}

// Takes one of the tile_get functions as a parameter, so every tile property is read through the
// same few lines.
double tile_field(GMLValue* (*field)(GMLValue*, const GMLValue*), double tile)
{
    Value v;
    field(v.out(), Value(tile));
    return v.Number();
}

// The lists hold bare tile ids, which can outlive their tiles, so callers test an id before
// reading its fields.
bool tile_there(double tile)
{
    Value v;
    gml::tile_exists(v.out(), Value(tile));
    return v.Number() != 0;
}

// Where a copied element at (ex, ey) goes: the rectangle's corner at the
// pointer's cell less the grab offset.
std::pair<double, double> copy_place(GMLInstance* self, double ex, double ey)
{
    // Keeps the element's offset within the rectangle. With the corner at 64, an element at 80,
    // the pointer at 200 and a grab offset of 32, x is 192 - 64 + 80 - 32 = 176. The corners must
    // therefore stay as they were when the selection was made.
    return {snap(mx()) - get(self, VariableId::selLeft) + ex - get(self, VariableId::grabOffsetX),
            snap(my()) - get(self, VariableId::selTop) + ey - get(self, VariableId::grabOffsetY)};
}

// True after reset_corners, and also after a click that never left its column or row of cells.
bool empty_rectangle(GMLInstance* self)
{
    return get(self, VariableId::selLeft) == get(self, VariableId::selRight) ||
           get(self, VariableId::selTop) == get(self, VariableId::selBottom);
}

// Accepts only direct children of objWall and the marker object itself; an instance of objWall
// proper is not copied.
bool copied_piece(GMLInstance* instance)
{
    const int32_t object = static_cast<int32_t>(get(instance, Builtin::object_index));
    return object_parent(object) == ToIndex(ObjectId::objWall) || object == ToIndex(ObjectId::objEditorObjectMarker);
}

template <class Visit>
void with_pieces(Visit visit)
{
    with_object(ObjectId::objWall, visit);
    with_object(ObjectId::objEditorObjectMarker, visit);
}

void reset_corners(GMLInstance* self)
{
    for (VariableId v : {VariableId::selLeft, VariableId::selTop, VariableId::selRight, VariableId::selBottom})
        set(self, v, 0);
}

// The whole pasted rectangle lies inside the world view.
bool paste_fits(GMLInstance* self)
{
    // Passing the rectangle's own corner cancels it out, which leaves the pointer's cell less the
    // grab offset. A copy that ends exactly on the border at three quarters of the room's width
    // still fits.
    const auto [left, top] = copy_place(self, get(self, VariableId::selLeft), get(self, VariableId::selTop));
    const double width = get(self, VariableId::selRight) - get(self, VariableId::selLeft);
    const double height = get(self, VariableId::selBottom) - get(self, VariableId::selTop);
    return left >= 0 && top >= 0 && left + width <= room_w() * 0.75 && top + height <= room_h();
}

}  // namespace floor_copy

void floor_copy_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace floor_copy;
    GMLInstance* editor = first_instance(ObjectId::objLevelEditor);
    // This takes over the id of the editor's list, not its contents, so clearing it or adding to
    // it here changes the list that the editor uses.
    if (editor != nullptr) gml::value_set(slot(self, VariableId::tileList), slot(editor, VariableId::tileList));
    new_list(self, VariableId::selectedTiles);
    new_list(self, VariableId::selectedInstances);
    reset_corners(self);
    set(self, VariableId::selecting, 0);
}

void floor_copy_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace floor_copy;
    // Only the right and bottom corners follow the pointer. They may end up left of or above the
    // starting point until the release sorts them.
    if (get(self, VariableId::selecting) != 1) return;
    set(self, VariableId::selRight, snap(mx()));
    set(self, VariableId::selBottom, snap(my()));
}

void floor_copy_left_press(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace floor_copy;
    if (!in_strip()) return;
    set(self, VariableId::selecting, 1);
    set(self, VariableId::selLeft, snap(mx()));
    set(self, VariableId::selTop, snap(my()));
}

void floor_copy_left_release(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace floor_copy;
    if (!in_strip()) {
        set(self, VariableId::selecting, 0);
        reset_corners(self);
        return;
    }
    set(self, VariableId::selecting, 0);
    // Puts each pair in ascending order, as the range tests below need: a drag from 96 back to 32
    // becomes 32 to 96.
    for (auto [a, b] :
         {std::pair{VariableId::selLeft, VariableId::selRight}, {VariableId::selTop, VariableId::selBottom}})
        if (get(self, a) > get(self, b)) {
            const double low = get(self, b);
            set(self, b, get(self, a));
            set(self, a, low);
        }
    const double l = get(self, VariableId::selLeft), r = get(self, VariableId::selRight);
    const double t = get(self, VariableId::selTop), b = get(self, VariableId::selBottom);
    replace_list(self, VariableId::selectedTiles);
    for (double tile : list_items(self, VariableId::tileList)) {
        if (!tile_there(tile)) continue;
        const double x = tile_field(gml::tile_get_x, tile), y = tile_field(gml::tile_get_y, tile);
        // A tile must lie wholly inside: between 32 and 64 only tiles at 32 and 48 pass.
        if (x >= l && y >= t && x + kGrid <= r && y + kGrid <= b) add_to(self, VariableId::selectedTiles, tile);
    }
    replace_list(self, VariableId::selectedInstances);
    with_pieces([&](GMLInstance* piece) {
        const double x = get(piece, Builtin::x), y = get(piece, Builtin::y);
        // Pieces are judged by their origin alone and both borders count, so one at 64 is taken
        // when the right side is 64. The id is stored instead of the pointer, so a later lookup
        // can tell that the piece has gone.
        if (copied_piece(piece) && l <= x && x <= r && t <= y && y <= b)
            add_to(self, VariableId::selectedInstances, get(piece, Builtin::id));
    });
}

// Makes the pointer hold the selection near its middle, rounded to whole cells so that the copy
// stays on the grid. A width of 48 gives 24 / 16 = 1.5, which rounds to 2 cells, an offset of 32.
void floor_copy_right_press(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace floor_copy;
    if (!in_strip()) return;
    set(self, VariableId::grabOffsetX,
        std::round((get(self, VariableId::selRight) - get(self, VariableId::selLeft)) / 2 * (1 / kGrid)) * kGrid);
    set(self, VariableId::grabOffsetY,
        std::round((get(self, VariableId::selBottom) - get(self, VariableId::selTop)) / 2 * (1 / kGrid)) * kGrid);
}

void floor_copy_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace floor_copy;
    if (!empty_rectangle(self)) {
        gml::draw_set_colour(Value(kYellow));
        gml::draw_rectangle(Value(get(self, VariableId::selLeft)), Value(get(self, VariableId::selTop)),
                            Value(get(self, VariableId::selRight)), Value(get(self, VariableId::selBottom)), Value(1));
    }
    // The preview appears only while the right button is held and no selection is being dragged.
    if (get(self, VariableId::selecting) != 0 || !qwv2::editor::editor_button_held(self, 1)) return;
    const std::vector<double> tiles = list_items(self, VariableId::selectedTiles);
    if (!tiles.empty()) {
        // Darkens the room behind the copied tiles. Alpha is drawing state that persists, so it is
        // set back to 1 before anything else is drawn.
        gml::draw_set_alpha(Value(0.5));
        gml::draw_set_colour(Value(kBlack));
        gml::draw_rectangle(Value(0), Value(0), Value(room_w()), Value(room_h()), Value(0));
        gml::draw_set_alpha(Value(1));
        for (double tile : tiles) {
            if (!tile_there(tile)) continue;
            const auto [x, y] = copy_place(self, tile_field(gml::tile_get_x, tile), tile_field(gml::tile_get_y, tile));
            gml::draw_background_general(
                Value(tile_field(gml::tile_get_background, tile)), Value(tile_field(gml::tile_get_left, tile)),
                Value(tile_field(gml::tile_get_top, tile)), Value(kGrid), Value(kGrid), Value(x), Value(y), Value(1),
                Value(1), Value(0), Value(kWhite), Value(kWhite), Value(kWhite), Value(kWhite), Value(1));
        }
    }
    for (double id : list_items(self, VariableId::selectedInstances)) {
        GMLInstance* piece = instance_of(id);
        // A piece destroyed since the selection is skipped, and so is one without a valid sprite,
        // which could not be drawn.
        if (piece == nullptr) continue;
        Value there;
        gml::sprite_exists(there.out(), Value(get(piece, Builtin::sprite_index)));
        if (there.Number() <= 0) continue;
        const auto [x, y] = copy_place(self, get(piece, Builtin::x), get(piece, Builtin::y));
        gml::draw_sprite(Value(get(piece, Builtin::sprite_index)), Value(0), Value(x), Value(y));
    }
    gml::draw_set_colour(Value(kBlack));
}

void floor_copy_right_release(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace floor_copy;
    // A copy that does not fit drops the rectangle and leaves the level as it was.
    if (!paste_fits(self)) {
        reset_corners(self);
        return;
    }
    // This return comes before the deletions below, so a right click without a selection removes
    // nothing.
    if (empty_rectangle(self)) return;
    const bool pasting = get(self, VariableId::selecting) == 0;
    const std::vector<double> tiles = list_items(self, VariableId::selectedTiles);
    Value done;
    if (pasting && !tiles.empty()) {
        gml::ds_list_clear(done.out(), slot(self, VariableId::tileList));
        for (double tile : tiles) {
            if (!tile_there(tile)) continue;
            const auto [x, y] = copy_place(self, tile_field(gml::tile_get_x, tile), tile_field(gml::tile_get_y, tile));
            Value made;
            // Copies go two depths nearer than their source, 1001 to 999 and 1000 to 998, which
            // keeps them apart from the tiles already on those layers.
            gml::tile_add(made.out(), Value(tile_field(gml::tile_get_background, tile)),
                          Value(tile_field(gml::tile_get_left, tile)), Value(tile_field(gml::tile_get_top, tile)),
                          Value(kGrid), Value(kGrid), Value(x), Value(y),
                          Value(tile_field(gml::tile_get_depth, tile) - 2));
            add_to(self, VariableId::tileList, made.Number());
        }
    }
    gml::ds_list_clear(done.out(), slot(self, VariableId::selectedTiles));
    // The deletion must come before the moves: once the copies on 998 were back at 1000, it would
    // take them too.
    gml::tile_layer_delete(done.out(), Value(1000));
    gml::tile_layer_depth(done.out(), Value(999), Value(1001));
    gml::tile_layer_depth(done.out(), Value(998), Value(1000));
    // Marks every existing wall and marker before any copy is made, so that old and new pieces can
    // be told apart afterwards.
    with_pieces([](GMLInstance* piece) { set(piece, VariableId::pasteDiscard, 1); });
    if (pasting) {
        for (double id : list_items(self, VariableId::selectedInstances)) {
            GMLInstance* piece = instance_of(id);
            if (piece == nullptr) continue;
            // The originals are still alive here because their position and object are needed;
            // they are removed only after all copies exist.
            const auto [x, y] = copy_place(self, get(piece, Builtin::x), get(piece, Builtin::y));
            GMLInstance* copy = instance_of(create(x, y, static_cast<int32_t>(get(piece, Builtin::object_index))));
            // A cleared mark keeps the copy out of the sweep below.
            if (copy != nullptr) set(copy, VariableId::pasteDiscard, 0);
        }
    }
    for (ObjectId family : {ObjectId::objEditorObjectMarker, ObjectId::objWall})
        with_object(family, [](GMLInstance* piece) {
            if (get(piece, VariableId::pasteDiscard) == 1) gml::instance_destroy(piece);
        });
    // The ids belong to pieces that have just been destroyed. The list is emptied but kept, ready
    // for the next selection.
    gml::ds_list_clear(done.out(), slot(self, VariableId::selectedInstances));
}
