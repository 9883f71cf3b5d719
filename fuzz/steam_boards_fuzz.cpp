// The Steam stand-in's leaderboards file (leaderboards.bin) and board list
// (leaderboards.txt): a refused file leaves no users and no entries; an
// accepted one encodes to a file that decodes to the same boards and
// encodes again byte for byte. The same bytes read as a board list either
// give boards with distinct, non-empty names or none.
#include "FuzzSupport.h"
#include "platform/steam/SteamLocalBoards.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using platform::steam::BoardList;
    using platform::steam::BoardOrder;
    using platform::steam::LocalBoards;

    LocalBoards boards;
    bool changed = false;
    boards.Submit("KEPT_ONLY_WHEN_REFUSED", BoardOrder::Descending, 1, 5, {}, false, changed);
    if (!boards.Decode(data, size)) {
        FUZZ_CHECK(boards.Entries("KEPT_ONLY_WHEN_REFUSED").empty());
    } else {
        const std::vector<uint8_t> encoded = boards.Encode();
        FUZZ_CHECK(encoded.size() == size);
        LocalBoards again;
        FUZZ_CHECK(again.Decode(encoded.data(), encoded.size()));
        FUZZ_CHECK(again.Encode() == encoded);
    }

    BoardList list;
    const bool parsed = list.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(parsed || list.boards.empty());
    std::set<std::string> names;
    for (const BoardList::Board& board : list.boards) {
        FUZZ_CHECK(!board.name.empty() && board.name.size() <= LocalBoards::kMaxNameLength);
        FUZZ_CHECK(names.insert(board.name).second);
    }
    return 0;
}
