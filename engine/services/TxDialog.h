// A system dialog shown on top of the game. The platform supplies the
// dialogs; this platform shows none (its dialog manager makes no dialogs).
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"

#include <cstdint>

// Dialog states that mean the dialog has ended.
constexpr int32_t kTxDialogEnded = 1;
constexpr int32_t kTxDialogCancelled = 2;

class TxDialog : public TxReferencedObject {
public:
    ~TxDialog() override = default;

    virtual void Open() {}
    virtual void Close() {}

    // 1 and 2 mean the dialog has ended.
    int32_t GetState() const { return state_; }
    // Set when the dialog ends; state 1 with a non-zero answer confirms.
    uint64_t GetAnswer() const { return answer_; }
    bool HasEnded() const { return state_ == kTxDialogEnded || state_ == kTxDialogCancelled; }

protected:
    int32_t state_ = 0;
    uint64_t answer_ = 0;
};
