// The leaderboard store (names and queued requests): a refused store changes
// nothing (the manager still saves as empty); an accepted one is saved,
// read by a fresh manager and saved again byte for byte.
#include "FuzzSupport.h"
#include "engine/services/leaderboards/LeaderboardTestSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    TestLeaderboardManager first;
    if (first.Load(input) != 1) {
        FUZZ_CHECK(first.Save() == std::string(8, '\0'));
        FUZZ_CHECK(first.Queued().empty());
        return 0;
    }
    FUZZ_CHECK(first.Queued().size() <= TxLeaderboardManager::kQueueCapacity);
    const std::string saved = first.Save();
    TestLeaderboardManager second;
    FUZZ_CHECK(second.Load(saved) == 1);
    FUZZ_CHECK(second.Save() == saved);
    FUZZ_CHECK(second.QueuedNames() == first.QueuedNames());
    return 0;
}
