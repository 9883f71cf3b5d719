// The game's input action map over the engine's devices: keys, mouse
// buttons and pads into actions, edges, aliases, dead zones and the last
// device.
#include "tests/support/ActionMapTestSupport.h"

#include "engine/services/TxDialogManager.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxUser.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Counts what the action map asks of the program.
int g_pauseRequests = 0;
// Installed through SetPauseRequest as a plain function, which is why the count is a global that
// each case sets back to zero.
void CountPauseRequest() { ++g_pauseRequests; }

using actiontest::ActionMapTest;
using actiontest::kCodeA;
using actiontest::kCodeLeftVertical;
using actiontest::kCodeTriggerLeft;
using Actions = std::vector<int32_t>;

TEST_F(ActionMapTest, DefaultsInstallTheFactoryBindings)
{
    EXPECT_EQ(Map().KeyBindings().size(), 29u);
    EXPECT_EQ(Map().PadBindings().size(), 37u);
    EXPECT_EQ(Map().MouseBindings().size(), 6u);
    ASSERT_EQ(Map().AliasGroups().size(), 3u);
    // The third group is checked by its members because a reset that appended instead of replacing
    // would show here as four entries, not two.
    EXPECT_EQ(Map().AliasGroups()[2].members, (std::vector<int32_t>{6, 8}));
    // A second reset gives the same lists.
    Map().ResetToDefaults();
    EXPECT_EQ(Map().KeyBindings().size(), 29u);
    EXPECT_EQ(Map().AliasGroups().size(), 3u);
    EXPECT_EQ(Map().AliasGroups()[2].members.size(), 2u);

    // A -1 means the slot has no binding on that device. Letter keys use their upper-case
    // character codes, so 87 is W. Slot order is not action order: slot 1 (A) drives action 2 and
    // slot 2 (S) drives action 1.
    struct Slot {
        int32_t key, mouse, pad, action;
    };
    const Slot kSlots[] = {{87, -1, -1, 0}, {65, -1, -1, 2}, {83, -1, -1, 1},  {68, -1, -1, 3}, {-1, 0, 1, 6},
                           {-1, 2, 0, 8},   {31, -1, 7, 9},  {160, -1, 12, 4}, {-1, 1, 13, 5}};
    for (int32_t i = 0; i < QWV2ActionMap::kSlotCount; ++i) {
        EXPECT_EQ(Map().GetSlotKey(i), kSlots[i].key) << i;
        EXPECT_EQ(Map().GetSlotMouse(i), kSlots[i].mouse) << i;
        EXPECT_EQ(Map().GetSlotPad(i), kSlots[i].pad) << i;
        EXPECT_EQ(Map().GetSlotActions(i), std::vector<int32_t>{kSlots[i].action}) << i;
    }
    // The valid slots are 0 to 8, so 9 is the first one past the end. Lookups outside the range
    // answer -1, the same as an unbound slot.
    for (int32_t outside : {-1, 9, 1000}) {
        EXPECT_EQ(Map().GetSlotKey(outside), -1);
        EXPECT_EQ(Map().GetSlotPad(outside), -1);
    }
}

// W and up both drive actions 0 and 16, so the first row would read 2.0 if the bindings were
// summed without a limit. Each row also lists every action held, so a stray binding fails it too.
TEST_F(ActionMapTest, KeysDriveTheirActionsClampedToOne)
{
    struct Case {
        const char* name;
        std::vector<SDL_Scancode> keys;
        Actions held;
    } cases[] = {
        {"W and up together", {SDL_SCANCODE_W, SDL_SCANCODE_UP}, {0, 16}},
        {"A", {SDL_SCANCODE_A}, {2, 18}},
        {"space", {SDL_SCANCODE_SPACE}, {9, 27}},
        {"escape", {SDL_SCANCODE_ESCAPE}, {13, 21}},
        {"left shift", {SDL_SCANCODE_LSHIFT}, {4}},
        {"right shift is no binding", {SDL_SCANCODE_RSHIFT}, {}},
        {"Q", {SDL_SCANCODE_Q}, {15}},
    };
    for (const Case& c : cases) {
        for (SDL_Scancode key : c.keys) Press(key);
        Frame();
        EXPECT_EQ(Held(), c.held) << c.name;
        for (int32_t action : c.held) EXPECT_EQ(Map().GetValue(action), 1.0f) << c.name << " " << action;
        for (SDL_Scancode key : c.keys) Release(key);
        // This frame lets the map see the release, so the next row starts with nothing held.
        Frame();
        EXPECT_EQ(Held(), Actions{}) << c.name;
    }
}

// The edges compare one frame with the next: a press shows in the first frame the key is down,
// after which only the held state remains, and a release shows in the first frame it is up.
TEST_F(ActionMapTest, PressAndReleaseLastOneFrame)
{
    Press(SDL_SCANCODE_R);
    Frame();
    EXPECT_TRUE(Map().IsPressed(14));
    EXPECT_FALSE(Map().IsReleased(14));
    Frame();
    EXPECT_FALSE(Map().IsPressed(14));
    EXPECT_TRUE(Map().IsHeld(14));
    Release(SDL_SCANCODE_R);
    Frame();
    EXPECT_TRUE(Map().IsReleased(14));
    Frame();
    EXPECT_FALSE(Map().IsReleased(14));
}

TEST_F(ActionMapTest, MouseButtonsReachTheirActionsAndAliases)
{
    // Action 12 comes up with button 0 as well as button 2, whose slot actions 6 and 8 are the
    // members of the third alias group.
    struct Case {
        int32_t button;
        Actions held;
    } cases[] = {{0, {6, 10, 12, 20}}, {2, {8, 11, 12, 24, 28}}, {1, {5}}};
    for (const Case& c : cases) {
        Input().SetMouseButton(c.button);
        Frame();
        EXPECT_EQ(Held(), c.held) << c.button;
        EXPECT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceMouse);
        Input().ClearMouseButton(c.button);
        Frame();
    }
}

// Dead zones on a test pad whose axes are set exactly.
TEST_F(ActionMapTest, AxisHalvesApplyTheirDeadZones)
{
    inputtest::FakeController* pad = AddFakePad();
    // Half an axis is rescaled past its dead zone: 0.65 gives 0.35 / 0.7 = 0.5. A value of exactly
    // 0.3 still counts as rest. The sign picks the action, negative for 0 and positive for 1,
    // while action 25 takes the whole axis and keeps its sign.
    struct Case {
        const char* name;
        int32_t axis;
        float value;
        int32_t action;
        float expected;
    } cases[] = {
        {"stick up 0.65", 5, -0.65f, 0, (0.65f - 0.3f) / (1.0f - 0.3f)},
        {"stick up 0.65 leaves down", 5, -0.65f, 1, 0.0f},
        {"stick inside the dead zone", 5, -0.3f, 0, 0.0f},
        {"trigger at 0.2", 6, 0.2f, 4, 0.0f},
        {"trigger full", 6, 1.0f, 4, 1.0f},
        {"aim x whole axis", 7, -0.4f, 25, -0.4f},
    };
    for (const Case& c : cases) {
        pad->axes[c.axis].value = c.value;
        Frame();
        EXPECT_FLOAT_EQ(Map().GetValue(c.action), c.expected) << c.name;
        pad->axes[c.axis].value = 0.0f;
    }
    // A tiny value still makes a one-frame press.
    pad->axes[5].value = 0.31f;
    // The rescaled value is only 0.01 / 0.7, about 0.014, yet the press edge asks for no more than
    // a value above zero. The axis then stays where it is, so the second frame has no new edge.
    Frame();
    EXPECT_GT(Map().GetValue(1), 0.0f);
    EXPECT_TRUE(Map().IsPressed(1));
    Frame();
    EXPECT_FALSE(Map().IsPressed(1));
}

TEST_F(ActionMapTest, TheGamepadSettingSwitchesPadsOff)
{
    inputtest::FakeController* pad = AddFakePad();
    // The control code carries the button's index above its low eight bits, hence the shift. The
    // button stays down for the whole test, so only the setting changes between the two checks.
    pad->buttons.current.Set(kCodeA >> 8, true);
    Map().SetGamepadSetting(0);
    Frame();
    EXPECT_EQ(Held(), Actions{});
    // With pads off, the held button must not count as recent input either: the last device stays
    // the keyboard and no change is reported.
    EXPECT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceKeyboard);
    EXPECT_EQ(Map().GetInputChanged(), 0);
    Map().SetGamepadSetting(1);
    Frame();
    EXPECT_EQ(Held(), (Actions{9, 10, 12, 14, 20}));
    EXPECT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceGamepad);
    EXPECT_EQ(Map().GetLastPadControl(), 7);
}

// The A button of an SDL virtual pad.
TEST_F(ActionMapTest, AVirtualPadsAButton)
{
    // The press goes through SDL here, and must end in the same five actions as the A button of
    // the fake pad.
    padtest::VirtualPad pad(0x045E, 0x028E);
    ASSERT_TRUE(pad.Ok());
    Frame();
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_EQ(Held(), (Actions{9, 10, 12, 14, 20}));
    EXPECT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceGamepad);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    Frame();
    EXPECT_EQ(Held(), Actions{});
}

// Nothing is let go as the test proceeds: D stays down under the mouse button, and both stay down
// under the trigger. Each new device therefore wins by rank, not because the others fell silent.
TEST_F(ActionMapTest, TheLastDeviceRanksPadOverMouseOverKeyboard)
{
    inputtest::FakeController* pad = AddFakePad();
    Press(SDL_SCANCODE_D);
    Frame();
    EXPECT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceKeyboard);
    EXPECT_EQ(Map().GetLastKey(), 68);
    EXPECT_EQ(Map().GetInputChanged(), 1);
    Frame();  // the same key held: no change
    EXPECT_EQ(Map().GetInputChanged(), 0);
    Input().SetMouseButton(2);
    Frame();
    EXPECT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceMouse);
    EXPECT_EQ(Map().GetLastMouseButton(), 2);
    Frame();  // a held button changes every frame
    EXPECT_EQ(Map().GetInputChanged(), 1);
    pad->axes[kCodeTriggerLeft >> 8].value = 0.3f;
    Frame();
    EXPECT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceGamepad);
    EXPECT_EQ(Map().GetLastPadControl(), 12);
    pad->axes[kCodeTriggerLeft >> 8].value = 0.2f;  // not above 0.25
    Frame();
    // With the trigger under its threshold, the mouse button still held takes over again. The last
    // key is remembered separately and survives the changes of device.
    EXPECT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceMouse);
    EXPECT_EQ(Map().GetLastKey(), 68);
}

// The layout kind is read by ResetToDefaults, so the override has to come first. Slot 0 moves from
// W to Z (90) and slot 1 from A to Q (81). A then takes over action 15, which Q has on the other
// layout, and W drives nothing.
TEST_F(ActionMapTest, AFrenchLayoutKeepsThePhysicalKeys)
{
    TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutFrench);
    Map().ResetToDefaults();
    EXPECT_EQ(Map().GetSlotKey(0), 90);
    EXPECT_EQ(Map().GetSlotKey(1), 81);
    struct Case {
        SDL_Scancode key;
        Actions held;
    } cases[] = {{SDL_SCANCODE_Z, {0, 16}}, {SDL_SCANCODE_Q, {2, 18}}, {SDL_SCANCODE_A, {15}}, {SDL_SCANCODE_W, {}}};
    for (const Case& c : cases) {
        Press(c.key);
        Frame();
        EXPECT_EQ(Held(), c.held) << c.key;
        Release(c.key);
        Frame();
    }
}

TEST_F(ActionMapTest, UnpluggingThePadInUseAsksForNothingWithoutAPlayer)
{
    inputtest::FakeController* pad = AddFakePad();
    pad->buttons.current.Set(kCodeA >> 8, true);
    Frame();
    ASSERT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceGamepad);
    // RemoveController takes the engine's own handle, so it is looked up by id from the fake.
    TxPointer<TxController> handle = Input().GetControllerById(pad->GetId());
    Input().RemoveController(handle);
    Frame();
    EXPECT_FALSE(Map().HasDisconnectPrompt());
}

// Prompt dialogs the test can end; every request is logged by kind and
// first value (the controller's id for the disconnect dialog).
class EndableDialog : public TxDialog {
public:
    // The map notices the ended state in its next update, so a frame must follow before the prompt
    // is gone.
    void End() { state_ = kTxDialogEnded; }
};

// Only the creation step is replaced. A dialog shown through the base class's ShowPromptDialog
// still passes through it, and so is logged as well.
class LoggingDialogs : public TxDialogManager {
public:
    struct Request {
        int32_t kind;
        int32_t a;
        // Lets EXPECT_EQ compare whole lists of requests, which checks their number, order and
        // values at once.
        bool operator==(const Request&) const = default;
    };
    TxPointer<TxDialog> CreatePromptDialog(TxPointer<TxUser>, int32_t kind, int32_t a, int32_t, int32_t,
                                           int32_t) override
    {
        requests.push_back({kind, a});
        return TxPointer<TxDialog>(new EndableDialog);
    }
    std::vector<Request> requests;
};

// A player manager that follows no user or controller events: the test
// hands out the controllers.
class HandedPlayers : public TxPlayerManager {
public:
    bool Init() override { return true; }
};

// Unplugging an SDL pad the primary player holds, with the game running.
// When player slot 0 is left without a controller and the pad was used
// last, the disconnect dialog (kind 9) is asked for once, for that pad, and
// the game pauses; the prompt goes once the dialog has ended.
TEST_F(ActionMapTest, UnpluggingThePadInUseAsksForTheDisconnectDialog)
{
    // The first row meets every condition for the dialog, and each of the others takes one away.
    struct Case {
        const char* name;
        bool padUsedLast;
        bool otherDialogShowing;
        bool primaryHoldsTheKeyboard;
        bool asks;
    } cases[] = {
        {"the pad in use", true, false, false, true},
        {"the keyboard in use", false, false, false, false},
        {"another dialog showing", true, true, false, false},
        {"slot 0 keeps the keyboard", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both managers are made anew for each row and destroyed at its end, so no dialog or
        // player slot carries over.
        ASSERT_TRUE(TxPlayerManager::Create<HandedPlayers>());
        ASSERT_TRUE(TxDialogManager::Create<LoggingDialogs>());
        auto* dialogs = static_cast<LoggingDialogs*>(TxDialogManager::Instance());
        g_pauseRequests = 0;
        QWV2ActionMap::SetPauseRequest(&CountPauseRequest);
        TxPlayerManager* players = TxPlayerManager::Instance();
        // The primary player gets the keyboard before the pad is added, so one controller is left
        // in the slot after the unplugging.
        if (c.primaryHoldsTheKeyboard) {
            TxPointer<TxPlayerSlot> slot = players->AddSlot();
            slot->SetUser(TxPointer<TxUser>(new TxDefaultUser));
            slot->AddController(Input().GetKeyboard());
            players->AssignPrimaryPlayer();
        }
        {
            padtest::VirtualPad pad(0x045E, 0x028E);
            ASSERT_TRUE(pad.Ok());
            Frame();
            TxPointer<TxController> controller = Input().GetFirstGamepad();
            ASSERT_TRUE(controller);
            // The id is read now because the controller will be gone by the time the request is
            // compared with it.
            const int32_t padId = controller->GetId();
            players->GetPrimaryPlayer()->AddController(controller);
            // Drops the test's own reference, so that it does not keep the controller alive
            // through the unplugging.
            controller.Release();
            if (c.padUsedLast) {
                pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
            } else {
                Press(SDL_SCANCODE_D);
            }
            Frame();
            ASSERT_EQ(Map().GetLastDevice(),
                      c.padUsedLast ? QWV2ActionMap::kDeviceGamepad : QWV2ActionMap::kDeviceKeyboard);
            TxPointer<TxDialog> showing;
            if (c.otherDialogShowing) showing = dialogs->ShowPromptDialog(TxPointer<TxUser>(), 3, 0, 0, 0, 0);
            // Forgets the request for the other dialog, so that the log holds only what the
            // unplugging causes.
            dialogs->requests.clear();

            pad.Detach();
            Frame();
            const std::vector<LoggingDialogs::Request> expected =
                c.asks ? std::vector<LoggingDialogs::Request>{{9, padId}} : std::vector<LoggingDialogs::Request>{};
            EXPECT_EQ(dialogs->requests, expected);
            EXPECT_EQ(g_pauseRequests, c.asks ? 1 : 0);
            EXPECT_EQ(Map().HasDisconnectPrompt(), c.asks);
            if (c.asks) {
                Frame();
                EXPECT_TRUE(Map().HasDisconnectPrompt()) << "the dialog is still up";
                // The cast holds because CreatePromptDialog makes nothing but EndableDialog.
                static_cast<EndableDialog*>(dialogs->GetCurrentDialog().Get())->End();
                Frame();
                EXPECT_FALSE(Map().HasDisconnectPrompt()) << "the ended dialog is let go";
            }
            EXPECT_EQ(dialogs->requests.size(), expected.size()) << "asked once";
            // Only the keyboard row pressed D, but the release runs for all of them so that no key
            // stays down into the next row.
            Release(SDL_SCANCODE_D);
            Frame();
        }
        // The hook is static and would otherwise keep calling the counter in later tests.
        QWV2ActionMap::SetPauseRequest(nullptr);
        TxDialogManager::Destroy();
        TxPlayerManager::Destroy();
    }
}

// The map keeps working without an engine input manager: nothing is held.
TEST(ActionMapAlone, NoEngineInputMeansNoActions)
{
    // A manager left over from another test would make the checks below meaningless, so its
    // absence is asserted first.
    ASSERT_EQ(TxInputManager::Instance(), nullptr);
    QWV2ActionMap::Create();
    QWV2ActionMap& map = *QWV2ActionMap::Instance();
    map.ResetToDefaults();
    map.Update();
    for (int32_t a = 0; a < QWV2ActionMap::kActionCount; ++a) EXPECT_FALSE(map.IsHeld(a));
    // Control 7 is a real one and has no code only because there is no engine input, while 18 lies
    // just past the last control, 17.
    EXPECT_EQ(map.GetPadControlCode(7), QWV2ActionMap::kNoControlCode);
    EXPECT_EQ(map.GetPadControlCode(18), QWV2ActionMap::kNoControlCode);
    QWV2ActionMap::Destroy();
}

}  // namespace
