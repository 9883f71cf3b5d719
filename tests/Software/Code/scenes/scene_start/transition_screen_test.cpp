// The scene transition screen in its rooms, its events fired one by one: the
// scenery it builds by the room's width, the sparks and posts of its step,
// the view-turned skylines, the fade in and out with the music, the room it
// goes on to (the menu home room when scene_room names none), the drawing's
// grain, sway and skyline scroll, and the room end's track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/scenes/scene_start/TransitionScreen.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/GameWorld.h"

namespace qwv2 {
// Both functions are declared here by hand, not through a header; SetUp hands their tables to the
// world, so the two signatures must stay equal to the definitions or the test no longer links.
SubsystemTables scene_start_registrations();
SubsystemTables base_registrations();
}  // namespace qwv2

namespace transitiontest {

namespace {

using namespace qwv2::catalogue;
using gml::script::Builtin;
using gml::script::Value;

constexpr int32_t kTransitionRoom = 182;
constexpr int32_t kCardRoom = 5;
// A room that SetUp gives a record, so a request for it goes through as it stands; index 300,
// which has none, ends at room 0 instead.
constexpr int32_t kTargetRoom = 11;
constexpr double kWidth = 1280;
constexpr double kHeight = 720;

// A transition room of 1280 x 720 (room 182, or the level-name card's room
// 5) with the game's objects and the managers that rooms, instances and
// surfaces need, running the scene-start and base tables alone: the pieces
// the screen makes are plain instances. Every sprite has 22 frames of
// 96 x 64; rooms 0, 5, 11, 14, 82, 118 and 182 exist.
class TransitionScreen : public ::testing::Test {
protected:
    // The room is a constructor argument because SetUp starts the world in it; a derived fixture
    // picks another room without repeating the setup.
    explicit TransitionScreen(int32_t room = kTransitionRoom) : room_(room) {}
    void SetUp() override
    {
        gml::HeadlessOptions options;
        options.sineTable = true;
        options.surfaces = options.rooms = options.resources = options.sprites = options.instances = true;
        options.ticks = options.collision = true;
        options.tables = [](gml::ResourceDatabase& data) {
            data.SetObjects(worldsupport::catalogue_object_records());
            data.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {22, 96, 64}));
            std::vector<bool> rooms(static_cast<size_t>(kRoomIdCount), false);
            for (int room : {0, 5, 11, 14, 82, 118, 182}) rooms[static_cast<size_t>(room)] = true;
            data.SetRooms(rooms);
        };
        options.roomWidth = kWidth;
        options.roomHeight = kHeight;
        // A fatal failure here makes gtest skip the test body, so no test runs against a world
        // that did not start.
        ASSERT_TRUE(world_.Start({.name = "transition screen",
                                  .tables = {qwv2::scene_start_registrations(), qwv2::base_registrations()},
                                  .options = options,
                                  .roomIndex = room_}));
        // Every test begins from the same globals: the plain view mode, a target room that exists,
        // a destination other than 235 so that the music follows the fade, and a music volume of
        // 1, which lets the volume be read directly as level / 180.
        gml::script::set_global(GlobalSlot::view_turn_mode, 0);
        gml::script::set_global(GlobalSlot::scene_room, kTargetRoom);
        gml::script::set_global(GlobalSlot::transition_destination, 0);
        gml::script::set_global(GlobalSlot::music_volume, 1);
        gml::value_set_string(gml::script::global(GlobalSlot::scene_track), TxString("\\Ashfall.mp3"));
        gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString(""));
        // The music level lives in the native state, outside the world, and is back at 1 after
        // this; without it a test that faded the music out would leave its level to the next one.
        qwv2::progress::reset_native_state();
    }
    void TearDown() override { EXPECT_TRUE(world_.Stop()); }

    static gml::GMLInstance* Create(ObjectId object, double x = 0, double y = 0)
    {
        return gml::script::instance_of(gml::script::create(x, y, object));
    }
    // The instances are gathered before anything is done to them, so callers may destroy or change
    // them in their own loop without disturbing the walk of with_object.
    static std::vector<gml::GMLInstance*> Instances(ObjectId object)
    {
        std::vector<gml::GMLInstance*> found;
        gml::script::with_object(object, [&found](gml::GMLInstance* i) { found.push_back(i); });
        return found;
    }
    // The instance stands as both self and other, and the event runs at once, without a step of
    // the whole world.
    static void Fire(gml::GMLInstance* self, int32_t type, int32_t subtype)
    {
        gml::event_perform(self, self, Value(type), Value(subtype));
    }
    static double Get(gml::GMLInstance* self, VariableId id) { return gml::script::get(self, id); }
    static void Set(gml::GMLInstance* self, VariableId id, double value) { gml::script::set(self, id, value); }
    // A value that holds no text gives a marker string, so a wrong type shows up as a failed
    // comparison instead of a null dereference.
    static std::string Text(const gml::GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }

    // The create event builds the scenery, so the pieces can be counted as soon as this returns. A
    // test may call it repeatedly: screen_ then points to the newest screen, and the earlier ones
    // are not destroyed here.
    gml::GMLInstance* Open()
    {
        screen_ = Create(ObjectId::objTitleTransitionScreen);
        EXPECT_NE(screen_, nullptr);
        return screen_;
    }
    // Runs the step event of the screen alone. The pieces get no step of their own, which is why
    // new posts can still be found at the x they were made at.
    void Step(int times = 1)
    {
        for (int i = 0; i < times; ++i) Fire(screen_, gml::kEventStep, gml::kStepNormal);
    }
    void Draw(int times = 1)
    {
        for (int i = 0; i < times; ++i) Fire(screen_, gml::kEventDraw, 0);
    }
    double Level() const { return Get(screen_, VariableId::fade_level); }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    // The value -1 means that no room change has been asked for.
    static int32_t RoomRequest() { return gml::RoomManager::Instance()->RoomRequest(); }
    static double Volume() { return qwv2::progress::native_state().musicRelativeLevel; }
    // Sorted, so front() and back() are the leftmost and rightmost pieces and two rows can be
    // compared whole, whatever order the instances come in.
    static std::vector<double> Xs(ObjectId object)
    {
        std::vector<double> xs;
        for (gml::GMLInstance* i : Instances(object)) xs.push_back(gml::script::get(i, Builtin::x));
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    // A spark every step, a post on the 17th step and every 17th after it,
    // always at x = -64 on the row's middle, in both transition rooms.
    void ExpectSparksAndPosts()
    {
        // Opening the screen has already made sparks and posts, so the counts are taken first and
        // only the growth is checked.
        const size_t sparks = Instances(ObjectId::objTransitionSpark).size();
        const size_t posts = Instances(ObjectId::objTransitionPost).size();
        for (int step = 1; step <= 34; ++step) {
            Fire(screen_, gml::kEventStep, gml::kStepNormal);
            // Whole-number division: 0 for steps 1 to 16, 1 for 17 to 33 and 2 at step 34, the
            // last one.
            const size_t expected = posts + static_cast<size_t>(step / 17);
            EXPECT_EQ(Instances(ObjectId::objTransitionPost).size(), expected) << "step " << step;
        }
        EXPECT_EQ(Instances(ObjectId::objTransitionSpark).size(), sparks + 34);
        int spawned = 0;
        for (gml::GMLInstance* post : Instances(ObjectId::objTransitionPost)) {
            // The posts made on opening stand at 0, 128 and so on up to 1152, so x = -64 picks out
            // the two that the steps added.
            if (gml::script::get(post, Builtin::x) != -64) continue;
            ++spawned;
            EXPECT_EQ(gml::script::get(post, Builtin::y), kHeight / 2);
        }
        EXPECT_EQ(spawned, 2);
        // Covers the sparks from the opening as well as the new ones: with a height of 720, y must
        // lie from 360 up to but not including 411.
        for (gml::GMLInstance* spark : Instances(ObjectId::objTransitionSpark)) {
            const double y = gml::script::get(spark, Builtin::y);
            EXPECT_GE(y, kHeight / 2);
            EXPECT_LT(y, kHeight / 2 + 3 + 48);
        }
    }

    const int32_t room_;
    worldsupport::GameWorld world_;
    // Not owned: the instance belongs to the world. It is null until Open, and Step, Draw and
    // Level use it unchecked, so Open has to come first.
    gml::GMLInstance* screen_ = nullptr;
};

class TransitionScreenInTheCardRoom : public TransitionScreen {
protected:
    TransitionScreenInTheCardRoom() : TransitionScreen(kCardRoom) {}
};

// Columns i = 0 to ceil(width / spacing) of each row, whatever the width.
TEST_F(TransitionScreen, TheSceneryIsBuiltByTheRoomsWidth)
{
    struct Case {
        double width;
        size_t skylines, narrow, wide;
        double lastSkyline, lastNarrow, lastWide;
    };
    // The spacings are 160 for the skylines, which start at -160, 120 for the narrow strips and
    // 240 for the wide ones. At width 1300 the skylines take ceil(8.125) = 9, so 10 columns ending
    // at -160 + 9 * 160 = 1280; the narrow strips take ceil(10.83) = 11, so 12 columns ending at
    // 1320.
    const Case cases[] = {
        {1440, 10, 13, 7, 1280, 1440, 1440},  // every row ends on the right edge
        {1280, 9, 12, 7, 1120, 1320, 1440},
        {1300, 10, 12, 7, 1280, 1320, 1440},  // a part column is a whole one
        {160, 2, 3, 2, 0, 240, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Only the globals change, not the room itself; they must be set before Open, since the
        // create event reads the width to lay the rows.
        worldsupport::set_room_globals(c.width, kHeight);
        for (gml::GMLInstance* old : Instances(ObjectId::objSkylineFar)) gml::instance_destroy(old);
        for (ObjectId piece : {ObjectId::objSkylineNear, ObjectId::objGroundStripNarrow, ObjectId::objGroundStripWide,
                               ObjectId::objTransitionPost, ObjectId::objTransitionSpark})
            for (gml::GMLInstance* old : Instances(piece)) gml::instance_destroy(old);
        // instance_destroy puts the pieces in a queue; emptying it here takes the previous width's
        // pieces away before the next screen builds its own, so the counts belong to one screen.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        Open();
        const std::vector<double> far = Xs(ObjectId::objSkylineFar);
        ASSERT_EQ(far.size(), c.skylines);
        EXPECT_EQ(far.front(), -160);
        EXPECT_EQ(far.back(), c.lastSkyline);
        // The near skyline shares the far one's columns, so the whole vectors are compared, not
        // just their sizes.
        EXPECT_EQ(Xs(ObjectId::objSkylineNear), far);
        const std::vector<double> narrow = Xs(ObjectId::objGroundStripNarrow);
        ASSERT_EQ(narrow.size(), c.narrow);
        EXPECT_EQ(narrow.back(), c.lastNarrow);
        const std::vector<double> wide = Xs(ObjectId::objGroundStripWide);
        ASSERT_EQ(wide.size(), c.wide);
        EXPECT_EQ(wide.front(), 0);
        EXPECT_EQ(wide.back(), c.lastWide);
        // The rows share one loop variable and the wide strips come last, so it ends one past
        // their last index: 7 columns, i = 0 to 6, leave 7.
        EXPECT_EQ(Get(screen_, VariableId::loop_index), static_cast<double>(c.wide)) << "left at the last count";
        // Sparks and posts do not depend on the width: the same 32 and 10 are expected at 160 as
        // at 1440.
        EXPECT_EQ(Count(ObjectId::objTransitionSpark), 32u);
        const std::vector<double> posts = Xs(ObjectId::objTransitionPost);
        ASSERT_EQ(posts.size(), 10u);
        EXPECT_EQ(posts.front(), 0);
        EXPECT_EQ(posts.back(), 128 * 9);
        for (gml::GMLInstance* sky : Instances(ObjectId::objSkylineFar))
            EXPECT_EQ(gml::script::get(sky, Builtin::y), kHeight / 2 - 64);
        for (gml::GMLInstance* strip : Instances(ObjectId::objGroundStripWide))
            EXPECT_EQ(gml::script::get(strip, Builtin::y), kHeight - 52);
    }
    // These checks read the last screen opened. Alarm 0 is the one that starts the fade-out, and a
    // countdown of 16 puts the first new post on step 17.
    EXPECT_EQ(gml::instance_alarm_steps(screen_->alarms, 0), 240);
    EXPECT_EQ(Get(screen_, VariableId::post_countdown), 16);
    EXPECT_EQ(Get(screen_, VariableId::fading_out), 0);
    EXPECT_EQ(Level(), 0);
}

TEST_F(TransitionScreen, ASparkEveryStepAndAPostEverySeventeenthAtTheLeftEdge)
{
    Open();
    ExpectSparksAndPosts();
}

TEST_F(TransitionScreenInTheCardRoom, ASparkEveryStepAndAPostEverySeventeenthAtTheLeftEdge)
{
    Open();
    ExpectSparksAndPosts();
}

TEST_F(TransitionScreen, TheViewTurnedModeSwapsTheSkylineSpritesAtCreation)
{
    // SetUp left the mode at 0, so these two show the sprites the skylines have by themselves, and
    // the table needs no numbers for them.
    const double farOwn = gml::script::get(Create(ObjectId::objSkylineFar), Builtin::sprite_index);
    const double nearOwn = gml::script::get(Create(ObjectId::objSkylineNear), Builtin::sprite_index);
    struct Case {
        double mode, far, near;
    };
    // Mode 1 alone swaps the sprites; mode 2 is listed to show that the test is for that value and
    // not for any mode other than 0.
    const Case cases[] = {{0, farOwn, nearOwn}, {1, 3963, 3964}, {2, farOwn, nearOwn}};
    for (const Case& c : cases) {
        gml::script::set_global(GlobalSlot::view_turn_mode, c.mode);
        Open();
        for (gml::GMLInstance* sky : Instances(ObjectId::objSkylineFar))
            EXPECT_EQ(gml::script::get(sky, Builtin::sprite_index), c.far) << "mode " << c.mode;
        for (gml::GMLInstance* sky : Instances(ObjectId::objSkylineNear))
            EXPECT_EQ(gml::script::get(sky, Builtin::sprite_index), c.near) << "mode " << c.mode;
        // The sprite is chosen when a skyline is made, so one left over would still wear the
        // earlier mode's sprite and fail the next case.
        for (ObjectId piece : {ObjectId::objSkylineFar, ObjectId::objSkylineNear})
            for (gml::GMLInstance* old : Instances(piece)) gml::instance_destroy(old);
    }
}

// 36 drawn frames in, held, 100 frames out with the music following, and
// the room change on the frame after the level reaches 0.
TEST_F(TransitionScreen, TheFadesTakeThirtySixAndOneHundredFramesAndTheRoomChangesOnTheNext)
{
    Open();
    // The level climbs by 5 a frame to 180, hence 36 frames; the five draws after it show that it
    // stops there.
    for (int frame = 1; frame <= 36; ++frame) {
        Draw();
        EXPECT_EQ(Level(), 5.0 * frame) << "frame " << frame;
    }
    Draw(5);
    EXPECT_EQ(Level(), 180) << "held";
    EXPECT_EQ(Volume(), 1) << "the fade-in leaves the music alone";

    // The alarm's event is fired directly instead of waiting for its 240 steps.
    Fire(screen_, gml::kEventAlarm, 0);
    EXPECT_EQ(Get(screen_, VariableId::fading_out), 1);
    std::vector<double> volumes;
    // The level falls by 180 / 100 = 1.8 a frame, and the volume is level / 180: after the first
    // frame 178.2 / 180 = 0.99. No room may be requested during any of these frames, not even the
    // one that reaches 0.
    for (int frame = 1; frame <= 100; ++frame) {
        Draw();
        volumes.push_back(Volume());
        EXPECT_EQ(RoomRequest(), -1) << "frame " << frame;
    }
    // 1.8 has no exact binary form, so a hundred subtractions could leave a tiny remainder; the
    // comparison is exact because a level just above 0 would not count as finished.
    EXPECT_EQ(Level(), 0) << "exactly 100 frames from 180";
    EXPECT_NEAR(volumes.front(), 0.99, 1e-6) << "the music level is kept in single precision";
    EXPECT_EQ(volumes.back(), 0);
    for (size_t i = 1; i < volumes.size(); ++i) EXPECT_LT(volumes[i], volumes[i - 1]) << "frame " << i + 1;
    // The last frame's rectangle is white at every corner: the view is black.
    EXPECT_EQ(Get(screen_, VariableId::fade_colour_soft), gml::script::kWhite);
    EXPECT_EQ(Get(screen_, VariableId::fade_colour_hard), gml::script::kWhite);

    Draw();
    EXPECT_EQ(RoomRequest(), kTargetRoom) << "the frame after the level reached 0";
}

TEST_F(TransitionScreen, TheFadeColoursTintThePictureWhileItClears)
{
    using gml::script::merge_colour;
    struct Case {
        double level, soft, hard;
    };
    // The two amounts at level 135: the hard colour's is the sine, about 0.707, and the soft
    // colour's is half the cosine plus a half, about 0.146.
    const double s135 = gml::script::sind(135);
    const double k135 = 0.5 * gml::script::cosd(135) + 0.5;
    // The soft colour follows its cosine over the whole range: 1 at level 0, 0.5 at 90 and 0 at
    // 180. The hard colour is white at both 0 and 90, although the sine of 0 would give black, so
    // the sine applies to the upper half only.
    const Case cases[] = {
        {0, gml::script::kWhite, gml::script::kWhite},
        {90, merge_colour(0, merge_colour(gml::script::kAqua, gml::script::kWhite, 0.5), 0.5), gml::script::kWhite},
        {135, merge_colour(0, merge_colour(gml::script::kAqua, gml::script::kWhite, k135), k135),
         merge_colour(0, merge_colour(gml::script::kBlue, gml::script::kWhite, s135), s135)},
        {180, 0, 0},  // clear: the darkening rectangle takes nothing away
    };
    Open();
    for (const Case& c : cases) {
        // The colours depend on the level alone here, so it is set directly and the function
        // called without a draw, which would move the level first.
        Set(screen_, VariableId::fade_level, c.level);
        transition_screen_fade_colours(screen_);
        EXPECT_EQ(Get(screen_, VariableId::fade_colour_soft), c.soft) << c.level;
        EXPECT_EQ(Get(screen_, VariableId::fade_colour_hard), c.hard) << c.level;
    }
}

// A scene room that names no room sends the screen to the menu home room
// instead of leaving it black, asking again every frame.
TEST_F(TransitionScreen, AScreenWhoseSceneRoomNamesNoRoomGoesToTheMenuHomeRoom)
{
    struct Case {
        const char* what;
        double room;
        int32_t request;
    };
    // Each way of naming no usable room has its own row: an index without a record and a negative
    // one. Room 0 is listed too, since 0 is a real room and must not be taken for a missing one.
    const Case cases[] = {{"a room", kTargetRoom, kTargetRoom},
                          {"the menu home room", 0, 0},
                          {"a room without a record", 300, 0},
                          {"no index", -1, 0}};
    for (const Case& c : cases) {
        gml::script::set_global(GlobalSlot::scene_room, c.room);
        Open();
        // A new screen has level 0, so with the fade-out switched on the very first draw finds it
        // finished and asks for the room.
        Set(screen_, VariableId::fading_out, 1);
        Draw();
        EXPECT_EQ(RoomRequest(), c.request) << c.what;
        // The request is withdrawn after each case; several cases in a row expect 0, and a request
        // left standing would let the next one pass without asking.
        gml::RoomManager::Instance()->SetRoomRequest(-1);
    }
    // The table holds numbers, so the text is tried by itself; it must lead to room 0 just as an
    // unknown index does.
    gml::value_set_string(gml::script::global(GlobalSlot::scene_room), TxString("rmNowhere"));
    Open();
    Set(screen_, VariableId::fading_out, 1);
    Draw();
    EXPECT_EQ(RoomRequest(), 0) << "a text";
}

// In room 182 the music is left alone while the room the controller goes
// on to is room 235: the volume does not follow the fade, and the room end
// starts no track.
TEST_F(TransitionScreen, WhereTheRoomFeatureIsOffTheMusicIsLeftAlone)
{
    struct Case {
        double destination;
        bool followed;
    };
    for (const Case& c : {Case{0, true}, Case{235, false}}) {
        SCOPED_TRACE(c.destination);
        gml::script::set_global(GlobalSlot::transition_destination, c.destination);
        // The first case lowers the volume and sets the track; both are put back so that the
        // second case can show that they stay untouched.
        qwv2::progress::reset_native_state();
        gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString(""));
        Open();
        // One draw takes the level from 90 to 88.2, so a volume that follows is 88.2 / 180 = 0.49,
        // well apart from the 1 of a volume left alone.
        Set(screen_, VariableId::fade_level, 90);
        Set(screen_, VariableId::fading_out, 1);
        Draw();
        EXPECT_NEAR(Volume(), c.followed ? 88.2 / 180 : 1, 1e-6);
        // At the room end the scene's track becomes the music track if the music is followed;
        // otherwise the empty text set above must remain.
        Fire(screen_, gml::kEventOther, gml::kOtherRoomEnd);
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), c.followed ? "\\Ashfall.mp3" : "");
    }
}

TEST_F(TransitionScreen, EveryFrameMovesThePhaseSwaysTheCameraAndShiftsTheGrain)
{
    Open();
    std::vector<double> grains;
    for (int frame = 1; frame <= 40; ++frame) {
        Draw();
        // The phase grows by 4 a frame and the camera swings by 2 degrees either way on 0.3 of it:
        // frame 40 has phase 160 and angle 2 * cos(48). The angle uses the phase after the frame's
        // own advance.
        EXPECT_EQ(Get(screen_, VariableId::dir), 4.0 * frame);
        const double angle = gml::value_number(gml::value_element(gml::script::global(GlobalSlot::camera_angle), 0));
        EXPECT_EQ(angle, 2 * gml::script::cosd(4.0 * frame * 0.3)) << "frame " << frame;
        for (VariableId grain : {VariableId::grain_x, VariableId::grain_y}) {
            // The grain is drawn at minus the offsets: in (-32, 0].
            const double offset = -Get(screen_, grain);
            EXPECT_GT(offset, -32);
            EXPECT_LE(offset, 0);
            grains.push_back(offset);
        }
    }
    // unique drops only neighbouring duplicates, hence the sort. The 40 frames give 80 offsets,
    // and asking for more than 70 different ones leaves room for a few chance repeats.
    std::sort(grains.begin(), grains.end());
    EXPECT_GT(std::unique(grains.begin(), grains.end()) - grains.begin(), 70) << "new offsets every frame";
}

// The draw scrolls the skylines right and puts one past the right edge back
// by the room's width; it tints them by the view-turned mode.
TEST_F(TransitionScreen, TheDrawScrollsAndTintsTheSkylines)
{
    using gml::script::merge_colour;
    struct Case {
        double mode;
        bool mixed;
    };
    // Mode 3 is mixed like mode 1 but skips the reflection's rows, so the tint and the rows have
    // to be checked separately.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, true}}) {
        SCOPED_TRACE(c.mode);
        gml::script::set_global(GlobalSlot::view_turn_mode, c.mode);
        Open();
        gml::GMLInstance* far = Instances(ObjectId::objSkylineFar)[0];
        gml::GMLInstance* near = Instances(ObjectId::objSkylineNear)[0];
        // 1280.1 lies past the right edge and must come out as 0.1, so the frame that puts a
        // skyline back adds no scroll to it; the near one, inside the room, moves by 0.2.
        gml::script::set(far, Builtin::x, kWidth + 0.1);
        gml::script::set(near, Builtin::x, 100);
        // A blend unlike any of the mixed tints, so in mode 0 the tint can be seen to come from
        // the skyline's own blend.
        gml::value_set_real(far->Slot(gml::kVarImageBlend), 0x123456);
        // A marker: the loop over the reflection's rows leaves 31 here, while -1 remains if the
        // loop did not run.
        Set(near, VariableId::loop_index, -1);
        // The phases are read before the draw because the tint is mixed from the phase before its
        // advance of 2.
        const double farPhase = Get(far, VariableId::dir);
        const double nearPhase = Get(near, VariableId::dir);
        Draw();
        EXPECT_NEAR(gml::script::get(far, Builtin::x), 0.1, 1e-9) << "one room width back";
        EXPECT_DOUBLE_EQ(gml::script::get(near, Builtin::x), 100.2);
        EXPECT_EQ(Get(far, VariableId::dir), farPhase + 2);
        EXPECT_EQ(Get(far, VariableId::tint), c.mixed ? merge_colour(gml::script::kRed, gml::script::kMaroon,
                                                                     0.5 * gml::script::cosd(farPhase) + 0.5)
                                                      : 0x123456);
        // The near skyline is a quarter turn ahead of the far one and mixes toward orange instead
        // of maroon, so the two do not pulse together.
        EXPECT_EQ(Get(near, VariableId::tint), c.mixed ? merge_colour(gml::script::kRed, gml::script::kOrange,
                                                                      0.5 * gml::script::cosd(nearPhase + 90) + 0.5)
                                                       : gml::value_number(near->Slot(gml::kVarImageBlend)));
        EXPECT_EQ(Get(near, VariableId::loop_index), c.mode == 3 ? -1 : 31) << "the reflection's rows";
        // Removed so that the first skyline found in the next case is one of that case's own.
        for (ObjectId piece : {ObjectId::objSkylineFar, ObjectId::objSkylineNear})
            for (gml::GMLInstance* old : Instances(piece)) gml::instance_destroy(old);
    }
}

}  // namespace

}  // namespace transitiontest
