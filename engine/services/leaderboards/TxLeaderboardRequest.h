// One queued submission: the score and the name of the leaderboard it goes
// to, as the leaderboard manager keeps it in its queue.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/services/leaderboards/TxLeaderboard.h"
#include "engine/services/leaderboards/TxLeaderboardScore.h"

#include <cstdint>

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
