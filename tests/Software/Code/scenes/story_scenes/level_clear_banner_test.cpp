// The level-clear banner, run through the event tables over fonts that
// measure letters unevenly: its create closes the level's books (not in
// rooms 115 and 338), sets level_cleared, switches the music and unlocks
// achievement 21 only in room 124 with the flag exactly 1; its steps follow
// the lifecycle (letters in every 4 steps, the collapse from step 88, the
// extrusion off once fade is exactly 0.1, gone at step 146 with its surface
// freed); letters advance by the next letter's full width; and the room end
// frees the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/LiveInstances.h"
#include "tests/support/PlayedControllerRoom.h"
#include "Software/Code/state/ProgressServices.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/FontManager.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace bannertest {
namespace {

using namespace qwv2::catalogue;
using controllertest::ControllerRoom;
using controllertest::PlayedControllerRoom;
using gml::script::Value;

// Counts the space in "LEVEL CLEAR" too, so letter indices run from 0 to 10. A finished letter
// loop also leaves loop_index at this value.
constexpr int kBannerLetters = 11;
constexpr double kLetterHeight = 20;

// Letters of uneven widths: I 4, L 8, the space 6, M and W 14, any other 10;
// a text measures the sum of its letters.
double banner_test_letter_width(char c)
{
    // The widths differ so that advancing by the wrong letter changes the total. With equal
    // widths, a step by the current letter and a step by the next one would give the same
    // positions.
    switch (c) {
    case 'I':
        return 4;
    case 'L':
        return 8;
    case ' ':
        return 6;
    case 'M':
    case 'W':
        return 14;
    default:
        return 10;
    }
}

// Replaces only the two text measures, so expected sizes can be worked out by hand: "LEVEL CLEAR"
// measures 8+10+10+10+8+6+10+8+10+10+10 = 100 wide and 20 high.
class UnevenFonts : public gml::FontManager {
public:
    int32_t GetStringWidth(TxStringView text) override
    {
        double width = 0;
        for (int32_t i = 0; i < text.Length(); ++i) width += banner_test_letter_width(text.Data()[i]);
        return static_cast<int32_t>(width);
    }
    int32_t GetStringHeight(TxStringView text) override { return text.Length() > 0 ? kLetterHeight : 0; }
};

// Counts calls of the clock's stop hook. It outlives each test, so SetUp and Banner both set it
// back to 0.
int g_timerStops = 0;

class LevelClearBanner : public PlayedControllerRoom {
protected:
    // bannerLists_ is declared last in the class but is still built before this body runs, so its
    // lists can be added here, ahead of SetUp.
    LevelClearBanner()
    {
        for (const gml::RegistrationList& list : bannerLists_.Lists()) tables_.push_back(list);
    }
    void SetUp() override
    {
        ControllerRoom::SetUp();
        // A failed ASSERT inside the base SetUp returns only from that function, so the failure
        // has to be checked here before going on.
        if (HasFatalFailure()) return;
        gml::FontManager::Create<UnevenFonts>();
        g_timerStops = 0;
        // The fixed reading makes the recorded time predictable, and stop only counts its calls.
        set_level_clock({.start = nullptr, .stop = [] { ++g_timerStops; }, .seconds = [] { return 12.3456; }});
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_4)}));
        // The extrusion test relies on this height: its expected direction uses 720, twice 360,
        // and 180, half of it.
        Set(GlobalSlot::camera_height, 360);
        Set(GlobalSlot::scene_room, 88);
    }
    void TearDown() override
    {
        // The clock hooks and the font manager are set outside the fixture object, so they are
        // taken down here before the base cleans up the room.
        set_level_clock({});
        gml::FontManager::Destroy();
        ControllerRoom::TearDown();
    }
    // Makes a fresh banner in the given room. The room is entered before the create because the
    // create event chooses by room, and the globals get values the create would not write (-1, 0),
    // so a later check can tell a write from a leftover of the previous case.
    gml::GMLInstance* Banner(RoomId room)
    {
        DestroyAll(ObjectId::objLevelClearBanner);
        EnterRoom(room);
        Set(GlobalSlot::level_cleared, 0);
        Set(GlobalSlot::completed_time_ms, -1);
        Set(GlobalSlot::completed_scene_room, -1);
        g_timerStops = 0;
        return Create(ObjectId::objLevelClearBanner, 0, 0);
    }
    // Performs just the banner's own normal step event, with the banner as both self and other. No
    // other instance advances, so one call is exactly one step of its lifecycle.
    static void Step(gml::GMLInstance* banner)
    {
        Value t(gml::kEventStep), s(gml::kStepNormal);
        gml::event_perform(banner, banner, t.get(), s.get());
    }
    // Reads one letter's progress from the banner's `ready` array: 0 before the letter starts, 0.2
    // after its first step.
    static double Ready(gml::GMLInstance* banner, int letter)
    {
        return gml::value_number(
            gml::value_element_get(gml::script::slot(banner, VariableId::ready), static_cast<uint32_t>(letter)));
    }
    static double Var(gml::GMLInstance* banner, VariableId v) { return gml::script::get(banner, v); }
    static bool Alive(gml::GMLInstance* i) { return worldsupport::is_live_instance(i); }
    // Takes the surface's id rather than the banner, so it can still be asked after the banner is
    // gone.
    static bool SurfaceLive(double surface)
    {
        Value live;
        gml::surface_exists(live.out(), Value(surface));
        return live.Number() > 0;
    }
    static double Achievement(int n)
    {
        return gml::value_number(gml::value_element_get(gml::script::global(GlobalSlot::achievements), n));
    }

    static constexpr qwv2::SubsystemTablesFunction kBannerSubsystems[] = {&qwv2::story_scenes_registrations};
    const qwv2::GameRegistrationLists bannerLists_{kBannerSubsystems};
};

TEST_F(LevelClearBanner, TheCreateClosesTheBooksOutsideRooms115And338)
{
    struct Case {
        const char* what;
        RoomId room;
        bool books;
    } cases[] = {
        {"a level room", RoomId::room_58, true},
        {"room 115", RoomId::room_115, false},
        {"room 338", RoomId::room_338, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("\\Sensor.mp3"));
        gml::GMLInstance* banner = Banner(c.room);
        EXPECT_EQ(Get(GlobalSlot::completed_scene_room), 88) << "the scene kept";
        // 12.3456 seconds are 12345.6 ms, and the fraction is cut off, not rounded up to 12346.
        // Where the books stay open, the -1 from Banner remains.
        EXPECT_EQ(Get(GlobalSlot::completed_time_ms), c.books ? 12345 : -1);
        EXPECT_EQ(g_timerStops, c.books ? 1 : 0);
        EXPECT_EQ(Get(GlobalSlot::level_cleared), 1);
        EXPECT_EQ(Text(gml::script::slot(banner, VariableId::banner_text)), "LEVEL CLEAR");
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "Screenglow.mp3");
        EXPECT_EQ(Playing(SoundId::sound_4), 1);
        EXPECT_EQ(Var(banner, VariableId::dir), 120);
        EXPECT_EQ(Var(banner, VariableId::fade), 1);
        EXPECT_EQ(Var(banner, VariableId::loop_index), kBannerLetters);
        for (int i = 0; i < kBannerLetters; ++i) EXPECT_EQ(Ready(banner, i), 0);
        // The surface: the text's measure plus 16 each way.
        const double surface = Var(banner, VariableId::banner_surface);
        Value width, height;
        gml::surface_get_width(width.out(), Value(surface));
        gml::surface_get_height(height.out(), Value(surface));
        EXPECT_EQ(width.Number(), 8 + 10 + 10 + 10 + 8 + 6 + 10 + 8 + 10 + 10 + 10 + 16);
        EXPECT_EQ(height.Number(), kLetterHeight + 16);
    }
}

TEST_F(LevelClearBanner, Achievement21OnlyInRoom124WithTheFlagExactlyOne)
{
    // The flags 2 and 0.5 rule out a plain non-zero test, and the last case shows that the flag
    // alone is not enough.
    struct Case {
        const char* what;
        RoomId room;
        double flag;
        double unlocked;
    } cases[] = {
        {"room 124, flag 1", RoomId::room_124, 1, 1},    {"room 124, flag 0", RoomId::room_124, 0, 0},
        {"room 124, flag 2", RoomId::room_124, 2, 0},    {"room 124, flag 0.5", RoomId::room_124, 0.5, 0},
        {"another room, flag 1", RoomId::room_58, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objAchievementNamesDisplay);
        // The first case leaves the achievement at 1, so without this reset the cases that expect
        // 0 would fail.
        gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievements), 21), 0);
        Set(GlobalSlot::achievement21_flag, c.flag);
        Banner(c.room);
        EXPECT_EQ(Achievement(21), c.unlocked);
    }
}

TEST_F(LevelClearBanner, TheStepsFollowTheLifecycle)
{
    gml::GMLInstance* banner = Banner(RoomId::room_58);
    const double surface = Var(banner, VariableId::banner_surface);
    int lastLetterShown = 0, collapseStep = 0, vanishStep = 0, fadeLeastStep = 0, goneStep = 0;
    double layersBeforeLeast = 1;
    // The limit of 200 ends the loop if the banner never goes; goneStep then stays 0 and the check
    // against 146 fails.
    for (int step = 1; step <= 200 && goneStep == 0; ++step) {
        // Both values are read before the step, because the collapse and the vanishing are
        // recognised by the first drop across a single step.
        const double fadeBefore = Var(banner, VariableId::fade);
        const double firstBefore = Ready(banner, 0);
        Step(banner);
        // Must come before any further read, since the banner can destroy itself in its step and
        // its variables are then out of reach.
        if (!Alive(banner)) {
            goneStep = step;
            break;
        }
        if (step == 1) {
            EXPECT_DOUBLE_EQ(Ready(banner, 0), 0.2);
            EXPECT_EQ(Ready(banner, 1), 0);
        }
        // Letter i starts in step 1 + 4 * i, so the last one, index 10, starts in step 41.
        if (lastLetterShown == 0 && Ready(banner, kBannerLetters - 1) > 0) lastLetterShown = step;
        // dir starts at 120 and falls by 4 a step: 120 - 4 * 88 = -232 here, and 120 - 4 * 91 =
        // -244 when the first letter starts to shrink.
        if (collapseStep == 0 && Var(banner, VariableId::fade) < fadeBefore) collapseStep = step;
        if (vanishStep == 0 && Ready(banner, 0) < firstBefore) vanishStep = step;
        // An exact comparison: fade has to land on 0.1 itself, not merely near it. It runs before
        // the two layer checks, which leave out the step where this first happens.
        if (fadeLeastStep == 0 && Var(banner, VariableId::fade) == 0.1) fadeLeastStep = step;
        if (fadeLeastStep == 0) layersBeforeLeast = std::max(layersBeforeLeast, Var(banner, VariableId::layer_count));
        if (fadeLeastStep != 0 && step > fadeLeastStep) {
            EXPECT_EQ(Var(banner, VariableId::layer_count), 1) << "step " << step << ": one layer once fade is 0.1";
        }
    }
    EXPECT_EQ(lastLetterShown, 41) << "each letter 4 steps after the one before; drawn from the step after";
    EXPECT_EQ(collapseStep, 88) << "dir -232";
    EXPECT_EQ(vanishStep, 91) << "dir -244";
    EXPECT_EQ(fadeLeastStep, 98);
    EXPECT_GT(layersBeforeLeast, 1) << "the extrusion ripples while fade is above 0.1";
    EXPECT_EQ(goneStep, 146);
    EXPECT_FALSE(SurfaceLive(surface)) << "the surface freed";
}

// Letter centres start at half the first letter's width plus 8 and advance by
// the full width of the next letter (0 past the end).
TEST_F(LevelClearBanner, LettersAdvanceByTheNextLettersFullWidth)
{
    gml::GMLInstance* banner = Banner(RoomId::room_58);
    Step(banner);
    const std::string text = "LEVEL CLEAR";
    // Starts at 8 * 0.5 + 8 = 12, and the other ten letters add 92, giving 104. Advancing by each
    // letter's own width would add only 90 and end at 102.
    double expected = banner_test_letter_width(text[0]) * 0.5 + 8;
    for (size_t i = 1; i < text.size(); ++i) expected += banner_test_letter_width(text[i]);
    EXPECT_EQ(Var(banner, VariableId::letter_x), expected);
    EXPECT_EQ(Var(banner, VariableId::text_centre_y), kLetterHeight * 0.5 + 8);
    EXPECT_EQ(Var(banner, VariableId::loop_index), kBannerLetters) << "the progress pass";
    // The last letter's layers fan out from a point far below the word's
    // middle (the text 100 wide, the camera 360 high)
    // toward the letter (the last advance adds nothing).
    EXPECT_DOUBLE_EQ(Var(banner, VariableId::extrude_dir), gml::point_direction(100.0 / 2, 720, expected, 180));
}

TEST_F(LevelClearBanner, TheRoomEndFreesTheSurface)
{
    gml::GMLInstance* banner = Banner(RoomId::room_58);
    // The id is kept now because the banner cannot be asked for it after the event.
    const double surface = Var(banner, VariableId::banner_surface);
    // Without this, the last check would also pass for a surface that had never been made.
    ASSERT_TRUE(SurfaceLive(surface));
    Value t(gml::kEventOther), s(gml::kOtherRoomEnd);
    gml::event_perform(banner, banner, t.get(), s.get());
    EXPECT_FALSE(Alive(banner));
    EXPECT_FALSE(SurfaceLive(surface));
}

}  // namespace
}  // namespace bannertest
