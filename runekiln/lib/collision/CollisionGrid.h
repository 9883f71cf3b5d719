// The collision manager's broad phase: a grid of equal cells over the room,
// each listing the shapes entered in it. Shapes outside the grid are entered
// in its border cells. A cell lists every shape entered in it, and apart the
// shapes that may count as solid. A cell's lists grow as shapes are entered, so no shape
// is ever left out of a cell it covers.
#pragma once

#include <cstdint>
#include <vector>

namespace gml {

struct GridCell {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    std::vector<int16_t> shapes;  // shape indices
    std::vector<int32_t> backs;   // per entry: this cell's position in that shape's cell list
    // The entries again of the shapes that may count as solid (see
    // CollisionManager::MayCountAsSolid), so that a solid-only trial reads
    // them without passing over every other shape of the cell.
    std::vector<int16_t> solidShapes;
    std::vector<int32_t> solidBacks;
    int32_t index = 0;

    int32_t Count() const { return static_cast<int32_t>(shapes.size()); }
};

struct CollisionGrid {
    float width = 0.0f;
    float height = 0.0f;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    float inverseCellWidth = 0.0f;
    float inverseCellHeight = 0.0f;
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t cellCount = 0;
    std::vector<GridCell> cells;

    // Rebuilds the cells for the area and cell size; when the area is the
    // one already built only empties the cells. Sizes that make no cells
    // leave the grid without cells.
    void Build(double areaWidth, double areaHeight, double cellW, double cellH);
    void Clear();
    GridCell* Cell(int32_t index)
    {
        return index >= 0 && index < cellCount ? &cells[static_cast<size_t>(index)] : nullptr;
    }
};

}  // namespace gml
