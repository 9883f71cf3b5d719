// The aim natives in a small world of the game's objects: the cursor from
// the mouse or the aim stick, and the lock-on flick.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/kit/aim/LockOnTargets.h"
#include "catalogue/InstanceVariables.h"
#include "engine/input/InputTestSupport.h"
#include "engine/input/TxKeyboardLayout.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "support/ScreenMouse.h"
#include "support/ScriptWorld.h"

namespace {

using gml::script::Value;
using qwv2::catalogue::VariableId;

constexpr int32_t kPlayerParent = 36;
constexpr int32_t kGameController = 38;
constexpr int32_t kEnemyParent = 50;
constexpr int32_t kEnemyChild = 171;
constexpr int32_t kLockTarget = 139;
constexpr int32_t kAimY = 164;
constexpr int32_t kAimX = 170;
constexpr int32_t kStickAim = 1044;

class AimNatives : public rk_test::InstanceWorld {
protected:
    void SetUp() override
    {
        std::vector<gml::ObjectRecord> objects(1100);
        for (int32_t i = 0; i < 1100; ++i) {
            objects[static_cast<size_t>(i)].objectIndex = i;
            objects[static_cast<size_t>(i)].spriteIndex = -1;
            objects[static_cast<size_t>(i)].maskIndex = -1;
        }
        objects[kEnemyChild].parentIndex = kEnemyParent;
        gml::HeadlessOptions options = Options(std::move(objects));
        options.globalCount = 1100;
        options.variableCount = worldsupport::kGameVariableCount;
        options.input = options.globals = true;
        Build(options);
        if (HasFatalFailure()) return;
        TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutOther);
        ASSERT_TRUE(TxInputManager::Create<TxPCInputManager>());
        engine_ = static_cast<TxPCInputManager*>(TxInputManager::Instance());
        TxPointer<TxController> pad = inputtest::Fake(kTxControllerGamepad, engine_->AllocateControllerId());
        engine_->AddController(pad);
        pad_ = inputtest::AsFake(pad);
        QWV2ActionMap::Create();
        QWV2ActionMap::Instance()->ResetToDefaults();
        aim_state() = AimState{};
    }
    void TearDown() override
    {
        QWV2ActionMap::Destroy();
        TxInputManager::Destroy();
        TxOverrideKeyboardLayoutKind(0);
        for (gml::RoomArrayGlobal view : {gml::kViewXView, gml::kViewYView, gml::kViewWView, gml::kViewHView})
            gml::room_array_set(view, 0, 0);
        InstanceWorld::TearDown();
    }
    // The aim stick (actions 25 and 26) for the next frame.
    void Stick(float x, float y)
    {
        pad_->axes[7].value = x;
        pad_->axes[8].value = y;
        engine_->Update();
        QWV2ActionMap::Instance()->Update();
    }

    static void Mouse(double x, double y) { screenmouse::Place(x, y); }

    TxPCInputManager* engine_ = nullptr;
    inputtest::FakeController* pad_ = nullptr;
};

TEST_F(AimNatives, TheCursorFollowsWhicheverMovedLast)
{
    Create(kPlayerParent, 500.0, 400.0);
    gml::GMLInstance* controller = Create(kGameController);
    gml::script::set(controller, VariableId::screen_width, 1280.0);
    gml::script::set(controller, VariableId::screen_height, 720.0);
    gml::value_set_real(gml::instance_user_slot(controller, 48), 1.0);
    gml::room_array_set(gml::kViewWView, 0, 1440.0);
    gml::room_array_set(gml::kViewHView, 0, 768.0);
    gml::GMLValue result;
    struct Step {
        const char* name;
        float stickX, stickY;
        double mouseX, mouseY;
        double aimX, aimY, stickAim;
    } steps[] = {
        {"the stick aims 64 out", 1.0f, 0.0f, 0, 0, 564, 400, 1},
        {"the resting stick keeps its direction", 0.0f, 0.0f, 0, 0, 564, 400, 1},
        {"a mouse movement takes over", 0.0f, 0.0f, 700, 300, 700, 300, 0},
        {"the resting mouse keeps it", 0.0f, 0.0f, 700, 300, 700, 300, 0},
        {"the stick takes it back", 0.0f, 1.0f, 700, 300, 500, 464, 1},
    };
    for (const Step& s : steps) {
        Stick(s.stickX, s.stickY);
        Mouse(s.mouseX, s.mouseY);
        aim_cursor_update(&result);
        EXPECT_NEAR(gml::script::global_number(kAimX), s.aimX, 1e-6) << s.name;
        EXPECT_NEAR(gml::script::global_number(kAimY), s.aimY, 1e-6) << s.name;
        EXPECT_EQ(gml::script::global_number(kStickAim), s.stickAim) << s.name;
    }
}

// The mouse cursor is the room point drawn under the pointer: 840 and 160
// screen pixels into a view of 640 by 360 units at (100, 50) on the 1440 by
// 768 screen, whatever the controller's zoom holds and wherever the player
// stands (the camera is not centred on it here).
TEST_F(AimNatives, TheMouseCursorIsTheRoomPointUnderThePointer)
{
    Create(kPlayerParent, 500.0, 400.0);
    gml::GMLInstance* controller = Create(kGameController);
    gml::script::set(controller, VariableId::screen_width, 1280.0);
    gml::script::set(controller, VariableId::screen_height, 720.0);
    gml::room_array_set(gml::kViewXView, 0, 100.0);
    gml::room_array_set(gml::kViewYView, 0, 50.0);
    gml::room_array_set(gml::kViewWView, 0, 640.0);
    gml::room_array_set(gml::kViewHView, 0, 360.0);
    for (double zoom : {0.0, 1.0, 2.0}) {
        gml::value_set_real(gml::instance_user_slot(controller, 48), zoom);
        Mouse(840.0, 160.0);
        gml::GMLValue result;
        aim_cursor_update(&result);
        EXPECT_NEAR(gml::script::global_number(kAimX), 100.0 + 840.0 * 640.0 / 1440.0, 1e-6) << zoom;
        EXPECT_NEAR(gml::script::global_number(kAimY), 50.0 + 160.0 * 360.0 / 768.0, 1e-6) << zoom;
    }
}

// The cursor update runs in the draw, after the step that read the mouse
// has moved the camera (following the player, or shaking): the cursor is
// the room point under the mouse's screen position through the view as it
// is drawn (its place in whole units), so it stays under the pointer.
TEST_F(AimNatives, ACameraMovedSinceTheInputStepKeepsTheCursorUnderThePointer)
{
    Create(kPlayerParent, 500.0, 400.0);
    gml::GMLInstance* controller = Create(kGameController);
    const double w = gml::graphics_base_width(), h = gml::graphics_base_height();
    ASSERT_EQ(w, 1440.0);
    ASSERT_EQ(h, 768.0);
    gml::script::set(controller, VariableId::screen_width, w);
    gml::script::set(controller, VariableId::screen_height, h);
    struct Case {
        const char* name;
        double viewX, viewY, viewW, viewH;
        double moveX, moveY;  // the camera's move after the input step
        double mouseX, mouseY;
        double aimX, aimY;
    } cases[] = {
        {"half-size view, camera still", 0, 0, 720, 384, 0, 0, 1080, 576, 540, 288},
        {"half-size view, camera following", 100, 50, 720, 384, 6, -4, 1080, 576, 646, 334},
        {"half-size view, fractional follow", 100.5, 50.25, 720, 384, 2.75, 1.5, 360, 192, 283, 147},
        {"full-size view shaking", -30, 20, 1440, 768, -3, 5, 100, 700, 67, 725},
        {"double-size view, camera following", 0, 0, 2880, 1536, 10, 10, 720, 0, 1450, 10},
    };
    gml::GMLValue result;
    for (const Case& c : cases) {
        aim_state() = AimState{};
        gml::room_array_set(gml::kViewXView, 0, c.viewX);
        gml::room_array_set(gml::kViewYView, 0, c.viewY);
        gml::room_array_set(gml::kViewWView, 0, c.viewW);
        gml::room_array_set(gml::kViewHView, 0, c.viewH);
        Mouse(c.mouseX, c.mouseY);
        gml::room_array_set(gml::kViewXView, 0, c.viewX + c.moveX);
        gml::room_array_set(gml::kViewYView, 0, c.viewY + c.moveY);
        aim_cursor_update(&result);
        EXPECT_NEAR(gml::script::global_number(kAimX), c.aimX, 1e-6) << c.name;
        EXPECT_NEAR(gml::script::global_number(kAimY), c.aimY, 1e-6) << c.name;
    }
}

// While the player cannot aim the mouse is held elsewhere, and it follows
// the pointer's motion from there: the first update after the hold puts it
// back under the pointer (and the cursor with it), the updates after that
// leave it to the pointer's motion.
TEST_F(AimNatives, TheFirstUpdateAfterAHoldPutsTheMouseBackUnderThePointer)
{
    Create(kPlayerParent, 500.0, 400.0);
    Create(kGameController);
    gml::room_array_set(gml::kViewWView, 0, gml::graphics_base_width());
    gml::room_array_set(gml::kViewHView, 0, gml::graphics_base_height());
    engine_->SetMousePosition(300.0f, 200.0f);  // the pointer, in the window
    engine_->Update();
    gml::InputManager& input = *gml::InputManager::Instance();
    input.FollowPointer();
    gml::GMLValue result;
    struct Step {
        const char* name;
        bool held;
        double mouseX, mouseY;  // where the mouse is put before the update
        double aimX, aimY;
    } steps[] = {
        {"held ahead of the player", true, 1000, 100, 300, 200},
        {"moved on by the pointer's motion", false, 340, 260, 340, 260},
        {"held again", true, 20, 700, 300, 200},
    };
    for (const Step& s : steps) {
        if (s.held) {
            Value x(s.mouseX), y(s.mouseY);
            aim_cursor_hold(&result, x.get(), y.get());
            EXPECT_NEAR(input.ScreenMouseX(), s.mouseX, 1e-3) << s.name << ": the mouse waits there";
            EXPECT_NEAR(input.ScreenMouseY(), s.mouseY, 1e-3) << s.name << ": the mouse waits there";
        } else {
            Mouse(s.mouseX, s.mouseY);
        }
        aim_cursor_update(&result);
        EXPECT_NEAR(gml::script::global_number(kAimX), s.aimX, 1e-6) << s.name;
        EXPECT_NEAR(gml::script::global_number(kAimY), s.aimY, 1e-6) << s.name;
        EXPECT_NEAR(input.ScreenMouseX(), s.aimX, 1e-3) << s.name;
        EXPECT_NEAR(input.ScreenMouseY(), s.aimY, 1e-3) << s.name;
    }
}

TEST_F(AimNatives, AFlickSwitchesTheLockOnOncePerDeflection)
{
    const int32_t target = Create(kEnemyParent, 100.0, 100.0)->id;
    const int32_t near = Create(kEnemyChild, 200.0, 110.0)->id;
    const int32_t below = Create(kEnemyParent, 200.0, 300.0)->id;
    Create(kEnemyParent, 0.0, 100.0);  // behind the first flick
    gml::script::set_global(kLockTarget, target);
    gml::GMLValue result;
    struct Step {
        const char* name;
        float stickX, stickY;
        int32_t lockedOn;
    } steps[] = {
        {"a small push does nothing", 0.4f, 0.0f, target},
        {"a flick right takes the nearest to the ray ahead", 1.0f, 0.0f, near},
        {"held, it switches no more", 1.0f, 0.0f, near},
        {"let go", 0.0f, 0.0f, near},
        {"a flick down skips those behind", 0.0f, 1.0f, below},
    };
    for (const Step& s : steps) {
        Stick(s.stickX, s.stickY);
        aim_stick_flick(&result);
        EXPECT_EQ(gml::script::global_number(kLockTarget), s.lockedOn) << s.name;
    }
}

// A lock-on pick latches the stick: a stick still pushed when the lock is
// taken does not move it until it has come back.
TEST_F(AimNatives, APickLatchesTheFlickUntilTheStickComesBack)
{
    const int32_t first = Create(kEnemyParent, 100.0, 100.0)->id;
    const int32_t right = Create(kEnemyParent, 300.0, 100.0)->id;
    gml::script::set_global(kStickAim, 1.0);
    gml::script::set_global(kLockTarget, -1234.0);
    gml::GMLValue result, x, y, mode;
    gml::value_init_real(&x, 90.0);
    gml::value_init_real(&y, 100.0);
    gml::value_init_real(&mode, 0.0);
    Stick(1.0f, 0.0f);
    lock_on_pick_nearest(&result, &x, &y, &mode);
    ASSERT_EQ(gml::script::global_number(kLockTarget), first);
    struct Step {
        const char* name;
        float stickX, stickY;
        int32_t lockedOn;
    } steps[] = {
        {"still pushed: the fresh lock stays", 1.0f, 0.0f, first},
        {"back", 0.0f, 0.0f, first},
        {"pushed again: it switches", 1.0f, 0.0f, right},
    };
    for (const Step& s : steps) {
        Stick(s.stickX, s.stickY);
        aim_stick_flick(&result);
        EXPECT_EQ(gml::script::global_number(kLockTarget), s.lockedOn) << s.name;
    }
}

// While locked on with the stick latched, the cursor update only turns the
// aim direction towards the target; the cursor globals stay. Otherwise the
// update goes on to the mouse and stick aiming.
TEST_F(AimNatives, LockedOnAimingTurnsTheDirectionTowardsTheTarget)
{
    Create(kPlayerParent, 500.0, 400.0);
    const int32_t right = Create(kEnemyParent, 600.0, 400.0)->id;
    const int32_t above = Create(kEnemyParent, 500.0, 300.0)->id;
    struct Case {
        const char* name;
        int32_t target;  // global 139
        bool latched;
        double directionX, directionY;
        double stickAim;  // global 1044 afterwards
    } cases[] = {
        {"target to the right", right, true, 1.0, 0.0, 5.0},
        {"target above (y down)", above, true, 0.0, -1.0, 5.0},
        {"not latched: the mouse aims", right, false, 0.25, 0.75, 0.0},
        {"no target: the stick aims", -4, true, 0.25, 0.75, 1.0},
    };
    gml::GMLValue result;
    for (const Case& c : cases) {
        aim_state() = AimState{};
        aim_state().stickLatched = c.latched;
        aim_state().directionX = 0.25;
        aim_state().directionY = 0.75;
        gml::script::set_global(kLockTarget, c.target);
        gml::script::set_global(kAimX, 7.0);
        gml::script::set_global(kAimY, 8.0);
        gml::script::set_global(kStickAim, 5.0);
        aim_cursor_update(&result);
        EXPECT_NEAR(aim_state().directionX, c.directionX, 1e-6) << c.name;
        EXPECT_NEAR(aim_state().directionY, c.directionY, 1e-6) << c.name;
        EXPECT_EQ(gml::script::global_number(kStickAim), c.stickAim) << c.name;
        // Without a level controller nothing moves the cursor.
        EXPECT_EQ(gml::script::global_number(kAimX), 7.0) << c.name;
        EXPECT_EQ(gml::script::global_number(kAimY), 8.0) << c.name;
    }
}

// The direction taken while locked on is where the resting stick aims once
// the lock ends.
TEST_F(AimNatives, TheLockedOnDirectionCarriesOnWhenTheLockEnds)
{
    Create(kPlayerParent, 500.0, 400.0);
    gml::GMLInstance* controller = Create(kGameController);
    gml::script::set(controller, VariableId::screen_width, 1280.0);
    gml::script::set(controller, VariableId::screen_height, 720.0);
    gml::value_set_real(gml::instance_user_slot(controller, 48), 1.0);
    gml::GMLInstance* target = Create(kEnemyParent, 500.0, 500.0);
    gml::script::set_global(kLockTarget, target->id);
    gml::GMLValue result;
    Stick(0.0f, 0.0f);
    aim_cursor_update(&result);
    instance_destroy(target);
    Manager().FlushDestroyQueue();
    aim_cursor_update(&result);
    EXPECT_NEAR(gml::script::global_number(kAimX), 500.0, 1e-6);
    EXPECT_NEAR(gml::script::global_number(kAimY), 464.0, 1e-6) << "64 below the player, as the target was";
    EXPECT_EQ(gml::script::global_number(kStickAim), 1.0);
}

// A pad with a touch surface of two touch records, which the test sets.
class TouchPad : public TxController {
public:
    explicit TouchPad(int32_t id) : TxController(kTxControllerGamepad, id)
    {
        surface.touchCount = 2;
        surface.touches = records;
        AddElement(&surface);
    }
    void Update() override {}

    TxTouchRecord records[2];
    TxTouchSurfaceElement surface;
};

class TouchNatives : public AimNatives {
protected:
    void SetUp() override
    {
        AimNatives::SetUp();
        // The touch pad becomes player slot 0's controller.
        engine_->RemoveController(engine_->GetControllerById(pad_->GetId()));
        TxPointer<TxController> touch(new TouchPad(engine_->AllocateControllerId()));
        engine_->AddController(touch);
        touch_ = static_cast<TouchPad*>(touch.Get());
        engine_->Update();
    }
    void Touch(int32_t record, float dx, float dy)
    {
        touch_->records[record].active = 1;
        touch_->records[record].deltaX = dx;
        touch_->records[record].deltaY = dy;
    }
    void Lift()
    {
        for (TxTouchRecord& record : touch_->records) record = TxTouchRecord{};
    }

    TouchPad* touch_ = nullptr;
};

TEST_F(TouchNatives, TheFlagIsTheSurfacesValue)
{
    ASSERT_EQ(engine_->GetPlayerController(0).Get(), touch_);
    struct Case {
        int32_t value;
        double flag;
    } cases[] = {{0, 0.0}, {1, 1.0}, {2, 0.0}};
    for (const Case& c : cases) {
        touch_->surface.value = c.value;
        Value out(0.0);
        gml::GMLValue result;
        touch_surface_flag(&result, out.get());
        EXPECT_EQ(out.Number(), c.flag) << c.value;
    }
}

// Without a touch element the flag and the pan answer 0.
TEST_F(AimNatives, WithoutATouchSurfaceNothingPans)
{
    gml::GMLInstance* player = Create(kPlayerParent, 500.0, 400.0);
    Value flag(0.0);
    Value panned(0.0);
    gml::GMLValue result;
    touch_surface_flag(&result, flag.get());
    gml::GMLValue id = rk_test::real(player->id);
    touch_camera_pan(&result, panned.get(), &id);
    EXPECT_EQ(flag.Number(), 0.0);
    EXPECT_EQ(panned.Number(), 0.0);
    EXPECT_FALSE(aim_state().touchPanActive);
}

// Touch deltas pan view 0 by whole views, follow the instance and keep it
// inside its box; lifting every finger ends the pan.
TEST_F(TouchNatives, APanMovesViewZeroWithinTheInstancesBox)
{
    gml::GMLInstance* owner = Create(kPlayerParent, 1000.0, 800.0);
    gml::room_array_set(gml::kViewXView, 0, 900.0);
    gml::room_array_set(gml::kViewYView, 0, 700.0);
    gml::room_array_set(gml::kViewWView, 0, 640.0);
    gml::room_array_set(gml::kViewHView, 0, 360.0);
    struct Step {
        const char* name;
        float dx0, dy0, dx1, dy1;  // deltas of the two records; NaN: not touching
        double ownerX;
        int32_t sprite;
        double mirror;
        double panned, viewX, viewY;
    } steps[] = {
        {"one finger", 0.125f, 0.25f, NAN, NAN, 1000.0, 0, 0.0, 1.0, 820.0, 610.0},
        {"the instance moves: the view follows", 0.0f, 0.0f, NAN, NAN, 1010.0, 0, 0.0, 1.0, 830.0, 610.0},
        {"two fingers add up", 0.0625f, 0.0f, 0.0625f, 0.0f, 1010.0, 0, 0.0, 1.0, 750.0, 610.0},
        {"mirrored", 0.125f, 0.0f, NAN, NAN, 1010.0, 0, 1.0, 1.0, 830.0, 610.0},
        {"held in the box", -1.0f, -1.0f, NAN, NAN, 1010.0, 0, 0.0, 1.0, 930.0, 764.0},
        {"the wide box of sprite 1092", -1.0f, 0.0f, NAN, NAN, 1010.0, 1092, 0.0, 1.0, 1050.0, 764.0},
        {"lifted", NAN, NAN, NAN, NAN, 1010.0, 1092, 0.0, 0.0, 1050.0, 764.0},
    };
    gml::GMLValue id = rk_test::real(owner->id);
    for (const Step& s : steps) {
        Lift();
        if (!std::isnan(s.dx0)) Touch(0, s.dx0, s.dy0);
        if (!std::isnan(s.dx1)) Touch(1, s.dx1, s.dy1);
        owner->core->SetX(s.ownerX);
        owner->core->SetSpriteIndexRaw(s.sprite);
        gml::script::set_global(936, s.mirror);
        Value panned(0.0);
        gml::GMLValue result;
        touch_camera_pan(&result, panned.get(), &id);
        EXPECT_EQ(panned.Number(), s.panned) << s.name;
        EXPECT_EQ(aim_state().touchPanActive, s.panned == 1.0) << s.name;
        EXPECT_NEAR(gml::room_array_number(gml::kViewXView, 0), s.viewX, 1e-9) << s.name;
        EXPECT_NEAR(gml::room_array_number(gml::kViewYView, 0), s.viewY, 1e-9) << s.name;
        Value active(0.0);
        touch_pan_active(&result, active.get());
        EXPECT_EQ(active.Number(), s.panned) << s.name;
    }
    gml::room_array_set(gml::kViewXView, 0, 0);
    gml::room_array_set(gml::kViewYView, 0, 0);
}

}  // namespace
