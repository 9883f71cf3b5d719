// The draws a later draw hides in part: the pixels it replaced are taken out
// of the pieces the open draws into the same target are drawn over, until
// that target is read.
#include "runekiln/lib/graphics/CoveredDraws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/TxRenderList.h"

namespace {

using Rects = std::vector<TxPixelRect>;

TxDrawPieces CutPiecesOf(const Rects& rects)
{
    TxDrawPieces pieces;
    for (const TxPixelRect& r : rects) pieces.rects[pieces.count++] = r;
    return pieces;
}

int64_t PiecesArea(const TxDrawPieces& pieces)
{
    int64_t area = 0;
    for (uint32_t i = 0; i < pieces.count; ++i)
        area += static_cast<int64_t>(pieces.rects[i].width) * pieces.rects[i].height;
    return area;
}

// Whether the pixel lies in one of the pieces (and in no more than one).
int PiecesHolding(const TxDrawPieces& pieces, int32_t x, int32_t y)
{
    int n = 0;
    for (uint32_t i = 0; i < pieces.count; ++i) {
        const TxPixelRect& r = pieces.rects[i];
        n += x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height ? 1 : 0;
    }
    return n;
}

TEST(CoveredDraws, SubtractingABoxLeavesEveryOtherPixelOnce)
{
    const struct {
        const char* what;
        TxPixelRect box;
        uint32_t pieces;
    } cases[] = {
        {"inside", {10, 10, 20, 20}, 4},
        {"over the left edge", {-5, 10, 20, 20}, 3},
        {"across the whole height", {10, -5, 20, 60}, 2},
        {"over a corner", {30, 30, 40, 40}, 2},
        {"over all of it", {-1, -1, 60, 60}, 0},
        {"apart", {50, 0, 10, 10}, 1},
        {"empty", {10, 10, 0, 5}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TxDrawPieces pieces = CutPiecesOf({{0, 0, 40, 40}});
        ASSERT_TRUE(gml::CoveredDraws::Subtract(pieces, c.box));
        EXPECT_EQ(pieces.count, c.pieces);
        for (int32_t y = -2; y < 42; ++y)
            for (int32_t x = -2; x < 42; ++x) {
                const bool inPiece = x >= 0 && x < 40 && y >= 0 && y < 40;
                const bool inBox =
                    x >= c.box.x && x < c.box.x + c.box.width && y >= c.box.y && y < c.box.y + c.box.height;
                ASSERT_EQ(PiecesHolding(pieces, x, y), inPiece && !inBox ? 1 : 0) << x << ", " << y;
            }
    }
}

TEST(CoveredDraws, APieceTooManyLeavesThePiecesAsTheyWere)
{
    // Two pieces with a box inside each would need eight; a third box inside
    // one of them would need more than the eight there is room for.
    TxDrawPieces pieces = CutPiecesOf({{0, 0, 40, 40}, {100, 0, 40, 40}});
    ASSERT_TRUE(gml::CoveredDraws::Subtract(pieces, {10, 10, 5, 5}));
    ASSERT_TRUE(gml::CoveredDraws::Subtract(pieces, {110, 10, 5, 5}));
    ASSERT_EQ(pieces.count, 8u);
    const TxDrawPieces before = pieces;
    EXPECT_FALSE(gml::CoveredDraws::Subtract(pieces, {20, 20, 2, 2}));
    EXPECT_EQ(pieces.count, before.count);
    EXPECT_EQ(PiecesArea(pieces), PiecesArea(before));
}

class CoveredDrawsInAList : public ::testing::Test {
protected:
    // Records a draw into the target and opens it over the box.
    uint32_t Draw(const TxTexture2d* target, const TxPixelRect& box)
    {
        const uint32_t index = list_->CommandCount();
        list_->DrawArrays(4, 0, 6);
        covered_.Opened(target, index, box);
        return index;
    }
    const TxDrawPieces* PiecesOfDraw(uint32_t index) const
    {
        const auto& table = list_->GetData().drawPieces;
        const auto found = table.find(index);
        return found == table.end() ? nullptr : &found->second;
    }

    TxPointer<TxRenderList> list_{new TxRenderList()};
    gml::CoveredDraws covered_;
    // Two targets told apart by their address only.
    const TxTexture2d* a_ = reinterpret_cast<const TxTexture2d*>(&covered_);
    const TxTexture2d* b_ = nullptr;
};

TEST_F(CoveredDrawsInAList, ACoverCutsTheOpenDrawsOfItsTargetOnly)
{
    const uint32_t first = Draw(a_, {0, 0, 100, 50});
    const uint32_t other = Draw(b_, {0, 0, 100, 50});
    covered_.Covered(*list_, a_, {0, 20, 100, 40});
    const TxDrawPieces* cut = PiecesOfDraw(first);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(PiecesArea(*cut), 100 * 20);
    EXPECT_EQ(PiecesOfDraw(other), nullptr) << "another target";
    // A draw hidden wholly is left out and closed.
    covered_.Covered(*list_, a_, {0, 0, 100, 20});
    ASSERT_NE(PiecesOfDraw(first), nullptr);
    EXPECT_EQ(PiecesOfDraw(first)->count, 0u);
    EXPECT_EQ(covered_.OpenCount(), 1u);
}

TEST_F(CoveredDrawsInAList, ATargetReadOrAListClosedKeepsItsDrawsWhole)
{
    const uint32_t read = Draw(a_, {0, 0, 100, 50});
    const uint32_t kept = Draw(b_, {0, 0, 100, 50});
    covered_.Read(a_);
    covered_.Covered(*list_, a_, {0, 0, 100, 50});
    EXPECT_EQ(PiecesOfDraw(read), nullptr) << "read before the cover";
    covered_.Closed();
    covered_.Covered(*list_, b_, {0, 0, 100, 50});
    EXPECT_EQ(PiecesOfDraw(kept), nullptr) << "the list was closed";
    // A draw after the cover is not cut by it.
    const uint32_t later = Draw(a_, {0, 0, 100, 50});
    EXPECT_EQ(PiecesOfDraw(later), nullptr);
}

}  // namespace
