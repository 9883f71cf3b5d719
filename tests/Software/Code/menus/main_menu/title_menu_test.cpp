// The title menu in its room, ticked as the loop does (its draw, then every
// instance's alarms and step): the hand-over at step 300 whatever keys are
// pressed, the drifters it spreads and brings in, the noise intro's 50
// frames, the skyline's wrap, the step's text pass and the drifter's frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Software/Code/menus/main_menu/TitleMenu.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {
SubsystemTables main_menu_registrations();
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace titlemenutest {
namespace {

using namespace choicetest;

class TitleMenu : public MenuRoom {
protected:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 360;

    qwv2::SubsystemTables Tables() override { return qwv2::main_menu_registrations(); }
    // The drifting scenery the menu makes is a static prop.
    std::vector<qwv2::SubsystemTables> MoreTables() override { return {qwv2::static_props_registrations()}; }
    std::vector<int32_t> Rooms() override
    {
        return {ToIndex(RoomId::room_2), ToIndex(RoomId::rmFirstRoom), ToIndex(RoomId::rmSceneTitleCard)};
    }
    double Width() override { return kWidth; }
    double Height() override { return kHeight; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        SetView(0, 0, kWidth, kHeight, 0);
    }
    void TearDown() override
    {
        Clear(ObjectId::objTitleMenu);
        Clear(ObjectId::objTitleDrifter);
        MenuRoom::TearDown();
    }

    gml::GMLInstance* Open()
    {
        menu_ = Create(ObjectId::objTitleMenu, 0, 0);
        EXPECT_NE(menu_, nullptr);
        return menu_;
    }
    // One tick: the menu's draw, then the alarms and steps of every
    // instance, then the frame's commands.
    void Tick()
    {
        Perform(menu_, gml::kEventDraw, 0);
        gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    size_t Drifters() { return Instances(ObjectId::objTitleDrifter).size(); }

    gml::GMLInstance* menu_ = nullptr;
};

// Whatever keys and clicks come, nothing happens before step 300; then the
// flag is raised, the level room is room 0 and the title card's room is asked
// for.
TEST_F(TitleMenu, HandsOnAtStep300WhateverThePlayerPresses)
{
    using namespace gml::script;
    struct Case {
        const char* name;
        std::vector<int32_t> keys;
    };
    const Case cases[] = {
        {"no input", {}}, {"menu keys", {kVkEnter, kVkUp, kVkDown, kVkEscape}}, {"letters", {kVkA, kVkD, kVkS, kVkW}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGlobal(GlobalSlot::level_room, 11);
        Open();
        int handedOver = -1;
        for (int step = 1; step <= 320 && handedOver < 0; ++step) {
            for (int32_t key : c.keys) Press(menu_, key);
            Click(menu_);
            Tick();
            if (RoomRequest() >= 0) handedOver = step;
        }
        EXPECT_EQ(handedOver, 300);
        EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmSceneTitleCard));
        EXPECT_EQ(GlobalNumber(GlobalSlot::level_room), 0);
        EXPECT_EQ(gml::value_number(gml::value_element_get(Global(GlobalSlot::title_card_flag), 0)), 1);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Clear(ObjectId::objTitleMenu);
        Clear(ObjectId::objTitleDrifter);
    }
}

// Seven drifters at creation, spread over the width at heights 72 to 132;
// one more at the right edge every 50 steps from step 10 on.
TEST_F(TitleMenu, SpreadsSevenDriftersThenBringsOneEveryFiftySteps)
{
    Open();
    ASSERT_EQ(Drifters(), 7u);
    for (gml::GMLInstance* d : Instances(ObjectId::objTitleDrifter)) {
        EXPECT_GE(Builtin(d, gml::kVarY), 72);
        EXPECT_LT(Builtin(d, gml::kVarY), 132);
        EXPECT_LT(Builtin(d, gml::kVarX), kWidth);
    }
    std::vector<int> arrivals;
    std::set<gml::GMLInstance*> known;
    for (gml::GMLInstance* d : Instances(ObjectId::objTitleDrifter)) known.insert(d);
    for (int step = 1; step <= 270; ++step) {
        Tick();
        for (gml::GMLInstance* d : Instances(ObjectId::objTitleDrifter)) {
            if (!known.insert(d).second) continue;
            arrivals.push_back(step);
            // At W + 32, or one move of at most 1.5 to the left of it.
            EXPECT_LE(Builtin(d, gml::kVarX), kWidth + 32);
            EXPECT_GE(Builtin(d, gml::kVarX), kWidth + 30.5);
        }
    }
    EXPECT_EQ(arrivals, (std::vector<int>{10, 60, 110, 160, 210, 260}));
}

// The intro's strength falls by 2 on each of the first 50 draws and then
// stays at 0; the skyline runs from 0 to -360, is drawn there once and
// starts again at -0.5.
TEST_F(TitleMenu, NoiseIntroLastsFiftyFramesAndTheSkylineWraps)
{
    Open();
    std::vector<double> fades;
    double lowest = 0;
    int wraps = 0;
    double previous = 0;
    for (int frame = 1; frame <= 800; ++frame) {
        Perform(menu_, gml::kEventDraw, 0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
        fades.push_back(Own(menu_, VariableId::resume_fade));
        const double x = Own(menu_, VariableId::skyline_x);
        if (x < lowest) lowest = x;
        if (x > previous) {
            EXPECT_EQ(previous, -360) << "frame " << frame;
            EXPECT_EQ(x, -0.5);
            ++wraps;
        }
        previous = x;
    }
    EXPECT_EQ(fades[0], 98);
    EXPECT_EQ(fades[48], 2);
    EXPECT_EQ(fades[49], 0);
    EXPECT_EQ(fades[799], 0);
    EXPECT_EQ(lowest, -360);
    EXPECT_EQ(wraps, 1) << "720 frames to -360, wrapped on the 722nd";
    EXPECT_EQ(Own(menu_, VariableId::angle), 800);
}

// The step leaves i at 20 and turns view 0 by cos(angle); the drifter's
// frame follows its x, 4 at the centre, clamped to 0 and 8, and it goes once
// past x = -64.
TEST_F(TitleMenu, StepPassAndDrifterFrames)
{
    Open();
    Perform(menu_, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Own(menu_, VariableId::i), 20);
    EXPECT_DOUBLE_EQ(View(gml::kViewAngle), 1);
    gml::script::set(menu_, VariableId::angle, 180);
    Perform(menu_, gml::kEventStep, gml::kStepNormal);
    EXPECT_DOUBLE_EQ(View(gml::kViewAngle), -1);
    EXPECT_EQ(Text(gml::value_element_get(Variable(menu_, VariableId::menu_items), 3)), "QUIT");

    gml::GMLInstance* drifter = Instances(ObjectId::objTitleDrifter).front();
    struct Case {
        double x, frame;
    };
    for (const Case& c : {Case{320, 4}, Case{340, 5}, Case{0, 0}, Case{639, 8}, Case{250, 0.5}}) {
        SetBuiltin(drifter, gml::kVarX, c.x);
        Perform(drifter, gml::kEventStep, gml::kStepNormal);
        EXPECT_DOUBLE_EQ(Builtin(drifter, gml::kVarImageIndex), c.frame) << c.x;
    }
    const size_t before = Drifters();
    SetBuiltin(drifter, gml::kVarX, -65);
    Perform(drifter, gml::kEventStep, gml::kStepNormal);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Drifters(), before - 1);
}

}  // namespace
}  // namespace titlemenutest
