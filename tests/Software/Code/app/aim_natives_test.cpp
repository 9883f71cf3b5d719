// The aim natives in a small world of the game's objects: the cursor from
// the mouse or the aim stick, and the lock-on flick.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/app/AimNatives.h"
#include "Software/Code/app/QWV2ActionMap.h"
#include "engine/input/InputTestSupport.h"
#include "engine/input/TxKeyboardLayout.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/app/GlobalVariables.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

// The first four numbers are object indices passed to Create, the last four are slots of the
// global variables. SetUp makes room for 1100 of both, which covers the highest number here, slot
// 1044.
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
        // Each record's index equals its position in the table, and -1 leaves it without a sprite
        // or a mask.
        std::vector<gml::ObjectRecord> objects(1100);
        for (int32_t i = 0; i < 1100; ++i) {
            objects[static_cast<size_t>(i)].objectIndex = i;
            objects[static_cast<size_t>(i)].spriteIndex = -1;
            objects[static_cast<size_t>(i)].maskIndex = -1;
        }
        // The one parent link lets the flick test show that a search for enemies also finds
        // instances of a derived object.
        objects[kEnemyChild].parentIndex = kEnemyParent;
        Build(std::move(objects));
        // The runtime configuration outlives the test, so the old count is kept for TearDown to
        // put back.
        savedGlobals_ = gml::runtime_config().globalCount;
        gml::runtime_config().globalCount = 1100;
        gml::reset_global_variables();
        // The default bindings depend on the keyboard layout, so the kind is pinned before
        // ResetToDefaults reads it.
        TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutOther);
        ASSERT_TRUE(TxInputManager::Create<TxPCInputManager>());
        engine_ = static_cast<TxPCInputManager*>(TxInputManager::Instance());
        TxPointer<TxController> pad = inputtest::Fake(kTxControllerGamepad, engine_->AllocateControllerId());
        engine_->AddController(pad);
        // This is the same object the engine polls, kept by its fake type so that Stick can write
        // its axes directly.
        pad_ = inputtest::AsFake(pad);
        gml::InputManager::Create();
        QWV2ActionMap::Create();
        QWV2ActionMap::Instance()->ResetToDefaults();
        // The aim state persists between calls, so without this a test would start from the device
        // and direction an earlier one left.
        aim_state() = AimState{};
    }
    void TearDown() override
    {
        // The managers go in the reverse of the order SetUp made them, the action map before the
        // engine input it reads.
        QWV2ActionMap::Destroy();
        gml::InputManager::Destroy();
        TxInputManager::Destroy();
        TxOverrideKeyboardLayoutKind(0);
        gml::release_global_variables();
        gml::runtime_config().globalCount = savedGlobals_;
        for (gml::RoomArrayGlobal view : {gml::kViewWView, gml::kViewHView}) gml::room_array_set(view, 0, 0);
        InstanceWorld::TearDown();
    }
    // The aim stick (actions 25 and 26) for the next frame.
    void Stick(float x, float y)
    {
        pad_->axes[7].value = x;
        pad_->axes[8].value = y;
        // The engine updates first, so that the action map reads this frame's axes and not the
        // last frame's.
        engine_->Update();
        QWV2ActionMap::Instance()->Update();
    }
    static double Global(int32_t slot)
    {
        gml::GlobalVariables& g = gml::global_variables();
        return gml::value_number(gml::global_variable_slot(g.values, g.count, slot));
    }
    static void SetGlobal(int32_t slot, double value)
    {
        gml::GlobalVariables& g = gml::global_variables();
        gml::value_set_real(gml::global_variable_slot(g.values, g.count, slot), value);
    }

    TxPCInputManager* engine_ = nullptr;
    inputtest::FakeController* pad_ = nullptr;
    int32_t savedGlobals_ = 0;
};

TEST_F(AimNatives, TheCursorFollowsWhicheverMovedLast)
{
    Create(kPlayerParent, 500.0, 400.0);
    gml::GMLInstance* controller = Create(kGameController);
    gml::value_set_real(gml::instance_user_slot(controller, 80), 1280.0);
    gml::value_set_real(gml::instance_user_slot(controller, 54), 720.0);
    gml::value_set_real(gml::instance_user_slot(controller, 48), 1.0);
    gml::room_array_set(gml::kViewWView, 0, 1280.0);
    gml::room_array_set(gml::kViewHView, 0, 720.0);
    gml::GMLValue result;
    // The rows share one aim state and must run in order, since the resting rows expect what the
    // row before them left. The stick puts the cursor 64 from the player: 500 + 64 = 564. The
    // mouse counts from the middle of the 1280 by 720 view: (700, 300) lies 60 right of and 60
    // above (640, 360), which gives (560, 340).
    struct Step {
        const char* name;
        float stickX, stickY;
        double mouseX, mouseY;
        double aimX, aimY, stickAim;
    } steps[] = {
        {"the stick aims 64 out", 1.0f, 0.0f, 0, 0, 564, 400, 1},
        {"the resting stick keeps its direction", 0.0f, 0.0f, 0, 0, 564, 400, 1},
        {"a mouse movement takes over", 0.0f, 0.0f, 700, 300, 560, 340, 0},
        {"the resting mouse keeps it", 0.0f, 0.0f, 700, 300, 560, 340, 0},
        {"the stick takes it back", 0.0f, 1.0f, 700, 300, 500, 464, 1},
    };
    for (const Step& s : steps) {
        Stick(s.stickX, s.stickY);
        gml::InputManager::Instance()->SetMouseGlobals(s.mouseX, s.mouseY);
        aim_cursor_update(&result);
        EXPECT_NEAR(Global(kAimX), s.aimX, 1e-6) << s.name;
        EXPECT_NEAR(Global(kAimY), s.aimY, 1e-6) << s.name;
        EXPECT_EQ(Global(kStickAim), s.stickAim) << s.name;
    }
}

// The flick is measured from the current target. From (100, 100) to the right, the enemy at (200,
// 110) is 10 off the ray and the one at (200, 300) is 200 off, so the first wins. From there
// downwards, only (200, 300) lies ahead, as the other two have a smaller y. The stick must come
// back to rest between flicks.
TEST_F(AimNatives, AFlickSwitchesTheLockOnOncePerDeflection)
{
    const int32_t target = Create(kEnemyParent, 100.0, 100.0)->id;
    const int32_t near = Create(kEnemyChild, 200.0, 110.0)->id;
    const int32_t below = Create(kEnemyParent, 200.0, 300.0)->id;
    Create(kEnemyParent, 0.0, 100.0);  // behind the first flick
    SetGlobal(kLockTarget, target);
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
        EXPECT_EQ(Global(kLockTarget), s.lockedOn) << s.name;
    }
}

}  // namespace
