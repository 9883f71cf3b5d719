/*
 * Keeps tile rectangles in two places: byId_ holds one entry per id, and the cells hold copies for
 * point queries. Insert, Remove and SetDepth keep both in step. They find an entry's cells again
 * by running Range on its stored rectangle, so that rectangle must not change while the entry is
 * in the grid.
 */
#include "runekiln/lib/resources/TileGrid.h"

#include <algorithm>

namespace gml {

namespace {

int32_t clamp_cell(int32_t cell) { return std::clamp(cell, 0, TileGrid::kCells - 1); }

}  // namespace

TileGrid::TileGrid() : cells_(static_cast<size_t>(kCells * kCells)) {}

TileGrid::CellRange TileGrid::Range(const TileGridEntry& entry)
{
    // The exclusive right and bottom edges are divided as they are, so a tile from 0 to 32 is
    // entered in cells 0 and 1; FindAt's own test leaves out the edge. A right edge of 1600 gives
    // 50, held to 47.
    return {clamp_cell(entry.left / kCellSize), clamp_cell(entry.top / kCellSize), clamp_cell(entry.right / kCellSize),
            clamp_cell(entry.bottom / kCellSize)};
}

void TileGrid::Insert(const TileGridEntry& entry)
{
    if (entry.id < 0) return;
    // The old copies must go while byId_ still has the old rectangle. A replaced id goes to the
    // end of its cells and so counts as the most recent.
    Remove(entry.id);
    if (static_cast<size_t>(entry.id) >= byId_.size()) byId_.resize(static_cast<size_t>(entry.id) + 1);
    byId_[static_cast<size_t>(entry.id)] = entry;
    CellRange range = Range(entry);
    for (int32_t cy = range.y0; cy <= range.y1; ++cy)
        for (int32_t cx = range.x0; cx <= range.x1; ++cx) Cell(cx, cy).push_back(entry);
}

const TileGridEntry* TileGrid::Find(int32_t id) const
{
    if (id < 0 || static_cast<size_t>(id) >= byId_.size() || byId_[static_cast<size_t>(id)].id < 0) return nullptr;
    return &byId_[static_cast<size_t>(id)];
}

void TileGrid::Remove(int32_t id)
{
    const TileGridEntry* entry = Find(id);
    if (!entry) return;
    CellRange range = Range(*entry);
    for (int32_t cy = range.y0; cy <= range.y1; ++cy)
        for (int32_t cx = range.x0; cx <= range.x1; ++cx) {
            std::vector<TileGridEntry>& cell = Cell(cx, cy);
            cell.erase(std::remove_if(cell.begin(), cell.end(), [id](const TileGridEntry& e) { return e.id == id; }),
                       cell.end());
        }
    byId_[static_cast<size_t>(id)].id = -1;
}

void TileGrid::SetDepth(int32_t id, int32_t depth)
{
    if (!Find(id)) return;
    TileGridEntry& entry = byId_[static_cast<size_t>(id)];
    entry.depth = depth;
    // Only the depth changes, so the copies keep their places and their age order.
    CellRange range = Range(entry);
    for (int32_t cy = range.y0; cy <= range.y1; ++cy)
        for (int32_t cx = range.x0; cx <= range.x1; ++cx)
            for (TileGridEntry& e : Cell(cx, cy))
                if (e.id == id) e.depth = depth;
}

int32_t TileGrid::FindAt(int32_t x, int32_t y, int32_t depth) const
{
    if (x < 0 || y < 0 || x >= kArea || y >= kArea) return -1;
    // Point (70, 40) is in column 2, row 1: cell 1 * 48 + 2 = 50.
    const std::vector<TileGridEntry>& cell = cells_[static_cast<size_t>((y / kCellSize) * kCells + x / kCellSize)];
    for (auto it = cell.rbegin(); it != cell.rend(); ++it)
        if (it->depth == depth && it->left <= x && x < it->right && it->top <= y && y < it->bottom) return it->id;
    return -1;
}

void TileGrid::Clear()
{
    for (std::vector<TileGridEntry>& cell : cells_) cell.clear();
    byId_.clear();
}

}  // namespace gml
