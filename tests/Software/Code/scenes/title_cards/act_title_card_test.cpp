// The act card in its room, ticked as the loop does (its draw, then its
// alarms and step): the texts it copies, the letters' rise, the fades, the
// curtain, and the room it leaves for (act_next_room, or room 0 when that
// names no room).
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/scenes/title_cards/ActTitleCard.h"
#include "tests/support/MenuRoom.h"
#include "Software/Code/scenes/title_cards/SceneSelect.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace actcardtest {
namespace {

using namespace choicetest;

class ActTitleCard : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::title_cards_registrations(); }
    std::vector<int32_t> Rooms() override
    {
        return {ToIndex(RoomId::room_2), ToIndex(RoomId::rmFirstRoom), ToIndex(RoomId::rmActTitle),
                ToIndex(RoomId::rmFirstLevelEntryRoom)};
    }
    double Width() override { return 640; }
    double Height() override { return 360; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        SetView(0, 0, 640, 360, 0);
        Texts("PROLOGUE", "First Act");
        SetGlobal(GlobalSlot::act_next_room, ToIndex(RoomId::rmFirstLevelEntryRoom));
        SetGlobal(GlobalSlot::view_turn_mode, 0);
    }
    void TearDown() override
    {
        Clear(ObjectId::objActTitleCard);
        MenuRoom::TearDown();
    }

    static void Texts(const char* title, const char* label)
    {
        gml::value_set_string(Global(GlobalSlot::act_title), TxString(title));
        gml::value_set_string(Global(GlobalSlot::act_label), TxString(label));
    }
    gml::GMLInstance* Open()
    {
        card_ = Create(ObjectId::objActTitleCard, 0, 0);
        EXPECT_NE(card_, nullptr);
        return card_;
    }
    void Tick()
    {
        Perform(card_, gml::kEventDraw, 0);
        gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    double Rise(uint32_t position)
    {
        return gml::value_number(gml::value_element_get(Variable(card_, VariableId::letter_rise), position - 1));
    }
    // Ticks until a room is asked for; the ticks taken, or -1 past the limit.
    int TicksUntilRoomRequest(int limit)
    {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick();
            if (RoomRequest() >= 0) return ticks;
        }
        return -1;
    }

    gml::GMLInstance* card_ = nullptr;
};

// The texts are read once at creation; each letter position p starts at
// -9 - p, is above 0 after 41 + 4(p - 1) steps and stops at exactly 10
// after 80 + 4(p - 1).
TEST_F(ActTitleCard, LettersRiseOneAfterAnother)
{
    Open();
    EXPECT_EQ(Text(Variable(card_, VariableId::act_title_text)), "PROLOGUE");
    EXPECT_EQ(Text(Variable(card_, VariableId::act_label_text)), "First Act");
    Texts("LATER", "Changed");
    EXPECT_EQ(Text(Variable(card_, VariableId::act_title_text)), "PROLOGUE");
    EXPECT_EQ(gml::instance_alarm_steps(card_->alarms, 0), 480);
    struct Case {
        uint32_t position;
        int risen, settled;
    };
    const Case cases[] = {{1, 41, 80}, {2, 45, 84}, {5, 57, 96}, {8, 69, 108}};
    for (const Case& c : cases) EXPECT_EQ(Rise(c.position), -9.0 - c.position) << c.position;
    std::vector<int> risen(9, -1), settled(9, -1);
    for (int step = 1; step <= 120; ++step) {
        Perform(card_, gml::kEventStep, gml::kStepNormal);
        for (const Case& c : cases) {
            if (risen[c.position] < 0 && Rise(c.position) > 0) risen[c.position] = step;
            if (settled[c.position] < 0 && Rise(c.position) == 10) settled[c.position] = step;
        }
    }
    for (const Case& c : cases) {
        EXPECT_EQ(risen[c.position], c.risen) << c.position;
        EXPECT_EQ(settled[c.position], c.settled) << c.position;
        EXPECT_EQ(Rise(c.position), 10) << "stops rising";
    }
}

// The text fades in slowly to 0.03 (30 steps), then faster to 1 (97 more);
// only then does the emblem start (100 steps), and the glow after it.
TEST_F(ActTitleCard, FadesFollowOneAnother)
{
    Open();
    struct Case {
        int steps;
        double text, emblem;
    };
    const Case cases[] = {{30, 0.03, 0}, {127, 1, 0}, {227, 1, 1}};
    int done = 0;
    for (const Case& c : cases) {
        for (; done < c.steps; ++done) Perform(card_, gml::kEventStep, gml::kStepNormal);
        EXPECT_NEAR(Own(card_, VariableId::text_fade), c.text, 1e-9) << c.steps;
        EXPECT_NEAR(Own(card_, VariableId::emblem_fade), c.emblem, 1e-9) << c.steps;
    }
    EXPECT_EQ(Own(card_, VariableId::glow_fade), 0);
    for (int frame = 0; frame < 20; ++frame) Perform(card_, gml::kEventDraw, 0);
    EXPECT_NEAR(Own(card_, VariableId::glow_fade), 1, 1e-9);
}

// The curtain opens over 36 frames; alarm 0 at step 480 closes it from where
// it stands (36 frames from open), and the next draw asks for the room:
// act_next_room when it names a room, else room 0, again every frame.
TEST_F(ActTitleCard, LeavesForTheNextRoomOrRoomZero)
{
    struct Case {
        const char* name;
        double nextRoom;
        int32_t entered;
    };
    const Case cases[] = {
        {"the entry room", ToIndex(RoomId::rmFirstLevelEntryRoom), 15}, {"no such room", 999, 0}, {"a text", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.nextRoom >= 0) SetGlobal(GlobalSlot::act_next_room, c.nextRoom);
        else gml::value_set_string(Global(GlobalSlot::act_next_room), TxString("15"));
        Open();
        for (int frame = 1; frame <= 36; ++frame) Tick();
        EXPECT_EQ(Own(card_, VariableId::curtain_angle), 180);
        EXPECT_EQ(TicksUntilRoomRequest(600), 480 - 36 + 37);
        EXPECT_EQ(RoomRequest(), c.entered);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Tick();
        EXPECT_EQ(RoomRequest(), c.entered) << "asked again";
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Clear(ObjectId::objActTitleCard);
    }
}

// An alarm before the curtain is open closes it from its angle at once; an
// empty title gives no letters and the card still leaves.
TEST_F(ActTitleCard, EarlyAlarmAndEmptyTexts)
{
    Texts("", "");
    Open();
    for (int frame = 0; frame < 10; ++frame) Perform(card_, gml::kEventDraw, 0);
    EXPECT_EQ(Own(card_, VariableId::curtain_angle), 50);
    gml::instance_alarm_set_steps(card_->alarms, 0, 1);
    int ticks = TicksUntilRoomRequest(100);
    // The alarm fires in the first tick; 11 closing frames from 55, then the ask.
    EXPECT_EQ(ticks, 13);
    EXPECT_EQ(RoomRequest(), 15);
    EXPECT_EQ(Own(card_, VariableId::letter_index), 0);
}

// The scene select's "NO" row of the first scene names the act card's texts
// and its way on.
TEST_F(ActTitleCard, ReadsTheSceneSelectsWrites)
{
    SetGlobal(GlobalSlot::act_next_room, 0);
    scene_select_write_route(1, true);
    Open();
    EXPECT_EQ(Text(Variable(card_, VariableId::act_title_text)), "FIRST MEETINGS");
    EXPECT_EQ(Text(Variable(card_, VariableId::act_label_text)), "First Act");
    gml::instance_alarm_set_steps(card_->alarms, 0, 1);
    EXPECT_EQ(TicksUntilRoomRequest(10), 3);
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmFirstLevelEntryRoom));
}

}  // namespace
}  // namespace actcardtest
