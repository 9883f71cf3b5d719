// The wall outline a room or wall-box drag previews: pieces 32 pixels apart
// along the four edges, whichever way the drag went, and nothing for a
// drag that has not left its row or column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/editor/tools/EditorDragPreviews.h"

namespace {

std::vector<std::string> Outline(double ax, double ay, double bx, double by)
{
    std::vector<std::string> pieces;
    for (const auto& p : qwv2::editor::wall_outline(ax, ay, bx, by)) {
        std::string piece(p.horizontal ? "h" : "v");
        piece += std::to_string(int(p.x));
        piece += ",";
        piece += std::to_string(int(p.y));
        pieces.push_back(piece);
    }
    return pieces;
}

TEST(DragPreviews, TheOutlineFollowsTheDragWhicheverWayItGoes)
{
    const struct {
        const char* name;
        double ax, ay, bx, by;
        std::vector<std::string> pieces;
    } cases[] = {
        {"down and right",
         64,
         64,
         128,
         128,
         {"h64,64", "h64,128", "h96,64", "h96,128", "v64,64", "v128,64", "v64,96", "v128,96"}},
        {"up and left",
         128,
         128,
         64,
         64,
         {"h128,160", "h128,64", "h96,160", "h96,64", "h64,160", "h64,64", "v160,128", "v64,128", "v160,96", "v64,96",
          "v160,64", "v64,64"}},
        {"one column", 64, 64, 64, 128, {}},
        {"one row", 64, 64, 160, 64, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Outline(c.ax, c.ay, c.bx, c.by), c.pieces) << c.name;
}

}  // namespace
