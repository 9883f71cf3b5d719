// The level-name card in its room: the scenery it places, which titles
// smear drips, the title's layers and the posts and drips per step, the
// fades, the view-turned skylines and the skylines' wrap, and the room it
// goes on to. The scenery's own handlers are not run: the card places and
// moves its pieces itself.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/worlds/LevelSelectWorld.h"
#include "Software/Code/scenes/title_cards/LevelTitleCard.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "tests/support/GameWorld.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace levelselecttest {

namespace {

// The table holds function pointers, so the registration function is declared by hand above. The
// base class is given this table and the card's room when the fixture is built.
constexpr qwv2::SubsystemTablesFunction kLevelCardHomes[] = {&qwv2::title_cards_registrations};

// Drives one card by firing its events by hand. Nothing advances between calls, so each test
// decides how many steps and draws the card has had, and in which order.
class LevelTitleCard : public ::testing::Test, protected LevelSelectWorld {
protected:
    LevelTitleCard() : LevelSelectWorld(kLevelCardRoom, kLevelCardHomes) {}
    // The world has to run before globals can be written, and a failed start leaves SetUp at the
    // ASSERT. The defaults are room 11 as the level to go on to and a title that smears no drips.
    void SetUp() override
    {
        ASSERT_TRUE(world_.Start(Spec("level title card test")));
        gml::script::set_global(GlobalSlot::hard_mode, 0);
        gml::script::set_global(GlobalSlot::current_level_room, 11);
        Title("BELOW DECK");
    }
    void TearDown() override { EXPECT_TRUE(world_.Stop()); }

    static void Title(const char* title)
    {
        gml::value_set_string(gml::script::global(GlobalSlot::scene_title), TxString(title));
    }
    // card_ follows the newest card, and Step and Draw act on that one. Titles and globals that
    // the card reads at creation must therefore be set before this call.
    gml::GMLInstance* Open()
    {
        card_ = Create(ObjectId::objLevelTitleCard);
        EXPECT_NE(card_, nullptr);
        return card_;
    }
    // Fires the normal step event and no draw. The fades and the skylines' movement hang on the
    // draw, so the two are counted separately in the tests.
    void Step(int times = 1)
    {
        for (int i = 0; i < times; ++i) Fire(card_, gml::kEventStep, gml::kStepNormal);
    }
    void Draw(int times = 1)
    {
        for (int i = 0; i < times; ++i) Fire(card_, gml::kEventDraw, 0);
    }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    static int32_t RoomRequest() { return gml::RoomManager::Instance()->RoomRequest(); }

    worldsupport::GameWorld world_;
    gml::GMLInstance* card_ = nullptr;
};

TEST_F(LevelTitleCard, CreationPlacesTheSceneryByTheRoomsWidth)
{
    Open();
    // 1280 wide: ceil(8) + 1 skyline pairs, ceil(10.67) + 1 narrow and
    // ceil(5.33) + 1 wide tiles.
    EXPECT_EQ(Count(ObjectId::objCardSpark), 32u);
    // The quotients come from piece widths of 160, 120 and 240. The one extra piece keeps a moving
    // row closed: nine skylines of 160 span 1440, the room's 1280 plus the piece that is sliding
    // out.
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), 10u);
    EXPECT_EQ(Count(ObjectId::objCardSkylineFar), 9u);
    EXPECT_EQ(Count(ObjectId::objCardSkylineNear), 9u);
    EXPECT_EQ(Count(ObjectId::objCardGroundTileNarrow), 12u);
    EXPECT_EQ(Count(ObjectId::objCardGroundTileWide), 7u);
    EXPECT_EQ(Count(ObjectId::objTitleDrip), 0u);
    EXPECT_EQ(Get(card_, VariableId::beam_countdown), 16);
    // Alarm 0 is the one that sets leaving, so this is how long the card stays before it fades
    // out.
    EXPECT_EQ(gml::instance_alarm_steps(card_->alarms, 0), 240);
    for (gml::GMLInstance* sky : Instances(ObjectId::objCardSkylineFar))
        EXPECT_NE(gml::script::get(sky, gml::script::Builtin::sprite_index), 3963) << "not turned";
}

TEST_F(LevelTitleCard, OnlySixTitlesSpelledExactlySmearDrips)
{
    struct Case {
        const char* title;
        double drips;
    };
    // The last three rows show that the match is on the exact text: other case, a trailing space
    // or another title gives no drips.
    const Case cases[] = {{"LAST TAKE", 1}, {"EXECUTION", 1},  {"RELEASE", 1},
                          {"last take", 0}, {"LAST TAKE ", 0}, {"BELOW DECK", 0}};
    for (const Case& c : cases) {
        Title(c.title);
        EXPECT_EQ(Get(Open(), VariableId::drips_enabled), c.drips) << c.title;
    }
    // The global can hold a number instead of text; the comparison must then simply not match.
    gml::script::set_global(GlobalSlot::scene_title, 4);
    EXPECT_EQ(Get(Open(), VariableId::drips_enabled), 0) << "a title that is no text";
}

TEST_F(LevelTitleCard, TheTitleGrowsToTwentyLayersAndTheTintsChangeAtTheEleventhStep)
{
    Open();
    // The row is uneven on purpose: 4 comes twice, 14 is missing and 21 shows once before 20
    // holds. It fits a ramp that gains 0.1 a step, taken ten times and rounded up: three sums of
    // 0.1 land a hair above 0.3, which gives 4 instead of 3.
    const int layers[] = {1, 2, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 20, 20};
    int step = 0;
    for (int expected : layers) {
        Step();
        ++step;
        EXPECT_EQ(Get(card_, VariableId::layer_count), expected) << "step " << step;
        // White to red, then (from the 11th step, the ramp passing 1) red to
        // fuchsia.
        const double ramp = Get(card_, VariableId::title_ramp);
        // Colours are written blue, green, red, so 0x0000FF is red. Ten sums of 0.1 stay just
        // below 1, which is why step 10 still blends towards red. From step 11 on, 1 is taken off:
        // a ramp of about 1.5 is half way from red to fuchsia.
        const double tint = step < 11 ? gml::script::merge_colour(0xFFFFFF, 0x0000FF, ramp)
                                      : gml::script::merge_colour(0x0000FF, 0xFF00FF, ramp - 1);
        EXPECT_EQ(Get(card_, VariableId::tint_a), tint) << "step " << step;
    }
    // Held at 2, so the second blend ends at full fuchsia.
    EXPECT_EQ(Get(card_, VariableId::title_ramp), 2);
}

TEST_F(LevelTitleCard, PostsComeEverySeventeenthStepAndDripsFromTheFortyFirst)
{
    // Whether drips are smeared is settled at creation, so the title comes before Open.
    Title("LAST TAKE");
    Open();
    const size_t posts = Count(ObjectId::objCardPassingLight);
    Step(16);
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), posts);
    Step();
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), posts + 1) << "the 17th step";
    Step(16);
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), posts + 1);
    Step();
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), posts + 2) << "the 34th step";
    // The sum works out because the sparks' own handlers do not run here, so none of them goes
    // away.
    EXPECT_EQ(Count(ObjectId::objCardSpark), 32u + 34u) << "one spark a step";

    // 34 steps are done already; these six make 40.
    Step(6);
    EXPECT_EQ(Count(ObjectId::objTitleDrip), 0u) << "40 steps without drips";
    Step();
    EXPECT_EQ(Count(ObjectId::objTitleDrip), 1u) << "the 41st step";
}

TEST_F(LevelTitleCard, TheFadesTakeThirtySixDrawsAndTheCardThenAsksForItsRoom)
{
    Open();
    // The angle gains 5 a draw: 35 draws give 175 and the 36th gives 180, where it stays.
    Draw(35);
    EXPECT_EQ(Get(card_, VariableId::fade_angle), 175);
    Draw();
    EXPECT_EQ(Get(card_, VariableId::fade_angle), 180);
    Draw(3);
    EXPECT_EQ(Get(card_, VariableId::fade_angle), 180) << "held";
    EXPECT_EQ(RoomRequest(), -1);

    // Fired by hand instead of waiting out its 240 steps.
    Fire(card_, gml::kEventAlarm, 0);
    EXPECT_EQ(Get(card_, VariableId::leaving), 1);
    Draw(36);
    EXPECT_EQ(Get(card_, VariableId::fade_angle), 0);
    EXPECT_EQ(RoomRequest(), -1);
    // The draw that brings the angle to 0 does not yet ask for the room; the next one finds it at
    // 0 and does.
    Draw();
    EXPECT_EQ(RoomRequest(), 11) << "the 37th draw goes to the level's room";
}

TEST_F(LevelTitleCard, ALostDripSurfaceIsMadeAgainAndTheRoomEndFreesAllThree)
{
    Title("LOSSES");
    Open();
    // Freeing the surface leaves its old number in the card's variable, so the step has to ask
    // whether the surface still exists.
    gml::surface_free(gml::script::slot(card_, VariableId::drip_surface_b));
    Step();
    gml::script::Value live;
    gml::surface_exists(live.get(), gml::script::slot(card_, VariableId::drip_surface_b));
    EXPECT_EQ(live.Number(), 1);
    Fire(card_, gml::kEventOther, gml::kOtherRoomEnd);
    // The variables are reset as well, since a freed surface's number may later belong to another
    // surface.
    for (VariableId id : {VariableId::drip_surface_a, VariableId::drip_surface_b, VariableId::title_surface})
        EXPECT_EQ(Get(card_, id), -1);
}

TEST_F(LevelTitleCard, TheSkylinesWrapAtTheLeftEdgeAndTurnWithTheView)
{
    Open();
    std::vector<gml::GMLInstance*> far = Instances(ObjectId::objCardSkylineFar);
    std::vector<gml::GMLInstance*> near = Instances(ObjectId::objCardSkylineNear);
    // One piece exactly on the limit and two just inside it.
    gml::script::set(far[0], gml::script::Builtin::x, -160);
    gml::script::set(far[1], gml::script::Builtin::x, -159.9);
    gml::script::set(near[0], gml::script::Builtin::x, -159.9);
    const double phase = Get(far[1], VariableId::wave_phase);
    Draw();
    // A piece at -160 goes to 1280, the end of the row, without also drifting in that draw. The
    // one at -159.9 drifts to -160.05 and stays there, so the limit is tested before the move and
    // it would wrap a draw later.
    EXPECT_EQ(gml::script::get(far[0], gml::script::Builtin::x), -160 + kWidth + 160);
    EXPECT_DOUBLE_EQ(gml::script::get(far[1], gml::script::Builtin::x), -159.9 - 0.15);
    EXPECT_DOUBLE_EQ(gml::script::get(near[0], gml::script::Builtin::x), -159.9 - 0.2);
    EXPECT_EQ(Get(far[1], VariableId::wave_phase), phase + 2);
    EXPECT_EQ(Get(near[0], VariableId::strip_index), 31);

    // The mode takes effect on a card created after it is set, hence the second Open.
    gml::script::set_global(GlobalSlot::view_turn_mode, 1);
    Open();
    for (gml::GMLInstance* sky : Instances(ObjectId::objCardSkylineFar))
        EXPECT_EQ(gml::script::get(sky, gml::script::Builtin::sprite_index), 3963);
    for (gml::GMLInstance* sky : Instances(ObjectId::objCardSkylineNear))
        EXPECT_EQ(gml::script::get(sky, gml::script::Builtin::sprite_index), 3964);
}

// Calls the function directly, without a card. A number that is no room and a value that is text
// both fall back to room 0.
TEST_F(LevelTitleCard, TheNextRoomIsTheLevelsRoomOrRoom0)
{
    gml::script::set_global(GlobalSlot::current_level_room, 11);
    EXPECT_EQ(level_title_card_next_room(), 11);
    gml::script::set_global(GlobalSlot::current_level_room, 999);
    EXPECT_EQ(level_title_card_next_room(), 0);
    gml::value_set_string(gml::script::global(GlobalSlot::current_level_room), TxString("eleven"));
    EXPECT_EQ(level_title_card_next_room(), 0);
}

}  // namespace

}  // namespace levelselecttest
