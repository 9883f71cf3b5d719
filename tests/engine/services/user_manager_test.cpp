/*
 * Checks the default user manager: the user it starts with, how it stores and lists users by id,
 * and when it announces them. An added user can be looked up at once, while the added and removed
 * events wait in their lists for the next update. The last test does without the fixture, because
 * it needs a system manager in place before the user manager starts.
 */
#include "engine/services/ServiceTestDoubles.h"
#include "engine/services/TxUserManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using servicetest::TestSystemManager;
using servicetest::User;

// Records the user events it receives.
struct UserEvents {
    void OnAdded(TxPointer<TxUser>* user) { added.push_back(*user); }
    void OnRemoved(TxPointer<TxUser>* user) { removed.push_back(*user); }
    std::vector<TxPointer<TxUser>> added;
    std::vector<TxPointer<TxUser>> removed;
};

class UserManagerTest : public ::testing::Test {
protected:
    UserManagerTest()
    {
        TxUserManager::Create<TxDefaultUserManager>();
        users_ = TxUserManager::Instance();
        // The default user's event is still queued at this point, so listeners added after the
        // creation do not miss it.
        users_->UserAddedEvents().AddListener(&events_, &UserEvents::OnAdded);
        users_->UserRemovedEvents().AddListener(&events_, &UserEvents::OnRemoved);
    }
    // The listeners need no removal: events_ is a member, so it is still alive while this body
    // destroys the manager.
    ~UserManagerTest() override { TxUserManager::Destroy(); }

    TxUserManager* users_ = nullptr;
    UserEvents events_;
};

TEST_F(UserManagerTest, TheDefaultUserIsUnknownWithIdZeroAndArrivesAtTheFirstUpdate)
{
    TxPointer<TxUser> user = users_->FindUser(0);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GetName(), "Unknown");
    EXPECT_EQ(user->GetId(), 0u);
    EXPECT_EQ(user->GetPlatformValue(), 0);
    // The default user never qualifies for leaderboard submissions.
    EXPECT_EQ(user->QueryFlag2(), 0);
    EXPECT_EQ(user->QueryFlag3(), 0);
    EXPECT_FALSE(users_->FindUser(1));

    EXPECT_TRUE(events_.added.empty());
    users_->Update();
    ASSERT_EQ(events_.added.size(), 1u);
    EXPECT_EQ(events_.added[0].Get(), user.Get());
    // The first update emptied the queue, so an arrival is not announced twice.
    users_->Update();
    EXPECT_EQ(events_.added.size(), 1u);
}

TEST_F(UserManagerTest, AUserWithAnExistingIdReplacesItAndIsStillAnnounced)
{
    // Delivers the default user's event first, which puts it at added[0] and the replacement at
    // added[1].
    users_->Update();
    TxPointer<TxUser> other = User(0, "other");
    users_->AddUser(other);
    users_->AddUser(User(7));
    // As a signed number this id would be -1 and sort before 0, so it tells unsigned order from
    // signed.
    users_->AddUser(User(~uint64_t(0)));
    // A null user is dropped: it is neither listed nor announced.
    users_->AddUser(TxPointer<TxUser>());
    EXPECT_EQ(users_->FindUser(0).Get(), other.Get());

    std::vector<TxPointer<TxUser>> all;
    all.push_back(User(99));  // appended to, not replaced
    // The result is the number of users appended, 3, and not the vector's new size of 4. Id 0
    // counts once, since the second object took the place of the first.
    EXPECT_EQ(users_->GetUsers(all), 3);
    ASSERT_EQ(all.size(), 4u);
    // In unsigned id order.
    EXPECT_EQ(all[1]->GetId(), 0u);
    EXPECT_EQ(all[2]->GetId(), 7u);
    EXPECT_EQ(all[3]->GetId(), ~uint64_t(0));

    users_->Update();
    // The default user, its replacement, user 7 and the highest id make four events.
    ASSERT_EQ(events_.added.size(), 4u);
    EXPECT_EQ(events_.added[1].Get(), other.Get());
}

TEST_F(UserManagerTest, RemovalsAreDeliveredAfterAdditionsInOneUpdate)
{
    TxPointer<TxUser> gone = User(3);
    // User 3 was never added: the event carries the pointer it is given, without a lookup. The
    // same update also delivers the addition queued at creation.
    users_->UserRemovedEvents().Post(gone);
    users_->Update();
    EXPECT_EQ(events_.added.size(), 1u);
    ASSERT_EQ(events_.removed.size(), 1u);
    EXPECT_EQ(events_.removed[0].Get(), gone.Get());
}

// The user manager listens on the activation channels while it runs and
// leaves them when it stops, so the channels never call a manager that is
// gone.
TEST(UserManagerChannels, ListensToChannelsTwoAndThreeOnlyWhileStarted)
{
    TxSystemManager::Create<TestSystemManager>();
    auto* system = static_cast<TestSystemManager*>(TxSystemManager::Instance());
    TxUserManager::Create<TxDefaultUserManager>();
    EXPECT_EQ(system->GetChannel(TxSystemManager::kChannelDeactivated).ListenerCount(), 1);
    EXPECT_EQ(system->GetChannel(TxSystemManager::kChannelResume).ListenerCount(), 1);
    system->PostDeactivated();
    system->Post(TxSystemManager::kChannelResume);
    system->Update(0);
    TxUserManager::Destroy();
    EXPECT_EQ(system->GetChannel(TxSystemManager::kChannelDeactivated).ListenerCount(), 0);
    EXPECT_EQ(system->GetChannel(TxSystemManager::kChannelResume).ListenerCount(), 0);
    system->PostDeactivated();
    system->Update(0);
    TxSystemManager::Destroy();
}

}  // namespace
