// One score submission.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/savedata/TxBuffer.h"

#include <cstdint>

struct TxLeaderboardScore {
    // Not kept in the leaderboard store: a request read back from it has
    // these three at their defaults.
    int32_t firstIndex = -1;
    int32_t secondIndex = -1;
    int32_t thirdValue = 0;
    // The score proper; the store keeps its 8 bytes as they are.
    alignas(8) int64_t score = 0;
    TxString text;
    // Extra bytes sent with the score; empty when there are none.
    TxPointer<TxBuffer> payload;
};
