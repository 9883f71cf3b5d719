/*
 * Keeps one current dialog and a list of waiting ones behind a single lock. Both kinds of request
 * go through Show, which chooses between opening and queuing. The creation operations here answer
 * empty handles, so a derived class has to override them before a dialog can become current. Quit
 * events come from the system manager, subscribed to in the constructor.
 */
#include "engine/services/TxDialogManager.h"

#include "engine/system/TxSystemManager.h"

TxDialogManager::TxDialogManager()
{
    if (TxSystemManager* system = TxSystemManager::Instance()) {
        system->GetChannel(TxSystemManager::kChannelQuit).AddListener(this, &TxDialogManager::OnQuit);
        // Remembered so that the destructor can tell whether the system manager it subscribed to
        // is still the live instance.
        listeningTo_ = system;
    }
}

TxDialogManager::~TxDialogManager()
{
    // A system manager that went first took its channels with it.
    if (listeningTo_ != nullptr && listeningTo_ == TxSystemManager::Instance())
        listeningTo_->GetChannel(TxSystemManager::kChannelQuit).RemoveListener(this, &TxDialogManager::OnQuit);
    // Taken after unsubscribing, so the lock is not held during the call into the channel, whose
    // listener OnQuit takes it too.
    platform::ScopedLock hold(lock_);
    waiting_.clear();
    current_.Release();
}

TxPointer<TxDialog> TxDialogManager::CreatePromptDialog(TxPointer<TxUser> user, int32_t kind, int32_t a, int32_t b,
                                                        int32_t c, int32_t d)
{
    return TxPointer<TxDialog>();
}

TxPointer<TxDialog> TxDialogManager::CreateCallbackDialog(TxPointer<TxUser> user, const TxFileEvent* record,
                                                          void* context, TxDialogCallback callback)
{
    return TxPointer<TxDialog>();
}

template <class Make>
TxPointer<TxDialog> TxDialogManager::Show(Make make)
{
    platform::ScopedLock hold(lock_);
    if (current_ && !current_->HasEnded()) current_->Close();
    // Closing or ending a dialog does not empty current_, so even after the Close above the new
    // dialog goes to the waiting list.
    if (current_) {
        TxPointer<TxDialog> dialog = make();
        // The latest request goes first: asking for A and then B leaves B, A. An empty handle is
        // not queued.
        if (dialog) waiting_.insert(waiting_.begin(), dialog);
        return dialog;
    }
    current_ = make();
    // Open runs with the lock held, as do make and Close above.
    if (current_) current_->Open();
    return current_;
}

TxPointer<TxDialog> TxDialogManager::ShowPromptDialog(TxPointer<TxUser> user, int32_t kind, int32_t a, int32_t b,
                                                      int32_t c, int32_t d)
{
    // Capturing by reference works because Show calls the lambda before it returns and does not
    // keep it.
    return Show([&] { return CreatePromptDialog(user, kind, a, b, c, d); });
}

TxPointer<TxDialog> TxDialogManager::ShowCallbackDialog(TxPointer<TxUser> user, const TxFileEvent* record,
                                                        void* context, TxDialogCallback callback)
{
    return Show([&] { return CreateCallbackDialog(user, record, context, callback); });
}

void TxDialogManager::OnQuit(TxSystemEvent* event)
{
    platform::ScopedLock hold(lock_);
    waiting_.clear();
    // The closed dialog stays in current_, so HasCurrentDialog still answers true after a quit
    // request.
    if (current_ && !current_->HasEnded()) current_->Close();
}

bool TxDialogManager::HasCurrentDialog()
{
    platform::ScopedLock hold(lock_);
    return static_cast<bool>(current_);
}

TxPointer<TxDialog> TxDialogManager::GetCurrentDialog()
{
    platform::ScopedLock hold(lock_);
    return current_;
}

size_t TxDialogManager::WaitingCount()
{
    platform::ScopedLock hold(lock_);
    return waiting_.size();
}

TxPointer<TxDialog> TxDialogManager::GetWaitingDialog(size_t position)
{
    platform::ScopedLock hold(lock_);
    return position < waiting_.size() ? waiting_[position] : TxPointer<TxDialog>();
}
