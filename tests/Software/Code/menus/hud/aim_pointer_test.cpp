// Where the off-screen pointer goes: on the edge of view 0 where the line
// from the view's centre to the point leaves it, turned by the direction back
// to the centre + 90; a point inside the view has no arrow.
#include <cmath>

#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/HudAimPointer.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace aim_pointer_test {

using namespace hudtest;

class AimPointer : public HudWorld {
protected:
    // View 0 at (100, 50), 200 x 100: its centre is (200, 100).
    void SetUp() override
    {
        HudWorld::SetUp();
        if (HasFatalFailure()) return;
        const std::pair<gml::RoomArrayGlobal, double> view[] = {
            {gml::kViewXView, 100}, {gml::kViewYView, 50}, {gml::kViewWView, 200}, {gml::kViewHView, 100}};
        for (const auto& [which, value] : view)
            gml::value_set_real(gml::value_element(&gml::room_array_global(which), 0), value);
    }
};

TEST_F(AimPointer, SitsOnTheEdgeTheLineLeavesThroughTurnedTowardTheCentre)
{
    struct Case {
        const char* name;
        double x, y;
        bool shown;
        double ax, ay, angle;
    };
    const double corner = std::atan2(50.0, 100.0) * 180.0 / M_PI;  // the line's slope through (300, 50)
    const Case cases[] = {
        {"straight above: the top edge at the centre's x", 200, -100, true, 200, 50, 360},
        {"to the right: the right edge at the centre's y", 500, 100, true, 300, 100, 270},
        {"straight below: the bottom edge", 200, 400, true, 200, 150, 180},
        {"to the left: the left edge", -100, 100, true, 100, 100, 90},
        {"through the top-right corner", 400, 0, true, 300, 50, 180 + corner + 90},
        {"inside the view: no arrow", 250, 120, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qwv2::hud::PointerPlace place = qwv2::hud::offscreen_pointer_place(c.x, c.y);
        ASSERT_EQ(place.shown, c.shown);
        if (!c.shown) continue;
        EXPECT_NEAR(place.x, c.ax, 1e-9);
        EXPECT_NEAR(place.y, c.ay, 1e-9);
        EXPECT_NEAR(place.angle, c.angle, 1e-9);
    }
}

}  // namespace aim_pointer_test
