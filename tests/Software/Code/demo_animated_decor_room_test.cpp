// The animated decor's demo room (39) run in this process for 1200 steps
// with the game's own handlers and content: the idle props play and rest at
// different times (of two moments a second apart, at least a third of them
// show another frame and at least one the same); rain streaks point away
// from the view's centre and none falls under the two roofs; walking up to
// the critter makes it run off; a
// proximity door opens near the player and closes when it goes; a shot
// sends both flyers off and out of the room.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kDecorRoom = 39;
constexpr ObjectId kIdleProps[] = {ObjectId::object_294,          ObjectId::object_2208, ObjectId::object_1977,
                                   ObjectId::object_725,          ObjectId::object_2061, ObjectId::objPausingLoopProp,
                                   ObjectId::objPeriodicAnimProp, ObjectId::object_2188, ObjectId::objLoopingPropA,
                                   ObjectId::objFastLoopProp,     ObjectId::object_300,  ObjectId::object_2073};

class DemoAnimatedDecor : public ::testing::Test, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDemo(folder_));
        ASSERT_TRUE(StartInRoom(kDecorRoom));
    }
    void TearDown() override { Close(); }

    static std::vector<gml::GMLInstance*> IdleProps()
    {
        std::vector<gml::GMLInstance*> props;
        for (ObjectId object : kIdleProps)
            for (gml::GMLInstance* prop : Instances(object)) props.push_back(prop);
        return props;
    }
    static std::vector<int32_t> Frames(const std::vector<gml::GMLInstance*>& props)
    {
        std::vector<int32_t> frames;
        for (gml::GMLInstance* prop : props)
            frames.push_back(static_cast<int32_t>(script::get(prop, Builtin::image_index)));
        return frames;
    }
    gml::GMLInstance* Player() { return script::first_instance(ObjectId::objPlayerParent); }

    filetest::TempFolder folder_;
};

TEST_F(DemoAnimatedDecor, TwelveHundredStepsOfIdlesRainCrittersDoorsAndFlyers)
{
    const std::vector<gml::GMLInstance*> props = IdleProps();
    ASSERT_EQ(props.size(), std::size(kIdleProps));
    ASSERT_NE(Player(), nullptr);
    // Idles: second after second, enough props change and some stay.
    int32_t goodPairs = 0, pairs = 0;
    std::vector<int32_t> before = Frames(props);
    for (int32_t second = 1; second <= 10; ++second) {
        for (int32_t i = 0; i < 60; ++i) Tick();
        const std::vector<int32_t> now = Frames(props);
        size_t changed = 0;
        for (size_t k = 0; k < now.size(); ++k) changed += now[k] != before[k] ? 1 : 0;
        if (changed * 3 >= now.size() && changed < now.size()) ++goodPairs;
        ++pairs;
        before = now;
    }
    EXPECT_GE(goodPairs, pairs * 7 / 10) << "idle props play and rest at their own times";

    // Rain: every live drop's streak points away from the view's centre.
    const double cx = gml::room_array_number(gml::kViewXView, 0) + gml::room_array_number(gml::kViewWView, 0) / 2;
    const double cy = gml::room_array_number(gml::kViewYView, 0) + gml::room_array_number(gml::kViewHView, 0) / 2;
    size_t drawn = 0;
    for (gml::GMLInstance* drop : Instances(ObjectId::objRainDrop)) {
        if (script::get(drop, VariableId::view_distance) == 0) continue;  // made in the last step, not drawn yet
        ++drawn;
        EXPECT_NEAR(script::get(drop, VariableId::view_direction), gml::point_direction(cx, cy, X(drop), Y(drop)),
                    1e-6);
        EXPECT_NEAR(script::get(drop, VariableId::view_distance), gml::point_distance(cx, cy, X(drop), Y(drop)), 1e-6);
    }
    EXPECT_GE(drawn, 30u) << "the grey rain keeps about 60 drops falling";

    // Both rain controllers keep their two roofs from the room's creation
    // code: no live drop lies strictly inside one.
    struct Roof {
        double left, right, top, bottom;
    };
    constexpr Roof kRoofs[] = {{16, 120, 100, 250}, {440, 540, 140, 200}};
    for (ObjectId controller : {ObjectId::objRainController, ObjectId::objGreenRainController})
        EXPECT_EQ(script::get(Instances(controller).at(0), VariableId::roof_count), 2.0);
    for (int32_t i = 0; i < 30; ++i) {
        Tick();
        for (gml::GMLInstance* drop : Instances(ObjectId::objRainDrop))
            for (const Roof& roof : kRoofs)
                EXPECT_FALSE(X(drop) > roof.left && X(drop) < roof.right && Y(drop) > roof.top && Y(drop) < roof.bottom)
                    << "a drop under a roof at " << X(drop) << ", " << Y(drop);
    }

    // The critter runs off when walked up to.
    gml::GMLInstance* critter = Instances(ObjectId::objWanderingCritter).at(0);
    Place(Player(), X(critter) + 30, Y(critter) + 20);
    for (int32_t i = 0; i < 60; ++i) Tick();
    EXPECT_LT(Y(critter), 8) << "gone up out of its rectangle";
    EXPECT_DOUBLE_EQ(script::get(critter, Builtin::speed), 1.5);

    // A proximity door opens near the player and closes when it goes.
    gml::GMLInstance* door = Instances(ObjectId::objProximityDoor).at(0);
    Place(Player(), X(door) + 40, Y(door) + 30);
    for (int32_t i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(script::get(door, Builtin::image_index), 9) << "fully open";
    Place(Player(), 320, 190);
    for (int32_t i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(script::get(door, Builtin::image_index), 0) << "closed again";

    // A shot anywhere sends both flyers off.
    const std::vector<gml::GMLInstance*> flyers = Instances(ObjectId::objStartledFlyer);
    ASSERT_EQ(flyers.size(), 2u);
    for (int32_t i = 0; i < 400 && Instances(ObjectId::objStartledFlyer).size() == 2; ++i) {
        bool idle = true;
        for (gml::GMLInstance* flyer : flyers)
            idle = idle && script::get(flyer, Builtin::sprite_index) != ToIndex(SpriteId::sprite_3020);
        if (!idle) break;
        if (i == 10) script::create(600, 340, ObjectId::objPlayerBullet);
        Tick();
    }
    for (gml::GMLInstance* flyer : flyers)
        EXPECT_EQ(script::get(flyer, Builtin::sprite_index), ToIndex(SpriteId::sprite_3020)) << "flying";
    for (int32_t i = 0; i < 1200 - 600 - 150 - 30; ++i) Tick();
    // The runtime sends no outside-view event, so they fly on at the top
    // speed, held at 4.5 in their step.
    for (gml::GMLInstance* flyer : flyers) {
        EXPECT_NEAR(script::get(flyer, Builtin::speed), 4.6, 1e-5)
            << "4.5 and its gravity's 0.1 (single precision motion)";
        EXPECT_FALSE(X(flyer) > 0 && X(flyer) < 640 && Y(flyer) > 0 && Y(flyer) < 360) << "out of the room";
    }
    EXPECT_EQ(Current(), kDecorRoom);
}

}  // namespace
