// The level-name card in its room: the scenery it places, which titles
// smear drips, the title's layers and the posts and drips per step, the
// fades, the view-turned skylines and the skylines' wrap; and the least
// forms of the scenery it relies on.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/worlds/LevelSelectWorld.h"
#include "Software/Code/world/animated_props/TitleCardScenery.h"
#include "Software/Code/world/gore/CardPassingLight.h"
#include "Software/Code/world/level_props/TitleDrip.h"
#include "Software/Code/scenes/title_cards/LevelTitleCard.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "tests/support/GameWorld.h"

namespace qwv2 {
// Only declared here; the definitions belong to the subsystems, so a changed signature there has
// to be repeated in these lines.
SubsystemTables title_cards_registrations();
SubsystemTables animated_props_registrations();
SubsystemTables level_props_pieces_registrations();
SubsystemTables gore_registrations();
}  // namespace qwv2

namespace levelselecttest {

namespace {

constexpr qwv2::SubsystemTablesFunction kLevelCardHomes[] = {
    &qwv2::title_cards_registrations, &qwv2::animated_props_registrations, &qwv2::level_props_pieces_registrations,
    &qwv2::gore_registrations};

// The world is a protected base, so its helpers (Create, Fire, Get, Instances) stay within reach
// of the test bodies, which gtest derives from this fixture.
class LevelTitleCard : public ::testing::Test, protected LevelSelectWorld {
protected:
    LevelTitleCard() : LevelSelectWorld(kLevelCardRoom, kLevelCardHomes) {}
    void SetUp() override
    {
        // A failed start returns from SetUp at once. gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(world_.Start(Spec("level title card test")));
        gml::script::set_global(GlobalSlot::hard_mode, 0);
        // The fade test expects this number back as the room request, so the two must change
        // together.
        gml::script::set_global(GlobalSlot::current_level_room, 11);
        // A title without drips; a test that needs them sets another before it opens the card.
        Title("BELOW DECK");
    }
    void TearDown() override { EXPECT_TRUE(world_.Stop()); }

    // Call it before Open: the drip flag is checked straight after creation, with no step in
    // between.
    static void Title(const char* title)
    {
        gml::value_set_string(gml::script::global(GlobalSlot::scene_title), TxString(title));
    }
    // Step and Draw act on the newest card only. Nothing here removes a card opened earlier, so
    // its scenery can still be counted. The null check is an EXPECT because gtest's ASSERT macros
    // need a function that returns void.
    gml::GMLInstance* Open()
    {
        card_ = Create(ObjectId::objLevelTitleCard);
        EXPECT_NE(card_, nullptr);
        return card_;
    }
    // Fires the card's own step event and not a whole frame: the scenery's steps do not run, so
    // posts and sparks neither travel nor end while a test counts them.
    void Step(int times = 1)
    {
        for (int i = 0; i < times; ++i) Fire(card_, gml::kEventStep, gml::kStepNormal);
    }
    void Draw(int times = 1)
    {
        for (int i = 0; i < times; ++i) Fire(card_, gml::kEventDraw, 0);
    }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    // Reads -1 while no room has been asked for.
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
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), 10u);
    EXPECT_EQ(Count(ObjectId::objCardSkylineFar), 9u);
    EXPECT_EQ(Count(ObjectId::objCardSkylineNear), 9u);
    // 1280 / 120 = 10.67, rounded up to 11, plus 1 gives 12. The divisors 160, 120 and 240 are
    // also the distances past the left edge at which skylines, narrow tiles and wide tiles wrap.
    EXPECT_EQ(Count(ObjectId::objCardGroundTileNarrow), 12u);
    EXPECT_EQ(Count(ObjectId::objCardGroundTileWide), 7u);
    EXPECT_EQ(Count(ObjectId::objTitleDrip), 0u);
    // Agrees with the posts test, where 16 steps add nothing and the 17th adds a post.
    EXPECT_EQ(Get(card_, VariableId::beam_countdown), 16);
    // This alarm starts the way out. The fade test fires it by hand instead of waiting 240 steps.
    EXPECT_EQ(gml::instance_alarm_steps(card_->alarms, 0), 240);
    // 3963 is the sprite of the turned view. The count of 9 above keeps this loop from passing on
    // an empty list.
    for (gml::GMLInstance* sky : Instances(ObjectId::objCardSkylineFar))
        EXPECT_NE(gml::script::get(sky, gml::script::Builtin::sprite_index), 3963) << "not turned";
}

TEST_F(LevelTitleCard, OnlySixTitlesSpelledExactlySmearDrips)
{
    struct Case {
        const char* title;
        double drips;
    };
    const Case cases[] = {{"LAST TAKE", 1}, {"EXECUTION", 1},  {"RELEASE", 1},
                          {"last take", 0}, {"LAST TAKE ", 0}, {"BELOW DECK", 0}};
    // The title is set before each Open, and the flag is read from the card just made, not from
    // those of earlier rounds.
    for (const Case& c : cases) {
        Title(c.title);
        EXPECT_EQ(Get(Open(), VariableId::drips_enabled), c.drips) << c.title;
    }
    // A number in the title's global must count as no match, without a fault.
    gml::script::set_global(GlobalSlot::scene_title, 4);
    EXPECT_EQ(Get(Open(), VariableId::drips_enabled), 0) << "a title that is no text";
}

TEST_F(LevelTitleCard, TheTitleGrowsToTwentyLayersAndTheTintsChangeAtTheEleventhStep)
{
    Open();
    // The uneven entries are meant exactly: step 3 already shows 4, step 14 jumps to 15, and step
    // 20 touches 21 before 20 holds. They fit a ramp gaining 0.1 a step in doubles, times ten and
    // rounded up: three additions give 0.30000000000000004, hence 4. Smoothing the list would
    // break the test.
    const int layers[] = {1, 2, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 20, 20};
    int step = 0;
    for (int expected : layers) {
        Step();
        ++step;
        EXPECT_EQ(Get(card_, VariableId::layer_count), expected) << "step " << step;
        // White to red, then (from the 11th step, the ramp passing 1) red to
        // fuchsia.
        const double ramp = Get(card_, VariableId::title_ramp);
        // Colours hold red in the low byte, so 0x0000FF is red. The second blend takes ramp - 1 to
        // bring its amount back to 0 to 1; at the final ramp of 2 the tint is full fuchsia.
        const double tint = step < 11 ? gml::script::merge_colour(0xFFFFFF, 0x0000FF, ramp)
                                      : gml::script::merge_colour(0x0000FF, 0xFF00FF, ramp - 1);
        EXPECT_EQ(Get(card_, VariableId::tint_a), tint) << "step " << step;
    }
    EXPECT_EQ(Get(card_, VariableId::title_ramp), 2);
}

TEST_F(LevelTitleCard, PostsComeEverySeventeenthStepAndDripsFromTheFortyFirst)
{
    Title("LAST TAKE");
    Open();
    // Taken after Open, so it includes the ten lights placed at creation.
    const size_t posts = Count(ObjectId::objCardPassingLight);
    Step(16);
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), posts);
    Step();
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), posts + 1) << "the 17th step";
    Step(16);
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), posts + 1);
    Step();
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), posts + 2) << "the 34th step";
    EXPECT_EQ(Count(ObjectId::objCardSpark), 32u + 34u) << "one spark a step";

    // 34 steps have run already, so these six make 40.
    Step(6);
    EXPECT_EQ(Count(ObjectId::objTitleDrip), 0u) << "40 steps without drips";
    Step();
    EXPECT_EQ(Count(ObjectId::objTitleDrip), 1u) << "the 41st step";
}

TEST_F(LevelTitleCard, TheFadesTakeThirtySixDrawsAndTheCardThenAsksForItsRoom)
{
    Open();
    // Each draw adds 5 degrees: 35 draws give 175, and the 36th reaches 180, where the angle
    // stops.
    Draw(35);
    EXPECT_EQ(Get(card_, VariableId::fade_angle), 175);
    Draw();
    EXPECT_EQ(Get(card_, VariableId::fade_angle), 180);
    Draw(3);
    EXPECT_EQ(Get(card_, VariableId::fade_angle), 180) << "held";
    EXPECT_EQ(RoomRequest(), -1);

    Fire(card_, gml::kEventAlarm, 0);
    EXPECT_EQ(Get(card_, VariableId::leaving), 1);
    // The same 5 degrees a draw now run down, 180 - 36 * 5 = 0. Reaching 0 does not yet ask for
    // the room; the next draw, which starts at 0, does.
    Draw(36);
    EXPECT_EQ(Get(card_, VariableId::fade_angle), 0);
    EXPECT_EQ(RoomRequest(), -1);
    Draw();
    EXPECT_EQ(RoomRequest(), 11) << "the 37th draw goes to the level's room";
}

TEST_F(LevelTitleCard, ALostDripSurfaceIsMadeAgainAndTheRoomEndFreesAllThree)
{
    Title("LOSSES");
    Open();
    // Frees the surface without telling the card, as a graphics device may drop one at any time.
    // The next step has to notice.
    gml::surface_free(gml::script::slot(card_, VariableId::drip_surface_b));
    Step();
    gml::script::Value live;
    // The slot is read afresh, since the surface made again may have another id.
    gml::surface_exists(live.get(), gml::script::slot(card_, VariableId::drip_surface_b));
    EXPECT_EQ(live.Number(), 1);
    Fire(card_, gml::kEventOther, gml::kOtherRoomEnd);
    for (VariableId id : {VariableId::drip_surface_a, VariableId::drip_surface_b, VariableId::title_surface})
        EXPECT_EQ(Get(card_, id), -1);
}

TEST_F(LevelTitleCard, TheSkylinesWrapAtTheLeftEdgeAndTurnWithTheView)
{
    Open();
    std::vector<gml::GMLInstance*> far = Instances(ObjectId::objCardSkylineFar);
    std::vector<gml::GMLInstance*> near = Instances(ObjectId::objCardSkylineNear);
    // The first far skyline stands exactly on the wrap edge, the other two 0.1 short of it, so one
    // draw shows both outcomes.
    gml::script::set(far[0], gml::script::Builtin::x, -160);
    gml::script::set(far[1], gml::script::Builtin::x, -159.9);
    gml::script::set(near[0], gml::script::Builtin::x, -159.9);
    const double phase = Get(far[1], VariableId::wave_phase);
    // Only the card's draw is fired, yet the skylines move: the card drives them itself.
    Draw();
    // Comes to 1280 exactly, with no 0.15 taken off: a skyline that wraps does not also move in
    // that draw.
    EXPECT_EQ(gml::script::get(far[0], gml::script::Builtin::x), -160 + kWidth + 160);
    EXPECT_DOUBLE_EQ(gml::script::get(far[1], gml::script::Builtin::x), -159.9 - 0.15);
    EXPECT_DOUBLE_EQ(gml::script::get(near[0], gml::script::Builtin::x), -159.9 - 0.2);
    EXPECT_EQ(Get(far[1], VariableId::wave_phase), phase + 2);
    EXPECT_EQ(Get(near[0], VariableId::strip_index), 31);

    gml::script::set_global(GlobalSlot::view_turn_mode, 1);
    // The mode is set before this second card opens. Nothing here removes the first card's
    // skylines, so the loops below cover whatever remains of both sets.
    Open();
    for (gml::GMLInstance* sky : Instances(ObjectId::objCardSkylineFar))
        EXPECT_EQ(gml::script::get(sky, gml::script::Builtin::sprite_index), 3963);
    for (gml::GMLInstance* sky : Instances(ObjectId::objCardSkylineNear))
        EXPECT_EQ(gml::script::get(sky, gml::script::Builtin::sprite_index), 3964);
}

TEST_F(LevelTitleCard, TheSceneryTravelsLeftInTheCardsRoomAndEndsPastTheEdge)
{
    // The positions sit on or beside each limit: the wide tile on its wrap edge of -240, the
    // narrow one a pixel short of -120, the post on the last place where it stays.
    gml::GMLInstance* wide = Create(ObjectId::objCardGroundTileWide, -240, 0);
    gml::GMLInstance* narrow = Create(ObjectId::objCardGroundTileNarrow, -119, 0);
    gml::GMLInstance* post = Create(ObjectId::objCardPassingLight, -64, 0);
    gml::GMLInstance* spark = Create(ObjectId::objCardSpark, 0, 0);
    EXPECT_EQ(gml::script::get(wide, gml::script::Builtin::hspeed), -7);
    EXPECT_EQ(gml::script::get(narrow, gml::script::Builtin::hspeed), -7.5);
    EXPECT_EQ(gml::script::get(post, gml::script::Builtin::hspeed), -8);
    // Checked as a range, 0.2 up to but not including 0.5, not as one fixed value.
    const double sparkSpeed = gml::script::get(spark, gml::script::Builtin::image_speed);
    EXPECT_TRUE(sparkSpeed >= 0.2 && sparkSpeed < 0.5) << sparkSpeed;

    for (gml::GMLInstance* self : {wide, narrow, post}) Fire(self, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(gml::script::get(wide, gml::script::Builtin::x), -240 + kWidth + 240) << "wraps at -240";
    // Still -119 despite an hspeed of -7.5: the fired step event does not apply the speed, so
    // positions change here only by wrapping or by being set.
    EXPECT_EQ(gml::script::get(narrow, gml::script::Builtin::x), -119) << "not yet at -120";
    EXPECT_EQ(Get(wide, VariableId::wave_phase), 4);
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), 1u) << "at -64 the post stays";
    gml::script::set(post, gml::script::Builtin::x, -64.5);
    Fire(post, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), 0u);
}

// In the title transition room the post runs right and ends at its first
// step past the room's width (not the width and its own 64 more); in any
// other room it neither moves by itself nor ends.
TEST_F(LevelTitleCard, InTheTransitionRoomThePostEndsJustPastTheRoomsWidth)
{
    struct Case {
        int32_t room;
        double hspeed;
        double x;
        bool gone;
    } const cases[] = {
        {182, 6, kWidth, false}, {182, 6, kWidth + 0.5, true}, {7, 0, kWidth + 100, false}, {7, 0, -500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        SCOPED_TRACE(c.x);
        // The room comes before Create, because the speed is checked straight after creation and
        // depends on the room: 6 in room 182, 0 in room 7.
        worldsupport::enter_room(c.room);
        gml::GMLInstance* post = Create(ObjectId::objTitleCardDrifter, 0, 0);
        EXPECT_EQ(gml::script::get(post, gml::script::Builtin::hspeed), c.hspeed);
        const double phase = Get(post, VariableId::wave_phase);
        // Exactly the room's width still stays; half a pixel more ends the post in room 182. In
        // room 7 even 100 past the right edge or 500 past the left does not.
        gml::script::set(post, gml::script::Builtin::x, c.x);
        Fire(post, gml::kEventStep, gml::kStepNormal);
        EXPECT_EQ(Count(ObjectId::objTitleCardDrifter), c.gone ? 0u : 1u);
        if (!c.gone) {
            EXPECT_EQ(Get(post, VariableId::wave_phase), phase + 4);
            // A surviving post is destroyed and the queue flushed, so that the next case counts
            // only its own.
            gml::instance_destroy(post);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
    worldsupport::enter_room(5);
}

}  // namespace

}  // namespace levelselecttest
