/*
 * Lays out the cells of a grid over an area and keeps them when the same area is built again.
 * Columns and rows are rounded to the nearest whole number, so the cells may end short of the area
 * or reach past it. A build that is turned down leaves cells empty and cellCount 0, and Cell then
 * answers null for any index.
 */
#include "runekiln/lib/collision/CollisionGrid.h"

#include <cmath>

#include "runekiln/lib/builtins/Truncate.h"

namespace gml {

void CollisionGrid::Build(double areaWidth, double areaHeight, double cellW, double cellH)
{
    // With the same sizes the cells keep their bounds and lose only their entries, whose vectors
    // keep their memory for the next filling.
    if (!cells.empty() && static_cast<float>(areaWidth) == width && static_cast<float>(areaHeight) == height &&
        static_cast<float>(cellW) == cellWidth && static_cast<float>(cellH) == cellHeight) {
        for (GridCell& cell : cells) {
            cell.shapes.clear();
            cell.backs.clear();
            cell.solidShapes.clear();
            cell.solidBacks.clear();
        }
        return;
    }
    Clear();
    width = static_cast<float>(areaWidth);
    height = static_cast<float>(areaHeight);
    cellWidth = static_cast<float>(cellW);
    cellHeight = static_cast<float>(cellH);
    // The negated tests also turn away NaN sizes.
    if (!(cellWidth > 0.0f) || !(cellHeight > 0.0f) || !(width > 0.0f) || !(height > 0.0f)) return;
    inverseCellWidth = 1.0f / cellWidth;
    inverseCellHeight = 1.0f / cellHeight;
    // A grid larger than int16 cell numbers or memory allow is not built.
    const double c = std::floor(static_cast<double>(width) / cellWidth + 0.5);
    // With an area of 640 by 480 and cells of 64, 10 + 0.5 floors to 10 columns and 7.5 + 0.5 to 8
    // rows, so the last row reaches to 512.
    const double r = std::floor(static_cast<double>(height) * inverseCellHeight + 0.5);
    if (c < 1.0 || r < 1.0 || c * r > 1 << 20) return;
    columns = static_cast<int32_t>(c);
    rows = static_cast<int32_t>(r);
    cellCount = columns * rows;
    cells.resize(static_cast<size_t>(cellCount));
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            GridCell& cell = cells[static_cast<size_t>(row * columns + column)];
            cell.x0 = truncate_to_int32(column * cellWidth);
            cell.x1 = truncate_to_int32(column * cellWidth + cellWidth);
            cell.y0 = truncate_to_int32(cellHeight * row);
            cell.y1 = truncate_to_int32(cellHeight * row + cellHeight);
            cell.index = row * columns + column;
        }
    }
}

void CollisionGrid::Clear()
{
    cells.clear();
    columns = rows = cellCount = 0;
    width = height = cellWidth = cellHeight = inverseCellWidth = inverseCellHeight = 0.0f;
}

}  // namespace gml
