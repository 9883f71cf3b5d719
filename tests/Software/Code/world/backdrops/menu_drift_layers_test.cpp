// The drifting layers behind the options, controls and achievements menus
// (near, middle and far): each leaves leftward at its own speed from a
// random phase, the phase runs on each step, and a layer is removed only
// once it is past the left edge.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace qwv2 {
SubsystemTables backdrops_registrations();
}  // namespace qwv2

namespace drift_layers_test {
namespace {

using namespace choicetest;

constexpr double kW = 640;
constexpr double kH = 360;

class MenuDriftLayers : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::backdrops_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::rmMenuHome)}; }
    double Width() override { return kW; }
    double Height() override { return kH; }
    void TearDown() override
    {
        for (ObjectId o :
             {ObjectId::objOptionsSceneryNear, ObjectId::objOptionsSceneryMid, ObjectId::objOptionsSceneryFar})
            Clear(o);
        MenuRoom::TearDown();
    }
};

TEST_F(MenuDriftLayers, EachLayerMovesItsWayAndEndsPastTheLeftEdge)
{
    struct Case {
        ObjectId object;
        double hspeed;
        double endX;   // a position past the edge
        double keepX;  // a position still inside
    } const cases[] = {
        {ObjectId::objOptionsSceneryNear, -2, -1000, 10},
        {ObjectId::objOptionsSceneryMid, -1, -1000, 10},
        {ObjectId::objOptionsSceneryFar, -0.5, -1000, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.object));
        gml::GMLInstance* figure = Create(c.object, c.keepX, 50);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(gml::script::get(figure, gml::script::Builtin::hspeed), c.hspeed);
        const double phase = Own(figure, VariableId::options_wobble_phase);
        EXPECT_GE(phase, 0);
        EXPECT_LT(phase, 360);
        Perform(figure, gml::kEventStep, gml::kStepNormal);
        EXPECT_GT(Own(figure, VariableId::options_wobble_phase), phase) << "the phase runs on";
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        const std::vector<gml::GMLInstance*> kept = Instances(c.object);
        ASSERT_FALSE(kept.empty()) << "inside: kept";
        EXPECT_EQ(kept.back(), figure) << "inside: kept";
        gml::script::set(figure, gml::script::Builtin::x, c.endX);
        Perform(figure, gml::kEventStep, gml::kStepNormal);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        for (gml::GMLInstance* left : Instances(c.object)) EXPECT_NE(left, figure);
    }
}

}  // namespace
}  // namespace drift_layers_test
