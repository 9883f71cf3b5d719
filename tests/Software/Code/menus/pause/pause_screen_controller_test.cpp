// The pause screen: what it opens with, its Escape and the three cases in
// which Escape does nothing, the picture's fade in and out, the way back to
// the level with its sounds, the opening flash and the room end. (The kept
// screen's sprite is released by the sprite manager frames later, outside
// what a test sees here.)
#include "tests/support/worlds/PauseScreensRoom.h"

#include <vector>

#include "Software/Code/menus/pause/PauseScreenController.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"

namespace pausetest {
namespace {

using gml::script::kVkEscape;

class PauseScreen : public PauseScreensRoom {
protected:
    void SetUp() override
    {
        PauseScreensRoom::SetUp();
        if (HasFatalFailure()) return;
        Value sprite, ignored;
        gml::screen_save(ignored.out(), Value("\\pause.bmp"));
        gml::sprite_add(sprite.out(), Value("\\pause.bmp"));
        gml::value_set_real(Global(GlobalSlot::pause_picture), sprite.Number());
        gml::value_set_real(Global(GlobalSlot::pause_return_room), kLevelRoom);
        EnterRoom(RoomId::rmPause);
        screen_ = Create(ObjectId::objPauseScreen, 0, 0);
        ASSERT_NE(screen_, nullptr);
    }
    double Get(VariableId variable) { return Own(screen_, variable); }
    void Set(VariableId variable, double value) { gml::value_set_real(Variable(screen_, variable), value); }
    void Step()
    {
        objPauseScreen_Step(screen_, screen_);
        EndFrame();
    }

    gml::GMLInstance* screen_ = nullptr;
};

TEST_F(PauseScreen, OpensPausedWithItsSurfacesBandsAndLoop)
{
    EXPECT_EQ(Get(VariableId::paused), 1);
    EXPECT_EQ(Get(VariableId::osd_glyph), 4);
    EXPECT_EQ(Get(VariableId::white_flash_level), 1);
    EXPECT_EQ(Get(VariableId::picture_fade), 0);
    EXPECT_EQ(Get(VariableId::band_a_y), kPauseHeight * 0.6);
    EXPECT_EQ(Get(VariableId::band_b_y), kPauseHeight * 0.2);
    EXPECT_EQ(Get(VariableId::roll_band_count), 3);
    EXPECT_EQ(Get(VariableId::fill_index), 3);
    for (uint32_t band = 0; band < 3; ++band) {
        EXPECT_GE(Element(screen_, VariableId::roll_band_height, band), 10);
        EXPECT_LT(Element(screen_, VariableId::roll_band_height, band), 20);
    }
    EXPECT_LT(Element(screen_, VariableId::roll_band_y, 0), kPauseHeight * 0.3);
    for (VariableId surface :
         {VariableId::last_frame_surface, VariableId::work_surface, VariableId::paused_picture_surface})
        EXPECT_TRUE(Live(Get(surface)));
    EXPECT_EQ(sounds_.Heard(), std::vector<int32_t>{kLoop});
}

// Escape does nothing once resumed, while the controls screen is open and
// while the menu is still opening; otherwise it resumes and removes the menu.
TEST_F(PauseScreen, EscapeResumesUnlessSomethingHoldsIt)
{
    struct Case {
        const char* name;
        bool resumed;
        bool controls;
        double menuDelay;  // < 0: no menu
        bool resumes;
    } const cases[] = {
        {"already resumed", true, false, -1, false},
        {"the controls screen is open", false, true, 0, false},
        {"the menu is opening", false, false, 3, false},
        {"the menu is shown", false, false, 0, true},
        {"no menu", false, false, -1, true},
    };
    for (const Case& c : cases) {
        Set(VariableId::paused, c.resumed ? 0 : 1);
        Set(VariableId::osd_glyph, 4);
        if (c.controls) Create(ObjectId::objPauseControlsMenu, 100, 100);
        if (c.menuDelay >= 0)
            gml::value_set_real(Variable(Create(ObjectId::objPauseMenu, 100, 100), VariableId::open_delay),
                                c.menuDelay);
        sounds_.StopAll();
        Press(screen_, kVkEscape);
        EXPECT_EQ(Get(VariableId::paused), c.resumes || c.resumed ? 0 : 1) << c.name;
        EXPECT_EQ(Get(VariableId::osd_glyph), c.resumes ? 3 : 4) << c.name;
        EXPECT_EQ(sounds_.TakeHeard(), c.resumes ? std::vector<int32_t>{kResume} : std::vector<int32_t>{}) << c.name;
        if (c.resumes) {
            EXPECT_TRUE(Instances(ObjectId::objPauseMenu).empty()) << c.name;
        }
        Clear(ObjectId::objPauseControlsMenu);
        Clear(ObjectId::objPauseMenu);
    }
}

// The picture fades in by a tenth a step; a resume fades it out from where
// it got, then the screen goes back to the level with its sounds.
TEST_F(PauseScreen, FadesOutFromWhereItGotThenGoesBack)
{
    for (int step = 0; step < 4; ++step) Step();
    EXPECT_NEAR(Get(VariableId::picture_fade), 0.4, 1e-9);
    Set(VariableId::paused, 0);
    sounds_.StopAll();
    int steps = 0;
    while (gml::RoomManager::Instance()->RoomRequest() < 0 && steps < 20) {
        Step();
        ++steps;
    }
    // Four tenths down (the last leaves a rounding remainder above 0, which
    // takes one more), then the way back.
    EXPECT_GE(steps, 5);
    EXPECT_LE(steps, 6);
    EXPECT_EQ(RoomRequest(), kLevelRoom);
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{kReturn});
}

// The white flash fades over the first ten drawn frames.
TEST_F(PauseScreen, TheOpeningFlashLastsTenFrames)
{
    int frames = 0;
    while (Get(VariableId::white_flash_level) > 1e-9 && frames < 20) {
        objPauseScreen_Draw(screen_, screen_);
        EndFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
}

TEST_F(PauseScreen, TheRoomEndFreesItsSurfaces)
{
    const double surfaces[] = {Get(VariableId::last_frame_surface), Get(VariableId::work_surface),
                               Get(VariableId::paused_picture_surface)};
    objPauseScreen_RoomEnd(screen_, screen_);
    for (double surface : surfaces) EXPECT_FALSE(Live(surface));
}

}  // namespace
}  // namespace pausetest
