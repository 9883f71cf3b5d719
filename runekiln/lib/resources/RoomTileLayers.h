// The tiles of one resident room, grouped into one layer per depth, with a
// spatial grid for point queries. Tiles come from the room record when the
// room's instances are created and from the tile built-ins; each tile holds
// one use of its background's atlas page while it exists. The layers are
// written into the room's state when a persistent room is left and into
// saved games.
//
// Saved form (little-endian): uint32 slot count, int32 saved word; per slot
// in id order the 40-byte tile {id, x, y, background, left, top, width,
// height, depth as int32, alpha as float} or int32 -1 for a free slot;
// uint32 layer count, per layer in increasing depth int32 depth, uint8
// hidden.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runekiln/lib/resources/TileGrid.h"

namespace gml {

class MemoryReader;
class MemoryWriter;
struct RoomRecord;

struct TileRecord {
    int32_t id = -1;
    int32_t x = 0;
    int32_t y = 0;
    int32_t background = -1;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    float alpha = 1.0f;
    // The atlas page whose use this tile holds, -1 none.
    int32_t heldPage = -1;
};

struct TileLayer {
    int32_t depth = 0;
    uint8_t hidden = 0;
    std::vector<TileRecord*> tiles;  // in insertion order
};

class RoomTileLayers {
public:
    static constexpr int32_t kTileBytes = 40;

    RoomTileLayers() = default;
    // Gives back every page use.
    ~RoomTileLayers();
    RoomTileLayers(const RoomTileLayers&) = delete;
    RoomTileLayers& operator=(const RoomTileLayers&) = delete;

    // One tile per tile of the record whose background exists, in order.
    void BuildFromRoom(const RoomRecord& record);
    // The new tile: its id is the last freed id, else the next slot.
    TileRecord* AddTile(int32_t x, int32_t y, int32_t background, int32_t left, int32_t top, int32_t width,
                        int32_t height, int32_t depth, float alpha);
    int32_t AddTileId(int32_t x, int32_t y, int32_t background, int32_t left, int32_t top, int32_t width,
                      int32_t height, int32_t depth, float alpha);
    // Nothing for an unknown id; an emptied layer stays.
    void DeleteTile(int32_t id);
    void DeleteLayer(int32_t depth);
    // Moves every tile of one layer to the end of another (both must exist
    // and differ); the emptied layer stays.
    void MoveLayer(int32_t depth, int32_t newDepth);
    void HideLayer(int32_t depth);
    void ShowLayer(int32_t depth);
    TileLayer* FindLayer(int32_t depth);
    // Null for an id outside the slots or a free slot.
    TileRecord* GetTile(int32_t id) const;
    int32_t FindTileAt(int32_t x, int32_t y, int32_t depth) const;
    // Moves the tile to another background, taking its page use along.
    void SetTileBackground(int32_t id, int32_t background);
    // Deletes every tile and layer; the saved word becomes 0.
    void Clear();

    // Calls draw(tile) for every tile of the shown layers with
    // lower < depth <= upper, highest depth first, each layer in list order.
    template <class Draw>
    void VisitLayersBetween(int32_t upper, int32_t lower, Draw&& draw) const;
    // Draws those tiles with the background-part draw built-in.
    void DrawLayersBetween(int32_t upper, int32_t lower) const;

    bool Write(MemoryWriter& writer) const;
    // Reads a saved set in place of this one. The whole form is read and
    // checked first: a truncated or damaged form changes nothing (false).
    bool Read(MemoryReader& reader);
    // Reads past a saved set; false when it is truncated or damaged.
    static bool Skip(MemoryReader& reader);

    int32_t SlotCount() const { return static_cast<int32_t>(slots_.size()); }
    int32_t TileCount() const;
    const std::map<int32_t, TileLayer>& Layers() const { return layers_; }
    const std::vector<int32_t>& FreeIds() const { return freeIds_; }

    int32_t savedWord = 0;

private:
    TileRecord* Place(int32_t id, const TileRecord& tile);
    void TakePageUse(TileRecord& tile);
    void GivePageUse(TileRecord& tile);

    std::vector<std::unique_ptr<TileRecord>> slots_;
    std::vector<int32_t> freeIds_;
    std::map<int32_t, TileLayer> layers_;
    TileGrid grid_;
};

template <class Draw>
void RoomTileLayers::VisitLayersBetween(int32_t upper, int32_t lower, Draw&& draw) const
{
    // From the highest depth not above `upper` downwards; the walk ends at
    // the first shown layer below `lower`.
    for (auto it = std::make_reverse_iterator(layers_.upper_bound(upper)); it != layers_.rend(); ++it) {
        const TileLayer& layer = it->second;
        if (layer.hidden) continue;
        if (layer.depth < lower) break;
        if (layer.depth == lower) continue;
        for (const TileRecord* tile : layer.tiles) draw(*tile);
    }
}

}  // namespace gml
