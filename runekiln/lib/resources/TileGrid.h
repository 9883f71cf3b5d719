// A spatial index over a room's tiles: cells of 32 x 32 pixels over a
// 1536 x 1536 area (48 x 48 cells). A tile is entered in every cell its
// rectangle touches; tiles beyond the area are entered in the border cells.
// Each cell keeps its entries in the order they were added, so a point query
// can take the most recent tile first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gml {

struct TileGridEntry {
    int32_t id = -1;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;   // exclusive
    int32_t bottom = 0;  // exclusive
    int32_t depth = 0;
};

class TileGrid {
public:
    static constexpr int32_t kCellSize = 32;
    static constexpr int32_t kCells = 48;
    static constexpr int32_t kArea = kCellSize * kCells;  // 1536

    TileGrid();

    // Adds the entry to its cells (an id already present is replaced).
    void Insert(const TileGridEntry& entry);
    // Removes the id from its cells and from the id map; unknown ids are
    // ignored.
    void Remove(int32_t id);
    // Gives the id's entries a new depth.
    void SetDepth(int32_t id, int32_t depth);
    // The most recently added tile of that depth whose rectangle holds the
    // point, or -1. Points outside 0..1535 find nothing.
    int32_t FindAt(int32_t x, int32_t y, int32_t depth) const;
    const TileGridEntry* Find(int32_t id) const;
    void Clear();

private:
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    static CellRange Range(const TileGridEntry& entry);
    std::vector<TileGridEntry>& Cell(int32_t cx, int32_t cy) { return cells_[static_cast<size_t>(cy * kCells + cx)]; }

    std::vector<std::vector<TileGridEntry>> cells_;
    // Indexed by id; entries with id -1 are free.
    std::vector<TileGridEntry> byId_;
};

}  // namespace gml
