// A motion grid: a rectangle of the room cut into equal cells, each free (0)
// or forbidden (1; only the value 1 blocks), and the route search over it:
// A* in eight directions with integer step costs (10 straight, 14 diagonal),
// a Chebyshev heuristic; the open set (SearchQueue.h) also fixes the order
// of cells of equal priority. A route found is written into a path as
// points.
//
// Saved record (little-endian): left, top, hcells, vcells, cellWidth,
// cellHeight as six int32, then hcells x vcells cell bytes, row-major. The
// search's scratch arrays are not saved.
#pragma once

#include <cstdint>
#include <vector>

#include "runekiln/lib/grids/SearchQueue.h"

namespace gml {

class MemoryReader;
class MemoryWriter;
class Path;

class MotionGrid {
public:
    // Largest cell count a grid may have: four bytes a cell fit in 32 bits.
    // The search's places (the cells and a border round them, at most three
    // times as many) are then numbered within int32.
    static constexpr int64_t kMaxCells = INT32_MAX / 4;

    // Step (dx, dy) and cost of the eight directions; y grows downward.
    struct Direction {
        int32_t dx;
        int32_t dy;
        int32_t cost;
    };
    static constexpr Direction kDirections[8] = {{1, 0, 10},  {1, 1, 14},   {0, 1, 10},  {-1, 1, 14},
                                                 {-1, 0, 10}, {-1, -1, 14}, {0, -1, 10}, {1, -1, 14}};

    // Frees the arrays and stores the id (the pool's hand-out).
    void Reset(int32_t newId);
    // Fills the fields, computes the inverses in single precision and
    // allocates the arrays with every cell free. Negative counts are taken
    // as 0; a grid of more than kMaxCells cells gets no cells (false).
    bool Create(int32_t gridLeft, int32_t gridTop, int32_t columns, int32_t rows, int32_t width, int32_t height);
    void FreeArrays();

    // Cell of a point relative to the grid's corner: -1 at or past the right
    // or bottom edge, otherwise hcells x row + column with each part the
    // product with the float inverse truncated toward zero. There is no
    // lower bound check, so points left of or above the grid can give other
    // cells or negative numbers. Numbers outside 32 bits give -1.
    int32_t CellIndex(double x, double y) const;

    // Clears the path's points, then searches from the start point's cell to
    // the goal point's cell. On success the path runs from the start point
    // through the centres of the route's cells to the goal point, is
    // prepared, and true is returned; otherwise the path stays empty.
    bool FindPath(Path& path, double xstart, double ystart, double xgoal, double ygoal);

    // Cell access by column and row; reads outside the grid answer 0 and
    // writes outside it are ignored.
    uint8_t Cell(int32_t column, int32_t row) const;
    void SetCell(int32_t column, int32_t row, uint8_t value);
    // Every cell becomes free.
    void ClearCells();
    // 1 when the last search expanded the cell (its scratch state), else 0.
    uint8_t Expanded(int32_t column, int32_t row) const;
    int32_t CellCount() const { return static_cast<int32_t>(cells_.size()); }
    // Every cell, row-major (hcells x vcells), for callers that keep or
    // compare a copy.
    const std::vector<uint8_t>& Cells() const { return cells_; }

    bool Save(MemoryWriter& writer) const;
    // Frees the arrays, reads the six fields and the cells. Negative or
    // oversized counts, and cell data shorter than the counts promise, are
    // refused before anything is allocated: the grid is left with no cells
    // and false is returned.
    bool Load(MemoryReader& reader);

    int32_t left = 0;
    int32_t top = 0;
    int32_t hcells = 0;
    int32_t vcells = 0;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    float invCellWidth = 0.0f;
    float invCellHeight = 0.0f;
    int32_t id = -1;

private:
    bool Allocate(int32_t columns, int32_t rows);
    void ComputeInverses();
    template <bool kExact>
    bool Search(int32_t start);
    void BuildRoute(Path& path, int32_t startCell, double xstart, double ystart, double xgoal, double ygoal) const;

    // The search's scratch arrays hold the cells row by row with a border
    // of places that are never free: a place before every row (which is
    // also the place after the row above), a row of places above the first
    // row and one below the last. So each of a cell's eight neighbours is a
    // fixed offset away and none is off the arrays.
    int32_t Stride() const { return hcells + 1; }
    int32_t Place(int32_t column, int32_t row) const { return (row + 1) * Stride() + column + 1; }

    // A place's mark in the last search: never free (a forbidden cell or
    // the border), expanded, not open, or else open with this key: the cost
    // so far where the costs are exact, otherwise the priority. Where the
    // costs are exact a place not open is marked above every key, so one
    // comparison tells whether a new entry takes over; the saturating
    // search's priorities can reach int32's top, so there it is marked 0.
    static constexpr int32_t kBlocked = -1;
    static constexpr int32_t kExpanded = -2;
    static constexpr int32_t kNotOpen = 0;
    static constexpr int32_t kNotOpenExact = INT32_MAX;

    std::vector<uint8_t> cells_;
    std::vector<int32_t> marks_;
    // The direction back to the parent of every place this search opened.
    std::vector<uint8_t> direction_;
    SearchQueue openSet_;
    int32_t goalColumn_ = 0;
    int32_t goalRow_ = 0;
};

}  // namespace gml
