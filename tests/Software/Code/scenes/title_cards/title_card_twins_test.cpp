// The level-name card's three twins: which titles smear drips, the drips
// per step up to each twin's cap, the palettes' tints, the fade and the way
// on to the level's room (room 0 when current_level_room names none), and
// the scene select's writes read by a twin.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/worlds/LevelSelectWorld.h"
#include "Software/Code/scenes/title_cards/SceneSelect.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "tests/support/GameWorld.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace levelselecttest {
namespace {

constexpr qwv2::SubsystemTablesFunction kTwinsHomes[] = {&qwv2::title_cards_registrations};

using namespace gml::script;

class TitleCardTwins : public ::testing::Test, protected LevelSelectWorld {
protected:
    TitleCardTwins() : LevelSelectWorld(kLevelCardRoom, kTwinsHomes) {}
    void SetUp() override
    {
        ASSERT_TRUE(world_.Start(Spec("title card twins test")));
        set_global(GlobalSlot::current_level_room, 11);
        Title("EXECUTION");
    }
    void TearDown() override { EXPECT_TRUE(world_.Stop()); }

    static void Title(const char* title) { gml::value_set_string(global(GlobalSlot::scene_title), TxString(title)); }
    static std::string SceneTitle() { return Text(global(GlobalSlot::scene_title)); }
    void Step(gml::GMLInstance* card, int times = 1)
    {
        for (int i = 0; i < times; ++i) Fire(card, gml::kEventStep, gml::kStepNormal);
    }
    static size_t Drips() { return Instances(ObjectId::objTitleDrip).size(); }
    static int32_t RoomRequest() { return gml::RoomManager::Instance()->RoomRequest(); }
    void Clear()
    {
        for (ObjectId o : {ObjectId::objLevelTitleCardRed, ObjectId::objLevelTitleCardWhite,
                           ObjectId::objLevelTitleCardBlue, ObjectId::objTitleDrip})
            for (gml::GMLInstance* i : Instances(o)) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }

    worldsupport::GameWorld world_;
};

constexpr ObjectId kTwins[] = {ObjectId::objLevelTitleCardRed, ObjectId::objLevelTitleCardWhite,
                               ObjectId::objLevelTitleCardBlue};

// Red and white smear drips only for "EXECUTION" spelled exactly; blue
// stores "LOSSES" and always smears.
TEST_F(TitleCardTwins, WhichTitlesSmearDrips)
{
    struct Case {
        ObjectId twin;
        const char* title;
        double enabled;
        const char* shown;
    };
    const Case cases[] = {
        {ObjectId::objLevelTitleCardRed, "EXECUTION", 1, "EXECUTION"},
        {ObjectId::objLevelTitleCardRed, "Execution", 0, "Execution"},
        {ObjectId::objLevelTitleCardWhite, "EXECUTION ", 0, "EXECUTION "},
        {ObjectId::objLevelTitleCardWhite, "EXECUTION", 1, "EXECUTION"},
        {ObjectId::objLevelTitleCardBlue, "BELOW DECK", 1, "LOSSES"},
    };
    for (const Case& c : cases) {
        Title(c.title);
        gml::GMLInstance* card = Create(c.twin);
        EXPECT_EQ(Get(card, VariableId::drips_enabled), c.enabled) << c.title;
        EXPECT_EQ(SceneTitle(), c.shown);
        EXPECT_EQ(gml::instance_alarm_steps(card->alarms, 0), 240);
        Clear();
    }
    // A title that is not text counts as different.
    set_global(GlobalSlot::scene_title, 5);
    EXPECT_EQ(Get(Create(ObjectId::objLevelTitleCardRed), VariableId::drips_enabled), 0);
    Clear();
}

// After 40 waiting steps one drip a step, one more every 10 steps, up to 11
// a step for red and white (from the 101st creating step) and 4 for blue
// (from the 30th).
TEST_F(TitleCardTwins, DripsGrowToEachTwinsCap)
{
    struct Case {
        ObjectId twin;
        size_t most;
        int reachedAt;
    };
    for (const Case& c :
         {Case{ObjectId::objLevelTitleCardRed, 11, 101}, Case{ObjectId::objLevelTitleCardWhite, 11, 101},
          Case{ObjectId::objLevelTitleCardBlue, 4, 30}}) {
        gml::GMLInstance* card = Create(c.twin);
        Step(card, 40);
        EXPECT_EQ(Drips(), 0u);
        int reached = -1;
        size_t most = 0;
        for (int creating = 1; creating <= 120; ++creating) {
            const size_t before = Drips();
            Step(card);
            const size_t made = Drips() - before;
            if (creating == 1) {
                EXPECT_EQ(made, 1u);
            }
            if (made > most) {
                most = made;
                reached = creating;
            }
        }
        EXPECT_EQ(most, c.most) << ToIndex(c.twin);
        EXPECT_EQ(reached, c.reachedAt) << ToIndex(c.twin);
        Clear();
    }
}

// The tints of each palette at the first step (title_ramp 0.1) and from the
// 21st (exactly 2).
TEST_F(TitleCardTwins, PalettesGiveTheTints)
{
    struct Case {
        ObjectId twin;
        double firstA, firstB, lastA, lastB;
    };
    const Case cases[] = {
        {ObjectId::objLevelTitleCardRed, merge_colour(kWhite, kRed, 0.1), merge_colour(kWhite, kOrange, 0.1), kMaroon,
         kRed},
        {ObjectId::objLevelTitleCardWhite, kWhite, kWhite, kWhite, kLime},
        {ObjectId::objLevelTitleCardBlue, merge_colour(kNavy, kTeal, 0.1), merge_colour(kTeal, kAqua, 0.1), kAqua,
         kWhite},
    };
    for (const Case& c : cases) {
        gml::GMLInstance* card = Create(c.twin);
        Step(card);
        EXPECT_EQ(Get(card, VariableId::tint_a), c.firstA) << ToIndex(c.twin);
        EXPECT_EQ(Get(card, VariableId::tint_b), c.firstB) << ToIndex(c.twin);
        EXPECT_EQ(Get(card, VariableId::layer_count), 1);
        Step(card, 20);
        EXPECT_EQ(Get(card, VariableId::title_ramp), 2);
        EXPECT_EQ(Get(card, VariableId::layer_count), 20);
        EXPECT_EQ(Get(card, VariableId::tint_a), c.lastA) << ToIndex(c.twin);
        EXPECT_EQ(Get(card, VariableId::tint_b), c.lastB) << ToIndex(c.twin);
        Clear();
    }
}

// Each twin fades in over 36 draws, and after its alarm fades out over 36
// more; the 37th asks for current_level_room, or room 0 when that names no
// room, and every later draw asks again.
TEST_F(TitleCardTwins, FadeOutLeadsToTheLevelRoomOrRoomZero)
{
    struct Case {
        double levelRoom;
        int32_t entered;
    };
    for (ObjectId twin : kTwins) {
        for (const Case& c : {Case{11, 11}, Case{999, 0}}) {
            set_global(GlobalSlot::current_level_room, c.levelRoom);
            gml::GMLInstance* card = Create(twin);
            for (int draw = 0; draw < 36; ++draw) Fire(card, gml::kEventDraw, 0);
            EXPECT_EQ(Get(card, VariableId::fade_angle), 180);
            Fire(card, gml::kEventAlarm, 0);
            EXPECT_EQ(Get(card, VariableId::leaving), 1);
            for (int draw = 0; draw < 36; ++draw) Fire(card, gml::kEventDraw, 0);
            EXPECT_EQ(RoomRequest(), -1);
            Fire(card, gml::kEventDraw, 0);
            EXPECT_EQ(RoomRequest(), c.entered) << ToIndex(twin) << " " << c.levelRoom;
            gml::RoomManager::Instance()->SetRoomRequest(-1);
            Fire(card, gml::kEventDraw, 0);
            EXPECT_EQ(RoomRequest(), c.entered) << "asked again";
            gml::RoomManager::Instance()->SetRoomRequest(-1);
            Clear();
        }
    }
}

// The scene select's "YES" row of the eighth scene is what a red card
// shows and where it goes.
TEST_F(TitleCardTwins, ReadsTheSceneSelectsWrites)
{
    Title("BELOW DECK");
    scene_select_write_route(8, false);
    gml::GMLInstance* card = Create(ObjectId::objLevelTitleCardRed);
    EXPECT_EQ(Get(card, VariableId::drips_enabled), 1) << "EXECUTION smears";
    EXPECT_EQ(Text(global(GlobalSlot::scene_number_text)), "8TH SCENE");
    Fire(card, gml::kEventAlarm, 0);
    for (int draw = 0; draw < 37; ++draw) Fire(card, gml::kEventDraw, 0);
    EXPECT_EQ(RoomRequest(), 14);
    gml::RoomManager::Instance()->SetRoomRequest(-1);
    Clear();
}

}  // namespace
}  // namespace levelselecttest
