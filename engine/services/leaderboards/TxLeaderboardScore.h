// One score submission and the queued request that carries it to a
// leaderboard.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/files/savedata/TxBuffer.h"

#include <cstdint>

class TxLeaderboard;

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

struct TxLeaderboardRequest {
    int32_t id = 0;    // from the manager's request counter
    int32_t kind = 0;  // the caller's, kept in the store
    TxString name;     // the leaderboard's name
    // Found when the request is processed.
    TxPointer<TxLeaderboard> leaderboard;
    TxLeaderboardScore score;
    // The caller's; empty for requests read back from the store.
    TxPointer<TxReferencedObject> listener;
};
