/*
 * Checks that the dialog manager shows one dialog and keeps later ones waiting, how it answers a
 * quit request, and how a callback dialog reports its end. The test managers override the creation
 * methods, so a Show call yields a dialog that the test can log, end or complete. A dialog manager
 * listens on the system manager's quit channel; where a test uses both, the system manager is made
 * first and destroyed last.
 */
#include "engine/files/TxMount.h"
#include "engine/services/ServiceTestDoubles.h"
#include "engine/services/TxCallbackDialog.h"
#include "engine/services/TxDialogManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using servicetest::TestSystemManager;
using servicetest::User;

// A prompt that logs what is done to it; End simulates the player's answer.
class LoggedDialog : public TxDialog {
public:
    // The log belongs to the manager and is held by reference, so the dialog must not be opened or
    // closed after its manager is gone.
    LoggedDialog(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void Open() override { log_.push_back("open " + name_); }
    void Close() override { log_.push_back("close " + name_); }
    // Changes the state alone; the manager is not told and has to look at the state itself.
    void End(int32_t state) { state_ = state; }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Makes a logged prompt per request, named after its kind.
class PromptingDialogManager : public TxDialogManager {
public:
    TxPointer<TxDialog> CreatePromptDialog(TxPointer<TxUser> user, int32_t kind, int32_t, int32_t, int32_t,
                                           int32_t) override
    {
        // Runs when the dialog is made, so it counts requests that end up waiting as well as the
        // one that is shown.
        users.push_back(user);
        return TxPointer<TxDialog>(new LoggedDialog(std::to_string(kind), log));
    }
    std::vector<std::string> log;
    std::vector<TxPointer<TxUser>> users;
};

// The context must point to a vector of dialogs. The default manager's test passes null, which
// works because no dialog is made there and so nothing calls back.
void Ended(void* context, const TxPointer<TxDialog>& dialog)
{
    static_cast<std::vector<TxPointer<TxDialog>>*>(context)->push_back(dialog);
}

TEST(DefaultDialogManager, EveryRequestAnswersEmptyAndNothingBecomesCurrent)
{
    TxDialogManager::Create<TxDefaultDialogManager>();
    TxDialogManager* dialogs = TxDialogManager::Instance();
    TxFileEvent record;
    EXPECT_FALSE(dialogs->ShowPromptDialog(User(0), 9, 0, 0, 0, 0));
    EXPECT_FALSE(dialogs->ShowCallbackDialog(User(0), &record, nullptr, &Ended));
    EXPECT_FALSE(dialogs->ShowPromptDialog(TxPointer<TxUser>(), 9, 0, 0, 0, 0));
    EXPECT_FALSE(dialogs->HasCurrentDialog());
    EXPECT_EQ(dialogs->WaitingCount(), 0u);
    TxDialogManager::Destroy();
}

class DialogQueueTest : public ::testing::Test {
protected:
    // The dialog manager registers with the quit channel when it is created, so the system manager
    // has to exist by then. The destructor takes them down in the opposite order.
    DialogQueueTest()
    {
        TxSystemManager::Create<TestSystemManager>();
        TxDialogManager::Create<PromptingDialogManager>();
        dialogs_ = static_cast<PromptingDialogManager*>(TxDialogManager::Instance());
    }
    ~DialogQueueTest() override
    {
        TxDialogManager::Destroy();
        TxSystemManager::Destroy();
    }

    TxPointer<TxDialog> Show(int32_t kind) { return dialogs_->ShowPromptDialog(User(1), kind, 0, 0, 0, 0); }

    PromptingDialogManager* dialogs_ = nullptr;
};

TEST_F(DialogQueueTest, ANewRequestClosesTheShowingDialogAndWaitsAtTheFront)
{
    TxPointer<TxDialog> first = Show(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(dialogs_->GetCurrentDialog().Get(), first.Get());
    // Dialog 1 stays current, since Close here only logs and does not end it. Request 2 closes it
    // and waits; request 3 closes it again and goes ahead of 2, so the waiting order is 3, 2.
    TxPointer<TxDialog> second = Show(2);
    TxPointer<TxDialog> third = Show(3);
    EXPECT_EQ(dialogs_->GetCurrentDialog().Get(), first.Get());
    ASSERT_EQ(dialogs_->WaitingCount(), 2u);
    EXPECT_EQ(dialogs_->GetWaitingDialog(0).Get(), third.Get());
    EXPECT_EQ(dialogs_->GetWaitingDialog(1).Get(), second.Get());
    // An index past the last waiting dialog gives an empty pointer.
    EXPECT_FALSE(dialogs_->GetWaitingDialog(2));
    // Queued dialogs are not opened; the current one is closed per request.
    EXPECT_EQ(dialogs_->log, (std::vector<std::string>{"open 1", "close 1", "close 1"}));
    EXPECT_EQ(dialogs_->users.size(), 3u);
}

TEST_F(DialogQueueTest, AnEndedDialogIsNotClosedAgain)
{
    for (int32_t state : {kTxDialogEnded, kTxDialogCancelled}) {
        // One manager serves both states, so the log is cleared to count this pass alone.
        dialogs_->log.clear();
        TxPointer<TxDialog> showing = Show(1);
        // Ends the dialog before the next request comes in. Had it still been open, Show(2) would
        // have logged "close 1".
        static_cast<LoggedDialog*>(dialogs_->GetCurrentDialog().Get())->End(state);
        Show(2);
        EXPECT_EQ(std::count(dialogs_->log.begin(), dialogs_->log.end(), "close 1"), 0) << state;
    }
}

TEST_F(DialogQueueTest, AQuitRequestDropsTheWaitingDialogsAndClosesTheCurrentOne)
{
    Show(1);
    TxPointer<TxDialog> waiting = Show(2);
    // The second request has already closed dialog 1 once. Clearing the log leaves just the close
    // that the quit request causes.
    dialogs_->log.clear();
    auto* system = static_cast<TestSystemManager*>(TxSystemManager::Instance());
    system->PostQuitRequest();
    system->Update(0);
    EXPECT_EQ(dialogs_->WaitingCount(), 0u);
    EXPECT_EQ(dialogs_->log, (std::vector<std::string>{"close 1"}));
    // Closing is not ending: the dialog's state has not changed, so it is still the current one.
    EXPECT_TRUE(dialogs_->HasCurrentDialog());
}

TEST(DialogManagerChannels, ADestroyedManagerNoLongerHearsQuitRequests)
{
    TxSystemManager::Create<TestSystemManager>();
    TxSystemManager* system = TxSystemManager::Instance();
    TxDialogManager::Create<TxDefaultDialogManager>();
    EXPECT_EQ(system->GetChannel(TxSystemManager::kChannelQuit).ListenerCount(), 1);
    TxDialogManager::Destroy();
    EXPECT_EQ(system->GetChannel(TxSystemManager::kChannelQuit).ListenerCount(), 0);
    // A listener left behind by the destroyed manager would be called here on a dead object.
    system->PostQuitRequest();
    system->Update(0);
    TxSystemManager::Destroy();
}

// A dialog made for a failed file operation hands its copy of the record
// back, with its state and answer, when it ends; a second request made from
// the completion waits behind it.
class CallbackDialogManager : public TxDialogManager {
public:
    TxPointer<TxDialog> CreateCallbackDialog(TxPointer<TxUser> user, const TxFileEvent* record, void* context,
                                             TxDialogCallback callback) override
    {
        // Dereferences the record, so callers must pass one. The typed pointer is kept because the
        // test needs Complete, which it calls on the same object that the manager is given.
        made.push_back(TxPointer<TxCallbackDialog>(new TxCallbackDialog(*record, context, callback)));
        return TxPointer<TxDialog>(made.back());
    }
    std::vector<TxPointer<TxCallbackDialog>> made;
};

// Collects completed dialogs and their paths, and asks once more from inside the first completion.
struct Asker {
    void Ended(const TxPointer<TxDialog>& dialog)
    {
        ended.push_back(dialog);
        const auto* described = dynamic_cast<const TxCallbackDialog*>(dialog.Get());
        // On failure this returns from Ended alone, so the path is not recorded and the test's
        // later checks fail too.
        ASSERT_NE(described, nullptr);
        paths.push_back(described->GetRecord().path.ToStdString());
        // The dialog was added above, so the size is 1 just in the first completion. Without this
        // condition each completion would ask for another dialog.
        if (ended.size() == 1) {
            // A local copy that is gone when Ended returns, so the new dialog has to keep a record
            // of its own.
            TxFileEvent again = described->GetRecord();
            again.path = TxString("again");
            TxDialogManager::Instance()->ShowCallbackDialog(TxPointer<TxUser>(), &again, this, &Trampoline);
        }
    }
    // The callback is a plain function pointer, so the object travels as the context and is cast
    // back here.
    static void Trampoline(void* context, const TxPointer<TxDialog>& dialog)
    {
        static_cast<Asker*>(context)->Ended(dialog);
    }
    std::vector<TxPointer<TxDialog>> ended;
    std::vector<std::string> paths;
};

TEST(CallbackDialogTest, TheCompletionGetsTheRecordStateAndAnswerBack)
{
    TxDialogManager::Create<CallbackDialogManager>();
    auto* dialogs = static_cast<CallbackDialogManager*>(TxDialogManager::Instance());
    Asker asker;
    TxFileEvent record;
    record.path = TxString("savedata.vfs");
    record.value = 77;
    TxPointer<TxDialog> shown = dialogs->ShowCallbackDialog(User(0), &record, &asker, &Asker::Trampoline);
    ASSERT_TRUE(shown);
    record.path = TxString("changed later");  // the dialog keeps its own copy

    // Runs the callback before it returns, so the results can be checked at once. The first dialog
    // is still current while Asker asks again, which is why the second one is found waiting.
    dialogs->made[0]->Complete(kTxDialogEnded, 1);
    ASSERT_EQ(asker.ended.size(), 1u);
    EXPECT_EQ(asker.ended[0].Get(), shown.Get());
    EXPECT_EQ(asker.ended[0]->GetState(), kTxDialogEnded);
    EXPECT_EQ(asker.ended[0]->GetAnswer(), 1u);
    EXPECT_EQ(asker.paths[0], "savedata.vfs");
    EXPECT_EQ(dialogs->made[0]->GetRecord().value, 77u);
    ASSERT_EQ(dialogs->WaitingCount(), 1u);
    EXPECT_EQ(dialogs->GetWaitingDialog(0).Get(), static_cast<TxDialog*>(dialogs->made[1].Get()));

    // Completes a dialog that is still waiting. The two paths show that it carried the changed
    // copy and that no third request followed.
    dialogs->made[1]->Complete(kTxDialogCancelled, 0);
    EXPECT_EQ(asker.paths, (std::vector<std::string>{"savedata.vfs", "again"}));
    TxDialogManager::Destroy();
}

}  // namespace
