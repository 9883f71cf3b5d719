// The game controller's draw event, frame by frame, in a level room with
// view 0 at 640 x 480: the aim cursor and its clamp, the mouse held in the
// player's facing while the player cannot aim, the restart readiness and
// prompt (its text read where the prompt measures it), the caption, the
// fade with the music following it out, the white flash, the noise overlay,
// the flicker, the screen section's absence under the prompt drawer and
// the credits roll, and the pointer toward an aim outside the view (seen in
// the projection the recorded commands leave on the graphics thread).
#include "tests/support/LevelRoom.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/level/controller/GameControllerDraw.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace controller_draw_test {

using namespace choicetest;

// The texts the draw event measures (only the restart prompt measures), at
// 7 pixels a character.
std::vector<std::string> g_measured;

class MeasuringFonts : public gml::FontManager {
public:
    int32_t GetStringWidth(TxStringView text) override
    {
        g_measured.emplace_back(text.Data(), text.Length());
        return 7 * static_cast<int32_t>(text.Length());
    }
};

// The credits roll controller's stand-in in this world.
constexpr ObjectId kCreditsRoll = ObjectId::objTrailMark;

class ControllerDraw : public LevelRoom {
protected:
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = LevelRoom::Options();
        options.input = true;
        return options;
    }

    // The fonts measure what they are asked to.
    void SetUp() override
    {
        LevelRoom::SetUp();
        if (HasFatalFailure()) return;
        g_measured.clear();
        gml::FontManager::Create<MeasuringFonts>();
        QWV2ActionMap::Create();
        aim_state() = AimState{};
        qwv2::progress::reset_native_state();
        qwv2::shared::NamedResources named;
        named.objCreditsRoll = ToIndex(kCreditsRoll);
        qwv2::shared::named_resources_pin(named);

        controller_ = Create(ObjectId::objGameController, 0, 0);
        // The values the controller's creation leaves, as far as the draw
        // reads them.
        Set(VariableId::fade_level, 180);
        Set(VariableId::screen_width, 1280);
        Set(VariableId::screen_height, 720);
        SetGlobal(GlobalSlot::aim_target, -1234);
        SetGlobal(GlobalSlot::restart_prompt_enabled, 1);
        SetGlobal(GlobalSlot::music_volume, 1);
        // The tutorial's prompt texts, which this room (room 2) shows: empty.
        for (VariableId prompt :
             {VariableId::prompt_move, VariableId::prompt_finish, VariableId::prompt_look, VariableId::prompt_pickup,
              VariableId::prompt_attack, VariableId::prompt_throw, VariableId::prompt_clear, VariableId::prompt_lock,
              VariableId::prompt_lock_alt, VariableId::prompt_fire, VariableId::tutorial_text_prev})
            gml::value_set_string(Variable(controller_, prompt), TxString(""));
    }

    void TearDown() override
    {
        qwv2::shared::named_resources_clear();
        QWV2ActionMap::Destroy();
        gml::FontManager::Destroy();
        LevelRoom::TearDown();
    }

    void Draw() { objGameController_Draw(controller_, controller_); }
    double Get(VariableId v) { return VariableNumber(controller_, v); }
    void Set(VariableId v, double value) { gml::value_set_real(Variable(controller_, v), value); }
    static double GlobalNumber(GlobalSlot slot) { return gml::value_number(Global(slot)); }

    // A playable character at (x, y) that controls the aim; with the stick
    // latched and still, the aim lands 64 pixels to its right.
    gml::GMLInstance* PlacePlayer(double x, double y, double attackEnabled = 1)
    {
        gml::GMLInstance* player = Create(ObjectId::objPlayerWalker, x, y);
        gml::value_set_real(Variable(player, VariableId::attack_enabled), attackEnabled);
        return player;
    }

    // A dead body the prompt may follow (body_flag non-zero).
    void PlaceDeadBody()
    {
        gml::GMLInstance* body = Create(ObjectId::objDeadBody);
        gml::value_set_real(Variable(body, VariableId::body_flag), 1);
    }

    gml::GMLInstance* controller_ = nullptr;
};

TEST_F(ControllerDraw, PromptReadsTheRestartKeyOfTheLastDevice)
{
    struct Case {
        int32_t device;
        const char* text;
    };
    const Case cases[] = {
        {QWV2ActionMap::kDeviceKeyboard, "PRESS R TO RESTART"},
        {QWV2ActionMap::kDeviceMouse, "PRESS R TO RESTART"},
        {QWV2ActionMap::kDeviceGamepad, "PRESS <img>ctrl_restart</img> TO RESTART"},
    };
    PlaceDeadBody();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        QWV2ActionMap::Instance()->SetLastDevice(c.device);
        g_measured.clear();
        Draw();
        EXPECT_EQ(Get(VariableId::restart_ready), 1);
        EXPECT_EQ(Get(VariableId::prompt_device), c.device);
        EXPECT_EQ(g_measured, std::vector<std::string>{c.text});
    }
}

TEST_F(ControllerDraw, PromptBoxSlidesUpByFourTo64)
{
    PlaceDeadBody();
    std::vector<double> widths;
    for (int frame = 0; frame < 18; ++frame) {
        Draw();
        widths.push_back(Get(VariableId::restart_box_width));
    }
    std::vector<double> expected;
    for (int frame = 1; frame <= 18; ++frame) expected.push_back(std::min(4.0 * frame, 64.0));
    EXPECT_EQ(widths, expected);
}

// Where and when the prompt stays away; restart_ready says whether R may
// restart, the measured text whether the prompt was drawn.
TEST_F(ControllerDraw, PromptAppearsOnlyAfterADeathWhereAllowed)
{
    struct Case {
        const char* name;
        std::function<void(ControllerDraw&)> setUp;
        double ready;
    };
    const Case cases[] = {
        {"after a death", [](ControllerDraw&) {}, 1},
        {"no dead body", [](ControllerDraw&) { Clear(ObjectId::objDeadBody); }, 0},
        {"a room without the prompt", [](ControllerDraw&) { EnterRoom(RoomId::room_98); }, 0},
        {"character select", [](ControllerDraw&) { Create(ObjectId::objCharacterSelect); }, 0},
        {"object 159", [](ControllerDraw&) { Create(159); }, 0},
        {"loadout screen", [](ControllerDraw&) { Create(ObjectId::objLoadoutScreen); }, 0},
        {"object 166", [](ControllerDraw&) { Create(166); }, 0},
        {"object 282 before stage 5",
         [](ControllerDraw&) { gml::value_set_real(Variable(Create(282), VariableId::stage), 4); }, 0},
        {"object 282 at stage 5",
         [](ControllerDraw&) { gml::value_set_real(Variable(Create(282), VariableId::stage), 5); }, 1},
        {"prompt switched off", [](ControllerDraw&) { SetGlobal(GlobalSlot::restart_prompt_enabled, 0); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceDeadBody();
        c.setUp(*this);
        g_measured.clear();
        Draw();
        EXPECT_EQ(Get(VariableId::restart_ready), c.ready);
        const bool shown = c.ready > 0 && GlobalNumber(GlobalSlot::restart_prompt_enabled) > 0;
        EXPECT_EQ(g_measured.size(), shown ? 1u : 0u);
        EXPECT_EQ(Get(VariableId::restart_box_width), shown ? 4 : 0) << "the box only grows while shown";
        // The next case starts from the same room and instances.
        for (ObjectId o : {ObjectId::objDeadBody, ObjectId::objCharacterSelect, ObjectId::objLoadoutScreen}) Clear(o);
        for (int32_t o : {159, 166, 282})
            for (gml::GMLInstance* i : Instances(static_cast<ObjectId>(o))) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EnterRoom(kRoomIndex);
        SetGlobal(GlobalSlot::restart_prompt_enabled, 1);
        Set(VariableId::restart_box_width, 0);
    }
}

// The number of frames until the fade is clear, and the level it holds
// while the delay runs.
// In room 2 the tutorial's line follows the weapon HUD while the HUD is on,
// and the companion cursor takes the aim while a companion and a character
// of the variant family are both there.
TEST_F(ControllerDraw, TheTutorialLineRunsWhileTheHudIsOnAndTheCompanionCursorTakesTheAim)
{
    EnterRoom(RoomId::room_2);
    gml::value_set_string(Variable(controller_, VariableId::prompt_move), TxString("MOVE"));
    gml::value_set_string(Variable(controller_, VariableId::tutorial_text_prev), TxString(""));
    Create(ObjectId::objPlayerWithUseKey, 100, 100);
    Create(ObjectId::objPracticeEnemy, 400, 100);
    Create(ObjectId::objPracticeWeapon, 500, 100);
    Create(ObjectId::objEnemyParent, 600, 100);
    struct Case {
        double hudEnabled;
        const char* line;
    };
    const Case cases[] = {{0, ""}, {1, "MOVE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hudEnabled);
        SetGlobal(GlobalSlot::hud_enabled, c.hudEnabled);
        gml::value_set_string(Variable(controller_, VariableId::tutorial_text), TxString(""));
        Draw();
        const TxString* line = gml::value_text(Variable(controller_, VariableId::tutorial_text));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(std::string(line->CStr()), c.line);
    }

    SetView(500, 0, 200, 100, 0);
    Create(ObjectId::objCompanionFighter, 650, 50);
    Create(ObjectId::objPlayerVariantParent, 100, 300);
    SetGlobal(GlobalSlot::aim_x, 0);
    SetGlobal(GlobalSlot::aim_y, 500);
    Draw();
    EXPECT_EQ(GlobalNumber(GlobalSlot::aim_x), 500) << "clamped into the view";
    EXPECT_EQ(GlobalNumber(GlobalSlot::aim_y), 100);
}

TEST_F(ControllerDraw, FadeInFromBlackTakes36FramesAfterTheDelay)
{
    for (double delay : {0.0, 1.0, 12.0}) {
        SCOPED_TRACE(delay);
        Set(VariableId::fade_level, 0);
        Set(VariableId::fade_delay, delay);
        int frames = 0;
        while (Get(VariableId::fade_level) < 180 && frames < 1000) {
            Draw();
            ++frames;
            if (frames <= delay) {
                EXPECT_EQ(Get(VariableId::fade_level), 0) << "frame " << frames;
            }
        }
        EXPECT_EQ(frames, 36 + delay);
        EXPECT_EQ(Get(VariableId::fade_level), 180);
        Draw();
        EXPECT_EQ(Get(VariableId::fade_level), 180) << "clear is the end";
        EXPECT_EQ(Get(VariableId::fade_colour), 0) << "a clear fade leaves the screen alone";
        EXPECT_EQ(Get(VariableId::fade_colour_lead), 0) << "its lead too, so the fade is not drawn";
    }
}

// While a transition is pending the fade is the transition's: the draw
// leaves fade_level alone, and the music follows it only when the
// transition changes or stops the music.
TEST_F(ControllerDraw, PendingTransitionLeavesTheFadeAndFadesTheMusicWhenItChanges)
{
    struct Case {
        VariableId flag;  // set to 1, or fade_level for none
        double level;
        double music;  // the relative music level afterwards
    };
    const Case cases[] = {
        {VariableId::transition_track_flag, 90, 0.5},
        {VariableId::transition_restart_game, 45, 0.25},
        {VariableId::transition_music_off, 135, 0.75},
        {VariableId::transition_music_off, 0, 0.9},  // at black the music is left as it is
        {VariableId::fade_level, 90, 0.9},           // the same music goes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (VariableId v :
             {VariableId::transition_track_flag, VariableId::transition_restart_game, VariableId::transition_music_off})
            Set(v, 0);
        qwv2::progress::native_state().musicRelativeLevel = 0.9;
        Set(VariableId::transition_pending, 1);
        Set(VariableId::fade_delay, 0);
        Set(c.flag, 1);
        Set(VariableId::fade_level, c.level);
        Draw();
        EXPECT_EQ(Get(VariableId::fade_level), c.level);
        EXPECT_FLOAT_EQ(qwv2::progress::native_state().musicRelativeLevel, c.music);
    }
}

TEST_F(ControllerDraw, AimIsClampedIntoTheViewOnlyWhileEnemiesRemain)
{
    struct Case {
        const char* name;
        int32_t enemy;  // -1 for none
        double aimX;
        double doneFlag;
    };
    const Case cases[] = {
        {"enemy", ToIndex(ObjectId::objEnemyParent), 640, 0},
        {"downed enemy", ToIndex(ObjectId::objEnemyDowned), 640, 0},
        {"enemy bullet", ToIndex(ObjectId::objEnemyBullet), 640, 0},
        {"none left", -1, 1064, 1},
    };
    PlacePlayer(1000, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(VariableId::done_flag, 0);
        gml::GMLInstance* enemy = c.enemy >= 0 ? Create(c.enemy, 50, 50) : nullptr;
        Draw();
        EXPECT_EQ(GlobalNumber(GlobalSlot::aim_x), c.aimX);
        EXPECT_EQ(GlobalNumber(GlobalSlot::aim_y), 300);
        EXPECT_EQ(Get(VariableId::done_flag), c.doneFlag);
        EXPECT_EQ(Builtin(controller_, gml::kVarX), c.aimX) << "the controller moves to the aim";
        EXPECT_EQ(Builtin(controller_, gml::kVarY), 300);
        if (enemy != nullptr) {
            gml::instance_destroy(enemy);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
}

TEST_F(ControllerDraw, AimTakesTheLockedTargetWhileItLives)
{
    PlacePlayer(100, 100);
    gml::GMLInstance* target = Create(ObjectId::objEnemyParent, 400, 200);
    SetGlobal(GlobalSlot::aim_target, Builtin(target, gml::kVarId));
    Draw();
    EXPECT_EQ(GlobalNumber(GlobalSlot::aim_x), 400);
    EXPECT_EQ(GlobalNumber(GlobalSlot::aim_y), 200);
    EXPECT_EQ(GlobalNumber(GlobalSlot::aim_target), Builtin(target, gml::kVarId));

    gml::instance_destroy(target);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    Draw();
    EXPECT_EQ(GlobalNumber(GlobalSlot::aim_target), -1234) << "a dead target lets go";
    EXPECT_NE(GlobalNumber(GlobalSlot::aim_x), 400);
}

// While the player cannot aim, the mouse is put 96 pixels from the screen's
// centre in the player's facing (the input manager measures y from the
// bottom of the 768-pixel base screen) and the aim stays.
TEST_F(ControllerDraw, MouseFollowsTheFacingWhileThePlayerCannotAim)
{
    struct Case {
        double facing;
        float x, y;
    };
    const Case cases[] = {{0, 736, 768 - 360}, {90, 640, 768 - 264}, {180, 544, 768 - 360}, {270, 640, 768 - 456}};
    gml::GMLInstance* player = PlacePlayer(100, 100, 0);
    SetGlobal(GlobalSlot::aim_x, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        gml::value_set_real(Variable(player, VariableId::face_direction), c.facing);
        Draw();
        EXPECT_NEAR(gml::InputManager::Instance()->MousePosition().x, c.x, 1e-3);
        EXPECT_NEAR(gml::InputManager::Instance()->MousePosition().y, c.y, 1e-3);
        EXPECT_EQ(GlobalNumber(GlobalSlot::aim_x), 5);
    }
}

// The caption fades in by 0.02 a frame, stays for the 120 frames of its
// timer and fades out by 0.02 a frame; a choice screen holds it.
TEST_F(ControllerDraw, CaptionFadesInStaysAndFadesOut)
{
    Set(VariableId::has_location_name, 1);
    gml::value_init_string(Variable(controller_, VariableId::location_name), TxString("DOCKS"));
    Set(VariableId::caption_timer, 120);
    gml::GMLInstance* screen = Create(ObjectId::objStyleSelect);
    Draw();
    EXPECT_EQ(Get(VariableId::caption_alpha), 0) << "held by the choice screen";
    EXPECT_EQ(Get(VariableId::caption_timer), 120);
    gml::instance_destroy(screen);
    gml::InstanceManager::Instance()->FlushDestroyQueue();

    std::vector<double> alpha{0};
    for (int frame = 0; frame < 400; ++frame) {
        Draw();
        alpha.push_back(Get(VariableId::caption_alpha));
    }
    size_t up = 1;
    while (alpha[up] > alpha[up - 1]) {
        EXPECT_NEAR(alpha[up] - alpha[up - 1], 0.02, 1e-9);
        ++up;
    }
    // Rising ends at full alpha, within a rounding step of the sums.
    EXPECT_NEAR(alpha[up - 1], 1.0, 0.02);
    size_t held = up;
    while (alpha[held] == alpha[up - 1]) ++held;
    EXPECT_EQ(held - up, 119u) << "the frame the timer reaches 0 already fades";
    for (size_t i = held; i < alpha.size() && alpha[i - 1] > 0; ++i) EXPECT_NEAR(alpha[i - 1] - alpha[i], 0.02, 1e-9);
    EXPECT_LE(alpha.back(), 0);
}

TEST_F(ControllerDraw, WhiteFlashDecaysByATenthAFrame)
{
    Set(VariableId::white_flash, 1);
    std::vector<double> flash;
    for (int frame = 0; frame < 13; ++frame) {
        Draw();
        flash.push_back(Get(VariableId::white_flash));
    }
    for (int frame = 0; frame < 10; ++frame) EXPECT_NEAR(flash[frame], 0.9 - 0.1 * frame, 1e-9) << frame;
    EXPECT_LE(flash[10], 0);
    EXPECT_EQ(flash[11], flash[10]) << "a spent flash stays spent";
    EXPECT_EQ(flash[12], flash[10]);
}

// The noise overlay runs on the controller's own variables while its time
// lasts, with a new look every second frame.
TEST_F(ControllerDraw, NoiseOverlayCountsDownAndJumpsEverySecondFrame)
{
    Set(VariableId::noise_time, 5);
    Set(VariableId::noise_delay, 0);
    Set(VariableId::noise_offset_x, 1);  // no pick gives an odd offset
    std::vector<double> delays, offsetsX, offsetsY, frames;
    for (int frame = 0; frame < 7; ++frame) {
        Draw();
        delays.push_back(Get(VariableId::noise_delay));
        offsetsX.push_back(Get(VariableId::noise_offset_x));
        offsetsY.push_back(Get(VariableId::noise_offset_y));
        frames.push_back(Get(VariableId::noise_frame));
    }
    EXPECT_EQ(Get(VariableId::noise_time), 0);
    EXPECT_EQ(delays, (std::vector<double>{1, 0, 1, 0, 1, 1, 1})) << "nothing moves once the time is out";
    for (int frame = 0; frame < 7; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(offsetsX[frame] <= 0 && offsetsX[frame] >= -64 && std::fmod(offsetsX[frame], 2) == 0);
        EXPECT_TRUE(offsetsY[frame] <= 0 && offsetsY[frame] >= -64 && std::fmod(offsetsY[frame], 2) == 0);
        EXPECT_TRUE(frames[frame] >= 0 && frames[frame] <= 3 && frames[frame] == std::floor(frames[frame]));
        if (frame % 2 == 1 || frame > 4) {
            EXPECT_EQ(offsetsX[frame], offsetsX[frame - 1]);
            EXPECT_EQ(frames[frame], frames[frame - 1]);
        }
    }
}

// Under the restart prompt drawer or the credits roll the screen section is
// left out: nothing of it changes, while the frame count and the flicker
// go on.
TEST_F(ControllerDraw, PromptDrawerAndCreditsRollLeaveOutTheScreen)
{
    for (ObjectId cover : {ObjectId::objRestartPromptDrawer, kCreditsRoll}) {
        SCOPED_TRACE(ToIndex(cover));
        gml::GMLInstance* coverInstance = Create(cover);
        Set(VariableId::restart_ready, 1);  // no dead body: the screen section would clear it
        Set(VariableId::fade_level, 0);
        Set(VariableId::white_flash, 1);
        Set(VariableId::prompt_wave, 7);
        Set(VariableId::scene_flash, 10);
        SetGlobal(GlobalSlot::draw_frames, 3);
        Draw();
        EXPECT_EQ(Get(VariableId::restart_ready), 1);
        EXPECT_EQ(Get(VariableId::fade_level), 0);
        EXPECT_EQ(Get(VariableId::white_flash), 1);
        EXPECT_EQ(Get(VariableId::prompt_wave), 7);
        EXPECT_EQ(GlobalNumber(GlobalSlot::draw_frames), 4);
        EXPECT_EQ(Get(VariableId::scene_flash), 8);
        gml::instance_destroy(coverInstance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    Draw();
    EXPECT_EQ(Get(VariableId::restart_ready), 0);
    EXPECT_EQ(Get(VariableId::fade_level), 5);
    EXPECT_EQ(Get(VariableId::prompt_wave), 8);
    EXPECT_EQ(Get(VariableId::scene_flash), 6);
}

// The commands run on a graphics command thread without a back-end; what
// the projection ends as after a frame tells whether the pointer was drawn
// (it leaves the view's turned projection, the screen section the screen's).
struct Matrices {
    float projection[16];
    float transform[16];
    bool operator==(const Matrices& other) const
    {
        return std::memcmp(projection, other.projection, sizeof projection) == 0 &&
               std::memcmp(transform, other.transform, sizeof transform) == 0;
    }
};
Matrices g_seen;

void PushStartState()
{
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    gml::RunekilnGraphics::Instance()->PushProjection(kIdentity);
    gml::RunekilnGraphics::Instance()->PushTransform(kIdentity);
}

void SeeState()
{
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    std::memcpy(g_seen.projection, graphics->GetTopProjection(), sizeof g_seen.projection);
    std::memcpy(g_seen.transform, graphics->Stacks().TopTransform(), sizeof g_seen.transform);
}

class ControllerDrawRecorded : public ControllerDraw {
protected:
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerDraw::Options();
        options.graphics = true;
        return options;
    }

    void SetUp() override
    {
        ControllerDraw::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        gml::command_push_void(&PushStartState);
        SetView(200, 100, 640, 480, 30);
    }
    void TearDown() override
    {
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        gml::BrasswingRenderer::Destroy();
        ControllerDraw::TearDown();
    }

    static Matrices Seen()
    {
        gml::command_push_void(&SeeState);
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        return g_seen;
    }
    // The matrices a projection of the rectangle leaves.
    static Matrices Projection(double x, double y, double w, double h, double angle)
    {
        Value vx(x), vy(y), vw(w), vh(h), va(angle);
        gml::d3d_set_projection_ortho(vx.get(), vy.get(), vw.get(), vh.get(), va.get());
        return Seen();
    }
};

TEST_F(ControllerDrawRecorded, PointerIsDrawnForAnAimOutsideTheViewOnly)
{
    const Matrices screen = Projection(0, 0, 640, 480, 0);
    const Matrices turnedView = Projection(200, 100, 640, 480, 30);
    ASSERT_FALSE(screen == turnedView);

    struct Case {
        const char* name;
        double playerX, playerY;  // the aim is 64 to the right
        bool locked;
        bool pointer;
    };
    const Case cases[] = {
        {"inside", 400, 300, false, false},
        {"on the right edge", 776, 300, false, false},
        {"past the right edge", 777, 300, false, true},
        {"past the left edge", 100, 300, false, true},
        {"above", 400, 99, false, true},
        {"below", 400, 581, false, true},
        // The controller asks for the pointer, which finds no edge to put it on.
        {"locked on inside", 400, 300, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* player = PlacePlayer(c.playerX, c.playerY);
        gml::GMLInstance* target = nullptr;
        if (c.locked) {
            target = Create(ObjectId::objEnemyParent, 500, 300);
            SetGlobal(GlobalSlot::aim_target, Builtin(target, gml::kVarId));
        }
        Draw();
        EXPECT_TRUE(Seen() == (c.pointer ? turnedView : screen));
        for (gml::GMLInstance* i : {player, target})
            if (i != nullptr) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        SetGlobal(GlobalSlot::aim_target, -1234);
    }
}

}  // namespace controller_draw_test
