// The demo level's doors, run in this process with the game's own handlers:
// the player put beside each door swings it away, and its angle follows the
// damped swing step by step: the swinging door (object 25) to 132 degrees,
// the plain door (1202) to -101.5, and the one-way door (1555) a degree at a
// time to 3.85, where each comes to rest.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "platform/CRand.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kDoorsRoom = 179;

class DemoDoors : public demoapp::DemoTest {};

TEST_F(DemoDoors, EachDoorSwingsAwayFromThePlayerAndFollowsItsDampedSwing)
{
    ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
    app_->Frame();
    app_->Step();
    app_->Frame();
    platform::CSrand(1);
    GoTo(kDoorsRoom);
    app_->Frame();
    app_->Step();
    ASSERT_EQ(Current(), kDoorsRoom);
    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
    ASSERT_EQ(players.size(), 1u);
    gml::GMLInstance* player = players[0];

    struct Case {
        const char* name;
        ObjectId door;
        double dx, dy;  // the player's place from the hinge, touching the leaf
        double push;    // the speed the touch gives
        double damping;
        double rest;
    } cases[] = {
        {"the swinging door, touched from the west", ObjectId::objSwingDoorB, -10, 16, 8, 0.25, 132},
        {"the plain door, touched from above", ObjectId::objPlainSwingDoorA, 16, -10, -7, 0.25, -101.5},
        {"the one-way door, touched from the east", ObjectId::objOneWaySwingDoor, 10, -16, 1, 0.15, 3.85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<gml::GMLInstance*> doors = Instances(c.door);
        ASSERT_EQ(doors.size(), 1u);
        gml::GMLInstance* door = doors[0];
        ASSERT_EQ(script::get(door, Builtin::image_angle), 0);
        const double parkX = X(player), parkY = Y(player);
        script::set(player, Builtin::x, X(door) + c.dx);
        script::set(player, Builtin::y, Y(door) + c.dy);
        app_->Step();
        ASSERT_EQ(script::get(door, VariableId::swing_speed), c.push) << "pushed in the collision pass";
        // Out of the way again: the swing goes on by itself.
        script::set(player, Builtin::x, parkX);
        script::set(player, Builtin::y, parkY);
        double expected = 0, speed = c.push;
        int steps = 0;
        while (std::fabs(speed) > 1e-9) {
            expected += speed;
            speed = speed > c.damping ? speed - c.damping : speed < 0 ? speed + c.damping : 0;
            app_->Step();
            app_->Frame();
            ++steps;
            ASSERT_NEAR(script::get(door, Builtin::image_angle), expected, 1e-9) << "step " << steps;
        }
        EXPECT_NEAR(expected, c.rest, 1e-9);
        for (int i = 0; i < 5; ++i) app_->Step();
        EXPECT_NEAR(script::get(door, Builtin::image_angle), c.rest, 1e-9) << "at rest";
    }
}

}  // namespace
