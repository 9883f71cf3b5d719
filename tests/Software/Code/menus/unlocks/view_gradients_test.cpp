// The flash backdrop drawn frame by frame: its angle, the top colour's
// purple-to-red hue at a strength between 0.2 and 0.6 of the flash (black
// without one), the black bottom, and a kill's flash of 1 spent in 50
// frames, a hair below 0, after which it is no longer lessened.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/MenuRoom.h"
#include "Software/Code/menus/unlocks/ViewGradients.h"

namespace qwv2 {
SubsystemTables unlocks_registrations();
}  // namespace qwv2

namespace viewgradientstest {
namespace {

using namespace choicetest;

class FlashBackdrop : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::unlocks_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::rmFlashBackdrop)}; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        SetGlobal(GlobalSlot::backdrop_flash, 0.7);
        backdrop_ = Create(ObjectId::objFlashBackdrop, 0, 0);
        ASSERT_NE(backdrop_, nullptr);
    }
    void TearDown() override
    {
        Clear(ObjectId::objFlashBackdrop);
        MenuRoom::TearDown();
    }
    void Draw() { Perform(backdrop_, gml::kEventDraw, 0); }
    static double Flash() { return GlobalNumber(GlobalSlot::backdrop_flash); }

    gml::GMLInstance* backdrop_ = nullptr;
};

TEST_F(FlashBackdrop, WithoutAFlashItIsBlackAndTheFlashStaysZero)
{
    EXPECT_EQ(Flash(), 0) << "the create clears the flash";
    EXPECT_EQ(Own(backdrop_, VariableId::angle), 0);
    for (int frame = 1; frame <= 40; ++frame) {
        Draw();
        EXPECT_EQ(Own(backdrop_, VariableId::angle), 0.25 * frame);
        EXPECT_EQ(Own(backdrop_, VariableId::tint_top_left), 0);
        EXPECT_EQ(Own(backdrop_, VariableId::tint_top_right), 0);
        EXPECT_EQ(Flash(), 0);
    }
}

// The top colour is a merge of purple, maroon and red (red channel 0x80 to
// 0xFF, no green, blue at most 0x80) at a strength of 0.2 to 0.6 of the
// flash, which a kill sets to 1 and which dies away in 50 frames.
TEST_F(FlashBackdrop, AKillsFlashFlickersInRedsAndPurplesAndDiesAwayInFiftyFrames)
{
    SetGlobal(GlobalSlot::backdrop_flash, 1);
    int frames = 0;
    while (Flash() > 0 && frames < 100) {
        const double g = Flash();
        Draw();
        ++frames;
        const auto colour = static_cast<uint32_t>(Own(backdrop_, VariableId::tint_top_left));
        const double red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
        EXPECT_EQ(green, 0) << frames;
        EXPECT_LE(red, 0xFF * 0.6 * g + 1) << frames;
        EXPECT_GE(red, 0x80 * 0.2 * g - 1) << frames;
        EXPECT_LE(blue, 0x80 * 0.6 * g + 1) << frames;
        EXPECT_EQ(Own(backdrop_, VariableId::tint_top_right), 0);
    }
    EXPECT_EQ(frames, 50);
    EXPECT_LT(Flash(), 0);
    EXPECT_GT(Flash(), -1e-15) << "a hair below 0 from the double-precision sums";
    const double spent = Flash();
    for (int frame = 0; frame < 5; ++frame) {
        Draw();
        EXPECT_EQ(Flash(), spent);
        EXPECT_EQ(Own(backdrop_, VariableId::tint_top_left), 0) << "black once the flash is spent";
    }
}

}  // namespace
}  // namespace viewgradientstest
