// The restart prompt's drawer: automatic drawing off from its create and
// each room start and on again at the room end, which frees its surface; a
// lost surface made again three times the room's size; the four corners
// pulsing out of step from dir.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2 {
SubsystemTables level_overlays_registrations();
}  // namespace qwv2

namespace promptdrawertest {
namespace {

using namespace choicetest;

class RestartPromptDrawer : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::level_overlays_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::room_2)}; }
    double Width() override { return 320; }
    double Height() override { return 180; }
    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        EnterRoom(RoomId::room_2);
        SetView(0, 0, 320, 180, 0);
        gml::value_set_real(gml::value_element(Global(GlobalSlot::camera_width), 0), 320);
        gml::value_set_real(gml::value_element(Global(GlobalSlot::camera_height), 0), 180);
    }
    void TearDown() override
    {
        Clear(ObjectId::objRestartPromptDrawer);
        gml::RunekilnGraphics::Instance()->SetDrawEnabled(1);
        MenuRoom::TearDown();
    }
    static bool DrawOn() { return gml::RunekilnGraphics::Instance()->DrawEnabled(); }
    static double SurfaceSize(gml::GMLInstance* drawer, bool width)
    {
        Value size;
        (width ? gml::surface_get_width : gml::surface_get_height)(size.out(), Variable(drawer, VariableId::surf));
        return size.Number();
    }
    static bool Live(gml::GMLInstance* drawer)
    {
        Value exists;
        gml::surface_exists(exists.out(), Variable(drawer, VariableId::surf));
        return exists.Number() > 0;
    }
};

TEST_F(RestartPromptDrawer, ItHoldsTheDrawingForItsRoomAndFreesItsSurfaceAtTheEnd)
{
    gml::GMLInstance* drawer = Create(ObjectId::objRestartPromptDrawer, 0, 0);
    ASSERT_NE(drawer, nullptr);
    EXPECT_FALSE(DrawOn());
    EXPECT_EQ(SurfaceSize(drawer, true), 960);
    EXPECT_EQ(SurfaceSize(drawer, false), 540);
    Perform(drawer, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_TRUE(DrawOn());
    EXPECT_FALSE(Live(drawer));
    // Carried into the next room: drawing goes off again and the step makes
    // the surface again.
    Perform(drawer, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_FALSE(DrawOn());
    gml::script::set(drawer, VariableId::dir, 0);
    Perform(drawer, gml::kEventStep, gml::kStepNormal);
    EXPECT_TRUE(Live(drawer));
    EXPECT_EQ(SurfaceSize(drawer, true), 960);
    EXPECT_EQ(Own(drawer, VariableId::dir), 4);
    // At dir 0: white, about 85 % of the way, about 15 %, half way.
    struct Corner {
        VariableId corner;
        double amount;
    } const corners[] = {{VariableId::corner_col1, 1},
                         {VariableId::corner_col2, 0.5 + 0.5 * std::cos(45 * M_PI / 180)},
                         {VariableId::corner_col3, 0.5 + 0.5 * std::cos(135 * M_PI / 180)},
                         {VariableId::corner_col4, 0.5}};
    for (const Corner& c : corners)
        EXPECT_EQ(Own(drawer, c.corner),
                  gml::script::merge_colour(gml::script::kDkGray, gml::script::kWhite, c.amount));
}

}  // namespace
}  // namespace promptdrawertest
