// The shatter panel: the crack's 7 splinters within a pixel of the crack,
// the burst's 64 three steps later, and the reset that removes every
// splinter of the room without cancelling a pending burst.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables interaction_points_registrations();
SubsystemTables interaction_points_shared_users_registrations();
}  // namespace qwv2

namespace shatter_panel_test {

using namespace exitworld;

// The panel's still create is one of the shared prop handlers.
constexpr qwv2::SubsystemTablesFunction kPanelSubsystems[] = {&qwv2::interaction_points_registrations,
                                                              &qwv2::interaction_points_shared_users_registrations};

class ShatterPanel : public SceneRoom {
protected:
    ShatterPanel() : SceneRoom(kPanelSubsystems) {}
    static size_t Splinters()
    {
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        return Instances(ObjectId::objSplinter).size();
    }
    static void Press(gml::GMLInstance* panel) { Fire(panel, gml::kEventMouse, gml::kMousePressedAnywhere); }
};

TEST_F(ShatterPanel, ItCracksIntoSevenSplintersBurstsIntoSixtyFourAndAPressResetsIt)
{
    gml::GMLInstance* panel = Put(ObjectId::objShatterPanel, 300, 100);
    Put(ObjectId::objSplinter, 50, 50);  // another object's splinter
    Press(panel);
    EXPECT_EQ(gml::script::get(panel, Builtin::image_index), 1);
    ASSERT_EQ(Splinters(), 1u + 7u);
    const double crack = Var(panel, VariableId::mid_y);
    for (gml::GMLInstance* splinter : Instances(ObjectId::objSplinter)) {
        if (Y(splinter) == 50) continue;
        EXPECT_NEAR(Var(splinter, VariableId::i), crack, 1.0);
        EXPECT_EQ(Var(splinter, VariableId::push), 1) << "within a pixel of the crack: the full push";
    }
    for (int step = 0; step < 3; ++step) UpdateStep();
    EXPECT_EQ(gml::script::get(panel, Builtin::image_index), 2);
    EXPECT_EQ(Splinters(), 8u + 64u);

    Press(panel);
    EXPECT_EQ(gml::script::get(panel, Builtin::image_index), 0);
    EXPECT_EQ(Splinters(), 0u) << "every splinter of the room, the other object's too";

    // A press during the three steps resets, but the burst still follows.
    Press(panel);
    Press(panel);
    EXPECT_EQ(Splinters(), 0u);
    for (int step = 0; step < 3; ++step) UpdateStep();
    EXPECT_EQ(gml::script::get(panel, Builtin::image_index), 2);
    EXPECT_EQ(Splinters(), 64u);
}

}  // namespace shatter_panel_test
