// The restart prompt's redraw over a hand-drawn frame, call by call, in a
// plain level room with view 0 at 640 x 360: the prompt's label by the last
// device (read where the prompt measures it), its rise to 64 and where it
// stays away, the dark form's visible body, the fade-in and its delay, the
// fade-out's music level read back through the options' volume, the white
// flash's ten steps, the static overlay's countdown, the HUD scripts each
// form runs (room 211's own skip prompt), and a call without a controller.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/menus/hud/ChoiceOverlays.h"
#include "Software/Code/menus/hud/DialogueOverlay.h"
#include "Software/Code/menus/hud/SurfaceBanners.h"
#include "Software/Code/menus/hud/TutorialPrompt.h"
#include "Software/Code/menus/hud/RestartPromptRedraw.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "runekiln/lib/resources/FontManager.h"

namespace restart_prompt_redraw_test {

using namespace hudtest;

// The texts measured (only the prompt measures), at 7 pixels a character.
std::vector<std::string> g_redrawMeasured;

// Turns the width query into a probe. The redraw asks for its label's width when it shows the
// prompt, so one recorded text means the prompt was shown and an empty list means it stayed away.
class RedrawMeasuringFonts : public gml::FontManager {
public:
    int32_t GetStringWidth(TxStringView text) override
    {
        // Copied into a string of its own, so the record does not depend on how long the caller's
        // view lasts.
        g_redrawMeasured.emplace_back(text.Data(), text.Length());
        return 7 * static_cast<int32_t>(text.Length());
    }
};

constexpr const char* kKeyText = "PRESS R TO RESTART";
// The pad's label is measured with its image markup still in it, so the raw string is what the
// tests expect.
constexpr const char* kPadText = "PRESS <img>ctrl_restart</img> TO RESTART";

// Runs either form of the redraw with the drawer instance as caller. The rise, the fade, the flash
// and the timers are kept on the controller, which Get and Set address here, while the last device
// is stored on the caller.
class RestartRedraw : public HudWorld {
protected:
    gml::HeadlessOptions Options() override
    {
        // Starts from the base's options, so input is the one setting that differs.
        gml::HeadlessOptions options = HudWorld::Options();
        options.input = true;
        return options;
    }

    void SetUp() override
    {
        HudWorld::SetUp();
        if (HasFatalFailure()) return;
        // The record is a global and outlives a test, so texts from the previous one have to go.
        g_redrawMeasured.clear();
        gml::FontManager::Create<RedrawMeasuringFonts>();
        QWV2ActionMap::Create();
        // The music level is kept outside the fixture. Without a reset, a level left by one test's
        // fade-out would show in the next.
        qwv2::progress::reset_native_state();
        caller_ = Create(ObjectId::objRestartPromptDrawer);
        // The values the controller's creation leaves.
        for (VariableId v : {VariableId::restart_prompt_rise, VariableId::prompt_phase, VariableId::fade_mode,
                             VariableId::fade_angle, VariableId::timer, VariableId::music_fade_on_exit,
                             VariableId::music_fade_on_restart, VariableId::screen_flash, VariableId::static_time})
            Set(v, 0);
        // A factor of 1 makes the relative music level equal to the fraction that the fade sets.
        Set(GlobalSlot::music_volume_factor, 1);
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, before the base's own TearDown.
        QWV2ActionMap::Destroy();
        gml::FontManager::Destroy();
        HudWorld::TearDown();
    }

    // Both forms take the same arguments, so the condition picks the function and one call serves
    // both. The third argument is null because no other instance takes part.
    void Redraw(bool dark = false)
    {
        Value ignored;
        (dark ? restart_prompt_redraw_dark : restart_prompt_redraw)(ignored.out(), caller_, nullptr);
    }
    void Redraws(int n, bool dark = false)
    {
        for (int i = 0; i < n; ++i) Redraw(dark);
    }
    static void LastDevice(int32_t device) { QWV2ActionMap::Instance()->SetLastDevice(device); }
    // A visible of 0 makes a hidden body, which the plain form accepts and the dark form does not.
    static gml::GMLInstance* PlaceBody(double visible = 1)
    {
        gml::GMLInstance* body = Create(ObjectId::objDeadBody);
        gml::script::set(body, gml::script::Builtin::visible, visible);
        return body;
    }

    gml::GMLInstance* caller_ = nullptr;
};

TEST_F(RestartRedraw, LabelFollowsTheLastDeviceOnEveryCall)
{
    struct Case {
        int32_t device;
        const char* text;
    };
    // The pad comes first and again last, so the label has to follow a change in both directions.
    const Case cases[] = {
        {QWV2ActionMap::kDeviceGamepad, kPadText},
        {QWV2ActionMap::kDeviceKeyboard, kKeyText},
        {QWV2ActionMap::kDeviceMouse, kKeyText},
        {QWV2ActionMap::kDeviceGamepad, kPadText},
    };
    PlaceBody();
    for (bool dark : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (dark ? "dark " : "") << c.device);
            LastDevice(c.device);
            // Cleared for each case, so the comparison below also proves that the label was
            // measured exactly once.
            g_redrawMeasured.clear();
            Redraw(dark);
            EXPECT_EQ(gml::script::get(caller_, VariableId::input_device), c.device);
            EXPECT_EQ(g_redrawMeasured, std::vector<std::string>{c.text});
        }
    }
}

TEST_F(RestartRedraw, PromptRisesByFourTo64AndStays)
{
    PlaceBody();
    std::vector<double> rises;
    for (int call = 0; call < 18; ++call) {
        Redraw();
        rises.push_back(Get(VariableId::restart_prompt_rise));
    }
    std::vector<double> expected;
    // 4 x 16 is 64, so the rise is full at the sixteenth call and the last two calls check that it
    // stays there.
    for (int call = 1; call <= 18; ++call) expected.push_back(std::min(4.0 * call, 64.0));
    EXPECT_EQ(rises, expected);
    // A value set from outside that is not a step of 4 overshoots once.
    Set(VariableId::restart_prompt_rise, 62);
    // The limit is looked at before the step and the result is not clamped: 62 is below 64 and
    // becomes 66, and the next two calls leave it alone.
    Redraws(3);
    EXPECT_EQ(Get(VariableId::restart_prompt_rise), 66);
}

// Where the prompt stays away the rise holds, but the rest of the redraw
// still runs (the fade-in advances and the phase turns).
TEST_F(RestartRedraw, PromptStaysAwayWithoutABodyOrOverAScreen)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool dark;
        bool shown;
    };
    // The last case shows that the dark form goes by the first body: a second, visible one does
    // not bring the prompt back. The plain form shows its prompt even over a hidden body.
    const Case cases[] = {
        {"a dead body", [] { PlaceBody(); }, false, true},
        {"no dead body", [] {}, false, false},
        {"a character select",
         [] {
             PlaceBody();
             Create(ObjectId::objCharacterSelect);
         },
         false, false},
        {"object 159",
         [] {
             PlaceBody();
             Create(ObjectId::objSceneFigure);
         },
         false, false},
        {"object 166",
         [] {
             PlaceBody();
             Create(ObjectId::objFirstSceneTitleCard);
         },
         false, false},
        {"a hidden body, plain form", [] { PlaceBody(0); }, false, true},
        {"a hidden body, dark form", [] { PlaceBody(0); }, true, false},
        {"a visible body, dark form", [] { PlaceBody(1); }, true, true},
        {"the first body hidden, dark form",
         [] {
             PlaceBody(0);
             PlaceBody(1);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        g_redrawMeasured.clear();
        Redraw(c.dark);
        // One call from 0 gives one step of 4 when the prompt is shown.
        EXPECT_EQ(Get(VariableId::restart_prompt_rise), c.shown ? 4 : 0);
        EXPECT_EQ(g_redrawMeasured.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(Get(VariableId::fade_angle), 5);
        EXPECT_EQ(Get(VariableId::prompt_phase), 1);
        // The cases place different objects, so each kind is cleared whichever case ran.
        for (ObjectId o : {ObjectId::objDeadBody, ObjectId::objCharacterSelect, ObjectId::objSceneFigure,
                           ObjectId::objFirstSceneTitleCard})
            DestroyAll(o);
        // The expected values are those of a single call from 0, so the next case has to start
        // there again.
        for (VariableId v : {VariableId::restart_prompt_rise, VariableId::fade_angle, VariableId::prompt_phase})
            Set(v, 0);
    }
}

TEST_F(RestartRedraw, FadeInTakes36CallsAfterTheTimer)
{
    for (bool dark : {false, true}) {
        for (double timer : {0.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << (dark ? "dark, " : "") << "timer " << timer);
            Set(VariableId::fade_angle, 0);
            Set(VariableId::timer, timer);
            // The timer loses one per call and holds the fade at 0 until it has run out: ten calls
            // for 10, none for 0.
            Redraws(static_cast<int>(timer), dark);
            EXPECT_EQ(Get(VariableId::fade_angle), 0) << "black while the timer runs";
            EXPECT_EQ(Get(VariableId::timer), 0);
            Redraw(dark);
            EXPECT_EQ(Get(VariableId::fade_angle), 5);
            // One step of 5 is done, so 34 more reach 175 and the 36th call reaches 180.
            Redraws(34, dark);
            EXPECT_EQ(Get(VariableId::fade_angle), 175);
            Redraw(dark);
            EXPECT_EQ(Get(VariableId::fade_angle), 180);
            // Clear: both edges black, so the darkening leaves the picture.
            EXPECT_EQ(Get(VariableId::fade_colour_left), 0);
            EXPECT_EQ(Get(VariableId::fade_colour_right), 0);
            // -1 is not a colour the gradient yields, so finding it after the next call proves
            // that nothing was written.
            Set(VariableId::fade_colour_left, -1);
            Redraw(dark);
            EXPECT_EQ(Get(VariableId::fade_angle), 180);
            EXPECT_EQ(Get(VariableId::fade_colour_left), -1) << "no gradient once clear";
        }
    }
}

TEST_F(RestartRedraw, FadeOutFadesTheMusicOnlyWithAFlag)
{
    struct Case {
        const char* name;
        double onExit, onRestart, angle;
        double level;  // the relative music level afterwards
    };
    // Above 0 the level is the angle over 180: 90 gives 0.5 and 45 gives 0.25. At angle 0 the
    // level stays at the 1 which the reset left, even with both flags set.
    const Case cases[] = {
        {"no flag", 0, 0, 90, 1},
        {"restart flag at 90", 0, 1, 90, 0.5},
        {"exit flag at 45", 1, 0, 45, 0.25},
        {"both flags at 0", 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the level back to 1, so a case without a fade cannot pass or fail on the level of
        // the case before it.
        qwv2::progress::reset_native_state();
        Set(VariableId::fade_mode, 1);
        Set(VariableId::music_fade_on_exit, c.onExit);
        Set(VariableId::music_fade_on_restart, c.onRestart);
        Set(VariableId::fade_angle, c.angle);
        // Set to a value that is no colour, so the white found below must come from this call.
        Set(VariableId::fade_colour_right, -1);
        Redraw();
        EXPECT_NEAR(qwv2::progress::native_state().musicRelativeLevel, c.level, 1e-9);
        EXPECT_EQ(Get(VariableId::fade_angle), c.angle) << "the controller lowers it, not the redraw";
        EXPECT_EQ(Get(VariableId::fade_colour_right), 16777215) << "right edge white up to 90";
    }
    // What the player hears is that level times the options' music volume.
    Value setting(0.8), ignored;
    music_volume_set(ignored.out(), setting.get());
    // The fade mode and both flags are still set from the last case, so an angle of 90 gives a
    // level of 0.5, and 0.5 x 0.8 is 0.4.
    Set(VariableId::fade_angle, 90);
    Redraw();
    EXPECT_NEAR(qwv2::progress::native_state().musicRelativeLevel * qwv2::progress::native_state().musicVolumeSetting,
                0.4, 1e-6);
}

TEST_F(RestartRedraw, AFadeModeOtherThanZeroOrOneChangesNothing)
{
    Set(VariableId::fade_mode, 2);
    Set(VariableId::fade_angle, 40);
    // In mode 0 one call would take this timer from 3 to 2.
    Set(VariableId::timer, 3);
    Set(VariableId::fade_colour_left, -1);
    Redraw();
    EXPECT_EQ(Get(VariableId::fade_angle), 40);
    EXPECT_EQ(Get(VariableId::timer), 3);
    EXPECT_EQ(Get(VariableId::fade_colour_left), -1);
}

TEST_F(RestartRedraw, FlashFadesInTenStepsAndATinyRemainder)
{
    // At 180 the fade-in is complete, which leaves the flash to change by itself.
    Set(VariableId::fade_angle, 180);
    Set(VariableId::screen_flash, 1);
    std::vector<double> seen;
    for (int call = 0; call < 12; ++call) {
        // Recorded before the redraw, so seen[0] is the starting 1 and seen[10] is what ten calls
        // have left.
        seen.push_back(Get(VariableId::screen_flash));
        Redraw();
    }
    for (int step = 0; step < 10; ++step) EXPECT_NEAR(seen[step], 1 - 0.1 * step, 1e-9) << step;
    // Ten subtractions of 0.1 from 1 do not give exactly 0 in binary but leave about 1.4e-16. That
    // is still above 0, so the eleventh call draws once more and lowers the flash to about -0.1,
    // where the twelfth leaves it.
    EXPECT_GT(seen[10], 0) << "the eleventh call still draws the remainder";
    EXPECT_LT(seen[10], 1e-15);
    EXPECT_NEAR(seen[11], -0.1, 1e-9);
    EXPECT_EQ(Get(VariableId::screen_flash), seen[11]) << "not drawn, not lowered";
}

TEST_F(RestartRedraw, StaticRunsForEveryControllerAndGrainMovesWithinThirtyTwo)
{
    Set(VariableId::static_time, 5);
    // A second controller with its own countdown and phase shows that a single redraw call
    // advances both of them.
    gml::GMLInstance* second = Create(ObjectId::objGameController);
    gml::script::set(second, VariableId::static_time, 2);
    gml::script::set(second, VariableId::prompt_phase, 10);
    for (int call = 0; call < 4; ++call) {
        Redraw();
        // The shifts are checked after each call, and by range alone: 0 is allowed and 32 is not.
        for (gml::GMLInstance* c : {controller_, second}) {
            EXPECT_GE(gml::script::get(c, VariableId::grain_shift_x), 0);
            EXPECT_LT(gml::script::get(c, VariableId::grain_shift_x), 32);
            EXPECT_GE(gml::script::get(c, VariableId::grain_shift_y), 0);
            EXPECT_LT(gml::script::get(c, VariableId::grain_shift_y), 32);
        }
    }
    // Four calls take 5 down to 1. The second controller's 2 is used up after two calls and then
    // stays at 0 instead of going negative.
    EXPECT_EQ(Get(VariableId::static_time), 1);
    EXPECT_EQ(gml::script::get(second, VariableId::static_time), 0);
    // The phase goes up by one per call on either controller, from 0 to 4 and from 10 to 14,
    // whether or not the static still runs.
    EXPECT_EQ(Get(VariableId::prompt_phase), 4);
    EXPECT_EQ(gml::script::get(second, VariableId::prompt_phase), 14);
}

TEST_F(RestartRedraw, WithoutAControllerOnlyTheDeviceIsRead)
{
    DestroyAll(ObjectId::objGameController);
    // With a body in place the prompt would otherwise be shown, so the empty record below is owed
    // to the missing controller.
    PlaceBody();
    LastDevice(QWV2ActionMap::kDeviceGamepad);
    Redraw();
    Redraw(true);
    // The device is kept on the caller, so it can be stored even with no controller in the room.
    EXPECT_EQ(gml::script::get(caller_, VariableId::input_device), QWV2ActionMap::kDeviceGamepad);
    EXPECT_TRUE(g_redrawMeasured.empty());
}

// Needs no fixture, because the list of scripts depends on the form and the room number alone.
TEST(RestartRedrawScripts, EachFormRunsItsOwnOrderAndRoom211ItsSkipPrompt)
{
    using qwv2::hud::HudScript;
    struct Case {
        const char* name;
        bool dark;
        int32_t room;
        std::vector<HudScript> scripts;
    };
    // The plain form runs the tutorial prompt third and the dark form runs it first. Room 211
    // swaps in skip_prompt_variant in the plain form, while the dark form keeps skip_prompt there.
    const std::vector<Case> cases = {
        {"plain",
         false,
         75,
         {panel_surface_draw, level_clear_banner_draw, tutorial_prompt_draw, skip_prompt, draw_character_choice,
          draw_loadout_choice}},
        {"plain in room 211",
         false,
         211,
         {panel_surface_draw, level_clear_banner_draw, tutorial_prompt_draw, skip_prompt_variant, draw_character_choice,
          draw_loadout_choice}},
        {"dark",
         true,
         75,
         {tutorial_prompt_draw, panel_surface_draw, level_clear_banner_draw, skip_prompt, draw_character_choice,
          draw_loadout_choice}},
        {"dark in room 211",
         true,
         211,
         {tutorial_prompt_draw, panel_surface_draw, level_clear_banner_draw, skip_prompt, draw_character_choice,
          draw_loadout_choice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scripts = qwv2::hud::restart_prompt_hud_scripts(c.dark, c.room);
        // Copied into a vector so that one comparison covers the number of scripts as well as
        // their order.
        EXPECT_EQ(std::vector<HudScript>(scripts.begin(), scripts.end()), c.scripts);
    }
}

}  // namespace restart_prompt_redraw_test
