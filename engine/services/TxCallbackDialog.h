// A dialog that describes a failed file operation and, when it ends, hands
// its copy of the description back to the one who asked, through a
// completion callback.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/files/TxFileEvent.h"
#include "engine/files/TxMount.h"
#include "engine/services/TxDialog.h"

// Called with the dialog when it ends; context is the asker.
using TxDialogCallback = void (*)(void* context, const TxPointer<TxDialog>& dialog);

class TxCallbackDialog : public TxDialog {
public:
    TxCallbackDialog(const TxFileEvent& record, void* context, TxDialogCallback callback)
        : record_(record), context_(context), callback_(callback)
    {
    }

    const TxFileEvent& GetRecord() const { return record_; }

    // Ends the dialog with a state and an answer, then runs the completion
    // callback with a handle to this dialog.
    void Complete(int32_t state, uint64_t answer)
    {
        state_ = state;
        answer_ = answer;
        TxPointer<TxDialog> self;
        if (GetControlBlock() != nullptr) self = TxPointer<TxDialog>::FromObject(this);
        if (callback_ != nullptr) callback_(context_, self);
    }

private:
    TxFileEvent record_;
    void* context_;
    TxDialogCallback callback_;
};
