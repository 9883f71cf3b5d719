// The location card: the table by room (shown and final values, both play
// modes, rooms of no row), the date and time texts with their padding,
// suffixes and month names, and the 15-frame hold and 11-frame slide-out
// after the intro.
#include <gtest/gtest.h>

#include <string>

#include "CardsWorld.h"
#include "Software/Code/level/chapters/LocationCardSelect.h"
#include "Software/Code/scenes/title_cards/LocationCardRun.h"

namespace cardstest {

namespace {

// With these three no-ops the intro's frames neither draw to a window nor wait, and the quit
// answer stays false, so a case gets past the intro without real time passing.
void no_present() {}
void no_sleep(int) {}
bool no_quit() { return false; }
// Filled in the order present, sleep, quit. It stands at namespace scope because SetUp hands over
// its address, which has to stay valid after SetUp returns.
constexpr LocationCardLoopHooks kQuietHooks{&no_present, &no_sleep, &no_quit};

class LocationCard : public CardsWorld {
protected:
    // The intro runs its frames without presenting or sleeping.
    void SetUp() override
    {
        CardsWorld::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it has to be asked
        // about here before going on.
        if (HasFatalFailure()) return;
        location_card_set_hooks(&kQuietHooks);
    }
    void TearDown() override
    {
        // The hooks outlive a single case, so they are taken out again before the world is torn
        // down.
        location_card_set_hooks(nullptr);
        Clear(ObjectId::objLocationTitleCard);
        CardsWorld::TearDown();
    }
    // The select call is given no room: it goes by the one entered just before, so EnterRoom must
    // come first. Its return value is not used.
    static void Select(int32_t room)
    {
        EnterRoom(room);
        Value ignored;
        location_card_select(ignored.out(), nullptr, nullptr);
    }
    // No row of the table holds -7 or "NOWHERE", so a field that the select leaves unwritten shows
    // up as such.
    static void ClearDescriptor()
    {
        for (GlobalSlot g :
             {GlobalSlot::scene_hour, GlobalSlot::scene_minute, GlobalSlot::scene_day, GlobalSlot::scene_month,
              GlobalSlot::scene_year, GlobalSlot::scene_hour_final, GlobalSlot::scene_minute_final,
              GlobalSlot::scene_day_final, GlobalSlot::scene_month_final, GlobalSlot::scene_year_final})
            SetGlobal(g, -7);
        gml::value_set(Global(GlobalSlot::scene_place), Value("NOWHERE"));
    }
};

TEST_F(LocationCard, TheTableSetsBothValueSetsForItsRoomsInEitherMode)
{
    // Months count from 0: the 9 of room 15 is shown as "OCT".
    struct Case {
        int32_t room;
        double hour, minute, day, month, year;
        const char* place;
    } const cases[] = {
        {15, 23, 47, 31, 9, 1991, "BAYPORT, SUNCOAST"},          {203, 18, 27, 3, 3, 1986, "FOGHAVEN, PACIFICA"},
        {157, 8, 50, 25, 9, 1985, "REEF COUNTY, PALM ISLES"},    {190, 2, 16, 30, 9, 1985, "REEF COUNTY, PALM ISLES"},
        {116, 14, 42, 17, 2, 1985, "KALANI HARBOR, PALM ISLES"}, {299, 20, 18, 27, 10, 1991, "BAYPORT, SUNCOAST"},
        {298, 20, 18, 27, 10, 1991, "BAYPORT, SUNCOAST"},        {290, 13, 15, 20, 6, 1990, "BAYPORT, SUNCOAST"},
    };
    for (double mode : {0.0, 1.0}) {
        SetGlobal(GlobalSlot::hard_mode, mode);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.room);
            // Rooms 299 and 298 share all their values. Without this reset 298 would pass on what
            // 299 had left behind.
            ClearDescriptor();
            Select(c.room);
            const GlobalSlot shown[] = {GlobalSlot::scene_hour, GlobalSlot::scene_minute, GlobalSlot::scene_day,
                                        GlobalSlot::scene_month, GlobalSlot::scene_year};
            // Same field order as in shown and values, since one index walks all three arrays.
            const GlobalSlot final[] = {GlobalSlot::scene_hour_final, GlobalSlot::scene_minute_final,
                                        GlobalSlot::scene_day_final, GlobalSlot::scene_month_final,
                                        GlobalSlot::scene_year_final};
            const double values[] = {c.hour, c.minute, c.day, c.month, c.year};
            for (int field = 0; field < 5; ++field) {
                EXPECT_EQ(GlobalNumber(shown[field]), values[field]) << field;
                EXPECT_EQ(GlobalNumber(final[field]), values[field]) << field;
            }
            EXPECT_EQ(GlobalText(GlobalSlot::scene_place), c.place);
        }
    }
}

TEST_F(LocationCard, ARoomOfNoRowLeavesTheDescriptorAsItWas)
{
    for (int32_t room : {5, 2, 14}) {
        ClearDescriptor();
        Select(room);
        EXPECT_EQ(GlobalNumber(GlobalSlot::scene_hour), -7) << room;
        EXPECT_EQ(GlobalNumber(GlobalSlot::scene_year_final), -7) << room;
        EXPECT_EQ(GlobalText(GlobalSlot::scene_place), "NOWHERE") << room;
    }
}

TEST_F(LocationCard, ItShowsThePlaceDateAndTimeOfItsRoom)
{
    EnterRoom(15);
    gml::GMLInstance* card = Create(ObjectId::objLocationTitleCard);
    ASSERT_NE(card, nullptr);
    EXPECT_NEAR(Own(card, VariableId::slide_factor), 1, 1e-12) << "the intro leaves the texts in place";
    // The texts are built from the card's own fields in its step, so they are read only after one.
    Step(card);
    EXPECT_EQ(OwnText(card, VariableId::card_time_text), "23:47");
    // The # is GML's line break in drawn text, which puts the place on a second line.
    EXPECT_EQ(OwnText(card, VariableId::card_date_text), "OCT 31ST, 1991#BAYPORT, SUNCOAST");
}

TEST_F(LocationCard, TimesArePaddedAndDaysTakeTheirSuffixes)
{
    EnterRoom(15);
    gml::GMLInstance* card = Create(ObjectId::objLocationTitleCard);
    // 11, 12 and 13 take TH although they end in 1, 2 and 3, while 21, 22 and 23 go back to ST, ND
    // and RD.
    struct Case {
        double hour, minute, day, month;
        const char* time;
        const char* date;
    } const cases[] = {
        {9, 5, 1, 0, "09:05", "JAN 1ST"},     {0, 0, 2, 11, "00:00", "DEC 2ND"},   {23, 47, 3, 5, "23:47", "JUN 3RD"},
        {10, 10, 11, 1, "10:10", "FEB 11TH"}, {12, 9, 12, 2, "12:09", "MAR 12TH"}, {1, 59, 13, 3, "01:59", "APR 13TH"},
        {7, 7, 21, 4, "07:07", "MAY 21ST"},   {8, 8, 22, 6, "08:08", "JUL 22ND"},  {9, 9, 23, 7, "09:09", "AUG 23RD"},
        {11, 11, 30, 8, "11:11", "SEP 30TH"}, {20, 0, 31, 9, "20:00", "OCT 31ST"},
    };
    for (const Case& c : cases) {
        // One card serves all the cases: its own fields are overwritten, not the globals, and the
        // next step makes new texts from them.
        gml::script::set(card, VariableId::card_hour, c.hour);
        gml::script::set(card, VariableId::card_minute, c.minute);
        gml::script::set(card, VariableId::card_day, c.day);
        gml::script::set(card, VariableId::card_month, c.month);
        Step(card);
        EXPECT_EQ(OwnText(card, VariableId::card_time_text), c.time);
        const std::string date = OwnText(card, VariableId::card_date_text);
        // Cut at the first comma, because the year and place after it still come from room 15:
        // "JAN 1ST, 1991#..." leaves "JAN 1ST".
        EXPECT_EQ(date.substr(0, date.find(',')), c.date);
    }
}

TEST_F(LocationCard, ItHoldsFifteenFramesSlidesOutInElevenAndEnds)
{
    EnterRoom(106);
    gml::GMLInstance* card = Create(ObjectId::objLocationTitleCard);
    // Kept apart from the card, whose pointer must not be read once the instance is gone.
    const int32_t id = card->id;
    double lastSlide = Own(card, VariableId::slide_factor);
    int frames = 0;
    int held = 0;
    // The limit of 40 ends the loop with a failed count if the card never goes away.
    while (gml::script::exists(id) && frames < 40) {
        Step(card);
        Draw(card);
        // Destruction is only queued, so without this flush the card would still exist in the
        // check below.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        ++frames;
        // The frame that ends the card is already counted, but its slide can no longer be read.
        if (!gml::script::exists(id)) break;
        const double slide = Own(card, VariableId::slide_factor);
        if (slide == lastSlide) ++held;
        else EXPECT_NEAR(lastSlide - slide, 0.1, 1e-9) << frames;
        lastSlide = slide;
    }
    // 15 held frames, 11 sliding ones and the one in which the card goes make 27.
    EXPECT_EQ(frames, 27);
    EXPECT_EQ(held, 15);
    // From 1, eleven moves of 0.1 end at 1 - 1.1 = -0.1.
    EXPECT_NEAR(lastSlide, -0.1, 1e-9);
}

}  // namespace

}  // namespace cardstest
