/*
 * Turns script calls into operations on the tile layers of the current room. Arguments arrive as
 * script values and go through arg_int before use. The room and the tile are looked up afresh on
 * each call and nothing is kept between calls, so a room change takes effect with the next one.
 * The setters and deleters answer undefined whether or not they found a tile.
 */
#include "runekiln/lib/resources/TileBuiltins.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"

namespace gml {

namespace {

// Null when there is no room manager or it has no current room, so the result needs a test, direct
// or through tile_of, before use.
RoomTileLayers* layers()
{
    RoomManager* rooms = RoomManager::Instance();
    ResidentRoom* room = rooms ? rooms->CurrentRoom() : nullptr;
    return room ? &room->layers : nullptr;
}

TileRecord* tile_of(const GMLValue* id)
{
    RoomTileLayers* tiles = layers();
    return tiles ? tiles->GetTile(arg_int(id)) : nullptr;
}

GMLValue* tile_nothing(GMLValue* result) { return value_make(result, ValueTag::Undefined); }

// The member to read is a template argument, so each reader below is one instantiation. The
// integer field goes out as a real.
template <int32_t TileRecord::*Field>
GMLValue* field(GMLValue* result, const GMLValue* id)
{
    const TileRecord* tile = tile_of(id);
    return tile ? value_init_real(result, tile->*Field) : tile_nothing(result);
}

// The script order is depth, x, y, while FindTileAt takes x, y, depth. No current room gives -1,
// the same as no tile at the point.
int32_t find_at(const GMLValue* depth, const GMLValue* x, const GMLValue* y)
{
    RoomTileLayers* tiles = layers();
    return tiles ? tiles->FindTileAt(arg_int(x), arg_int(y), arg_int(depth)) : -1;
}

}  // namespace

GMLValue* tile_add(GMLValue* result, const GMLValue* background, const GMLValue* left, const GMLValue* top,
                   const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                   const GMLValue* depth)
{
    RoomTileLayers* tiles = layers();
    if (!tiles) return value_init_real(result, -1.0);
    // AddTileId takes the position first, then the background and its part, so the arguments are
    // not in script order.
    return value_init_real(result,
                           tiles->AddTileId(arg_int(x), arg_int(y), arg_int(background), arg_int(left), arg_int(top),
                                            arg_int(width), arg_int(height), arg_int(depth), 1.0f));
}

GMLValue* tile_delete(GMLValue* result, const GMLValue* id)
{
    // A tile found by tile_of proves that the layers exist, so the second layers call needs no
    // test of its own.
    if (tile_of(id)) layers()->DeleteTile(arg_int(id));
    return tile_nothing(result);
}

GMLValue* tile_exists(GMLValue* result, const GMLValue* id) { return value_init_real(result, tile_of(id) ? 1.0 : 0.0); }

GMLValue* tile_get_background(GMLValue* result, const GMLValue* id)
{
    return field<&TileRecord::background>(result, id);
}
GMLValue* tile_get_depth(GMLValue* result, const GMLValue* id) { return field<&TileRecord::depth>(result, id); }
GMLValue* tile_get_left(GMLValue* result, const GMLValue* id) { return field<&TileRecord::left>(result, id); }
GMLValue* tile_get_top(GMLValue* result, const GMLValue* id) { return field<&TileRecord::top>(result, id); }
GMLValue* tile_get_x(GMLValue* result, const GMLValue* id) { return field<&TileRecord::x>(result, id); }
GMLValue* tile_get_y(GMLValue* result, const GMLValue* id) { return field<&TileRecord::y>(result, id); }

GMLValue* tile_set_background(GMLValue* result, const GMLValue* id, const GMLValue* background)
{
    if (tile_of(id)) layers()->SetTileBackground(arg_int(id), arg_int(background));
    return tile_nothing(result);
}

GMLValue* tile_set_region(GMLValue* result, const GMLValue* id, const GMLValue* left, const GMLValue* top,
                          const GMLValue* width, const GMLValue* height)
{
    // The part is written straight into the record, whereas tile_set_background goes through the
    // layers.
    if (TileRecord* tile = tile_of(id)) {
        tile->left = arg_int(left);
        tile->top = arg_int(top);
        tile->width = arg_int(width);
        tile->height = arg_int(height);
    }
    return tile_nothing(result);
}

GMLValue* tile_layer_find(GMLValue* result, const GMLValue* depth, const GMLValue* x, const GMLValue* y)
{
    return value_init_real(result, find_at(depth, x, y));
}

GMLValue* tile_layer_delete(GMLValue* result, const GMLValue* depth)
{
    if (RoomTileLayers* tiles = layers()) tiles->DeleteLayer(arg_int(depth));
    return tile_nothing(result);
}

GMLValue* tile_layer_delete_at(GMLValue* result, const GMLValue* depth, const GMLValue* x, const GMLValue* y)
{
    RoomTileLayers* tiles = layers();
    if (!tiles) return tile_nothing(result);
    // Each pass searches again, so the loop relies on DeleteTile taking the tile out of what
    // FindTileAt searches; otherwise the same id would come back without end. With tiles 4 and 9
    // at the point, 9 the more recent, it deletes 9, then 4, and stops at -1.
    for (int32_t id = find_at(depth, x, y); id >= 0; id = find_at(depth, x, y)) tiles->DeleteTile(id);
    return tile_nothing(result);
}

GMLValue* tile_layer_depth(GMLValue* result, const GMLValue* depth, const GMLValue* newDepth)
{
    // The first depth picks the layer and the second is where it goes.
    if (RoomTileLayers* tiles = layers()) tiles->MoveLayer(arg_int(depth), arg_int(newDepth));
    return tile_nothing(result);
}

GMLValue* tile_layer_hide(GMLValue* result, const GMLValue* depth)
{
    if (RoomTileLayers* tiles = layers()) tiles->HideLayer(arg_int(depth));
    return tile_nothing(result);
}

GMLValue* tile_layer_show(GMLValue* result, const GMLValue* depth)
{
    if (RoomTileLayers* tiles = layers()) tiles->ShowLayer(arg_int(depth));
    return tile_nothing(result);
}

}  // namespace gml
