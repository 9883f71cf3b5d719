// The carry-over intro through the real update phases: the frames to 21 and
// the wait of 45 ending in the room change of the 214th step with the
// camera saved, the room start putting it back (not when coming back from
// the pause screen), the fade-in and fade-out of the cover and overlay, the
// 45 pan frames before dialogue 0 and the 60 after it, object 166 at x 472,
// and rooms without the marks the pans aim at.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace carry_over_intro_player_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kCarrySubsystems[] = {&qwv2::story_scenes_registrations};

class CarryOverIntro : public SceneRoom {
protected:
    CarryOverIntro() : SceneRoom(kCarrySubsystems) {}

    void SetUp() override
    {
        SceneRoom::SetUp();
        if (HasFatalFailure()) return;
        Set(GlobalSlot::camera_width, 480);
        Set(GlobalSlot::camera_height, 270);
        Camera(10, 20);
    }
    static void Camera(double left, double top)
    {
        Set(GlobalSlot::camera_left, left);
        Set(GlobalSlot::camera_top, top);
    }
    gml::GMLInstance* Intro() { return Put(ObjectId::objCarryOverIntroPlayer, 200, 150); }
    static double Ready(gml::GMLInstance* intro) { return Var(intro, VariableId::trigger_mode); }
    static double Stage(gml::GMLInstance* intro) { return Var(intro, VariableId::intro_stage); }
    static gml::GMLInstance* Dialogue() { return gml::script::first_instance(ObjectId::objDialogueController); }
    // One step and one drawn frame of the intro.
    static void Frame(gml::GMLInstance* intro)
    {
        UpdateStep();
        Draw(intro);
    }
    // The intro carried into the next room: ready 0, the room start run.
    gml::GMLInstance* CarriedIntro()
    {
        gml::GMLInstance* intro = Intro();
        SetVar(intro, VariableId::trigger_mode, 0);
        SetVar(intro, VariableId::overlay_level, 0);
        SetVar(intro, VariableId::saved_camera_left, 10);
        SetVar(intro, VariableId::saved_camera_top, 20);
        gml::script::set(intro, Builtin::image_index, 21);
        SetVar(intro, VariableId::carry_over_delay, 0);
        return intro;
    }
};

TEST_F(CarryOverIntro, TheIntroLeavesInThe214thStepWithTheCameraSaved)
{
    gml::GMLInstance* intro = Intro();
    EXPECT_EQ(Var(intro, VariableId::wait_timer), 45);
    EXPECT_EQ(Var(intro, VariableId::carry_over_delay), 45);
    int left = -1;
    for (int step = 1; step <= 300 && left < 0; ++step) {
        if (step == 100) Camera(33, 44);
        UpdateStep();
        if (Ready(intro) == 0) left = step;
    }
    EXPECT_EQ(left, 214);
    EXPECT_EQ(gml::script::get(intro, Builtin::image_index), 21);
    EXPECT_EQ(Var(intro, VariableId::saved_camera_left), 33);
    EXPECT_EQ(Var(intro, VariableId::saved_camera_top), 44);
}

TEST_F(CarryOverIntro, TheRoomStartPutsTheCameraBackUnlessComingBackFromThePause)
{
    struct Case {
        const char* what;
        double pauseReturn;
        double left, top, fade, fading;
    } cases[] = {
        {"the next room", 0, 10, 20, 180, 0},
        {"back from the pause screen", 1, 70, 80, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* intro = CarriedIntro();
        Set(GlobalSlot::pause_return, c.pauseReturn);
        Camera(70, 80);
        Set(VariableId::fade_level, 5);
        Set(VariableId::fading_out, 1);
        Fire(intro, gml::kEventOther, gml::kOtherRoomStart);
        EXPECT_EQ(Get(GlobalSlot::camera_left), c.left);
        EXPECT_EQ(Get(GlobalSlot::camera_top), c.top);
        EXPECT_EQ(Get(VariableId::fade_level), c.fade);
        EXPECT_EQ(Get(VariableId::fading_out), c.fading);
        gml::instance_destroy(intro);
    }
}

// The fade-in ends with the cover fully up; the character is drawn until
// its dialogue starts.
TEST_F(CarryOverIntro, TheCoverFadesInOverlayFirst)
{
    gml::GMLInstance* intro = Intro();
    for (int frame = 0; frame < 20; ++frame) Draw(intro);
    EXPECT_NEAR(Var(intro, VariableId::overlay_level), 1, 1e-9);
    EXPECT_EQ(Var(intro, VariableId::fade), 0);
    for (int frame = 0; frame < 24; ++frame) Draw(intro);
    EXPECT_EQ(Var(intro, VariableId::overlay_frame), 12);
    for (int frame = 0; frame < 21; ++frame) Draw(intro);
    EXPECT_NEAR(Var(intro, VariableId::fade), 1, 1e-9);
    EXPECT_EQ(Var(intro, VariableId::aim_direction), 65 * 5);
}

// After the room change: the fade-out, then 45 pan frames toward object 159
// before dialogue 0 (object 165 shown, sound 7), 60 frames without a
// dialogue toward object 116, then object 166 at (472, camera_top - 24).
TEST_F(CarryOverIntro, TheNextRoomPansToTheFigureTalksAndHandsOver)
{
    gml::GMLInstance* intro = CarriedIntro();
    SetVar(intro, VariableId::fade, 1);
    SetVar(intro, VariableId::overlay_frame, 12);
    SetVar(intro, VariableId::overlay_level, 1);
    gml::GMLInstance* figure = Put(ObjectId::objSceneFigure, 600, 400);
    gml::GMLInstance* marker = Put(ObjectId::objSceneMarker, 300, 300);
    gml::GMLInstance* mark = Put(ObjectId::object_116, 900, 500);
    (void)figure;
    (void)mark;
    gml::script::set(marker, Builtin::visible, 0);
    // The fade-out: cover, overlay frames, overlay (about 10, 12 and 10
    // frames; the tenths add up to a little above 0 after ten).
    int fadeOut = 0;
    while (Var(intro, VariableId::overlay_level) > 0 && fadeOut < 100) {
        Frame(intro);
        ++fadeOut;
    }
    EXPECT_GE(fadeOut, 32);
    EXPECT_LE(fadeOut, 34);
    EXPECT_NE(Get(GlobalSlot::camera_left), 10) << "the frame that ends the fade-out pans";
    int pans = 1;
    while (Dialogue() == nullptr && pans < 100) {
        Frame(intro);
        ++pans;
    }
    EXPECT_EQ(pans, 46) << "45 frames of waiting, dialogue 0 in the 46th pan frame";
    EXPECT_EQ(Stage(intro), 1);
    EXPECT_EQ(gml::script::get(marker, Builtin::visible), 1);
    EXPECT_EQ(Var(intro, VariableId::done_count), 1);
    EXPECT_GT(Get(GlobalSlot::camera_left), 10) << "panned toward the figure";
    for (int frame = 0; frame < 30; ++frame) Frame(intro);
    EXPECT_EQ(Var(intro, VariableId::wait_timer), 60) << "the wait counts only frames without a dialogue";
    gml::instance_destroy(Dialogue());
    int after = 0;
    while (Stage(intro) == 1 && after < 100) {
        Frame(intro);
        ++after;
    }
    EXPECT_EQ(after, 61);
    const double top = Get(GlobalSlot::camera_top);
    UpdateStep();
    std::vector<gml::GMLInstance*> visitors = Instances(ObjectId::objSceneVisitor);
    ASSERT_EQ(visitors.size(), 1u);
    EXPECT_EQ(X(visitors[0]), 472);
    EXPECT_EQ(Y(visitors[0]), top - 24);
    EXPECT_EQ(Stage(intro), 3);
    UpdateStep();
    EXPECT_EQ(Instances(ObjectId::objSceneVisitor).size(), 1u);
}

// A room without the figure or the last mark: the pans are skipped, the
// waits and the dialogue still run, nothing else is moved.
TEST_F(CarryOverIntro, MissingMarksSkipOnlyThePans)
{
    gml::GMLInstance* intro = CarriedIntro();
    for (int frame = 0; frame < 46; ++frame) Frame(intro);
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Get(GlobalSlot::camera_left), 10);
    EXPECT_EQ(Get(GlobalSlot::camera_top), 20);
    gml::instance_destroy(Dialogue());
    for (int frame = 0; frame < 62; ++frame) Frame(intro);
    EXPECT_EQ(Stage(intro), 3);
    EXPECT_EQ(Get(GlobalSlot::camera_left), 10);
}

TEST_F(CarryOverIntro, CensorshipChangesOnlyTheSprite)
{
    Set(GlobalSlot::censorship, 1);
    gml::GMLInstance* intro = Intro();
    EXPECT_EQ(gml::script::get(intro, Builtin::sprite_index), ToIndex(SpriteId::sprite_3990));
    int left = -1;
    for (int step = 1; step <= 300 && left < 0; ++step) {
        UpdateStep();
        if (Ready(intro) == 0) left = step;
    }
    EXPECT_EQ(left, 214);
    Set(GlobalSlot::censorship, 0);
}

}  // namespace carry_over_intro_player_test
