// The options and controls menus' shared backdrop: the drifter's motion and
// end, the alarms that bring new ones, and the opening and closing amounts
// that the menus' draws advance (the closing ends in the main menu's room).
#include "ControlsMenuWorld.h"

#include <vector>

#include "Software/Code/kit/menus/MenuBackdrop.h"

namespace pausetest {
namespace {

class MenuBackdrop : public ControlsMenuWorld {
protected:
    void SetUp() override
    {
        ControlsMenuWorld::SetUp();
        if (HasFatalFailure()) return;
        menu_ = Create(ObjectId::objControlsMenu, 0, 0);
        ASSERT_NE(menu_, nullptr);
    }
    // One drawn frame of the two shared layers.
    void Frame()
    {
        menu_backdrop_draw(menu_);
        menu_transition_draw(menu_);
        EndFrame();
    }
    gml::GMLInstance* menu_ = nullptr;
};

// The drifter moves rightward at 0.5 to 0.7 from a random phase, the phase
// runs on each step, and it is removed only once past the right edge. (The
// scenery layers are the backdrops' objects: their motion is tested with
// the backdrops.)
TEST_F(MenuBackdrop, TheDrifterMovesItsWayAndEndsPastTheEdge)
{
    gml::GMLInstance* figure = Create(ObjectId::objOptionsDrifter, kPauseWidth - 1, 50);
    ASSERT_NE(figure, nullptr);
    const double hspeed = gml::script::get(figure, gml::script::Builtin::hspeed);
    EXPECT_GE(hspeed, 0.5);
    EXPECT_LE(hspeed, 0.7);
    const double phase = Own(figure, VariableId::options_wobble_phase);
    EXPECT_GE(phase, 0);
    EXPECT_LT(phase, 360);
    Perform(figure, gml::kEventStep, gml::kStepNormal);
    EXPECT_GT(Own(figure, VariableId::options_wobble_phase), phase) << "the phase runs on";
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    const std::vector<gml::GMLInstance*> kept = Instances(ObjectId::objOptionsDrifter);
    ASSERT_FALSE(kept.empty()) << "inside: kept";
    EXPECT_EQ(kept.back(), figure) << "inside: kept";
    gml::script::set(figure, gml::script::Builtin::x, kPauseWidth + 1000);
    Perform(figure, gml::kEventStep, gml::kStepNormal);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    for (gml::GMLInstance* left : Instances(ObjectId::objOptionsDrifter)) EXPECT_NE(left, figure);
}

// Each alarm brings its figure at its edge and sets itself again within its
// range.
TEST_F(MenuBackdrop, AlarmsBringNewFiguresAndRearm)
{
    struct Case {
        int32_t alarm;
        ObjectId object;
        double x;
        int32_t low, high;
    } const cases[] = {
        {0, ObjectId::objOptionsSceneryNear, kPauseWidth, 150, 499},
        {1, ObjectId::objOptionsSceneryMid, kPauseWidth, 176, 575},
        {2, ObjectId::objOptionsSceneryFar, kPauseWidth, 160, 199},
        {3, ObjectId::objOptionsDrifter, -240, 200, 349},
    };
    for (const Case& c : cases) {
        const size_t before = Count(c.object);
        Perform(menu_, gml::kEventAlarm, c.alarm);
        ASSERT_EQ(Count(c.object), before + 1) << c.alarm;
        EXPECT_EQ(gml::script::get(Instances(c.object).back(), gml::script::Builtin::x), c.x) << c.alarm;
        EXPECT_GE(Alarm(menu_, c.alarm), c.low) << c.alarm;
        EXPECT_LE(Alarm(menu_, c.alarm), c.high) << c.alarm;
    }
}

// Opened from another screen: only the uniform flash, gone after 20 frames.
// Opened alone: the fade from black ends after 40 frames, the white flash
// after 48; both amounts are left at or below 0 and nothing more changes.
TEST_F(MenuBackdrop, TheOpeningFlashAndFadeRunOut)
{
    Set(menu_, VariableId::intro_fade, 0);
    Set(menu_, VariableId::intro_fade_late, 0);
    Set(menu_, VariableId::intro_flash, 1);
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_LE(Own(menu_, VariableId::intro_flash), 1e-9);
    EXPECT_EQ(Own(menu_, VariableId::intro_fade), 0);
    EXPECT_EQ(Own(menu_, VariableId::intro_fade_late), 0);

    Set(menu_, VariableId::intro_fade, 1);
    Set(menu_, VariableId::intro_fade_late, 1);
    for (int frame = 0; frame < 8; ++frame) Frame();
    EXPECT_EQ(Own(menu_, VariableId::intro_fade_late), 1) << "full while the fade is above 0.8";
    for (int frame = 8; frame < 40; ++frame) Frame();
    EXPECT_LE(Own(menu_, VariableId::intro_fade), 1e-9);
    for (int frame = 40; frame < 55; ++frame) Frame();
    EXPECT_EQ(Own(menu_, VariableId::intro_fade_late), 0);
    EXPECT_EQ(RoomRequest(), -1);
}

// Closing: the white flash builds for 20 frames, then the fade to black
// runs 40 frames; the frame that finds it full asks for the main menu.
TEST_F(MenuBackdrop, TheClosingFadeEndsInTheMainMenuRoom)
{
    gml::RoomManager::Instance()->SetRoomRequest(-1);
    Set(menu_, VariableId::intro_fade, 0);
    Set(menu_, VariableId::intro_fade_late, 0);
    Set(menu_, VariableId::closing, 1);
    int frames = 0;
    while (RoomRequest() == -1 && frames < 100) {
        Frame();
        ++frames;
        if (frames == 19) {
            EXPECT_EQ(Own(menu_, VariableId::intro_fade), 0) << "the flash first";
        }
    }
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmMenuHome));
    EXPECT_NEAR(frames, 61, 1);
    EXPECT_EQ(Own(menu_, VariableId::intro_fade), 1);
    EXPECT_EQ(Own(menu_, VariableId::intro_fade_late), 1);
}

}  // namespace
}  // namespace pausetest
