// The record of a failed file operation, posted on the file system's
// failure list and handed to the failure dialog and back to the mount that
// failed, which may retry it.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/savedata/TxBuffer.h"

#include <cstdint>

class TxMount;

// Operations and reasons the file system acts on.
constexpr int32_t kTxFileOperationReset = 2;  // the "reset the save data" question
constexpr int32_t kTxFileOperationWrite = 3;  // a failed write of the save store
constexpr int32_t kTxFileReasonCorrupt = 1;   // leads to the reset question
constexpr int32_t kTxFileReasonInvalid = 4;   // leads to the reset question
constexpr int32_t kTxFileReasonReset = 11;    // carried by the reset question

// Copying and destroying a record needs TxMount complete (include
// engine/files/TxMount.h where records are made).
struct TxFileEvent {
    TxPointer<TxMount> mount;  // the mount that failed; may be empty
    TxString path;             // the file concerned
    int32_t operation = 0;
    int32_t reason = 0;
    int32_t size = 0;          // bytes that were to be written
    uint64_t value = 0;        // carried along unchanged
    TxPointer<TxBuffer> data;  // what was to be written, kept for a retry
};
