#include "InputTestSupport.h"
#include "engine/input/TxPCInputManager.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/system/TxSystemManager.h"

#include <gtest/gtest.h>

namespace {

using inputtest::AsFake;
using inputtest::ControllerEventLog;
using inputtest::Fake;
using inputtest::OpenInputManager;

TEST(InputManagerButtonNames, NamesGiveTheirControlCodesExactly)
{
    OpenInputManager input;
    EXPECT_EQ(input.LookupButtonName("Start"), TxInputManager::kNoControl);  // the table is filled by Init
    ASSERT_TRUE(input.Init());
    const std::pair<const char*, uint16_t> cases[] = {
        {"DPad Up", 0x0001},
        {"DPad Right", 0x0301},
        {"A", 0x0401},
        {"Cross", 0x0401},
        {"Circle", 0x0501},
        {"Square", 0x0601},
        {"Triangle", 0x0701},
        {"Bumper Right", 0x0901},
        {"Stick Right", 0x0B01},
        {"Start", 0x0C01},
        {"Menu", 0x0C01},
        {"Select", 0x0D01},
        {"View", 0x0D01},
        {"Stick Left Horizontal", 0x0402},
        {"Trigger Left", 0x0602},
        {"Stick Right Vertical", 0x0802},
        {"Trigger Right", 0x0902},
        {"menu", 0xFF00},
        {"Start ", 0xFF00},
        {"", 0xFF00},
        {"Guide", 0xFF00},
    };
    const size_t names = input.ButtonNameCount();
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(input.LookupButtonName(name), code);
        uint16_t out = 0;
        input.LookupButtonName(name, &out);
        EXPECT_EQ(out, code);
    }
    EXPECT_EQ(input.LookupButtonName(nullptr), TxInputManager::kNoControl);
    EXPECT_EQ(input.ButtonNameCount(), names);  // failed lookups add nothing
    input.Shutdown();
}

// Ids grow and are never handed out again while this manager lives.
TEST(InputManagerRegistry, IdsAreNeverReused)
{
    TxPCInputManager input;  // the mouse takes 0, the keyboard 1
    EXPECT_EQ(input.GetMouse()->GetId(), 0);
    EXPECT_EQ(input.GetKeyboard()->GetId(), 1);
    EXPECT_EQ(input.FindController(kTxControllerAny), input.GetMouse());

    std::vector<TxPointer<TxController>> pads;
    for (int i = 0; i < 3; ++i) {
        pads.push_back(Fake(kTxControllerGamepad, input.AllocateControllerId()));
        input.AddController(pads.back());
    }
    EXPECT_EQ(pads[0]->GetId(), 2);
    EXPECT_EQ(pads[1]->GetId(), 3);
    EXPECT_EQ(pads[2]->GetId(), 4);
    input.RemoveController(pads[1]);
    EXPECT_FALSE(input.GetControllerById(3));
    EXPECT_EQ(input.AllocateControllerId(), 5);

    // A controller placed under an id ahead of the counter is skipped.
    input.AddController(Fake(kTxControllerGamepad, 6));
    EXPECT_EQ(input.AllocateControllerId(), 7);
}

TEST(InputManagerRegistry, ListsAndFindsInIdOrder)
{
    OpenInputManager input;
    input.AddController(Fake(kTxControllerGamepad, 5));
    input.AddController(Fake(kTxControllerKeyboard, 3));
    input.AddController(Fake(kTxControllerGamepad, 1));
    input.AddController(Fake(kTxControllerMouse, 4));

    std::vector<TxPointer<TxController>> all{Fake(kTxControllerMouse, 99)};  // lists append
    EXPECT_EQ(input.ListControllers(all), 4);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1]->GetId(), 1);
    EXPECT_EQ(all[4]->GetId(), 5);

    std::vector<TxPointer<TxController>> pads;
    EXPECT_EQ(input.ListControllersOfKind(kTxControllerGamepad, pads), 2);
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_EQ(pads[0]->GetId(), 1);
    EXPECT_EQ(pads[1]->GetId(), 5);

    EXPECT_EQ(input.FindController(kTxControllerAny)->GetId(), 1);
    EXPECT_EQ(input.FindController(kTxControllerMouse)->GetId(), 4);
    EXPECT_EQ(input.FindController(kTxControllerKeyboard)->GetId(), 3);
    EXPECT_FALSE(input.FindController(7));
    EXPECT_EQ(input.GetControllerById(4)->GetKind(), kTxControllerMouse);

    // A controller added under a taken id replaces the one there.
    input.AddController(Fake(kTxControllerKeyboard, 5));
    EXPECT_EQ(input.GetControllerById(5)->GetKind(), kTxControllerKeyboard);
}

TEST(InputManagerRegistry, RemovingAControllerEndsItsPairing)
{
    OpenInputManager input;
    TxPointer<TxController> pad = Fake(kTxControllerGamepad, 2);
    input.AddController(pad);
    input.Pair(2, 77);
    input.Pair(3, 78);
    EXPECT_EQ(input.GetUserForController(2), 77u);
    input.RemoveController(pad);
    EXPECT_EQ(input.GetUserForController(2), TxInputManager::kNoUser);
    EXPECT_EQ(input.GetUserForController(3), 78u);
    EXPECT_EQ(input.UserControllerCount(), 1u);
}

// The controllers are updated in id order; the queries keep answering from
// the last Update until the next one.
TEST(InputManagerUpdate, UpdatesInIdOrderAndQueriesReadTheLastUpdate)
{
    OpenInputManager input;
    std::vector<int32_t> updates;
    TxPointer<TxController> keyboard = Fake(kTxControllerKeyboard, 7, &updates);
    TxPointer<TxController> mouse = Fake(kTxControllerMouse, 3, &updates);
    input.AddController(keyboard);
    input.AddController(mouse);
    AsFake(keyboard)->buttons.current.Set(9, true);
    AsFake(mouse)->buttons.current.Set(2, true);
    AsFake(mouse)->axes[0].value = 12.5f;
    AsFake(mouse)->axes[1].value = -4.0f;
    AsFake(mouse)->axes[3].value = -1.0f;

    EXPECT_EQ(input.IsKeyDown(9), 0);
    input.Update();
    EXPECT_EQ(updates, (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(input.GetFirstKeyboard(), keyboard);
    EXPECT_EQ(input.GetFirstMouse(), mouse);
    EXPECT_FALSE(input.GetFirstGamepad());

    const std::pair<int32_t, int> keys[] = {{9, 1}, {8, 0}, {0x10009, 1}, {15, 0}, {16, 0}, {300, 0}, {-1, 0}};
    for (const auto& [code, down] : keys) EXPECT_EQ(input.IsKeyDown(code), down) << code;
    EXPECT_EQ(input.IsMouseButtonDown(2), 1);
    EXPECT_EQ(input.IsMouseButtonDown(0), 0);
    float x = 0, y = 0;
    input.GetMousePosition(x, y);
    EXPECT_EQ(x, 12.5f);
    EXPECT_EQ(y, -4.0f);
    EXPECT_EQ(input.IsWheelDown(), 1);
    EXPECT_EQ(input.IsWheelUp(), 0);

    input.RemoveController(keyboard);
    EXPECT_EQ(input.IsKeyDown(9), 1);  // until the next Update
    input.Update();
    EXPECT_EQ(input.IsKeyDown(9), 0);
}

TEST(InputManagerUpdate, WithoutDevicesEveryQueryIsZero)
{
    OpenInputManager input;
    input.Init();
    input.Update();
    for (int32_t slot = 0; slot < TxInputManager::kPlayerSlotCount; ++slot)
        EXPECT_FALSE(input.GetPlayerController(slot));
    EXPECT_EQ(input.GetPadButton(0, 0x0401), 0.0f);
    EXPECT_EQ(input.GetPadAxis(0, 0x0402), 0.0f);
    EXPECT_EQ(input.GetPadAxis(7, 0x0402), 0.0f);
    EXPECT_EQ(input.IsKeyDown(65), 0);
    EXPECT_EQ(input.IsMouseButtonDown(0), 0);
    float x = 1, y = 1;
    input.GetMousePosition(x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(input.IsWheelUp() + input.IsWheelDown(), 0);
    input.Shutdown();
}

// Without a player manager slot n is the n-th gamepad in id order; the
// codes pick the button (high byte) and the axis index.
TEST(InputManagerUpdate, PadQueriesReadTheSlotsGamepads)
{
    OpenInputManager input;
    TxPointer<TxController> second = Fake(kTxControllerGamepad, 9);
    TxPointer<TxController> first = Fake(kTxControllerGamepad, 4);
    input.AddController(second);
    input.AddController(Fake(kTxControllerKeyboard, 1));
    input.AddController(first);
    AsFake(first)->buttons.current.Set(4, true);
    AsFake(first)->axes[4].value = 0.5f;
    AsFake(second)->buttons.current.Set(12, true);
    AsFake(second)->axes[9].value = -0.25f;
    input.Update();

    EXPECT_EQ(input.GetFirstGamepad(), first);
    EXPECT_EQ(input.GetSlotController(0), first);
    EXPECT_EQ(input.GetSlotController(1), second);
    EXPECT_FALSE(input.GetSlotController(2));
    struct Case {
        int32_t slot;
        int32_t code;
        float button;
        float axis;
    };
    const Case cases[] = {
        {0, 0x0401, 1.0f, 0.5f}, {0, 0x0C01, 0.0f, 0.0f}, {1, 0x0C01, 1.0f, 0.0f}, {1, 0x0902, 0.0f, -0.25f},
        {0, 0x0402, 1.0f, 0.5f}, {0, 0xFF00, 0.0f, 0.0f}, {2, 0x0401, 0.0f, 0.0f}, {-1, 0x0401, 0.0f, 0.0f},
        {4, 0x0401, 0.0f, 0.0f}, {0, 0x1401, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " code " << std::hex << c.code);
        EXPECT_EQ(input.GetPadButton(c.slot, c.code), c.button);
        EXPECT_EQ(input.GetPadAxis(c.slot, c.code), c.axis);
    }
}

// With a player manager, slot 0 and the primary player trade places, and a
// player's own list wins when it is long enough.
TEST(InputManagerUpdate, PlayerSlotsFollowThePlayerManager)
{
    TxInputManager::Create<OpenInputManager>();
    TxPlayerManager::Create();
    TxInputManager* input = TxInputManager::Instance();
    TxPlayerManager* players = TxPlayerManager::Instance();

    TxPointer<TxController> a = Fake(kTxControllerGamepad, 10);
    TxPointer<TxController> b = Fake(kTxControllerGamepad, 11);
    TxPointer<TxController> c = Fake(kTxControllerGamepad, 12);
    TxPointer<TxController> lone = Fake(kTxControllerGamepad, 13);
    for (const auto& pad : {lone, a, b, c}) input->AddController(pad);

    TxPointer<TxPlayerSlot> player0 = players->AddSlot();
    player0->SetUser(TxPointer<TxUser>(new TxUser(5, TxString("second"))));
    player0->AddController(b);
    player0->AddController(c);
    TxPointer<TxPlayerSlot> player1 = players->AddSlot();
    player1->SetUser(TxPointer<TxUser>(new TxUser(0, TxString("first"))));
    player1->AddController(a);
    players->AssignPrimaryPlayer();
    ASSERT_EQ(players->GetPrimaryIndex(), 1);

    EXPECT_EQ(input->GetPlayerController(0), a);  // the primary player's first
    EXPECT_EQ(input->GetPlayerController(1), c);  // player 0's second
    // Players 2 and 3 do not exist: the gamepads at those places in id order.
    EXPECT_EQ(input->GetPlayerController(2), c);
    EXPECT_EQ(input->GetPlayerController(3), lone);
    EXPECT_FALSE(input->GetPlayerController(4));

    TxPlayerManager::Destroy();
    TxInputManager::Destroy();
}

// A controller that comes and goes within one frame is announced twice, in
// that order, at the end of the frame's Update.
TEST(InputManagerUpdate, ArrivalAndDepartureInOneFrameAreBothDelivered)
{
    OpenInputManager input;
    ControllerEventLog log;
    log.Listen(input);
    TxPointer<TxController> pad = Fake(kTxControllerGamepad, input.AllocateControllerId());
    input.AddController(pad);
    input.RemoveController(pad);
    EXPECT_TRUE(log.entries.empty());
    input.Update();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"added 0", "removed 0"}));
    log.Stop(input);
}

class ChannelSystem : public TxSystemManager {
public:
    int Run() override { return 0; }
};

TEST(InputManagerLifecycle, ListensOnTheSystemChannelsBetweenInitAndShutdown)
{
    TxSystemManager::Create<ChannelSystem>();
    TxSystemManager* system = TxSystemManager::Instance();
    auto listeners = [&] {
        return std::make_pair(system->GetChannel(TxSystemManager::kChannelDeactivated).ListenerCount(),
                              system->GetChannel(TxSystemManager::kChannelResume).ListenerCount());
    };
    {
        OpenInputManager input;
        EXPECT_EQ(listeners(), std::make_pair(0, 0));
        input.Init();
        EXPECT_EQ(listeners(), std::make_pair(1, 1));
        system->PostDeactivated();
        system->Update(0.0);  // the hooks do nothing
        input.Shutdown();
        EXPECT_EQ(listeners(), std::make_pair(0, 0));
        input.Init();
    }
    EXPECT_EQ(listeners(), std::make_pair(0, 0));  // the destructor stops listening too
    TxSystemManager::Destroy();
}

}  // namespace
