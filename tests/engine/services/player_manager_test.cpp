#include "engine/services/ServiceTestDoubles.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxProfileManager.h"
#include "engine/services/TxUserManager.h"
#include "engine/threads/TxWorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using servicetest::Controller;
using servicetest::TestInputManager;
using servicetest::User;

// After the first service update the default user holds slot 0 and is the
// primary player: the user-added event is delivered by the user manager's
// update, and the start command, run by the worker pool's drain that
// follows, picks the slot of user 0.
TEST(PlayerStartTest, TheFirstServiceUpdateMakesTheDefaultUserThePrimaryPlayer)
{
    TxWorkerPool::Create();
    TxUserManager::Create<TxDefaultUserManager>();
    TxProfileManager::Create<TxDefaultProfileManager>();
    TxInputManager::Create<TestInputManager>();
    TxPlayerManager::Create();
    TxPlayerManager* players = TxPlayerManager::Instance();
    EXPECT_EQ(players->GetSlotCount(), 0);
    EXPECT_EQ(players->GetPrimaryIndex(), -1);
    EXPECT_EQ(players->GetPrimaryPlayer()->GetIndex(), -1);
    EXPECT_FALSE(players->GetPrimaryPlayer()->GetUser());

    TxUserManager::Instance()->Update();
    players->Update();
    TxWorkerPool::Instance()->Update();

    ASSERT_EQ(players->GetSlotCount(), 1);
    EXPECT_EQ(players->GetPrimaryIndex(), 0);
    TxPointer<TxUser> primary = players->GetPrimaryPlayer()->GetUser();
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->GetId(), 0u);
    EXPECT_EQ(primary->GetName(), "Unknown");

    TxPlayerManager::Destroy();
    TxInputManager::Destroy();
    TxProfileManager::Destroy();
    TxUserManager::Destroy();
    TxWorkerPool::Destroy();
}

class PlayersTest : public ::testing::Test {
protected:
    PlayersTest()
    {
        TxUserManager::Create();
        TxInputManager::Create<TestInputManager>();
        TxPlayerManager::Create();
        users_ = TxUserManager::Instance();
        input_ = TestInputManager::Get();
        players_ = TxPlayerManager::Instance();
    }
    ~PlayersTest() override
    {
        TxPlayerManager::Destroy();
        TxInputManager::Destroy();
        TxUserManager::Destroy();
    }

    // The events and the update of one service tick.
    void Tick()
    {
        users_->Update();
        input_->Deliver();
        players_->Update();
    }

    // Adds the user and lets it arrive.
    TxPointer<TxUser> Arrive(uint64_t id)
    {
        TxPointer<TxUser> user = User(id);
        users_->AddUser(user);
        Tick();
        return user;
    }

    std::vector<uint64_t> SlotUsers()
    {
        std::vector<uint64_t> ids;
        for (int32_t i = 0; i < players_->GetSlotCount(); ++i) {
            TxPointer<TxPlayerSlot> slot = players_->GetPlayer(i);
            EXPECT_EQ(slot->GetIndex(), i);
            ids.push_back(slot->GetUserId());
        }
        return ids;
    }

    TxUserManager* users_ = nullptr;
    TestInputManager* input_ = nullptr;
    TxPlayerManager* players_ = nullptr;
};

constexpr uint64_t kNone = TxPlayerSlot::kNoUser;

TEST_F(PlayersTest, AnUnboundControllerGetsASlotOfItsOwnThatGoesWithIt)
{
    TxPointer<TxController> pad = Controller(4);
    input_->Connect(pad);
    Tick();
    Arrive(0);
    players_->AssignPrimaryPlayer();
    EXPECT_EQ(SlotUsers(), (std::vector<uint64_t>{kNone, 0}));
    EXPECT_EQ(players_->GetPrimaryIndex(), 1);
    EXPECT_TRUE(players_->GetPlayer(0)->HasController(pad));

    TxPointer<TxController> later = Controller(5);
    input_->Connect(later);
    Tick();
    EXPECT_EQ(SlotUsers(), (std::vector<uint64_t>{kNone, 0, kNone}));
    EXPECT_TRUE(players_->GetPlayer(2)->HasController(later));

    // The slot before the primary one goes: the primary index follows its slot.
    input_->Disconnect(pad);
    Tick();
    EXPECT_EQ(SlotUsers(), (std::vector<uint64_t>{0, kNone}));
    EXPECT_EQ(players_->GetPrimaryIndex(), 0);
    EXPECT_EQ(players_->GetPrimaryPlayer()->GetUserId(), 0u);
}

TEST_F(PlayersTest, ASlotWithAUserStaysWhenItsLastControllerGoes)
{
    input_->Bind(8, 3);
    Arrive(3);
    TxPointer<TxController> pad = Controller(8);
    input_->Connect(pad);
    Tick();
    EXPECT_EQ(players_->GetPlayer(0)->GetControllerCount(), 1);
    input_->Disconnect(pad);
    Tick();
    EXPECT_EQ(SlotUsers(), (std::vector<uint64_t>{3}));
    EXPECT_EQ(players_->GetPlayer(0)->GetControllerCount(), 0);
}

TEST_F(PlayersTest, RemovingThePrimarySlotLeavesNoPrimaryPlayer)
{
    Arrive(9);
    TxPointer<TxUser> main = Arrive(0);
    players_->AssignPrimaryPlayer();
    EXPECT_EQ(players_->GetPrimaryIndex(), 1);
    users_->UserRemovedEvents().Post(main);
    Tick();
    EXPECT_EQ(SlotUsers(), (std::vector<uint64_t>{9}));
    EXPECT_EQ(players_->GetPrimaryIndex(), -1);
    EXPECT_EQ(players_->GetPrimaryPlayer()->GetIndex(), -1);
    EXPECT_FALSE(players_->GetPrimaryPlayer()->GetUser());
}

TEST_F(PlayersTest, LookupsThatFindNothingAnswerTheDefaultSlot)
{
    Arrive(1);
    Arrive(2);
    TxPointer<TxPlayerSlot> fallback = players_->GetPlayer(-1);
    EXPECT_EQ(fallback->GetIndex(), -1);
    for (int32_t index : {2, 5, -7}) EXPECT_EQ(players_->GetPlayer(index).Get(), fallback.Get()) << index;
    EXPECT_EQ(players_->FindSlotByUser(42).Get(), fallback.Get());
    EXPECT_EQ(players_->FindSlotByUser(2).Get(), players_->GetPlayer(1).Get());
    // Without a slot for user 0 the primary index stays unset.
    players_->AssignPrimaryPlayer();
    EXPECT_EQ(players_->GetPrimaryIndex(), -1);
}

TEST_F(PlayersTest, ASlotInSessionTakesOneControllerAndKeepsItsUser)
{
    TxPointer<TxUser> user = Arrive(0);
    TxPointer<TxPlayerSlot> slot = players_->GetPlayer(0);
    slot->JoinSession();
    input_->Bind(1, 0);
    input_->Bind(2, 0);
    input_->Connect(Controller(1));
    input_->Connect(Controller(2));
    Tick();
    EXPECT_EQ(slot->GetControllerCount(), 1);
    users_->UserRemovedEvents().Post(user);
    Tick();
    EXPECT_EQ(SlotUsers(), (std::vector<uint64_t>{0}));

    // Out of session the same slot takes every controller of its user.
    slot->LeaveSession();
    Tick();
    EXPECT_EQ(slot->GetControllerCount(), 2);
}

TEST_F(PlayersTest, AControllerHandedToAnotherUserMovesAndTakesThePrimaryRoleAlong)
{
    TxPointer<TxUser> first = Arrive(0);
    TxPointer<TxUser> second = Arrive(7);
    players_->AssignPrimaryPlayer();
    TxPointer<TxController> pad = Controller(3);
    input_->Bind(3, 0);
    input_->Connect(pad);
    Tick();
    ASSERT_TRUE(players_->GetPlayer(0)->HasController(pad));

    input_->ControllerUserChangedEvents().Post(TxControllerUserEvent{pad, second, TxPointer<TxUser>()});
    Tick();
    EXPECT_FALSE(players_->GetPlayer(0)->HasController(pad));
    EXPECT_TRUE(players_->GetPlayer(1)->HasController(pad));
    EXPECT_EQ(players_->GetPrimaryIndex(), 1);

    // Taken from a user and given to nobody: a slot of its own at the end.
    input_->ControllerUserChangedEvents().Post(TxControllerUserEvent{pad, TxPointer<TxUser>(), second});
    Tick();
    EXPECT_EQ(SlotUsers(), (std::vector<uint64_t>{0, 7, kNone}));
    EXPECT_FALSE(players_->GetPlayer(1)->HasController(pad));
    EXPECT_TRUE(players_->GetPlayer(2)->HasController(pad));
}

// Leaving a session releases the slot's controllers; the next update gives
// back the connected controllers bound to the slot's user, or clears a slot
// whose user object the user manager no longer holds.
TEST_F(PlayersTest, SlotsThatLeftASessionAreRebuiltAtTheNextUpdate)
{
    Arrive(0);
    input_->Bind(1, 0);
    input_->Bind(2, 0);
    input_->Bind(3, 9);
    TxPointer<TxController> a = Controller(1);
    TxPointer<TxController> b = Controller(2);
    TxPointer<TxController> other = Controller(3);
    input_->Connect(a);
    input_->Connect(other);
    Tick();
    TxPointer<TxPlayerSlot> kept = players_->GetPlayer(0);
    // Another object with a known id is still not a known user.
    TxPointer<TxPlayerSlot> stale = players_->AddSlot();
    stale->SetUser(User(0));
    for (const TxPointer<TxPlayerSlot>& slot : {kept, stale}) {
        slot->JoinSession();
        slot->LeaveSession();
    }
    EXPECT_EQ(kept->GetControllerCount(), 0);
    EXPECT_TRUE(stale->IsRefreshPending());
    input_->Connect(b);  // delivered in the same tick, before the rebuild
    Tick();
    ASSERT_EQ(players_->GetSlotCount(), 1);
    EXPECT_EQ(players_->GetPlayer(0).Get(), kept.Get());
    EXPECT_EQ(kept->GetControllerCount(), 2);
    EXPECT_TRUE(kept->HasController(a));
    EXPECT_TRUE(kept->HasController(b));
    EXPECT_FALSE(kept->HasController(other));
    EXPECT_FALSE(kept->IsRefreshPending());
    EXPECT_FALSE(stale->GetUser());
}

TEST_F(PlayersTest, AStoppedManagerNoLongerListens)
{
    TxPlayerManager::Destroy();
    EXPECT_EQ(users_->UserAddedEvents().ListenerCount(), 0);
    EXPECT_EQ(users_->UserRemovedEvents().ListenerCount(), 0);
    EXPECT_EQ(input_->ControllerConnectedEvents().ListenerCount(), 0);
    EXPECT_EQ(input_->ControllerDisconnectedEvents().ListenerCount(), 0);
    EXPECT_EQ(input_->ControllerUserChangedEvents().ListenerCount(), 0);
    users_->AddUser(User(1));
    input_->Connect(Controller(1));
    users_->Update();
    input_->Deliver();
}

// Lookups come from any thread while the game thread reshapes the list.
TEST_F(PlayersTest, LookupsFromAnotherThreadSeeWholeSlots)
{
    TxPointer<TxUser> main = Arrive(0);
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done.load()) {
            TxPointer<TxPlayerSlot> primary = players_->GetPrimaryPlayer();
            ASSERT_TRUE(primary);
            // Only user 0's slot is ever primary; its user may go meanwhile.
            if (TxPointer<TxUser> user = primary->GetUser()) {
                EXPECT_EQ(user->GetId(), 0u);
            }
            EXPECT_TRUE(players_->FindSlotByUser(0));
            EXPECT_TRUE(players_->GetPlayer(1));
        }
    });
    for (int round = 0; round < 200; ++round) {
        TxPointer<TxController> pad = Controller(round);
        input_->Connect(pad);
        Tick();
        players_->AssignPrimaryPlayer();
        input_->Disconnect(pad);
        users_->UserRemovedEvents().Post(main);
        Tick();
        users_->AddUser(main);
        Tick();
    }
    done.store(true);
    reader.join();
    EXPECT_EQ(SlotUsers(), (std::vector<uint64_t>{0}));
}

}  // namespace
