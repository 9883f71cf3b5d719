/*
 * Keeps a room's tiles in three linked views: slots that own each tile under its id, per-depth
 * lists that group them into layers, and a grid that answers position lookups. New tiles go
 * through Place, which enters them in all three and takes a use of the atlas page they draw from;
 * deleting or clearing undoes this and gives the page use back. Ids of deleted tiles are reused.
 * For saved games, the slots and the hidden flags of the layers are written out, and a saved part
 * is parsed in full before it replaces the tiles.
 */
#include "runekiln/lib/resources/RoomTileLayers.h"

#include <algorithm>
#include <bit>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/graphics/BackgroundDrawCommands.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

namespace {

constexpr int32_t kTileWhite = 0xFFFFFF;

// The id goes first because it doubles as the slot marker: parse reads it alone to tell a tile
// from a free slot. A tile takes 40 bytes, and the alpha is written as its raw bits so that it
// comes back exactly.
bool write_tile(MemoryWriter& writer, const TileRecord& tile)
{
    return writer.WriteI32(tile.id) && writer.WriteI32(tile.x) && writer.WriteI32(tile.y) &&
           writer.WriteI32(tile.background) && writer.WriteI32(tile.left) && writer.WriteI32(tile.top) &&
           writer.WriteI32(tile.width) && writer.WriteI32(tile.height) && writer.WriteI32(tile.depth) &&
           writer.WriteU32(std::bit_cast<uint32_t>(tile.alpha));
}

// The 36 bytes after a tile's id.
bool read_tile_body(MemoryReader& reader, TileRecord& tile)
{
    uint32_t alpha = 0;
    bool ok = reader.ReadI32(tile.x) && reader.ReadI32(tile.y) && reader.ReadI32(tile.background) &&
              reader.ReadI32(tile.left) && reader.ReadI32(tile.top) && reader.ReadI32(tile.width) &&
              reader.ReadI32(tile.height) && reader.ReadI32(tile.depth) && reader.ReadU32(alpha);
    tile.alpha = std::bit_cast<float>(alpha);
    return ok;
}

// Holds a parsed part apart from the live tiles, so that Read can give up without having changed
// anything and Skip can check without an object.
struct SavedLayers {
    int32_t savedWord = 0;
    std::vector<TileRecord> tiles;  // in slot order
    std::vector<int32_t> freeSlots;
    std::vector<std::pair<int32_t, uint8_t>> layers;
};

bool parse(MemoryReader& reader, SavedLayers& out)
{
    uint32_t slots = 0;
    if (!reader.ReadU32(slots) || !reader.ReadI32(out.savedWord)) return false;
    // Every slot takes at least its 4-byte marker.
    if (static_cast<int64_t>(slots) > reader.Remaining() / 4) return false;
    for (uint32_t position = 0; position < slots; ++position) {
        int32_t id = 0;
        if (!reader.ReadI32(id)) return false;
        // A free slot is only its marker; no tile body follows.
        if (id == -1) {
            out.freeSlots.push_back(static_cast<int32_t>(position));
            continue;
        }
        // A tile lives in the slot of its own id.
        if (id != static_cast<int32_t>(position)) return false;
        TileRecord tile;
        tile.id = id;
        if (!read_tile_body(reader, tile)) return false;
        out.tiles.push_back(tile);
    }
    uint32_t layers = 0;
    // A layer takes 5 bytes, a 4-byte depth and a 1-byte flag, so a count the remaining data can't
    // hold is refused before the loop. With 14 bytes left, 14 / 5 gives 2 and a count of 3 fails.
    if (!reader.ReadU32(layers) || static_cast<int64_t>(layers) > reader.Remaining() / 5) return false;
    for (uint32_t i = 0; i < layers; ++i) {
        int32_t depth = 0;
        uint8_t hidden = 0;
        if (!reader.ReadI32(depth) || !reader.Read(&hidden, 1)) return false;
        out.layers.emplace_back(depth, hidden);
    }
    return true;
}

}  // namespace

RoomTileLayers::~RoomTileLayers() { Clear(); }

// Doesn't release a page already held, so a caller changing a live tile must call GivePageUse
// first, as SetTileBackground does.
void RoomTileLayers::TakePageUse(TileRecord& tile)
{
    tile.heldPage = -1;
    // A headless runtime may run without atlases: the tile holds no page.
    AtlasManager* atlases = AtlasManager::Instance();
    if (!atlases) return;
    const BackgroundFrame* frame = atlases->GetBackgroundFrame(tile.background, true);
    if (!frame || frame->page < 0) return;
    atlases->AddPageUser(frame->page);
    // The page is remembered so that the release goes to the page that was counted, even after the
    // tile's background has changed.
    tile.heldPage = frame->page;
}

void RoomTileLayers::GivePageUse(TileRecord& tile)
{
    // Also at teardown, when the atlas manager may be gone already.
    if (tile.heldPage >= 0)
        if (AtlasManager* atlases = AtlasManager::Instance()) atlases->RemovePageUser(tile.heldPage);
    tile.heldPage = -1;
}

// Adds to the tiles already here. Tiles whose background has no record are skipped and use up no
// id; without a database none are added.
void RoomTileLayers::BuildFromRoom(const RoomRecord& record)
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    for (const RoomTile& tile : record.tiles)
        if (database && database->HasBackground(tile.background))
            AddTile(tile.x, tile.y, tile.background, tile.left, tile.top, tile.width, tile.height, tile.depth, 1.0f);
}

TileRecord* RoomTileLayers::Place(int32_t id, const TileRecord& source)
{
    // Each record is allocated on its own, so the pointers in the layer lists stay valid when the
    // slot vector grows.
    auto tile = std::make_unique<TileRecord>(source);
    tile->id = id;
    TileRecord* raw = tile.get();
    if (static_cast<size_t>(id) >= slots_.size()) slots_.resize(static_cast<size_t>(id) + 1);
    slots_[static_cast<size_t>(id)] = std::move(tile);
    // The grid takes edges, not sizes: a tile at x 32 with width 16 is entered as 32 to 48.
    grid_.Insert({id, raw->x, raw->y, raw->x + raw->width, raw->y + raw->height, raw->depth});
    // Makes the layer on its first tile. An existing layer keeps its hidden flag, so a tile added
    // to a hidden layer doesn't show it again.
    TileLayer& layer = layers_[raw->depth];
    layer.depth = raw->depth;
    layer.tiles.push_back(raw);
    TakePageUse(*raw);
    return raw;
}

TileRecord* RoomTileLayers::AddTile(int32_t x, int32_t y, int32_t background, int32_t left, int32_t top, int32_t width,
                                    int32_t height, int32_t depth, float alpha)
{
    int32_t id;
    if (!freeIds_.empty()) {
        // The id freed last is reused first: after deleting 2 and then 5, the next tiles get 5, 2
        // and then a new slot at the end.
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<int32_t>(slots_.size());
    }
    TileRecord tile;
    tile.x = x;
    tile.y = y;
    tile.background = background;
    tile.left = left;
    tile.top = top;
    tile.width = width;
    tile.height = height;
    tile.depth = depth;
    tile.alpha = alpha;
    return Place(id, tile);
}

int32_t RoomTileLayers::AddTileId(int32_t x, int32_t y, int32_t background, int32_t left, int32_t top, int32_t width,
                                  int32_t height, int32_t depth, float alpha)
{
    TileRecord* tile = AddTile(x, y, background, left, top, width, height, depth, alpha);
    return tile ? tile->id : -1;
}

// Null for an id out of range and for a freed slot.
TileRecord* RoomTileLayers::GetTile(int32_t id) const
{
    if (id < 0 || static_cast<size_t>(id) >= slots_.size()) return nullptr;
    return slots_[static_cast<size_t>(id)].get();
}

void RoomTileLayers::DeleteTile(int32_t id)
{
    TileRecord* tile = GetTile(id);
    if (!tile) return;
    freeIds_.push_back(id);
    auto layer = layers_.find(tile->depth);
    if (layer != layers_.end()) std::erase(layer->second.tiles, tile);
    GivePageUse(*tile);
    grid_.Remove(id);
    // Must come last, since it frees the record that the steps above still use. The layer itself
    // stays, even when this was its last tile.
    slots_[static_cast<size_t>(id)].reset();
}

void RoomTileLayers::DeleteLayer(int32_t depth)
{
    auto layer = layers_.find(depth);
    if (layer == layers_.end()) return;
    // Works on a copy, because DeleteTile erases from the layer's own list while this loop runs.
    std::vector<TileRecord*> tiles = layer->second.tiles;
    for (TileRecord* tile : tiles) DeleteTile(tile->id);
    layers_.erase(depth);
}

// Both layers must exist, or nothing moves. The depth is held by the tile, the grid and the list
// it sits in, so all three change together. The source layer stays behind empty, and each layer
// keeps its own hidden flag.
void RoomTileLayers::MoveLayer(int32_t depth, int32_t newDepth)
{
    // Moving a layer into itself would append its tiles to their own list.
    if (depth == newDepth) return;
    auto from = layers_.find(depth);
    auto to = layers_.find(newDepth);
    if (from == layers_.end() || to == layers_.end()) return;
    for (TileRecord* tile : from->second.tiles) {
        tile->depth = newDepth;
        grid_.SetDepth(tile->id, newDepth);
        to->second.tiles.push_back(tile);
    }
    from->second.tiles.clear();
}

void RoomTileLayers::HideLayer(int32_t depth)
{
    if (TileLayer* layer = FindLayer(depth)) layer->hidden = 1;
}

void RoomTileLayers::ShowLayer(int32_t depth)
{
    if (TileLayer* layer = FindLayer(depth)) layer->hidden = 0;
}

// Never makes a layer, unlike the indexing in Place, so hiding or showing an unused depth has no
// effect.
TileLayer* RoomTileLayers::FindLayer(int32_t depth)
{
    auto layer = layers_.find(depth);
    return layer == layers_.end() ? nullptr : &layer->second;
}

int32_t RoomTileLayers::FindTileAt(int32_t x, int32_t y, int32_t depth) const { return grid_.FindAt(x, y, depth); }

void RoomTileLayers::SetTileBackground(int32_t id, int32_t background)
{
    TileRecord* tile = GetTile(id);
    if (!tile) return;
    GivePageUse(*tile);
    tile->background = background;
    TakePageUse(*tile);
}

void RoomTileLayers::Clear()
{
    // Page uses must be given back while the records still exist; freeing the slots alone would
    // leave the pages counted as used.
    for (std::unique_ptr<TileRecord>& tile : slots_)
        if (tile) GivePageUse(*tile);
    slots_.clear();
    freeIds_.clear();
    layers_.clear();
    grid_.Clear();
    savedWord = 0;
}

// Counts occupied slots; the slot vector also contains freed ones.
int32_t RoomTileLayers::TileCount() const
{
    int32_t count = 0;
    for (const std::unique_ptr<TileRecord>& tile : slots_)
        if (tile) ++count;
    return count;
}

void RoomTileLayers::DrawLayersBetween(int32_t upper, int32_t lower) const
{
    VisitLayersBetween(upper, lower, [](const TileRecord& tile) {
        draw_background_general(tile.background, tile.left, tile.top, tile.width, tile.height,
                                static_cast<float>(tile.x), static_cast<float>(tile.y), 1.0f, 1.0f, 0.0f, kTileWhite,
                                kTileWhite, kTileWhite, kTileWhite, tile.alpha);
    });
}

bool RoomTileLayers::Write(MemoryWriter& writer) const
{
    if (!writer.WriteU32(static_cast<uint32_t>(slots_.size())) || !writer.WriteI32(savedWord)) return false;
    for (const std::unique_ptr<TileRecord>& tile : slots_) {
        // Free slots are written too, so every tile keeps its id after loading.
        if (tile ? !write_tile(writer, *tile) : !writer.WriteI32(-1)) return false;
    }
    if (!writer.WriteU32(static_cast<uint32_t>(layers_.size()))) return false;
    for (const auto& [depth, layer] : layers_) {
        if (!writer.WriteI32(depth) || !writer.Write(&layer.hidden, 1)) return false;
    }
    return true;
}

bool RoomTileLayers::Read(MemoryReader& reader)
{
    SavedLayers saved;
    if (!parse(reader, saved)) return false;
    Clear();
    // Set after Clear, which zeroes it.
    savedWord = saved.savedWord;
    for (const TileRecord& tile : saved.tiles) Place(tile.id, tile);
    // Free slots are listed in slot order, so the last one is reused first.
    int32_t slotCount = static_cast<int32_t>(saved.tiles.size() + saved.freeSlots.size());
    // Place grows the slots only up to the highest saved id. With tiles in 0 and 2 and free slots
    // 1 and 3, it stops at three slots; this adds the fourth, so that id 3 can be handed out.
    if (static_cast<int32_t>(slots_.size()) < slotCount) slots_.resize(static_cast<size_t>(slotCount));
    freeIds_ = saved.freeSlots;
    // The flags come after the tiles, because Place is what makes the layers.
    for (const auto& [depth, hidden] : saved.layers)
        if (TileLayer* layer = FindLayer(depth)) layer->hidden = hidden;
    return true;
}

bool RoomTileLayers::Skip(MemoryReader& reader)
{
    SavedLayers saved;
    return parse(reader, saved);
}

}  // namespace gml
