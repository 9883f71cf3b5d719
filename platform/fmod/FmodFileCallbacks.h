// The file callbacks a system reads its streams through: the user's (see
// System::setFileSystem) or, when none were given, the C library's files.
#pragma once

#include "platform/fmod/FmodTypes.h"

#include <cstdint>

namespace FMOD {

struct FileCallbacks {
    FileOpenCallback open = nullptr;
    FileCloseCallback close = nullptr;
    FileReadCallback read = nullptr;
    FileSeekCallback seek = nullptr;
    FileAsyncReadCallback asyncRead = nullptr;
    FileAsyncCancelCallback asyncCancel = nullptr;
    // Bytes asked for in one read.
    uint32_t blockSize = 16384;
};

// Callbacks over the C library's files.
FileCallbacks StandardFileCallbacks();

}  // namespace FMOD
