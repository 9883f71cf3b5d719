/*
 * Runs the default session manager against a user manager, a player manager and test doubles for
 * the system and input managers, and checks what joining, leaving, losing members, deactivation
 * and destruction do to a session. The effects are read from the members' player slots, the
 * listener counts and a log of failed sessions. A session marks and releases its slots at once,
 * but posted events, slot rebuilds and failure reports wait for the next tick. The tests therefore
 * act, tick and then check.
 */
#include "engine/services/ServiceTestDoubles.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxSessionManager.h"
#include "engine/services/TxUserManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using servicetest::Controller;
using servicetest::TestInputManager;
using servicetest::TestSystemManager;
using servicetest::User;

// Collects the sessions the session manager reports as failed.
struct FailureLog {
    // Copies the counted pointer out of the event, so the log shares ownership of the session
    // until it is cleared.
    void OnFailed(TxPointer<TxSession>* session) { failed.push_back(*session); }
    std::vector<TxPointer<TxSession>> failed;
};

class SessionTest : public ::testing::Test {
protected:
    SessionTest()
    {
        // The system manager comes first because the user and input managers listen on its
        // channels. The destructor goes through the managers in reverse.
        TxSystemManager::Create<TestSystemManager>();
        TxUserManager::Create();
        TxInputManager::Create<TestInputManager>();
        TxPlayerManager::Create();
        TxSessionManager::Create<TxDefaultSessionManager>();
        system_ = static_cast<TestSystemManager*>(TxSystemManager::Instance());
        users_ = TxUserManager::Instance();
        players_ = TxPlayerManager::Instance();
        sessions_ = TxSessionManager::Instance();
        sessions_->FailedSessions().AddListener(&log_, &FailureLog::OnFailed);
    }
    ~SessionTest() override
    {
        // The listener goes while the session manager that holds the list still exists. The logged
        // sessions are released next, before the managers they work with are destroyed.
        sessions_->FailedSessions().RemoveListener(&log_, &FailureLog::OnFailed);
        log_.failed.clear();
        TxSessionManager::Destroy();
        TxPlayerManager::Destroy();
        TxInputManager::Destroy();
        TxUserManager::Destroy();
        TxSystemManager::Destroy();
    }

    // One service tick: channels, users, input, players, sessions.
    void Tick()
    {
        // The order matters: users arrive before the controllers bound to them, slots are rebuilt
        // after the events that released them, and sessions come last so that a failure caused by
        // this tick's events is reported in the same tick.
        system_->Update(0);
        users_->Update();
        TestInputManager::Get()->Deliver();
        players_->Update();
        sessions_->Update();
    }

    // A user known to the user manager, with a player slot holding a
    // controller bound to it.
    TxPointer<TxUser> Player(uint64_t id, int32_t deviceId)
    {
        TxPointer<TxUser> user = User(id);
        users_->AddUser(user);
        // The binding is in place before the controller connects, so one tick is enough: the user
        // gets a slot first, and the controller then finds it.
        TestInputManager::Get()->Bind(deviceId, id);
        TestInputManager::Get()->Connect(Controller(deviceId));
        Tick();
        return user;
    }

    TestSystemManager* system_ = nullptr;
    TxUserManager* users_ = nullptr;
    TxPlayerManager* players_ = nullptr;
    TxSessionManager* sessions_ = nullptr;
    FailureLog log_;
};

TEST_F(SessionTest, ASessionWithoutMembersCannotJoinAndIsReportedAtTheNextUpdate)
{
    TxPointer<TxSession> session = sessions_->CreateSession("match");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->GetName(), "match");
    EXPECT_EQ(sessions_->GetCurrentSession().Get(), session.Get());
    EXPECT_FALSE(session->IsValid());
    // Join refuses straight away, but the report is only queued: the log stays empty until the
    // session manager updates.
    EXPECT_FALSE(session->Join());
    EXPECT_FALSE(session->IsActive());
    EXPECT_TRUE(log_.failed.empty());
    Tick();
    ASSERT_EQ(log_.failed.size(), 1u);
    EXPECT_EQ(log_.failed[0].Get(), session.Get());
}

TEST_F(SessionTest, JoiningMarksTheMembersSlotsAndLeavingHasThemRebuilt)
{
    TxPointer<TxUser> first = Player(1, 10);
    TxPointer<TxUser> second = Player(2, 20);
    TxPointer<TxSession> session = sessions_->CreateSession("match");
    session->AddMember(first);
    session->AddMember(second);
    ASSERT_TRUE(session->Join());
    EXPECT_FALSE(session->Join());
    // The pointer is kept across the leave and the rebuild, to show that the same slot object gets
    // its controller back.
    TxPointer<TxPlayerSlot> slot = players_->FindSlotByUser(1);
    EXPECT_TRUE(slot->IsInSession());
    EXPECT_TRUE(players_->FindSlotByUser(2)->IsInSession());

    ASSERT_TRUE(session->Leave());
    EXPECT_FALSE(session->Leave());
    EXPECT_FALSE(slot->IsInSession());
    // Leaving takes the controllers away at once. Device 10 is still connected and bound to user
    // 1, so the tick brings the count from 0 back to 1.
    EXPECT_EQ(slot->GetControllerCount(), 0);
    Tick();
    EXPECT_EQ(slot->GetControllerCount(), 1);
    EXPECT_TRUE(log_.failed.empty());
}

TEST_F(SessionTest, RemovingTheLastMemberOfAnActiveSessionLeavesItsSlotButKeepsTheSessionActive)
{
    TxPointer<TxUser> user = Player(1, 10);
    TxPointer<TxSession> session = sessions_->CreateSession("match");
    session->AddMember(user);
    ASSERT_TRUE(session->Join());
    EXPECT_FALSE(session->RemoveMember(User(1)));  // another object with the same id
    EXPECT_TRUE(session->RemoveMember(user));
    // The slot is out of the session without a tick, although the session itself remains active
    // with 0 members.
    EXPECT_FALSE(players_->FindSlotByUser(1)->IsInSession());
    EXPECT_TRUE(session->IsActive());
    EXPECT_EQ(session->GetMemberCount(), 0);
    // With no member left, removing leaves the session.
    EXPECT_FALSE(session->RemoveMember(user));
    EXPECT_FALSE(session->IsActive());
}

// The user manager's user-removed event reaches the session: it loses the
// member, and reports itself when no valid member is left.
TEST_F(SessionTest, AUserRemovedFromTheUserManagerLeavesAndFailsTheSession)
{
    TxPointer<TxUser> first = Player(1, 10);
    TxPointer<TxUser> second = Player(2, 20);
    TxPointer<TxSession> session = sessions_->CreateSession("match");
    session->AddMember(first);
    session->AddMember(second);
    ASSERT_TRUE(session->Join());
    // Posting the event does not take the user out of the user manager, so the slot can still be
    // given its controller below.
    users_->UserRemovedEvents().Post(first);
    Tick();
    EXPECT_EQ(session->GetMemberCount(), 1);
    EXPECT_TRUE(log_.failed.empty());
    // The member's slot left the session and was rebuilt in the same tick.
    TxPointer<TxPlayerSlot> slot = players_->FindSlotByUser(1);
    EXPECT_FALSE(slot->IsInSession());
    EXPECT_EQ(slot->GetControllerCount(), 1);

    // A member unknown to the user manager makes the session invalid.
    session->AddMember(User(3));
    // User 3 was never added to the user manager. Once the second user goes, the count is 1 + 1 -
    // 1 = 1, yet the session fails, because the count includes members that are not valid.
    users_->UserRemovedEvents().Post(second);
    Tick();
    EXPECT_EQ(session->GetMemberCount(), 1);
    ASSERT_EQ(log_.failed.size(), 1u);
    EXPECT_EQ(log_.failed[0].Get(), session.Get());
}

TEST_F(SessionTest, ADeactivationLeavesTheSessionAndTheResumeJoinsItAgain)
{
    TxPointer<TxUser> user = Player(1, 10);
    TxPointer<TxSession> session = sessions_->CreateSession("match");
    session->AddMember(user);
    ASSERT_TRUE(session->Join());
    // The session leaves but remembers that it was active. The resume joins again on the strength
    // of that mark and clears it.
    system_->PostDeactivated();
    Tick();
    EXPECT_FALSE(session->IsActive());
    EXPECT_TRUE(session->IsResumePending());
    EXPECT_FALSE(players_->FindSlotByUser(1)->IsInSession());
    system_->Post(TxSystemManager::kChannelResume);
    Tick();
    EXPECT_TRUE(session->IsActive());
    EXPECT_FALSE(session->IsResumePending());
    EXPECT_TRUE(players_->FindSlotByUser(1)->IsInSession());

    // A session that was not active when deactivated stays out on resume.
    ASSERT_TRUE(session->Leave());
    // Both events arrive in one tick. The session is already out, so the deactivation leaves no
    // mark for the resume to act on.
    system_->PostDeactivated();
    system_->Post(TxSystemManager::kChannelResume);
    Tick();
    EXPECT_FALSE(session->IsActive());
}

TEST_F(SessionTest, ADestroyedSessionLeavesAndStopsListening)
{
    TxPointer<TxUser> user = Player(1, 10);
    TxPointer<TxSession> session = sessions_->CreateSession("match");
    session->AddMember(user);
    ASSERT_TRUE(session->Join());
    // The user manager, the input manager and the session manager's current
    // session listen.
    TxEventList<TxSystemEvent>& deactivated = system_->GetChannel(TxSystemManager::kChannelDeactivated);
    // With the test's own pointer gone, the session manager's current session is what keeps the
    // object alive, so replacing it destroys the first session.
    session.Release();
    EXPECT_EQ(deactivated.ListenerCount(), 3);
    TxPointer<TxSession> replacement = sessions_->CreateSession("next");  // drops the first
    EXPECT_FALSE(players_->FindSlotByUser(1)->IsInSession());
    // Still three: the first session took its listener away and the replacement added one. Four
    // would mean that the old one was still registered.
    EXPECT_EQ(deactivated.ListenerCount(), 3);
    EXPECT_EQ(users_->UserRemovedEvents().ListenerCount(), 2);  // the player manager and the new session
    // Both events the first session used to hear are delivered once more; the tick has to get
    // through without reaching the destroyed object.
    system_->PostDeactivated();
    users_->UserRemovedEvents().Post(user);
    Tick();
}

}  // namespace
