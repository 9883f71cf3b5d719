// The Steam stand-in's achievements file (user_stats.bin): a refused file
// leaves no achievements; an accepted one encodes to a file that decodes to
// the same achievements and encodes again byte for byte, never longer than
// the input (a repeated name keeps one entry).
#include "FuzzSupport.h"
#include "platform/steam/SteamLocalStats.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::steam::LocalUserStats stats;
    stats.Unlock("kept only when the file is refused", 1);
    if (!stats.Decode(data, size)) {
        FUZZ_CHECK(stats.Count() == 0);
        return 0;
    }
    const std::vector<uint8_t> encoded = stats.Encode();
    FUZZ_CHECK(encoded.size() <= size);
    platform::steam::LocalUserStats again;
    FUZZ_CHECK(again.Decode(encoded.data(), encoded.size()));
    FUZZ_CHECK(again.Count() == stats.Count());
    FUZZ_CHECK(again.Encode() == encoded);
    for (const char* name : {"a", "kept only when the file is refused"})
        FUZZ_CHECK(again.UnlockTime(name) == stats.UnlockTime(name));
    return 0;
}
