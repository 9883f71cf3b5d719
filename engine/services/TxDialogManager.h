// Presents system dialogs one at a time. A request opens its dialog at once
// when none is current; otherwise the showing dialog is closed (unless it
// has ended) and the new one goes to the front of the waiting list. The
// platform supplies dialogs through the creation operations; this
// platform's TxDefaultDialogManager makes none, so every request answers an
// empty handle and nothing is ever shown.
//
// Callers look at whether a dialog is current before they ask. Requests may
// come from any thread; the lock guards the current dialog and the list.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/files/TxFileEvent.h"
#include "engine/services/TxCallbackDialog.h"
#include "engine/services/TxDialog.h"
#include "engine/services/TxUser.h"
#include "engine/system/TxSingleton.h"
#include "engine/system/TxSystemEvent.h"
#include "platform/Sync.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TxSystemManager;

class TxDialogManager : public TxSingleton<TxDialogManager> {
public:
    // Listens for quit requests on the system manager's channel 4 (when a
    // system manager exists).
    TxDialogManager();
    // Stops listening and releases the waiting and current dialogs.
    ~TxDialogManager() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // The platform's dialogs. Here: none, so both answer an empty handle.
    // A prompt of a kind (with four further values) for a user.
    virtual TxPointer<TxDialog> CreatePromptDialog(TxPointer<TxUser> user, int32_t kind, int32_t a, int32_t b,
                                                   int32_t c, int32_t d);
    // A dialog describing a failed file operation, whose completion callback
    // gets the record back with the dialog.
    virtual TxPointer<TxDialog> CreateCallbackDialog(TxPointer<TxUser> user, const TxFileEvent* record, void* context,
                                                     TxDialogCallback callback);

    // Shows a new dialog as described above; answers it (empty when none
    // was made).
    TxPointer<TxDialog> ShowPromptDialog(TxPointer<TxUser> user, int32_t kind, int32_t a, int32_t b, int32_t c,
                                         int32_t d);
    TxPointer<TxDialog> ShowCallbackDialog(TxPointer<TxUser> user, const TxFileEvent* record, void* context,
                                           TxDialogCallback callback);

    // Quit request: the waiting dialogs are dropped and a current dialog
    // that has not ended is closed.
    void OnQuit(TxSystemEvent* event);

    bool HasCurrentDialog();
    TxPointer<TxDialog> GetCurrentDialog();
    size_t WaitingCount();
    // The waiting dialog at position (0 is the next one); empty past the end.
    TxPointer<TxDialog> GetWaitingDialog(size_t position);

private:
    // Closes a current dialog that has not ended; then, with a dialog
    // current, queues the made one at the front, else makes it current and
    // opens it. Under the lock.
    template <class Make>
    TxPointer<TxDialog> Show(Make make);

    platform::CriticalSection lock_;
    TxPointer<TxDialog> current_;
    std::vector<TxPointer<TxDialog>> waiting_;
    TxSystemManager* listeningTo_ = nullptr;
};

// The platform's dialog manager: it makes no dialogs.
class TxDefaultDialogManager : public TxDialogManager {};
