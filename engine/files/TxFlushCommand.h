// The deferred flush of a file: a heap service command holding a handle to
// the file and calling its Flush on the thread that drains the worker pool's
// game-thread command queue.
#pragma once

#include "engine/core/TxPointer.h"

class TxFile;

// Queues one deferred Flush of the file. The command's handle keeps the file
// alive until the flush has run. Without a worker pool (no queue to carry
// the command) the flush runs at once on the calling thread.
void TxQueueFlushCommand(const TxPointer<TxFile>& file);
